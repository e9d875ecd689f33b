#!/usr/bin/env python3
"""Draws the words of the word-form evaluation from running text that Debian installs.

Each language takes an equal share from each of its sources. Within a source every distinct
word (letter case folded as its language folds it) is equally likely, however often it occurs:
the words a reader looks up are seldom the commonest ones. A word already drawn from another
source is skipped; one of its occurrences, drawn too, gives its form and the sentence kept as
its context. The same packages and the same seed give the same rows.

    bench/wordforms/sample.py turkish > drawn.tsv
    bench/wordforms/sample.py english --count 340 --seed 12

The output is a draft: word, an empty lemma and kind, the context. The fixtures beside this
file were made from it by judging every row by hand.
"""

import argparse
import gzip
import html.parser
import itertools
import os
import random
import re
import subprocess
import sys

from measure import english_fold, turkish_case_fold

TURKISH_MAN_PACKAGE = "manpages-tr"
TURKISH_HELP_PACKAGE = "libreoffice-help-tr"
ENGLISH_MAN_PACKAGE = "manpages"
ENGLISH_MAN_SECTIONS = ("man1", "man5", "man7")

# Packages installed with Mirsel's build and test dependencies on Debian 12, each with a README
# written as prose rather than as a list of files.
README_PACKAGES = (
    "coreutils", "dbus-daemon", "e2fsprogs", "gzip", "imagemagick-6-common", "libgnutls30",
    "libmpfr6", "libnettle8", "libsodium23", "man-db", "zstd",
)

# A double click selects a run of word characters; a name's suffix after an apostrophe
# (İstanbul'da, Unix’lerde) stays with it. A selection with digits or underscores is an
# identifier or a number, not a word: it is not drawn.
WORD = re.compile(r"\w+(?:['’]\w+)*")
LETTERS_ONLY = re.compile(r"[^\W\d_]+(?:['’][^\W\d_]+)*")
SENTENCE_END = re.compile(r"(?<=[.!?;:])\s+(?=[\"'“(«]?[^\W\d_])")
CONTEXT_CHARS = 200
SHORTEST_LOOKUP = 2  # the lookup answers from two characters on
# A row of a code table ("332 218 DA Ú LATIN CAPITAL LETTER U WITH ACUTE") is not running text.
TABLE_ROW = re.compile(r"^\d+\s+\d+\s")


def package_files(package):
    listing = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True, check=True)
    return sorted(path for path in listing.stdout.splitlines() if os.path.isfile(path))


def package_version(package):
    query = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    return query.stdout.strip() if query.returncode == 0 else "not installed"


def rendered_man_page(path):
    """The page as `man` shows it: no hyphenation, no justification, one line per paragraph."""
    environment = dict(os.environ, LANG="C.UTF-8", MANWIDTH="4000", MAN_KEEP_FORMATTING="", GROFF_NO_SGR="1")
    page = subprocess.run(["man", "--nh", "--nj", "-l", path], capture_output=True, text=True,
                          env=environment, errors="replace")
    return page.stdout


