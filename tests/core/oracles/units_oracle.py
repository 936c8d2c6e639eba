#!/usr/bin/python3
"""Expected texts and values of the units formatter, from exact arithmetic.

Lengths are rounded with fractions.Fraction on the exact binary value of each
double (architectural and fractional: to 1/2^p, half up, reduced, feet carried)
or on the decimal literal (decimal and engineering: half up, as typed). Angles
come from the sexagesimal and bearing definitions. Typed lengths are summed as
exact fractions. A second reader, ezdxf's dimension text formatter, checks DIMZIN's leading
and trailing zero suppression on values away from rounding halves. Writes
data/text/units_lengths.txt, units_typed_lengths.txt, units_angles.txt and
units_ezdxf_decimals.txt.

    /usr/bin/python3 tests/core/oracles/units_oracle.py
"""
import math
import os
import random
import sys
from fractions import Fraction

from ezdxf.render.dim_base import format_text as ezdxf_format_text

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402
random.seed(20261227)


# ---- lengths

def fraction_text(parts, den, unitmode, forced):
    """parts/den as 'whole num/den'; None when zero and not forced."""
    whole, rest = divmod(parts, den)
    frac = Fraction(rest, den)
    if not forced and whole == 0 and frac == 0:
        return None
    text = str(whole)
    if frac:
        text += (' ' if unitmode == 0 else '-') + f'{frac.numerator}/{frac.denominator}'
    return text


def feet_text(feet, inches_text, dimzin, unitmode):
    written = feet > 0 or dimzin in (1, 2)
    text = f"{feet}'" if written else ''
    if inches_text is None:
        return text
    if written and unitmode == 0:
        text += '-'
    return text + inches_text + '"'


def inches_forced(feet, dimzin):
    return not (feet > 0 or dimzin in (1, 2)) or dimzin in (1, 3)


def architectural(value, prec, dimzin, unitmode):
    den = 2 ** prec
    parts = math.floor(Fraction(value) * den + Fraction(1, 2))
    feet, rest = divmod(parts, 12 * den)
    return feet_text(feet, fraction_text(rest, den, unitmode, inches_forced(feet, dimzin)), dimzin, unitmode)


def fractional(value, prec, unitmode):
    den = 2 ** prec
    return fraction_text(math.floor(Fraction(value) * den + Fraction(1, 2)), den, unitmode, True)


def decimal_text(literal, prec, dimzin, decsep='.'):
    """literal: the value as typed, a decimal string."""
    exact = Fraction(literal)
    negative = exact < 0
    scaled = math.floor(abs(exact) * 10 ** prec + Fraction(1, 2))
    text = str(scaled).rjust(prec + 1, '0')
    if prec > 0:
        text = text[:-prec] + '.' + text[-prec:]
    if prec > 0 and dimzin & 8:
        text = text.rstrip('0').rstrip('.')
    if dimzin & 4 and scaled < 10 ** prec and len(text) >= 2 and text[0] == '0':
        text = text[1:]
    text = text.replace('.', decsep)
    return ('-' if negative and scaled else '') + text


def engineering(literal, prec, dimzin, unitmode):
    exact = Fraction(literal)
    step = Fraction(1, 10 ** prec)
    rounded = math.floor(exact / step + Fraction(1, 2)) * step
    feet = math.floor(rounded / 12)
    inches = rounded - 12 * feet
    written = feet > 0 or dimzin in (1, 2)
    text = f"{feet}'" if written else ''
    if written and unitmode == 0:
        text += '-'
    return text + decimal_text(inches, prec, dimzin) + '"'


def length_cases():
    rows = []
    arch_values = [0, 0.5, 6, 12, 15.5, 11.99, 23.999, 1 / 3, 100.03125, 1234.5678, 47.96875, 0.015625]
    arch_values += [round(random.uniform(0, 500), 4) for _ in range(40)]
    for value in arch_values:
        for prec in (0, 1, 2, 4, 6, 8):
            for dimzin in (0, 1, 2, 3):
                for unitmode in (0, 1):
                    rows.append((value, 4, prec, dimzin, unitmode, architectural(value, prec, dimzin, unitmode)))
    frac_values = [0, 2.99, 3.5, 0.0625, 7.2, 1 / 3, 99.96875]
    frac_values += [round(random.uniform(0, 100), 3) for _ in range(20)]
    for value in frac_values:
        for prec in (0, 2, 4, 8):
            for unitmode in (0, 1):
                rows.append((value, 5, prec, 0, unitmode, fractional(value, prec, unitmode)))
    dec_literals = ['0', '1.5', '2.345', '0.5', '0.125', '1.005', '2.675', '123.456789', '0.0001', '999.9995']
    dec_literals += [f'{random.uniform(0, 1000):.5f}' for _ in range(20)]
    for literal in dec_literals:
        for prec in (0, 1, 2, 3, 4, 6):
            for dimzin in (0, 4, 8, 12):
                rows.append((float(literal), 2, prec, dimzin, 0, decimal_text(literal, prec, dimzin)))
    eng_literals = ['0', '6', '12', '15.5', '23.999', '11.996', '35.9951', '120.25']
    eng_literals += [f'{random.uniform(0, 500):.3f}' for _ in range(15)]
    for literal in eng_literals:
        for prec in (0, 2, 4):
            for dimzin in (0, 1, 3):
                for unitmode in (0, 1):
                    rows.append((float(literal), 3, prec, dimzin, unitmode,
                                 engineering(literal, prec, dimzin, unitmode)))
    return rows


