#!/usr/bin/env python3
"""A "t if 6" wheel whose tickets hold the numbers of a pool in pairs.

The pool is split into P pairs (1 2, 3 4, ...) and S single numbers after them, and every ticket
holds whole pairs and singles. A draw then matters only by how many numbers it takes from each pair
(0, 1 or 2) and each single (0 or 1), and it meets a ticket in the sum of those counts over what the
ticket holds. So the wheel is a choice of at most B such tickets that meets every pattern of counts
in t: one variable per ticket, one clause per pattern and a sequential counter for "at most B", a
satisfiability problem that CaDiCaL (Debian's cadical) solves within the time limit. The problem is
written in the same order on every run and CaDiCaL runs on one thread, so a run that finishes always
gives the same wheel. The wheel is written as <2P+S><6><t>.txt in the table format of data/wheels
when it is smaller than the table already there (or with --replace); the build checks its promise
like that of any table.

usage: pairwheel.py --pairs P --singles S --guarantee 5|4|3 --tickets B --out DIR
                    [--seconds S] [--replace]
"""

import argparse
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import time

from wheeltablefile import write_if_smaller


def patterns(sizes, total=6):
    """Every way to take `total` numbers from parts of the given sizes, as counts per part."""
    if not sizes:
        if total == 0:
            yield ()
        return
    for taken in range(min(sizes[0], total) + 1):
        for rest in patterns(sizes[1:], total - taken):
            yield (taken,) + rest


def tickets(draws, sizes):
    """The 6-number tickets made of whole parts (the draw patterns that take each part whole or not at
    all), as the indexes of the parts they hold."""
    whole = [draw for draw in draws if all(taken in (0, size) for taken, size in zip(draw, sizes))]
    return [tuple(p for p, taken in enumerate(ticket) if taken) for ticket in whole]


def clauses(draws, candidates, guarantee, most):
    """Each pattern meets a chosen ticket in `guarantee`, and at most `most` tickets are chosen."""
    rows = []
    for draw in draws:
        rows.append([i + 1 for i, held in enumerate(candidates) if sum(draw[p] for p in held) >= guarantee])
    n = len(candidates)

    def counter(i, j):  # among the first i + 1 tickets, at least j + 1 are chosen
        return n + i * most + j + 1

    for i in range(n):
        x = i + 1
        rows.append([-x, counter(i, 0)])
        if i > 0:
            rows.extend([-counter(i - 1, j), counter(i, j)] for j in range(most))
            rows.extend([-x, -counter(i - 1, j - 1), counter(i, j)] for j in range(1, most))
            rows.append([-x, -counter(i - 1, most - 1)])
    return n + n * most, rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, required=True)
    parser.add_argument("--singles", type=int, required=True)
    parser.add_argument("--guarantee", type=int, choices=(3, 4, 5), required=True)
    parser.add_argument("--tickets", type=int, required=True, help="at most this many tickets")
    parser.add_argument("--out", required=True)
    parser.add_argument("--seconds", type=int, default=600, help="CaDiCaL's time limit")
    parser.add_argument("--replace", action="store_true", help="write even when the table there is smaller")
    args = parser.parse_args()
    pool = 2 * args.pairs + args.singles
    if args.pairs < 0 or args.singles < 0 or not 7 <= pool <= 33 or args.tickets < 1:
        parser.error("the pairs and singles make a pool of 7..33 numbers, and at least one ticket is asked")

    if shutil.which("cadical") is None:
        sys.exit("pairwheel.py runs cadical: install Debian's cadical package")
    started = time.monotonic()
    sizes = [2] * args.pairs + [1] * args.singles
    draws = list(patterns(sizes))
    candidates = tickets(draws, sizes)
    variables, rows = clauses(draws, candidates, args.guarantee, args.tickets)
    if any(not row for row in rows):
        sys.exit("some draw meets no ticket made of whole pairs in enough numbers")
    with tempfile.TemporaryDirectory() as folder:
        problem = os.path.join(folder, "wheel.cnf")
        with open(problem, "w") as cnf:
            cnf.write(f"p cnf {variables} {len(rows)}\n")
            cnf.writelines(" ".join(map(str, row)) + " 0\n" for row in rows)
        run = subprocess.run(["cadical", "-q", "-t", str(args.seconds), problem], capture_output=True, text=True)
    status = next((line for line in run.stdout.splitlines() if line.startswith("s ")), "s UNKNOWN")
    if status != "s SATISFIABLE":
        sys.exit(f"no wheel of {args.tickets} tickets: CaDiCaL says {status[2:]}")
    true = {int(x) for line in run.stdout.splitlines() if line.startswith("v ") for x in line[2:].split()}
    first = [0, *itertools.accumulate(sizes)]
    wheel = []
    for i, held in enumerate(candidates):
        if i + 1 in true:
            wheel.append(sorted(n + 1 for p in held for n in range(first[p], first[p] + sizes[p])))
    print(f"{len(candidates)} tickets of whole pairs, {len(rows)} clauses: a wheel of {len(wheel)} tickets,"
          f" {time.monotonic() - started:.0f} seconds")

    write_if_smaller(args.out, pool, args.guarantee, wheel, args.replace)


if __name__ == "__main__":
    main()
