#!/usr/bin/env python3
"""Looks up every word of the word-form fixtures as the hotkey does and counts what it finds.

For each word it runs `mirsel-ara-yerel -s 0 WORD` (Turkish) or `-s 1 WORD` (English) and reads
the entry it answers: the first line of standard output, "HEADWORD: MEANING". An answer is
right when the headword is one of the word's lemmas, another word when it is not, and nothing
when the program finds nothing or answers with a list of headwords. A headword that numbers a
homograph ("easy (1)") or lists spellings ("through, thro, thru") stands for each of them.

    bench/wordforms/measure.py                        # build/bin, both languages
    bench/wordforms/measure.py --bin /work/before-bin turkish --show another
"""

import argparse
import csv
import os
import re
import subprocess
import sys
import unicodedata
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
LOOKUP_PROGRAM = "mirsel-ara-yerel"
CLASSES = ("right", "another", "nothing")
CLASS_TITLES = {"right": "right", "another": "another word", "nothing": "nothing"}
HOMOGRAPH_NUMBER = re.compile(r"\s*\(\d+\)$")


class Language:
    def __init__(self, name, dictionary, fold):
        self.name = name
        self.dictionary = dictionary
        self.fold = fold

    def fixture(self):
        return os.path.join(HERE, f"{self.name.lower()}.tsv")


def turkish_case_fold(text):
    """Turkish letter case: I pairs with ı, İ with i."""
    return text.replace("I", "ı").replace("İ", "i").lower()


def turkish_fold(text):
    """Turkish letter case with the circumflex ignored, as the dictionary compares."""
    without_circumflex = unicodedata.normalize("NFD", turkish_case_fold(text)).replace("\u0302", "")
    return unicodedata.normalize("NFC", without_circumflex)


def english_fold(text):
    return text.lower()


LANGUAGES = {
    "turkish": Language("Turkish", 0, turkish_fold),
    "english": Language("English", 1, english_fold),
}


class Row:
    def __init__(self, word, lemmas, kind, context):
        self.word = word
        self.lemmas = lemmas.split("|")
        self.kind = kind
        self.context = context
        self.answer = None
        self.verdict = None


def read_fixture(path):
    with open(path, encoding="utf-8", newline="") as fixture:
        lines = (line for line in fixture if line.strip() and not line.startswith("#"))
        table = csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE)
        return [Row(r["word"], r["lemmas"], r["kind"], r["context"]) for r in table]


def entry_headword(exit_code, output):
    """The headword of the entry a lookup printed, or None when it printed none (a list is none)."""
    if exit_code != 0:
        return None
    headword, separator, _ = output.split("\n", 1)[0].partition(": ")
    return headword if separator else None


def answered_headword(program, dictionary, word):
    run = subprocess.run([program, "-s", str(dictionary), word], capture_output=True, text=True)
    return entry_headword(run.returncode, run.stdout)


def headword_forms(headword):
    """The words a headword stands for: without a homograph number, each listed spelling."""
    unnumbered = HOMOGRAPH_NUMBER.sub("", headword)
    return [form.strip() for form in unnumbered.split(",") if form.strip()]


def judge(row, language):
    if row.answer is None:
        return "nothing"
    folded_lemmas = {language.fold(lemma) for lemma in row.lemmas}
    answered = {language.fold(form) for form in headword_forms(row.answer)}
    return "right" if answered & folded_lemmas else "another"


def measure(rows, program, language):
    with ThreadPoolExecutor(max_workers=2) as pool:
        answers = pool.map(lambda row: answered_headword(program, language.dictionary, row.word), rows)
        for row, answer in zip(rows, answers):
            row.answer = answer
            row.verdict = judge(row, language)


def share_line(label, rows):
    counts = Counter(row.verdict for row in rows)
    total = len(rows)
    cells = "".join(f"{counts[c]:>6} {100 * counts[c] / total:5.1f} %" if total else f"{0:>6}      –"
                    for c in CLASSES)
    return f"  {label:<16}{total:>6}{cells}"


def report(language, rows, show):
    print(f"{language.name} ({len(rows)} words)")
    print(f"  {'':<16}{'words':>6}" + "".join(f"{CLASS_TITLES[c]:>14}" for c in CLASSES))
    print(share_line("ordinary words", [row for row in rows if row.kind == "ordinary"]))
    print(share_line("all words", rows))
    for verdict in show:
        print(f"  -- {CLASS_TITLES[verdict]}:")
        for row in rows:
            if row.verdict == verdict:
                print(f"     {row.word} → {row.answer or '–'}   (lemma {'|'.join(row.lemmas)}; {row.kind})")
    print()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("languages", nargs="*", metavar="LANGUAGE", help="turkish or english (default both)")
    parser.add_argument("--bin", default="build/bin", help="folder of the lookup program (default build/bin)")
    parser.add_argument("--show", action="append", choices=CLASSES, default=[],
                        help="also list the words of this class (repeatable)")
    arguments = parser.parse_args()

    unknown = set(arguments.languages) - set(LANGUAGES)
    if unknown:
        parser.error(f"unknown language: {', '.join(sorted(unknown))}")
    program = os.path.join(arguments.bin, LOOKUP_PROGRAM)
    if not os.access(program, os.X_OK):
        parser.error(f"{program} is not there; build it or name its folder with --bin")
    print(f"{program}\n")
    for key in arguments.languages or LANGUAGES:
        language = LANGUAGES[key]
        rows = read_fixture(language.fixture())
        measure(rows, program, language)
        report(language, rows, arguments.show)
    return 0


if __name__ == "__main__":
    sys.exit(main())
