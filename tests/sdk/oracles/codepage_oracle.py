#!/usr/bin/env python3
"""Expected decodings of the SDK code pages, computed by Python's own codecs.

Writes data/text/codepage_bytes.txt: single-byte pages list the code point
of every byte 0x80..0xFF that Python decodes strictly; and
data/text/codepage_texts.txt: multi-byte pages give a sample text encoded by
Python (in hexadecimal, with its code points), which the SDK must decode
back. Each record starts with the page's number and name.
Run: python3 tests/sdk/oracles/codepage_oracle.py
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', '..', 'support'))
from oracle_table import write_table  # noqa: E402

SINGLE = [
    ("CP_ASCII", "ascii"), ("CP_8859_1", "iso8859_1"), ("CP_8859_2", "iso8859_2"),
    ("CP_8859_3", "iso8859_3"), ("CP_8859_4", "iso8859_4"), ("CP_8859_5", "iso8859_5"),
    ("CP_8859_6", "iso8859_6"), ("CP_8859_7", "iso8859_7"), ("CP_8859_8", "iso8859_8"),
    ("CP_8859_9", "iso8859_9"), ("CP_DOS437", "cp437"), ("CP_DOS850", "cp850"),
    ("CP_DOS852", "cp852"), ("CP_DOS855", "cp855"), ("CP_DOS857", "cp857"),
    ("CP_DOS860", "cp860"), ("CP_DOS861", "cp861"), ("CP_DOS863", "cp863"),
    ("CP_DOS864", "cp864"), ("CP_DOS865", "cp865"), ("CP_DOS869", "cp869"),
    ("CP_MACINTOSH", "mac_roman"), ("CP_DOS866", "cp866"), ("CP_ANSI_1250", "cp1250"),
    ("CP_ANSI_1251", "cp1251"), ("CP_ANSI_1252", "cp1252"), ("CP_ANSI_1253", "cp1253"),
    ("CP_ANSI_1254", "cp1254"), ("CP_ANSI_1255", "cp1255"), ("CP_ANSI_1256", "cp1256"),
    ("CP_ANSI_1257", "cp1257"), ("CP_ANSI_874", "cp874"), ("CP_ANSI_1258", "cp1258"),
]

MULTI = [
    ("CP_DOS932", "shift_jis", "\u65e5\u672c\u8a9e\u30c6\u30ad\u30b9\u30c8"),
    ("CP_ANSI_932", "cp932", "\u65e5\u672c\u8a9e\u30c6\u30ad\u30b9\u30c8\u2460"),
    ("CP_BIG5", "big5", "\u7e41\u9ad4\u4e2d\u6587"),
    ("CP_ANSI_950", "cp950", "\u7e41\u9ad4\u4e2d\u6587"),
    ("CP_KSC5601", "cp949", "\ud55c\uad6d\uc5b4"),
    ("CP_ANSI_949", "cp949", "\ud55c\uad6d\uc5b4"),
    ("CP_GB2312", "gb2312", "\u7b80\u4f53\u4e2d\u6587"),
    ("CP_ANSI_936", "gbk", "\u7b80\u4f53\u4e2d\u6587"),
    ("CP_ANSI_1200", "utf-16-le", "A\u00e9\u20ac"),
    ("CP_UTF_8", "utf-8", "A\u00e9\u20ac\U0001F600"),
]


def page_numbers():
    """The identifiers of root/OdCodePage.h by name."""
    with open(os.path.join(HERE, '..', '..', '..', 'sdk', 'root', 'OdCodePage.h')) as header:
        return {m.group(1): int(m.group(2)) for m in re.finditer(r'(CP_\w+) = (\d+)', header.read())}


def main():
    ids = page_numbers()
    source = "tests/sdk/oracles/codepage_oracle.py from Python's codecs"
    rows = []
    for name, codec in SINGLE:
        for b in range(0x80, 0x100):
            try:
                ch = bytes([b]).decode(codec)
            except UnicodeDecodeError:
                continue
            rows.append((ids[name], name, "0x%02X" % b, "0x%04X" % ord(ch)))
    write_table("codepage_bytes.txt", source, rows)
    rows = []
    for name, codec, text in MULTI:
        rows.append((ids[name], name, text.encode(codec).hex().upper(), " ".join("%04X" % ord(c) for c in text)))
    write_table("codepage_texts.txt", source, rows)


main()
