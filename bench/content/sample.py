#!/usr/bin/env python3
"""Draws the graded sample: a seeded random choice of entries from each of the
seven dictionaries of a Mirsel.vtb, written as a fixture to be graded by hand.

    bench/content/sample.py DATABASE OUT.tsv [--seed 2026] [--count 40] [--as-shown build/bin/mirsel-ara-yerel]

The same seed on the same file draws the same entries. Each line holds the
dictionary, the entry's headword and meaning (line breaks as " ¶ ") and an
empty grade column for the grader; grades.py reads the result.

With --as-shown, a headword is drawn rather than a row, and its meaning is
what the program shows for it: every entry under that headword, the fullest
first, numbered I., II., … ("bath" the tub before "bath" the Hebrew measure),
as a reader who looks the word up meets it. A headword the program will not
look up by itself (a single letter) keeps its first entry's stored meaning.
"""
import argparse
import random
import subprocess

DICTIONARIES = ["TurkceIngilizce", "IngilizceTurkce", "TeknikTerimler", "BilisimTerimleri",
                "BilgisayarTerimleri", "ElektronikTerimleri", "TipTerimleri"]
RUBRIC = """Graded by hand, one grade per entry, for what a reader looking the headword up gets:
  good     the headword is a word or term of its language, spelled right, and the meaning's
           first sense is a right, common translation; nothing in it misleads.
  noisy    right and usable, but cluttered: the main sense is not first, stray words or
           labels, forms of the headword listed as translations, a phrase or interface
           text where a glossary should hold a term, while still translated right.
  garbled  damaged text: scanning errors, glued or split words, broken labels or
           letters, so that the reader must guess.
  wrong    the translation is wrong for the headword, the headword is not a word of
           the dictionary's language (an English word as a Turkish headword), or a
           glossary entry is a message, command or fragment rather than a term.
"""
PASSWORD = "pEv218"  # the setting's default, which the shipped file is built with


def entries(database, table):
    """Every (headword, meaning) of a table, in the order of its numbers."""
    script = (f"PRAGMA key = '{PASSWORD}';\nPRAGMA kdf_iter = 256;\nPRAGMA cipher_page_size = 4096;\n"
              f"SELECT hex(SozcukAdi), hex(SozcukAnlami) FROM {table}Tablosu ORDER BY SozcukNo;\n")
    out = subprocess.run(["sqlcipher", database], input=script, capture_output=True, text=True, check=True).stdout
    rows = []
    for line in out.splitlines():
        if "|" not in line:
            continue  # the pragmas' answers
        headword, meaning = line.split("|")
        rows.append((bytes.fromhex(headword).decode(), bytes.fromhex(meaning).decode()))
    return rows


def as_shown(program, database, index, headwords):
    """Each headword with the meaning the program shows for it, or None."""
    shown = []
    for headword in headwords:
        out = subprocess.run([program, "--veritabani", database, "-s", str(index), "-t", headword],
                             capture_output=True, text=True).stdout
        prefix = headword + ": "
        shown.append((headword, out[len(prefix):].rstrip("\n") if out.startswith(prefix) else None))
    return shown


def flat(text):
    return text.replace("\t", " ").replace("\n", " ¶ ")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("database")
    parser.add_argument("out")
    parser.add_argument("--seed", type=int, default=2026)
    parser.add_argument("--count", type=int, default=40)
    parser.add_argument("--as-shown", metavar="PROGRAM", help="mirsel-ara-yerel, to draw headwords as it shows them")
    args = parser.parse_args()
    with open(args.out, "w", encoding="utf-8") as out:
        out.write("".join(f"# {line}\n" for line in RUBRIC.splitlines()))
        out.write("# dictionary\theadword\tmeaning\tgrade\tnote\n")
        for index, table in enumerate(DICTIONARIES):
            rows = entries(args.database, table)
            headwords = list(dict.fromkeys(headword for headword, _ in rows)) if args.as_shown else rows
            chosen = sorted(random.Random(args.seed * 10 + index).sample(range(len(headwords)), min(args.count, len(headwords))))
            if args.as_shown:
                stored = dict(reversed(rows))  # each headword's first entry
                drawn = [(headword, meaning if meaning is not None else stored[headword])
                         for headword, meaning in as_shown(args.as_shown, args.database, index,
                                                           [headwords[number] for number in chosen])]
            else:
                drawn = [rows[number] for number in chosen]
            for headword, meaning in drawn:
                out.write(f"{index}\t{flat(headword)}\t{flat(meaning)}\t\t\n")


if __name__ == "__main__":
    main()
