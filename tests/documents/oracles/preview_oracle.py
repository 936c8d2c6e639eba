#!/usr/bin/python3
"""Writes the bitmap fixtures of WyPreviewBitmapTest into data/previews/.

Pillow writes BMP files with a 40-byte BITMAPINFOHEADER, ImageMagick with the
108-byte V4 and 124-byte V5 headers. Pillow then reads every file back and
writes the SHA-256 of its pixels as RGBA bytes, row by row from the top, into
pixels.sha256: the test rebuilds each file from its bitmap part alone and
checks that Qt sees the same pixels. huge.png claims 100000 x 100000 pixels
in a valid header and holds none of them.

Run: /usr/bin/python3 tests/documents/oracles/preview_oracle.py
"""
import hashlib
import os
import struct
import subprocess
import zlib

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "data", "previews"))


def picture(mode, width, height):
    """A picture with a gradient, a diagonal and, with alpha, a ramp of it."""
    image = Image.new("RGBA", (width, height))
    for y in range(height):
        for x in range(width):
            image.putpixel((x, y), ((x * 255) // (width - 1), (y * 255) // (height - 1),
                                    255 if x == y else 40, (x * 7 + y * 3) % 256))
    if mode == "1":
        return image.convert("L").point(lambda v: 255 if v > 100 else 0).convert("1")
    if mode == "P":
        return image.convert("RGB").quantize(colors=200)
    return image.convert(mode)


def pillow_files():
    for mode, name in (("1", "info40_1bit"), ("P", "info40_8bit"), ("RGB", "info40_24bit"),
                       ("RGBA", "info40_32bit")):
        picture(mode, 23, 17).save(os.path.join(OUT, name + ".bmp"))


def magick_files():
    source = os.path.join(OUT, "source.png")
    picture("RGBA", 23, 17).save(source)
    # ImageMagick writes V5 headers for pictures with a rendering intent,
    # V4 headers for pictures without one.
    v4 = ["-intent", "undefined"]
    for fmt, name, extra in (("bmp4", "v4_32bit", v4), ("bmp4", "v5_32bit", []),
                             ("bmp4", "v4_24bit", v4 + ["-alpha", "off"]),
                             ("bmp4", "v5_24bit", ["-alpha", "off"]),
                             ("bmp4", "v5_8bit", ["-alpha", "off", "-type", "palette"])):
        subprocess.run(["/usr/bin/convert", source] + extra + ["-define", "bmp:format=" + fmt,
                                                      "BMP:" + os.path.join(OUT, name + ".bmp")],
                       check=True)
    os.remove(source)


def header_size(path):
    with open(path, "rb") as f:
        return struct.unpack("<I", f.read(18)[14:18])[0]


def huge_png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    ihdr = struct.pack(">IIBBBBB", 100000, 100000, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(b"\0" * 64)) + chunk(b"IEND", b"")
    with open(os.path.join(OUT, "huge.png"), "wb") as f:
        f.write(data)


def main():
    os.makedirs(OUT, exist_ok=True)
    pillow_files()
    magick_files()
    huge_png()
    lines = []
    for name in sorted(os.listdir(OUT)):
        if not name.endswith(".bmp"):
            continue
        path = os.path.join(OUT, name)
        image = Image.open(path)
        image.load()
        pixels = image.convert("RGBA").tobytes()
        lines.append("%s %d %d %d %s\n" % (name, header_size(path), image.width, image.height,
                                            hashlib.sha256(pixels).hexdigest()))
    with open(os.path.join(OUT, "pixels.sha256"), "w") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
