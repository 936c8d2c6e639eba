#!/usr/bin/env python3
"""Archive names of pack and go, as Python's zipfile unpacks them.

For each case (mode, path, base directory, base folder) the name is built as
the pack-and-go rules say, from the path with its ".." parts resolved
(posixpath.normpath) and os.path.relpath for the relative mode. That name is
then written into a real archive and unpacked with zipfile.extractall, which
drops root, "." and ".." parts (zip slip); the place the file lands at,
relative to the target folder, is the expected name: a name the library
gives must need no such repair.

Writes data/text/packandgo_zip_names.txt: mode, path, base directory, base
folder and expected name, separated by tabs.
"""
import io
import os
import posixpath
import sys
import tempfile
import zipfile

CASES = [
    (2, r"D:\a\b.dwg", "", ""),
    (2, "D:/a/b.dwg", "", ""),
    (2, "/Users/x/a.dwg", "", ""),
    (2, "/a/../../etc/passwd", "", ""),
    (2, "../../etc/passwd", "", ""),
    (2, "/srv/proj/../shared/./x.dwg", "", ""),
    (2, r"C:\proj\..\..\evil.dwg", "", ""),
    (2, "a.dwg", "", ""),
    (2, "proj/sheets/a.dwg", "", ""),
    (2, "./a.dwg", "", ""),
    (0, "/proj/sheets/a.dwg", "/proj", "/proj/sheets"),
    (0, "/proj/xref/b.dwg", "/proj", "/proj/sheets"),
    (0, "/proj/xref/deep/b.dwg", "/proj", ""),
    (0, "/other/c.dwg", "/proj", "/proj/sheets"),
    (0, "/proj/../etc/passwd", "/proj", ""),
    (0, "/x.dwg", "/proj", ""),
    (0, "/proj/sub/./d.dwg", "/proj", ""),
    (0, r"/proj/a\..\..\evil.dwg", "/proj", ""),
    (1, "/a/b/c.dwg", "/a", ""),
    (1, r"..\..\x.dwg", "", ""),
    (1, "/a/b/..", "", ""),
    (5, "/a/b/../c.dwg", "/a", "/a/b"),
]


def part_name(mode, path, base_dir, base_path):
    path = posixpath.normpath(path.replace("\\", "/"))
    if mode == 2:
        # A drive ("D:") becomes a folder; any other path keeps its parts.
        first = path.split("/")[0] if "/" in path else ""
        if len(first) == 2 and first[1] == ":" and first[0].isalpha():
            return "Drive_%s/" % first[0] + path[3:]
        return path
    if mode == 0:
        if base_path and base_path == posixpath.dirname(posixpath.abspath(path)):
            return posixpath.basename(path)
        relative = os.path.relpath(path, base_dir)
        if relative == ".." or relative.startswith("../") or relative == path:
            folder = posixpath.basename(posixpath.dirname(path))
            return folder + "/" + posixpath.basename(path)
        return relative
    return posixpath.basename(path)


def unpacked_name(name):
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w") as packed:
        packed.writestr(zipfile.ZipInfo(name), b"drawing")
    with tempfile.TemporaryDirectory() as target:
        with zipfile.ZipFile(archive) as packed:
            packed.extractall(target)
        files = [os.path.join(folder, f) for folder, _, names in os.walk(target) for f in names]
        assert len(files) == 1, name
        landed = os.path.relpath(files[0], target)
        assert not landed.startswith(".."), name
        return landed


def main():
    out = os.path.join(os.path.dirname(__file__), "..", "..", "..", "data", "text",
                       "packandgo_zip_names.txt")
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        for mode, path, base_dir, base_path in CASES:
            expected = unpacked_name(part_name(mode, path, base_dir, base_path))
            f.write("\t".join([str(mode), path, base_dir, base_path, expected]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
