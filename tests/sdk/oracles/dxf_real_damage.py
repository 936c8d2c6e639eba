#!/usr/bin/env python3
"""Hand-made variants of corpus drawings, written into data/dxf/real/.

damaged/*.dxf: each spoils one R2000 and one R12 drawing of the corpus in one
way a lenient reader passes over (misplaced ENDSEC or SECTION, header
variables outside the header, no EOF, a last record cut short, unknown or
repeated sections, tables or blocks missing, entities in the wrong section).
handmade_*.dxf are sound: 999 comment groups before the first section,
between sections and inside records, and an INSERT scaled (-1, 1, 0).
The variants work on the group pairs, so each changes only what it names.
Run: /usr/bin/python3 tests/sdk/oracles/dxf_real_damage.py
"""
import os

REAL = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                                     "data", "dxf", "real"))
BASES = {"r2000": "dxflib_r2000.dxf", "r12": "dxflib_r12.dxf"}


def read_groups(name):
    with open(os.path.join(REAL, name), "rb") as f:
        lines = f.read().replace(b"\r\n", b"\n").split(b"\n")
    return [(int(lines[i]), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def write_groups(path, groups, tail=b""):
    text = b"".join(b"%3d\n%s\n" % (code, value) for code, value in groups) + tail
    with open(os.path.join(REAL, path), "wb") as f:
        f.write(text)


def section(groups, name):
    """Index of the section's 0 SECTION group and one past its ENDSEC."""
    for i in range(len(groups) - 1):
        if groups[i] == (0, b"SECTION") and groups[i + 1] == (2, name):
            end = next(k for k in range(i, len(groups)) if groups[k] == (0, b"ENDSEC"))
            return i, end + 1
    raise KeyError(name)


def entities(groups, start, end):
    """(start, end) of each entity between the section's bounds, with its vertices and attributes."""
    owned = (b"VERTEX", b"SEQEND", b"ATTRIB")
    starts = [k for k in range(start + 2, end - 1) if groups[k][0] == 0 and groups[k][1] not in owned]
    return list(zip(starts, starts[1:] + [end - 1]))


def first_after(groups, start, group):
    return next(k for k in range(start, len(groups)) if groups[k] == group)


def header_endsec_early(g):
    # The HEADER ends after its first variable; the rest stand outside any section.
    start, _ = section(g, b"HEADER")
    second = next(k for k in range(start + 3, len(g)) if g[k][0] == 9)
    return g[:second] + [(0, b"ENDSEC")] + g[second:]


def header_vars_between_sections(g):
    _, end = section(g, b"TABLES")
    return g[:end] + [(9, b"$LTSCALE"), (40, b"2.5"), (9, b"$INSUNITS"), (70, b"6")] + g[end:]


def tables_endsec_missing(g):
    _, end = section(g, b"TABLES")
    return g[:end - 1] + g[end:]


def entities_endsec_missing(g):
    _, end = section(g, b"ENTITIES")
    return g[:end - 1] + g[end:]


def eof_missing(g):
    assert g[-1] == (0, b"EOF")
    return g[:-1]


def truncated_record(g):
    # Cut inside the last entity, after its layer, before its coordinates.
    start, end = section(g, b"ENTITIES")
    last, _ = entities(g, start, end)[-1]
    layer = next(k for k in range(last, end) if g[k][0] == 8)
    return g[:layer + 1]


def truncated_line(g):
    # Cut inside a line: the last entity's layer has its code and half its name.
    start, end = section(g, b"ENTITIES")
    last, _ = entities(g, start, end)[-1]
    layer = next(k for k in range(last, end) if g[k][0] == 8)
    return g[:layer], b"%3d\n%s" % (8, g[layer][1][:2])


def unknown_section(g):
    start, _ = section(g, b"ENTITIES")
    extra = [(0, b"SECTION"), (2, b"WYEXTRA"), (1, b"kept by nobody"), (70, b"3"), (0, b"ENDSEC")]
    return g[:start] + extra + g[start:]


def entities_repeated(g):
    start, end = section(g, b"ENTITIES")
    middle = entities(g, start, end)[len(entities(g, start, end)) // 2][0]
    return g[:middle] + [(0, b"ENDSEC"), (0, b"SECTION"), (2, b"ENTITIES")] + g[middle:]


def tables_missing(g):
    # Every table but BLOCK_RECORD, which ezdxf needs to recover at all.
    start, end = section(g, b"TABLES")
    kept, k = g[:start + 2], start + 2
    while k < end - 1:
        stop = first_after(g, k, (0, b"ENDTAB")) + 1
        if g[k + 1] == (2, b"BLOCK_RECORD"):
            kept += g[k:stop]
        k = stop
    return kept + g[end - 1:]


def tables_section_missing(g):
    # R12 only: R2000 keeps its blocks' records in TABLES.
    if b"AC1009" not in dict(g[:8]).values():
        return None
    start, end = section(g, b"TABLES")
    return g[:start] + g[end:]


def blocks_missing(g):
    start, end = section(g, b"BLOCKS")
    return g[:start] + g[end:]


def entities_in_blocks(g):
    # The first two entities stand in BLOCKS after the last ENDBLK, outside any block.
    start, end = section(g, b"ENTITIES")
    (a, _), (_, b) = entities(g, start, end)[:2]
    moved = g[a:b]
    rest = g[:a] + g[b:]
    _, blocks_end = section(rest, b"BLOCKS")
    return rest[:blocks_end - 1] + moved + rest[blocks_end - 1:]


def entities_in_tables(g):
    # A circle of ENTITIES stands in TABLES between two tables.
    start, end = section(g, b"ENTITIES")
    a, b = next((a, b) for a, b in entities(g, start, end) if g[a] == (0, b"CIRCLE"))
    moved = g[a:b]
    rest = g[:a] + g[b:]
    tables, _ = section(rest, b"TABLES")
    at = first_after(rest, tables, (0, b"ENDTAB")) + 1
    return rest[:at] + moved + rest[at:]


def comments(g):
    # 999 before the first section, between sections and inside records.
    out = [(999, b"written by dxf_real_damage.py")]
    for k, group in enumerate(g):
        out.append(group)
        if group == (0, b"ENDSEC"):
            out.append((999, b"between sections"))
        elif group[0] == 0 and group[1] in (b"LINE", b"LAYER", b"INSERT", b"VERTEX"):
            out.append((999, b"inside a record"))
        elif group[0] == 2 and k > 0 and g[k - 1] == (0, b"SECTION"):
            out.append((999, b"999 after the section name"))
    return out


def insert_mirror_zero(g):
    # The mirrored INSERT scaled (-1, 1, 0): 41 -1, 42 1, 43 0 after its point.
    start, end = section(g, b"ENTITIES")
    for a, b in entities(g, start, end):
        record = g[a:b]
        if record[0] == (0, b"INSERT") and float(dict(record).get(41, b"1")) < 0:
            kept = [group for group in record if group[0] not in (41, 42, 43)]
            at = next(k for k, group in enumerate(kept) if group[0] == 30) + 1
            scale = [(41, b"-1.0"), (42, b"1.0"), (43, b"0.0")]
            return g[:a] + kept[:at] + scale + kept[at:] + g[b:]
    raise KeyError("mirrored INSERT")


DAMAGES = [header_endsec_early, header_vars_between_sections, tables_endsec_missing, entities_endsec_missing,
           eof_missing, truncated_record, truncated_line, unknown_section, entities_repeated, tables_missing, tables_section_missing,
           blocks_missing,
           entities_in_blocks, entities_in_tables]
SOUND = [comments, insert_mirror_zero]


def main():
    os.makedirs(os.path.join(REAL, "damaged"), exist_ok=True)
    for version, base in BASES.items():
        groups = read_groups(base)
        for damage in DAMAGES + SOUND:
            made = damage(list(groups))
            if made is None:
                continue
            body, tail = made if isinstance(made, tuple) else (made, b"")
            folder = "damaged/" if damage in DAMAGES else "handmade_"
            write_groups("%s%s_%s.dxf" % (folder, damage.__name__, version), body, tail)


if __name__ == "__main__":
    main()
