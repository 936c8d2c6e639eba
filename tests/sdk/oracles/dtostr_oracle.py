#!/usr/bin/env python3
"""Expected texts of odDToStr: C's printf forms, as Python's %-formatting writes
them, with every exponent widened to at least three digits.

Writes data/text/dtostr_texts.txt.
Run: /usr/bin/python3 tests/sdk/oracles/dtostr_oracle.py
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

CASES = [
    (15.5, "E", 4), (15.5, "e", 4), (15.5, "E", 0), (0.0, "E", 2), (-0.000123, "E", 3),
    (1e-300, "E", 1), (1.5e100, "e", 2), (6.02214076e23, "E", 8), (2.5, "e", 0),
    (25769803776.0, "E", 4), (-123456.789, "f", 2), (2.345, "f", 2), (0.5, "f", 0),
    (1.5, "f", 0), (1.0, "f", 6), (-0.0, "f", 1), (1e22, "f", 0), (1.0 / 3.0, "f", 17),
    (float("inf"), "f", 2), (float("-inf"), "E", 2), (float("nan"), "g", 3),
    (0.0001, "g", 3), (1234567.0, "g", 3), (1234567.0, "G", 3), (100000.0, "g", 6),
    (1000000.0, "g", 6), (1e-5, "g", 2), (0.5, "g", 0), (123.456, "x", 4),
]


def widen(text):
    return re.sub(r"([eE][+-])(\d+)$", lambda m: m.group(1) + m.group(2).rjust(3, "0"), text)


def expected(value, fmt, precision):
    conversion = fmt if fmt in "fFeEgG" else ("g" if fmt.islower() else "G")
    return widen(("%." + str(precision) + conversion) % value)


write_table("dtostr_texts.txt", "tests/sdk/oracles/dtostr_oracle.py from Python's printf forms",
            [(float(value), fmt, precision, expected(value, fmt, precision)) for value, fmt, precision in CASES])
