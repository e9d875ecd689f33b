#!/usr/bin/env python3
"""Prints the hand grades of graded samples per dictionary, side by side.

    bench/content/grades.py before.tsv [after.tsv ...]

Each file is a sample drawn by sample.py whose grade column has been filled
in by hand with good, noisy, garbled or wrong (the rubric heads each file).
"""
import collections
import os
import sys

GRADES = ["good", "noisy", "garbled", "wrong"]
NAMES = ["Türkçe–İngilizce", "İngilizce–Türkçe", "Teknik", "Bilişim", "Bilgisayar", "Elektronik", "Tıp"]


def read(path):
    counts = collections.defaultdict(collections.Counter)
    with open(path, encoding="utf-8") as sample:
        for number, line in enumerate(sample, 1):
            if line.startswith("#") or not line.strip():
                continue
            fields = line.rstrip("\n").split("\t")
            grade = fields[3] if len(fields) > 3 else ""
            if grade not in GRADES:
                sys.exit(f"{path}:{number}: grade {grade!r} is none of {', '.join(GRADES)}")
            counts[int(fields[0])][grade] += 1
    return counts


def cell(counter):
    total = sum(counter.values())
    if not total:
        return "–"
    return " / ".join(f"{100 * counter[g] // total}" for g in GRADES) + f" (n={total})"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    samples = [(os.path.basename(path), read(path)) for path in sys.argv[1:]]
    print("% good / noisy / garbled / wrong")
    print("| dictionary | " + " | ".join(name for name, _ in samples) + " |")
    print("|---|" + "---|" * len(samples))
    for index, name in enumerate(NAMES):
        print(f"| {index} {name} | " + " | ".join(cell(counts[index]) for _, counts in samples) + " |")


if __name__ == "__main__":
    main()
