#!/usr/bin/env python3
"""Byte images of the multi-process test switches as Qt's default data stream
writes them (big-endian, bool as one byte, float as a double), computed with
struct so the test does not check the code against itself.

Writes data/text/atf_switches.txt: the name and the image in hexadecimal."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support"))
from oracle_table import write_table  # noqa: E402

# Stream order: debug, breakOnError, loaded, maxWorkers, noExitOnTimeout,
# workerAffinityMode, awaitDebuggerOnBreak, awaitDebuggerOnStart, ratio.
CASES = {
    "default": (False, False, False, -1, False, -1, False, False, 1.0),
    "mixed": (True, False, True, 8, True, 3, False, True, 0.5),
}


def main():
    write_table("atf_switches.txt", "tests/services/oracles/atf_oracle.py",
                [(name, struct.pack(">???i?i??d", *fields).hex()) for name, fields in CASES.items()])


if __name__ == "__main__":
    main()
