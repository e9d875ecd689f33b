#!/usr/bin/env python3
"""Checks the word-form fixtures and the way measure.py reads and judges an answer.

    python3 bench/wordforms/test_measure.py
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402

KINDS = {"ordinary", "name", "code", "foreign"}


class FixtureTest(unittest.TestCase):
    def test_every_row_is_complete_and_every_word_distinct(self):
        for language in measure.LANGUAGES.values():
            with self.subTest(language=language.name):
                rows = measure.read_fixture(language.fixture())
                self.assertGreaterEqual(len(rows), 320)
                for row in rows:
                    self.assertIn(row.kind, KINDS, row.word)
                    self.assertTrue(row.word and row.context, row.word)
                    self.assertTrue(all(lemma.strip() == lemma and lemma for lemma in row.lemmas), row.word)
                folded = [language.fold(row.word) for row in rows]
                self.assertEqual(len(folded), len(set(folded)))


class JudgingTest(unittest.TestCase):
    def test_turkish_fold(self):
        cases = [("ISIK", "ısık"), ("İLK", "ilk"), ("KÂĞIT", "kağıt"), ("hâlâ", "hala"), ("Çİçek", "çiçek")]
        for text, folded in cases:
            self.assertEqual(measure.turkish_fold(text), folded, text)

    def test_entry_headword(self):
        cases = [
            (0, "kitap: /kitˈap/\n1. book\n", "kitap"),
            (0, "okunması mümkün olmayan: illegible\n", "okunması mümkün olmayan"),
            (0, "kitap\nkitaplar\n", None),  # a list of headwords
            (1, " Aradığınız ifade sözlükte bulunamadı!\n", None),
        ]
        for exit_code, output, headword in cases:
            self.assertEqual(measure.entry_headword(exit_code, output), headword, output)

    def test_verdicts(self):
        english = measure.LANGUAGES["english"]
        turkish = measure.LANGUAGES["turkish"]
        cases = [
            (english, "easy", "easy (1)", "right"),
            (english, "through", "through , thro, thru", "right"),
            (english, "be", "Been", "another"),
            (english, "run", None, "nothing"),
            (turkish, "ılık|ılıman", "ILIK", "right"),
            (turkish, "kâğıt", "kağıt", "right"),
            (turkish, "ilk", "ILK", "another"),
        ]
        for language, lemmas, answer, verdict in cases:
            row = measure.Row("word", lemmas, "ordinary", "context")
            row.answer = answer
            self.assertEqual(measure.judge(row, language), verdict, (lemmas, answer))


if __name__ == "__main__":
    unittest.main()
