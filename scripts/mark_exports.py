#!/usr/bin/env python3
"""Puts the export macro on what a public header declares at namespace scope:
classes and structs with members defined elsewhere (or virtual ones), free
functions and extern variables. Adds the macro and the include of its header,
nothing else; what already carries the macro stays as it is. Templates,
classes of inline members alone and namespaces named Privates are left out,
and so are declarations inside macros and extern "C" blocks: mark those by
hand.

Usage: scripts/mark_exports.py [header...]
Without arguments: the installed headers of the library and of the SDK
(HALDEMOR/InstalledHeaders.cmake, sdk/InstalledHeaders.cmake). Prints the
count of marks per changed header.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Per tree: the macro and its header.
TREES = {"HALDEMOR": ("HALDEMOR_EXPORT", "HaldemorExport.h"), "sdk": ("SDK_EXPORT", "SdkExport.h")}
# Installed because public headers hold their types, yet no interface.
NOT_INTERFACE = {"sdk/ge/GeArcSweep.h", "sdk/db/entities/DbSplineSisl.h"}
SKIP_NAMESPACE = re.compile(r"^(Privates|detail|internal)$")
NOT_A_DECLARATION = re.compile(
    r"^(typedef|using|return|template|friend|inline|static|constexpr|namespace|class|struct|enum|union"
    r'|extern\s+"C"|\}|Q_|OD[A-Z_]+\(|#)')
FUNCTION = re.compile(r"^[\w:<>,\s\*&]+?[\s\*&]((?:\w+::)*(?:operator\s*[^\s(]+|~?\w+))\s*\(")
VARIABLE = re.compile(r"^extern\s+[\w:<>,\s\*&]+\s[\*&]*\w+(\s*\[[^\]]*\])?\s*$")
ATTRIBUTES = re.compile(r"^(\[\[[^\]]*\]\]\s*)?")


def blank(text):
    """The text with comments and string contents turned into spaces."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2) + 2
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + re.sub(r"[^\n]", " ", text[i + 1:j]) + c)
            i = j + 1
            continue
        else:
            out.append(c)
            i += 1
            continue
        out.append(re.sub(r"[^\n]", " ", text[i:j]))
        i = j
    return "".join(out)


def body_end(clean, start):
    """The index of the brace that closes the one at start."""
    depth = 0
    for k in range(start, len(clean)):
        depth += {"{": 1, "}": -1}.get(clean[k], 0)
        if depth == 0:
            return k
    return len(clean)


def needs_export(body):
    """A class body with something to export: a virtual, a member declared
    but not defined inline, or a static data member."""
    flat, depth = [], 0
    for ch in body:
        if ch == "{":
            depth += 1
            if depth == 1:
                flat.append("{}")
        elif ch == "}":
            depth -= 1
        elif depth == 0:
            flat.append(ch)
    flat = "".join(flat)
    if re.search(r"\bvirtual\b|\boverride\b|\bQ_OBJECT\b|\bQ_GADGET\b|OD_RX_\w*DECLARE", flat):
        return True
    for statement in re.split(r";|\{\}", flat):
        s = " ".join(statement.split())
        s = re.sub(r"^((public|private|protected)( slots)?|signals|Q_SIGNALS|Q_SLOTS)\s*:\s*", "", s)
        if not s or s.startswith(("typedef", "using", "friend", "enum", "template", "#")):
            continue
        if "(" in s:
            if re.search(r"=\s*(default|delete)\s*$", s) or s.startswith(("inline ", "constexpr ", "static constexpr",
                                                                          "static inline")):
                continue
            return True
        if s.startswith("static ") and "constexpr" not in s:
            return True
    return False


def declaration(clines, i):
    """The marked line for a free function or extern variable declared from
    line i on, or None."""
    statement = ""
    for line in clines[i:]:
        statement += line + "\n"
        if re.search(r"[;{]", line):
            break
    s = statement.strip()
    if "{" in s or not s.endswith(";"):
        return None
    head = ATTRIBUTES.sub("", s[:-1])
    return head if FUNCTION.match(head) or VARIABLE.match(head) else None


def marks(text, macro):
    """{line index: marked line} for the header's text."""
    clean = blank(text)
    lines, clines = text.split("\n"), clean.split("\n")
    offsets = [0]
    for line in lines:
        offsets.append(offsets[-1] + len(line) + 1)
    edits, depth, namespaces = {}, 0, []
    pending_namespace, in_define, after_template = None, False, False
    for i, cl in enumerate(clines):
        if in_define or cl.lstrip().startswith("#"):
            in_define = cl.rstrip().endswith("\\")
            continue
        opened = re.match(r"^namespace\s+(\w+)", cl)
        if opened:
            pending_namespace = opened.group(1)
        at_namespace_scope = depth == len(namespaces) and not any(SKIP_NAMESPACE.match(n) for _, n in namespaces)
        if at_namespace_scope and cl and not cl[0].isspace() and macro not in cl:
            kind = re.match(r"^(class|struct)\s+[A-Za-z_]\w*\b", cl)
            if re.match(r"^template\s*<", cl):
                after_template = True
            elif kind and not after_template:
                k = offsets[i]
                while k < len(clean) and clean[k] not in "{;":
                    k += 1
                if k < len(clean) and clean[k] == "{" and needs_export(clean[k + 1:body_end(clean, k)]):
                    edits[i] = re.sub(r"^(class|struct)\s+", r"\1 " + macro + " ", lines[i], count=1)
            elif not NOT_A_DECLARATION.match(cl) and declaration(clines, i):
                prefix = ATTRIBUTES.match(lines[i]).group(0)
                edits[i] = prefix + macro + " " + lines[i][len(prefix):]
            if not re.match(r"^template", cl) and cl.strip():
                after_template = after_template and not re.search(r"[;{]", cl)
        for ch in cl:
            if ch == "{":
                depth += 1
                if pending_namespace and len(namespaces) == depth - 1:
                    namespaces.append((depth, pending_namespace))
                pending_namespace = None
            elif ch == "}":
                if namespaces and namespaces[-1][0] == depth:
                    namespaces.pop()
                depth -= 1
    return edits


def add_include(lines, include):
    """The include as the first of the quoted ones, else after the system ones."""
    quoted = [k for k, line in enumerate(lines) if line.startswith('#include "')]
    system = [k for k, line in enumerate(lines) if line.startswith("#include <")]
    if quoted:
        lines.insert(quoted[0], include)
    elif system:
        lines[system[-1] + 1:system[-1] + 1] = ["", include]
    else:
        lines.insert(lines.index("#pragma once") + 1, include)


def mark(path, macro, header):
    text = path.read_text()
    edits = marks(text, macro)
    if not edits:
        return 0
    lines = text.split("\n")
    for k, line in edits.items():
        lines[k] = line
    include = f'#include "{header}"'
    if include not in text:
        add_include(lines, include)
    path.write_text("\n".join(lines))
    return len(edits)


def installed_headers():
    for tree in TREES:
        listing = (ROOT / tree / "InstalledHeaders.cmake").read_text()
        for name in re.findall(r"^\s+(\S+\.h)$", listing, re.M):
            if f"{tree}/{name}" not in NOT_INTERFACE:
                yield ROOT / tree / name


def main(args):
    paths = [pathlib.Path(a).resolve() for a in args] or list(installed_headers())
    total = 0
    for path in paths:
        macro, header = TREES[path.relative_to(ROOT).parts[0]]
        count = mark(path, macro, header)
        if count:
            print(f"{count:4d} {path.relative_to(ROOT)}")
        total += count
    print("marks added:", total)


if __name__ == "__main__":
    main(sys.argv[1:])
