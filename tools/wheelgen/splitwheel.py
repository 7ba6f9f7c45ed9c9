#!/usr/bin/env python3
"""A "t if k" wheel for a pool split in two parts.

k drawn numbers put at least j into a first part of A numbers or at least k - j + 1 into the
second part of B numbers. So the tickets of the first part meet every j of its numbers in t, those
of the second part every k - j + 1 of its numbers in t, and together they keep the "t if k" promise
on A + B numbers; j runs from t to k + 1 - t (for "3 if 6" the default j = 3: the first part holds
every three of its numbers, the second meets every four in three). Each part is a small covering of
its own, searched by simulated annealing: a ticket moves one number towards a random subset that no
ticket meets enough; whenever every subset is met, the search starts again with one ticket less. The
wheel is written as <A+B><k><t>.txt in the table format of data/wheels when it is smaller than the
table already there (or with --replace); the build checks its promise like that of any table. The
same seed and step count always give the same wheel.

usage: splitwheel.py --first A --second B --out DIR [--numbers K] [--guarantee T] [--split J]
                     [--seed S] [--steps N] [--replace]
"""

import argparse
import itertools
import math
import random
import time

from wheeltablefile import write_if_smaller


class Covering:
    """Families of `ticket`-sets of 0..size-1 such that every `subset`-set meets one in `meet`
    numbers."""

    def __init__(self, size, subset, meet, ticket=6):
        self.size, self.subset, self.meet, self.ticket = size, subset, meet, ticket
        self.subsets = list(itertools.combinations(range(size), subset))
        self.index = {s: i for i, s in enumerate(self.subsets)}
        self.cache = {}

    def met_by(self, ticket):
        """The subsets that the ticket meets in `meet` numbers or more."""
        if ticket not in self.cache:
            others = [n for n in range(self.size) if n not in ticket]
            met = []
            for inside_count in range(self.meet, self.subset + 1):
                for inside in itertools.combinations(ticket, inside_count):
                    for outside in itertools.combinations(others, self.subset - inside_count):
                        met.append(self.index[tuple(sorted(inside + outside))])
            self.cache[ticket] = met
        return self.cache[ticket]

    def greedy(self, rng, samples=200):
        """Tickets until every subset is met, each the best of `samples` random ones."""
        count = [0] * len(self.subsets)
        left = len(self.subsets)
        family = []
        while left:
            best, gain = None, -1
            for _ in range(samples):
                ticket = tuple(sorted(rng.sample(range(self.size), self.ticket)))
                g = sum(1 for s in self.met_by(ticket) if count[s] == 0)
                if g > gain:
                    best, gain = ticket, g
            family.append(best)
            for s in self.met_by(best):
                left -= count[s] == 0
                count[s] += 1
        return family

    def anneal(self, family, rng, steps):
        """Moves the tickets of `family` until every subset is met; None when `steps` run out."""
        family = list(family)
        count = [0] * len(self.subsets)
        for ticket in family:
            for s in self.met_by(ticket):
                count[s] += 1
        unmet = {s for s, c in enumerate(count) if c == 0}
        temperature = 1.0
        for _ in range(steps):
            if not unmet:
                return family
            target = self.subsets[rng.choice(tuple(unmet))]
            slot = rng.randrange(len(family))
            old = family[slot]
            joining = rng.choice([n for n in target if n not in old])
            leaving = rng.choice([n for n in old if n not in target] or list(old))
            new = tuple(sorted([n for n in old if n != leaving] + [joining]))
            delta = 0
            for s in self.met_by(old):
                count[s] -= 1
                delta += count[s] == 0
            for s in self.met_by(new):
                delta -= count[s] == 0
                count[s] += 1
            if delta <= 0 or rng.random() < math.exp(-delta / temperature):
                family[slot] = new
                for s in self.met_by(old):
                    if count[s] == 0:
                        unmet.add(s)
                for s in self.met_by(new):
                    unmet.discard(s)
            else:
                for s in self.met_by(new):
                    count[s] -= 1
                for s in self.met_by(old):
                    count[s] += 1
            temperature = max(0.1, temperature * 0.9999)
        return family if not unmet else None

    def smallest(self, rng, steps):
        if self.size <= self.ticket:
            return [tuple(range(self.size))]
        best = self.greedy(rng)
        while len(best) > 1:
            smaller = best[:-1]
            rng.shuffle(smaller)
            found = self.anneal(smaller, rng, steps)
            if found is None:
                break
            best = found
        return best


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--first", type=int, required=True)
    parser.add_argument("--second", type=int, required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--numbers", type=int, choices=(5, 6, 7), default=6, help="k, the numbers of a ticket")
    parser.add_argument("--guarantee", type=int, default=3, help="t")
    parser.add_argument("--split", type=int, help="j, the drawn numbers of the first part (default t)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--steps", type=int, default=2_000_000, help="annealing steps for each ticket count")
    parser.add_argument("--replace", action="store_true", help="write even when the table there is smaller")
    args = parser.parse_args()
    k, t = args.numbers, args.guarantee
    j = args.split if args.split is not None else t
    pool = args.first + args.second
    largest = 33 if k == 6 else 30
    if not t <= j <= k + 1 - t:
        parser.error(f"the split takes j from t to k + 1 - t: {t}..{k + 1 - t}")
    if args.first < j or args.second < k - j + 1 or not k + 1 <= pool <= largest:
        parser.error(f"the parts must hold at least {j} and {k - j + 1} numbers and together {k + 1}..{largest}")

    started = time.monotonic()
    rng = random.Random(args.seed)
    first = Covering(args.first, j, t, k).smallest(rng, args.steps)
    second = Covering(args.second, k - j + 1, t, k).smallest(rng, args.steps)
    print(f"first part {args.first}: {len(first)} tickets; second part {args.second}: {len(second)} tickets;"
          f" {time.monotonic() - started:.0f} seconds")
    wheel = set()
    for ticket in [[n + 1 for n in t] for t in first] + [[n + 1 + args.first for n in t] for t in second]:
        # A part of fewer than k numbers fills its ticket up from the other part.
        ticket += [n for n in range(1, pool + 1) if n not in ticket][: k - len(ticket)]
        wheel.add(tuple(sorted(ticket)))

    write_if_smaller(args.out, pool, t, wheel, args.replace, k)

if __name__ == "__main__":
    main()
