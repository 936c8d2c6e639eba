#!/usr/bin/env python3
"""Writes pictures/disc.png: a disc of radius 12 about the centre of a 32 x 32
picture in the colour (30, 144, 255), transparent elsewhere. A pixel belongs to
the disc when its centre lies within the radius."""
import struct
import zlib

W = H = 32
CX = CY = 16.0
R = 12.0


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


rows = b""
for y in range(H):
    rows += b"\x00"
    for x in range(W):
        inside = (x + 0.5 - CX) ** 2 + (y + 0.5 - CY) ** 2 <= R * R
        rows += bytes((30, 144, 255, 255) if inside else (0, 0, 0, 0))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open("pictures/disc.png", "wb") as f:
    f.write(png)