class HelpPageText(html.parser.HTMLParser):
    """The readable text of a LibreOffice help page: its display area, one line per block."""

    BLOCKS = {"p", "div", "br", "li", "td", "th", "tr", "h1", "h2", "h3", "h4", "h5", "h6", "table", "pre"}
    HIDDEN = {"script", "style", "noscript", "header", "aside", "footer", "nav", "head"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.hidden_depth = 0

    def handle_starttag(self, tag, attrs):
        if tag in self.HIDDEN:
            self.hidden_depth += 1
        if tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_endtag(self, tag):
        if tag in self.HIDDEN and self.hidden_depth:
            self.hidden_depth -= 1
        if tag in self.BLOCKS:
            self.parts.append("\n")

    def handle_data(self, data):
        if not self.hidden_depth:
            self.parts.append(data)

    def text(self):
        return "".join(self.parts)


def help_page_text(path):
    parser = HelpPageText()
    with open(path, encoding="utf-8", errors="replace") as page:
        parser.feed(page.read())
    return parser.text()


def plain_text(path):
    opener = gzip.open if path.endswith(".gz") else open
    with opener(path, "rt", encoding="utf-8", errors="replace") as text:
        return text.read()


def readme_paragraphs(text):
    """A README wraps its paragraphs; joining the wrapped lines lets a sentence run on."""
    return re.sub(r"(?<=\S)[ \t]*\n[ \t]*(?=\S)", " ", text)


def sentences(text):
    for line in text.splitlines():
        line = " ".join(line.split())
        if line and not TABLE_ROW.match(line):
            yield from SENTENCE_END.split(line)


def context_around(sentence, start, end):
    """The sentence, or a window of it centred on the word when it is too long to read at once."""
    if len(sentence) <= CONTEXT_CHARS:
        return sentence
    half = (CONTEXT_CHARS - (end - start)) // 2
    left = max(0, start - half)
    right = min(len(sentence), end + half)
    return ("…" if left else "") + sentence[left:right].strip() + ("…" if right < len(sentence) else "")


def tokens(texts):
    """Every selectable word of the texts, with the sentence around it."""
    for text in texts:
        for sentence in sentences(text):
            for match in WORD.finditer(sentence):
                word = match.group()
                if len(word) >= SHORTEST_LOOKUP and LETTERS_ONLY.fullmatch(word):
                    yield word, context_around(sentence, match.start(), match.end())


class Source:
    def __init__(self, name, paths, read):
        self.name = name
        self.paths = paths
        self.read = read

    def vocabulary(self, fold):
        """Every distinct word (as fold makes it) with all its occurrences."""
        occurrences = {}
        for word, context in tokens(self.read(path) for path in self.paths):
            occurrences.setdefault(fold(word), []).append((word, context))
        return occurrences


def turkish_sources():
    man_pages = [p for p in package_files(TURKISH_MAN_PACKAGE) if "/man/tr/" in p and p.endswith(".gz")]
    help_pages = [p for p in package_files(TURKISH_HELP_PACKAGE) if p.endswith(".html") and "/help/tr/" in p]
    return [Source(TURKISH_MAN_PACKAGE, man_pages, rendered_man_page),
            Source(TURKISH_HELP_PACKAGE, help_pages, help_page_text)]


def english_sources():
    man_pages = [p for p in package_files(ENGLISH_MAN_PACKAGE)
                 if p.split("/")[-2] in ENGLISH_MAN_SECTIONS and p.endswith(".gz")]
    readmes = [p for package in README_PACKAGES
               for p in package_files(package)
               if p.startswith("/usr/share/doc/") and os.path.basename(p).upper().startswith("README")
               and ".DEBIAN" not in os.path.basename(p).upper()]
    return [Source(ENGLISH_MAN_PACKAGE, man_pages, rendered_man_page),
            Source("READMEs", readmes, lambda path: readme_paragraphs(plain_text(path)))]


def draw(sources, fold, count, seed):
    seen = set()
    rows = []
    share = [count // len(sources) + (1 if i < count % len(sources) else 0) for i in range(len(sources))]
    for source, wanted in zip(sources, share):
        vocabulary = source.vocabulary(fold)
        # Each source draws with its own generator, so a change to one source leaves the others' draws alone.
        rng = random.Random(f"{seed}:{source.name}")
        order = sorted(vocabulary)
        rng.shuffle(order)
        fresh = (word for word in order if word not in seen)
        for word in itertools.islice(fresh, wanted):
            seen.add(word)
            rows.append(rng.choice(vocabulary[word]))
    return rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("language", choices=("turkish", "english"))
    parser.add_argument("--count", type=int, default=340, help="distinct words to draw (default 340)")
    parser.add_argument("--seed", type=int, default=12, help="seed of the draw (default 12)")
    arguments = parser.parse_args()

    sources = turkish_sources() if arguments.language == "turkish" else english_sources()
    packages = [TURKISH_MAN_PACKAGE, TURKISH_HELP_PACKAGE] if arguments.language == "turkish" \
        else [ENGLISH_MAN_PACKAGE, *README_PACKAGES]
    print(f"# drawn by sample.py {arguments.language} --count {arguments.count} --seed {arguments.seed}")
    print("# from " + ", ".join(f"{p} {package_version(p)}" for p in packages))
    fold = turkish_case_fold if arguments.language == "turkish" else english_fold
    for word, context in draw(sources, fold, arguments.count, arguments.seed):
        print(f"{word}\t\t\t{context.replace(chr(9), ' ')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