# ---- typed lengths

def typed_lengths():
    rows = []
    for _ in range(300):
        feet = random.randint(0, 300)
        inches = random.randint(0, 13)
        den = random.choice([2, 4, 8, 16, 32, 64])
        num = random.randint(0, den + 1)
        joint = random.choice([' ', '-'])
        dash = random.choice(['', '-'])
        mark = random.choice(['', '"'])
        if num == 0:
            text = f"{feet}'{dash}{inches}{mark}"
            ok = inches < 12
            value = Fraction(12 * feet + inches)
        else:
            text = f"{feet}'{dash}{inches}{joint}{num}/{den}{mark}"
            ok = inches < 12 and num < den
            value = 12 * feet + inches + Fraction(num, den)
        rows.append((text, ok, value))
    for _ in range(100):
        whole = random.randint(0, 1000)
        den = random.choice([2, 3, 4, 8, 10, 16])
        num = random.randint(1, den + 1)
        text = f'{whole} {num}/{den}'
        rows.append((text, num < den, whole + Fraction(num, den)))
    return rows


# ---- angles

def dms(degrees_exact, prec):
    """Degrees as D d MM' SS.s" at the precision's level, half up."""
    decimals = min(max(prec - 4, 0), 6)
    per_degree = (1 if prec == 0 else 60 if prec <= 2 else 3600) * 10 ** decimals
    units = math.floor(abs(degrees_exact) * per_degree + Fraction(1, 2))
    return units, per_degree, decimals


def dms_text(units, per_degree, decimals, prec):
    degrees, rest = divmod(units, per_degree)
    text = f'{degrees}d'
    if prec == 0:
        return text
    if prec <= 2:
        return text + f"{rest:02d}'"
    per_second = 10 ** decimals
    seconds, fraction = divmod(rest, per_second)
    text += f"{seconds // 60:02d}'{seconds % 60:02d}"
    if decimals:
        text += '.' + str(fraction).rjust(decimals, '0')
    return text + '"'


def surveyor(degrees_exact, prec, unitmode):
    units, per_degree, decimals = dms(degrees_exact % 360, prec)
    quarter = 90 * per_degree
    units %= 4 * quarter
    sector, offset = divmod(units, quarter)
    if offset == 0:
        return 'ENWS'[sector]
    # N b E = 90 - b, N b W = 90 + b, S b W = 270 - b, S b E = 270 + b.
    bearing = quarter - offset if sector % 2 == 0 else offset
    blank = ' ' if unitmode == 0 else ''
    return ('N' if sector < 2 else 'S') + blank + dms_text(bearing, per_degree, decimals, prec) + blank + \
        ('E' if sector in (0, 3) else 'W')


def angle_cases():
    rows = []
    # (degrees as an exact decimal, used for all units)
    literals = ['0', '45', '45.5', '45.504166666667', '90', '135', '180', '225', '270', '315', '359.99999',
                '10.25', '0.5', '12.3456', '300.125']
    literals += [f'{random.uniform(0, 360):.6f}' for _ in range(15)]
    for literal in literals:
        exact = Fraction(literal)
        radians = float(exact) * math.pi / 180
        for prec in (0, 2, 4):
            rows.append((radians, 0, prec, 0, 0, decimal_text(literal, prec, 0)))
            grads = exact * Fraction(200, 180)
            rows.append((radians, 2, prec, 0, 0, decimal_text(grads, prec, 0) + 'g'))
            rows.append((radians, 3, prec, 0, 0, decimal_text(repr(radians), prec, 0) + 'r'))
        for prec in (0, 1, 2, 3, 4, 5, 6):
            units, per_degree, decimals = dms(exact, prec)
            rows.append((radians, 1, prec, 0, 0, dms_text(units, per_degree, decimals, prec)))
            for unitmode in (0, 1):
                rows.append((radians, 4, prec, 0, unitmode, surveyor(exact, prec, unitmode)))
    return rows


def ezdxf_decimal_cases():
    """(value, prec, dimzin, decsep, text) by ezdxf; non-zero values a quarter
    step off the grid, so that both round the same way."""
    rows = []
    for _ in range(150):
        prec = random.randint(0, 6)
        steps = random.choice([random.randint(1, 9), random.randint(1, 10 ** (prec + 3))])
        value = (steps + 0.25) / 10 ** prec
        dimzin = random.choice([4, 8, 12])
        decsep = random.choice(['.', ','])
        rows.append((value, prec, dimzin, decsep, ezdxf_format_text(value, None, prec, dimzin, decsep)))
    return rows


def with_float(rows, column):
    """The rows with that column a float (some cases hold ints or Fractions)."""
    return [row[:column] + (float(row[column]),) + row[column + 1:] for row in rows]


def write_tables():
    source = 'tests/core/oracles/units_oracle.py from exact arithmetic'
    write_table('units_lengths.txt', source, with_float(length_cases(), 0))
    write_table('units_typed_lengths.txt', source, with_float(typed_lengths(), 2))
    write_table('units_angles.txt', source, with_float(angle_cases(), 0))
    write_table('units_ezdxf_decimals.txt', "tests/core/oracles/units_oracle.py from ezdxf's dimension texts",
                with_float(ezdxf_decimal_cases(), 0))


if __name__ == '__main__':
    write_tables()
