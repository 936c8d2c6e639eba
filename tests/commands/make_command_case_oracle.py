"""Writes data/text/command_name_case.txt: command names typed in lower or
mixed case beyond ASCII and the upper case Python's str.upper() gives them,
under which the command is registered. A typed name finds the command only
when the library upper-cases it the same way.

    python3 tests/commands/make_command_case_oracle.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from oracle_table import write_table  # noqa: E402

TYPED = ['ändern', 'Öffnen', 'löschenÜ', 'straße', 'εγγραφή', 'линия', 'Копировать', 'ąčęłń', 'façade', 'ÿes',
         'ǆungla', 'ﬁle']


def main():
    write_table('command_name_case.txt', 'tests/commands/make_command_case_oracle.py',
                [(t, t.upper()) for t in TYPED])


if __name__ == '__main__':
    main()
