#!/usr/bin/env python3
"""Compiles the Qt resource files of the resource-package tests with Qt's own
rcc and writes their bytes into RccFixtures.h, so the tests need neither rcc
nor Python. Run from anywhere: python3 make_rcc_fixtures.py"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

# name in the header -> {resource path: file content}
FIXTURES = {
    "kFirstRcc": {"fixture/first/greeting.txt": b"first resource file\n"},
    "kSecondRcc": {"fixture/second/greeting.txt": b"second resource file\n",
                   "fixture/second/more/data.bin": bytes(range(256))},
    # Something at the built-in package path that is no package at all.
    "kBuiltInNotAPackageRcc": {"wyres/wyres_macos": b"not a resource package\n"},
}


def compile_rcc(files):
    with tempfile.TemporaryDirectory() as work:
        lines = ['<RCC>', '  <qresource prefix="/">']
        for path, content in files.items():
            full = os.path.join(work, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as out:
                out.write(content)
            lines.append("    <file>%s</file>" % path)
        lines += ['  </qresource>', '</RCC>']
        qrc = os.path.join(work, "fixture.qrc")
        with open(qrc, "w") as out:
            out.write("\n".join(lines) + "\n")
        rcc = os.path.join(work, "fixture.rcc")
        subprocess.run(["rcc", "--binary", "--no-compress", "-o", rcc, qrc], check=True)
        with open(rcc, "rb") as data:
            return data.read()


def c_array(name, data):
    rows = [", ".join("0x%02x" % b for b in data[i:i + 16]) for i in range(0, len(data), 16)]
    return "const unsigned char %s[] = {\n  %s};\n" % (name, ",\n  ".join(rows))


def main():
    parts = ["// Made by make_rcc_fixtures.py with Qt's rcc; do not edit.\n",
             "#pragma once\n\n", "namespace RccFixtures\n{\n"]
    for name, files in FIXTURES.items():
        listing = ", ".join('":/%s"' % path for path in files)
        parts.append("// %s\n" % listing)
        parts.append(c_array(name, compile_rcc(files)))
        parts.append("\n")
    parts.append("} // namespace RccFixtures\n")
    with open(os.path.join(HERE, "RccFixtures.h"), "w") as out:
        out.write("".join(parts))


if __name__ == "__main__":
    main()
