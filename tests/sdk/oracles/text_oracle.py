#!/usr/bin/python3
"""Writes data/dxf/texts_r2000.dxf with ezdxf 0.18.1 and prints what ezdxf reads
back of its TEXT and MTEXT entities; DbTextTest checks the SDK's reading
against these values.

Run: /usr/bin/python3 tests/sdk/oracles/text_oracle.py
"""
import os

import ezdxf

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.normpath(os.path.join(HERE, "..", "..", "..", "data", "dxf", "texts_r2000.dxf"))


def main():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_text("Rotated", dxfattribs={"height": 2.5, "rotation": 30.0, "width": 0.8,
                                        "insert": (1.0, 2.0, 3.0), "extrusion": (0.0, 0.0, -1.0),
                                        "color": 5})
    contents = "".join(chr(ord("a") + i % 26) for i in range(300)) + "\\Pend"
    msp.add_mtext(contents, dxfattribs={"char_height": 0.5, "width": 12.0, "attachment_point": 5,
                                        "insert": (4.0, 5.0, 0.0), "text_direction": (0.0, 1.0, 0.0)})
    msp.add_mtext("plain", dxfattribs={"char_height": 1.0, "rotation": 90.0, "insert": (0.0, 0.0, 0.0)})
    doc.saveas(OUT)

    read = ezdxf.readfile(OUT)
    for e in read.modelspace():
        if e.dxftype() == "TEXT":
            print("TEXT", e.dxf.text, e.dxf.height, e.dxf.rotation, e.dxf.width, tuple(e.dxf.insert),
                  tuple(e.dxf.extrusion), e.dxf.color)
        else:
            print("MTEXT", len(e.text), e.dxf.char_height, e.dxf.get("width"), e.dxf.attachment_point,
                  tuple(e.dxf.insert), tuple(e.dxf.get("text_direction", (1, 0, 0))), e.dxf.get("rotation"))


if __name__ == "__main__":
    main()
