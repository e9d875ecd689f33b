#!/usr/bin/env python3
"""Fails when a source folder includes a folder it may not.

Each folder of src/ (and tools/) may include the folders listed for it
below and no other, so the folders stay layers with no cycle: base at the
bottom, app (the composition root) at the top.

    scripts/check-folder-layers.py [--graph]
"""
import pathlib
import re
import sys

ALLOWED = {
    "base": set(),
    "resources": set(),
    "platform": set(),
    "store": {"base"},
    "settings": {"base", "store", "platform"},
    "lookup": {"base", "store", "settings", "platform"},
    "info": {"base", "settings"},
    "desktop": {"base", "settings", "platform", "lookup"},
    "app": {"base", "store", "settings", "platform", "lookup", "desktop", "info"},
    "tools": {"base", "store"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/', re.MULTILINE)
ROOT = pathlib.Path(__file__).resolve().parent.parent


def folder_of(path):
    parts = path.relative_to(ROOT).parts
    return parts[1] if parts[0] == "src" else parts[0]


def edges():
    """(folder, included folder) -> the files that make the edge."""
    found = {}
    files = list((ROOT / "src").rglob("*")) + list((ROOT / "tools").rglob("*"))
    for f in files:
        if f.suffix not in (".h", ".cpp"):
            continue
        here = folder_of(f)
        for there in INCLUDE.findall(f.read_text(encoding="utf-8")):
            if there != here and (ROOT / "src" / there).is_dir():
                found.setdefault((here, there), []).append(f.relative_to(ROOT))
    return found


def main(argv):
    found = edges()
    if "--graph" in argv:
        for here in sorted({h for h, _ in found}):
            print(here, "->", ", ".join(sorted(t for h, t in found if h == here)))
        return 0
    bad = 0
    folders = {h for h, _ in found} | {folder_of(p) for p in (ROOT / "src").iterdir() if p.is_dir()}
    for here in sorted(folders - ALLOWED.keys()):
        print(f"src/{here}: a folder with no entry in the table of allowed includes")
        bad += 1
    for (here, there), files in sorted(found.items()):
        if here in ALLOWED and there not in ALLOWED[here]:
            for f in files:
                print(f"{f}: {here}/ may not include {there}/")
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
