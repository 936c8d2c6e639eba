#!/usr/bin/env python3
"""The scientific texts of lengths that have no feet, inches or fraction form.

Writes data/text/scientific_texts.txt: each value with each precision as
Python's '%.*E' writes it (at least two exponent digits, upper case, 'NAN' and
'INF' for the special values), the form formatL must give in every unit.
Run: /usr/bin/python3 tests/core/oracles/scientific_oracle.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

VALUES = [math.nan, math.inf, -math.inf, 1e300]
PRECISIONS = [0, 4, 400]

write_table("scientific_texts.txt", "tests/core/oracles/scientific_oracle.py",
            [(value, prec, "%.*E" % (prec, value)) for value in VALUES for prec in PRECISIONS])
