"""Writes data/text/keyword_order.txt: generated keyword lists and the order
Python gives them, sorted by str.lower() with the end keyword last. Keywords
mix case, share prefixes and use BMP letters beyond ASCII whose lower case is
one character (final sigma, whose lower case depends on its place, and
letters that lower into two characters are left out). The lower-cased forms
of one list differ, so that the order is unique.

Fields: the end keyword (empty: none), the keywords in the order given and
the sorted keywords, each list parted by '|'.

    python3 tests/commands/make_keyword_oracle.py
"""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from oracle_table import write_table  # noqa: E402

LETTERS = ('abcdeXYZ' 'ÀÉÖÜàéöüßÿ' 'ΑΒΓΔαβγδ' 'АБВЖабвж' 'ĀāŁł' '019_-')
LETTERS = ''.join(c for c in LETTERS if len(c.lower()) == 1)


def keyword(rng, stems):
    if stems and rng.random() < 0.5:
        stem = rng.choice(stems)
        cut = rng.randint(0, len(stem))
        text = stem[:cut] + ''.join(rng.choice(LETTERS) for _ in range(rng.randint(0, 3)))
    else:
        text = ''.join(rng.choice(LETTERS) for _ in range(rng.randint(1, 6)))
    return ''.join(c.upper() if rng.random() < 0.4 and len(c.upper()) == 1 else c for c in text)


def one_list(rng):
    words, lowers = [], set()
    while len(words) < rng.randint(2, 12):
        w = keyword(rng, words)
        if w and w.lower() not in lowers:
            words.append(w)
            lowers.add(w.lower())
    end = ''
    if rng.random() < 0.7:
        end = rng.choice(words)
        end = ''.join(c.swapcase() if rng.random() < 0.5 and len(c.swapcase()) == 1 else c for c in end)
    ordered = sorted(words, key=lambda w: (end != '' and w.lower() == end.lower(), w.lower()))
    return end, '|'.join(words), '|'.join(ordered)


def main():
    rng = random.Random(20261229)
    rows = [one_list(rng) for _ in range(300)]
    write_table('keyword_order.txt', 'tests/commands/make_keyword_oracle.py', rows)


if __name__ == '__main__':
    main()
