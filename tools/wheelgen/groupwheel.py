#!/usr/bin/env python3
"""The smallest "t if 6" wheel that a group of permutations of the pool maps onto itself.

The group splits the tickets and the draws into orbits. A wheel made of whole ticket orbits covers
either every draw of an orbit or none, so choosing the ticket orbits is a set cover with one row per
draw orbit (Kramer and Mesner's reduction): a few hundred to a few thousand columns, which cbc
(Debian's coinor-cbc) solves exactly or within the time limit, on one thread so that a run that ends
before the limit always gives the same wheel. The wheel is written as <k><suffix>.txt in the table
format of data/wheels when it is smaller than the table already there (or with --replace); the
build checks its promise like that of any table.

Groups: --group AxB is Z_A x Z_B on the numbers 1..A*B (number i*B + j + 1 for i < A, j < B; one
generator turns i, the other j); --rotation LxC is one permutation turning C cycles of L numbers
(1..L, L+1..2L, ...). The numbers after those stay where they are.

usage: groupwheel.py --pool K --guarantee 5|4|3 (--group AxB | --rotation LxC) --out DIR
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


def permutation(size, cycles):
    moved = list(range(size))
    for cycle in cycles:
        for place, number in enumerate(cycle):
            moved[number] = cycle[(place + 1) % len(cycle)]
    return tuple(moved)


def generators(size, group, rotation):
    if group:
        a, b = group
        turn_i = permutation(size, [[i * b + j for i in range(a)] for j in range(b)])
        turn_j = permutation(size, [[i * b + j for j in range(b)] for i in range(a)])
        return [turn_i, turn_j]
    length, cycles = rotation
    return [permutation(size, [[c * length + i for i in range(length)] for c in range(cycles)])]


def closure(gens, size):
    identity = tuple(range(size))
    group, frontier = {identity}, [identity]
    while frontier:
        found = []
        for g in frontier:
            for h in gens:
                product = tuple(h[g[i]] for i in range(size))
                if product not in group:
                    group.add(product)
                    found.append(product)
        frontier = found
    return list(group)


def six_set_orbits(group, size):
    """The orbit number of every 6-set, the orbits' first sets and their sizes."""
    orbit_of, firsts, sizes = {}, [], []
    for six in itertools.combinations(range(size), 6):
        if six in orbit_of:
            continue
        orbit = {tuple(sorted(g[n] for n in six)) for g in group}
        for member in orbit:
            orbit_of[member] = len(firsts)
        firsts.append(six)
        sizes.append(len(orbit))
    return orbit_of, firsts, sizes


def pair(text, name):
    try:
        first, second = (int(x) for x in text.lower().split("x"))
    except ValueError:
        sys.exit(f"{name} must be like 3x6")
    return first, second


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pool", type=int, required=True)
    parser.add_argument("--guarantee", type=int, choices=(3, 4, 5), required=True)
    kinds = parser.add_mutually_exclusive_group(required=True)
    kinds.add_argument("--group")
    kinds.add_argument("--rotation")
    parser.add_argument("--out", required=True)
    parser.add_argument("--seconds", type=int, default=600, help="cbc's time limit")
    parser.add_argument("--replace", action="store_true", help="write even when the table there is smaller")
    args = parser.parse_args()
    group = pair(args.group, "--group") if args.group else None
    rotation = pair(args.rotation, "--rotation") if args.rotation else None
    moved = group[0] * group[1] if group else rotation[0] * rotation[1]
    if not 7 <= args.pool <= 33 or moved > args.pool:
        parser.error("the pool holds 7..33 numbers, at least as many as the group moves")

    if shutil.which("cbc") is None:
        sys.exit("groupwheel.py runs cbc: install Debian's coinor-cbc package")
    started = time.monotonic()
    size = args.pool
    everyone = closure(generators(size, group, rotation), size)
    orbit_of, firsts, sizes = six_set_orbits(everyone, size)
    masks = {six: sum(1 << n for n in six) for six in orbit_of}
    with tempfile.TemporaryDirectory() as folder:
        model, solution = os.path.join(folder, "orbits.lp"), os.path.join(folder, "orbits.sol")
        with open(model, "w") as lp:
            lp.write("Minimize\n tickets: " + " + ".join(f"{n} x{i}" for i, n in enumerate(sizes)) + "\n")
            lp.write("Subject To\n")
            for row, draw in enumerate(firsts):
                bits = sum(1 << n for n in draw)
                near = sorted({orbit_of[six] for six, m in masks.items()
                               if bin(m & bits).count("1") >= args.guarantee})
                lp.write(f" d{row}: " + " + ".join(f"x{i}" for i in near) + " >= 1\n")
            lp.write("Binary\n " + " ".join(f"x{i}" for i in range(len(firsts))) + "\nEnd\n")
        subprocess.run(["cbc", model, "sec", str(args.seconds), "threads", "1", "solve", "solu", solution],
                       check=True, stdout=subprocess.DEVNULL)
        with open(solution) as result:
            lines = result.read().splitlines()
    if "objective value" not in lines[0] or lines[0].startswith("Infeasible"):
        sys.exit(f"cbc found no wheel: {lines[0]}")
    chosen = set()
    for line in lines[1:]:
        fields = line.replace("**", "").split()
        if len(fields) >= 3 and float(fields[2]) > 0.5:
            chosen.add(int(fields[1][1:]))
    wheel = sorted(six for six, orbit in orbit_of.items() if orbit in chosen)
    print(f"group of {len(everyone)}, {len(firsts)} orbits: {len(wheel)} tickets ({lines[0].strip()}),"
          f" {time.monotonic() - started:.0f} seconds")

    write_if_smaller(args.out, size, args.guarantee, [[n + 1 for n in six] for six in wheel], args.replace)

if __name__ == "__main__":
    main()
