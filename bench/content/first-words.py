#!/usr/bin/env python3
"""How often Türkçe–İngilizce gives the expected English word first, for the
basic words of swadesh.tsv (a Turkish word and its usual English sense).

    bench/content/first-words.py DATABASE [DATABASE ...]

Prints, per database, how many first words match, then the words whose first
English word differs between the databases or from the expected one.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sample  # noqa: E402


def first_words(database):
    """Each headword's first English word, from its first entry."""
    first = {}
    for headword, meaning in sample.entries(database, sample.DICTIONARIES[0]):
        if headword in first:
            continue
        lines = [line for line in meaning.split("\n") if not line.startswith("/")]
        sense = re.sub(r"^\d+\. ", "", lines[0]) if lines else ""
        first[headword] = sense.split(",")[0].strip()
    return first


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "swadesh.tsv"), encoding="utf-8") as listed:
        expected = [line.rstrip("\n").split("\t") for line in listed if line.strip()]
    found = [(path, first_words(path)) for path in sys.argv[1:]]
    for path, first in found:
        right = sum(1 for turkish, english in expected if first.get(turkish, "").lower() == english)
        print(f"{path}: {right} / {len(expected)}")
    for turkish, english in expected:
        answers = [first.get(turkish, "–") for _, first in found]
        if len(set(answers)) > 1 or answers[0].lower() != english:
            print(f"  {turkish} ({english}): " + " | ".join(answers))


if __name__ == "__main__":
    main()
