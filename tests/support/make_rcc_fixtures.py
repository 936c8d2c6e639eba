#!/usr/bin/env python3
"""Compiles the Qt resource files of the resource-package tests with Qt's own
rcc and writes their bytes into RccFixtures.h, so the tests need neither rcc
nor Python, and into the seeds of the rcc fuzz target.
Run from anywhere: python3 make_rcc_fixtures.py"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SEEDS = os.path.join(HERE, "..", "..", "fuzz", "seeds", "WyRccFuzz")

# Every file gets this modification time (ms since the epoch), which formats 2
# and 3 store, so that the bytes do not depend on when the script ran.
MODIFIED_MS = 1798383870765

# rcc's options beyond --binary: uncompressed, in rcc's default format.
PLAIN = ["--no-compress"]
REPEATED = b"a line that compresses well\n" * 40

# name in the header -> ({resource path: file content}, rcc options)
FIXTURES = {
    "kFirstRcc": ({"fixture/first/greeting.txt": b"first resource file\n"}, PLAIN),
    "kSecondRcc": ({"fixture/second/greeting.txt": b"second resource file\n",
                    "fixture/second/more/data.bin": bytes(range(256))}, PLAIN),
    # Something at the built-in package path that is no package at all.
    "kBuiltInNotAPackageRcc": ({"wyres/wyres_macos": b"not a resource package\n"}, PLAIN),
    # The older layouts: format 1 has no modification times in its tree and
    # neither has a flags word in its header.
    "kFormat1Rcc": ({"fixture/format1/greeting.txt": b"format 1\n"},
                    PLAIN + ["--format-version", "1"]),
    "kFormat2Rcc": ({"fixture/format2/greeting.txt": b"format 2\n"},
                    PLAIN + ["--format-version", "2"]),
    # Compressed files, whatever their size.
    "kZlibRcc": ({"fixture/zlib/repeated.txt": REPEATED},
                 ["--compress-algo", "zlib", "--threshold", "0"]),
    "kZstdRcc": ({"fixture/zstd/repeated.txt": REPEATED},
                 ["--compress-algo", "zstd", "--threshold", "0"]),
}


def compile_rcc(files, options):
    with tempfile.TemporaryDirectory() as work:
        lines = ['<RCC>', '  <qresource prefix="/">']
        for path, content in files.items():
            full = os.path.join(work, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as out:
                out.write(content)
            os.utime(full, ns=(MODIFIED_MS * 1000000,) * 2)
            lines.append("    <file>%s</file>" % path)
        lines += ['  </qresource>', '</RCC>']
        qrc = os.path.join(work, "fixture.qrc")
        with open(qrc, "w") as out:
            out.write("\n".join(lines) + "\n")
        rcc = os.path.join(work, "fixture.rcc")
        subprocess.run(["rcc", "--binary"] + options + ["-o", rcc, qrc], check=True)
        with open(rcc, "rb") as data:
            return data.read()


def c_array(name, data):
    rows = [", ".join("0x%02x" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    return "const unsigned char %s[] = {\n  %s};\n" % (name, ",\n  ".join(rows))


def main():
    parts = ["// Made by make_rcc_fixtures.py with Qt's rcc; do not edit.\n",
             "#pragma once\n\n", "namespace RccFixtures\n{\n"]
    os.makedirs(SEEDS, exist_ok=True)
    for name, (files, options) in FIXTURES.items():
        listing = ", ".join('":/%s"' % path for path in files)
        data = compile_rcc(files, options)
        parts.append("// %s\n" % listing)
        parts.append(c_array(name, data))
        parts.append("\n")
        with open(os.path.join(SEEDS, name[1:] + ".rcc"), "wb") as seed:
            seed.write(data)
    parts.append("} // namespace RccFixtures\n")
    with open(os.path.join(HERE, "RccFixtures.h"), "w") as out:
        out.write("".join(parts))


if __name__ == "__main__":
    main()
