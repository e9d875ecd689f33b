#!/usr/bin/env python3
"""Fails when an identifier in a C++ source carries a non-ASCII character.

Turkish belongs in what a person or a file sees: string literals and
comments. Everything else is ASCII, so that moc, ctags, grep and a US
keyboard all see the same names.

    scripts/check-identifiers.py [--list] [PATH ...]
"""
import pathlib
import re
import sys

ROOTS = ("src", "tools", "tests", "bench", "fuzz")
IDENTIFIER = re.compile(r"[^\W\d]\w*", re.UNICODE)


def code_only(text):
    """The text with comments and string/character literals blanked out."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            close = text.find(")" + delimiter + '"', open_paren)
            i = n if close < 0 else close + len(delimiter) + 2
            out.append('""')
        elif c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum() and text[i - 1].isdigit():
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
            out.append('""')
        else:
            out.append(c)
            i += 1
    return "".join(out)


def non_ascii_identifiers(path):
    text = path.read_text(encoding="utf-8")
    for number, line in enumerate(code_only(text).split("\n"), 1):
        for name in IDENTIFIER.findall(line):
            if not name.isascii():
                yield number, name


def main(argv):
    list_only = "--list" in argv
    paths = [pathlib.Path(a) for a in argv if not a.startswith("--")] or [pathlib.Path(r) for r in ROOTS]
    files = []
    for p in paths:
        files += [p] if p.is_file() else sorted(f for f in p.rglob("*") if f.suffix in (".h", ".cpp"))
    found = 0
    names = set()
    for f in files:
        for number, name in non_ascii_identifiers(f):
            found += 1
            names.add(name)
            if not list_only:
                print(f"{f}:{number}: identifier with a non-ASCII letter: {name}")
    if list_only:
        print("\n".join(sorted(names)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
