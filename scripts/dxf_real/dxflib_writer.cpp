// Writes drawings with dxflib for data/dxf/real (not built by CI):
//   g++ dxflib_writer.cpp $(pkg-config --cflags --libs dxflib) -o dxflib_writer
//   ./dxflib_writer OUT_FOLDER
// R12 and R2000: layers, a block inserted plainly and mirrored, lines,
// circles, arcs, a polyline, texts; R2000 adds an ellipse, an MTEXT and a hatch.
#include <dxflib/dl_dxf.h>

#include <memory>
#include <string>

namespace
{
// The number given to a table opener announces how many entries come before its tableEnd, so a
// fourth layer also means raising tableLayers from 3 to 4. Linetypes come before the layers that
// name them.
void writeTables(DL_Dxf& dxf, DL_WriterA& dw)
{
  dw.sectionTables();
  dxf.writeVPort(dw);
  dw.tableLinetypes(3);
  dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  dw.tableEnd();
  dw.tableLayers(3);
  dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData("WALLS", 0), DL_Attributes("", 1, 0, "CONTINUOUS", 1.0));
  dxf.writeLayer(dw, DL_LayerData("NOTES", 0), DL_Attributes("", 3, 0, "CONTINUOUS", 1.0));
  dw.tableEnd();
  dw.tableStyle(1);
  dxf.writeStyle(dw, DL_StyleData("Standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
  dw.tableEnd();
  // No tableEnd follows the view, UCS and dimension style calls, because each writes its whole
  // table itself, as writeVPort does above.
  dxf.writeView(dw);
  dxf.writeUcs(dw);
  dw.tableAppid(1);
  dxf.writeAppid(dw, "ACAD");
  dw.tableEnd();
  dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, 2.5);
  // The call without a name opens the block record table and leaves it open, so the DOOR record
  // joins the same table and one tableEnd closes both.
  dxf.writeBlockRecord(dw);
  dxf.writeBlockRecord(dw, "DOOR");
  dw.tableEnd();
  dw.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, DL_WriterA& dw)
{
  dw.sectionBlocks();
  // These layout blocks stay empty; what is drawn in model space goes into the entities section
  // instead.
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"})
  {
    dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, name);
  }
  dxf.writeBlock(dw, DL_BlockData("DOOR", 0, 0.0, 0.0, 0.0));
  // In DXF, block content on layer 0 with colour 256 (by layer) takes the layer of its insert, so
  // both doors show in the colour of WALLS.
  dxf.writeLine(dw, DL_LineData(0, 0, 0, 0, 10, 0), DL_Attributes("0", 256, 0, "BYLAYER", 1.0));
  dxf.writeArc(dw, DL_ArcData(0, 0, 0, 10, 0, 90), DL_Attributes("0", 256, 0, "BYLAYER", 1.0));
  dxf.writeEndBlock(dw, "DOOR");
  dw.sectionEnd();
}

void writeEntities(DL_Dxf& dxf, DL_WriterA& dw, bool r2000)
{
  const DL_Attributes walls("WALLS", 256, 0, "BYLAYER", 1.0);
  // Colour 5 is set on the entity itself and so overrides colour 3 of the NOTES layer, while walls
  // leaves its colour to the layer.
  const DL_Attributes notes("NOTES", 5, 0, "CONTINUOUS", 1.0);
  dw.sectionEntities();
  dxf.writeLine(dw, DL_LineData(0, 0, 0, 100, 0, 0), walls);
  dxf.writeLine(dw, DL_LineData(100, 0, 0, 100, 50, 0), walls);
  dxf.writeCircle(dw, DL_CircleData(50, 25, 0, 7.5), notes);
  dxf.writeArc(dw, DL_ArcData(20, 20, 0, 5, 30, 300), walls);
  dxf.writePoint(dw, DL_PointData(1, 2, 3), notes);
  // The 4 must match the vertices written before writePolylineEnd, and flag 1 closes the outline
  // from (0, 80) back to (0, 60).
  dxf.writePolyline(dw, DL_PolylineData(4, 0, 0, 1), walls);
  dxf.writeVertex(dw, DL_VertexData(0, 60, 0, 0));
  // A bulge is the tangent of a quarter of the arc's angle and belongs to the segment that starts
  // here. With 0.5 over the 20 long segment to (40, 80), the arc rises 0.5 * 20 / 2 = 5 and passes
  // through (45, 70).
  dxf.writeVertex(dw, DL_VertexData(40, 60, 0, 0.5));
  dxf.writeVertex(dw, DL_VertexData(40, 80, 0, 0));
  dxf.writeVertex(dw, DL_VertexData(0, 80, 0, 0));
  dxf.writePolylineEnd(dw);
  dxf.writeText(dw, DL_TextData(5, 90, 0, 0, 0, 0, 2.5, 1.0, 0, 0, 0, "Plan 1:100", "Standard", 0.0), notes);
  dxf.writeInsert(dw, DL_InsertData("DOOR", 100, 10, 0, 1, 1, 1, 0, 1, 1, 0, 0), walls);
  // Scale is applied before rotation: the leaf's end (0, 10) stays put under x scale -1, turns by
  // 90 degrees to (-10, 0) and lands at (90, 40).
  dxf.writeInsert(dw, DL_InsertData("DOOR", 100, 40, 0, -1, 1, 1, 90, 1, 1, 0, 0), walls);
  if (r2000)
  {
    dxf.writeEllipse(dw, DL_EllipseData(70, 70, 0, 10, 5, 0, 0.4, 0.0, 6.283185307179586), notes);
    dxf.writeMText(dw,
                   DL_MTextData(60, 90, 0, 1, 0, 0, 2.5, 30, 1, 1, 1, 1.0, "Two\\Plines", "Standard", 0.0),
                   notes);
    // The hatch is written in nested parts whose order matters: hatch, loop, edges, loop end,
    // hatch end. The counts come first, so 1 loop and 4 edges must match the calls that follow.
    DL_HatchData hatch(1, false, 1.0, 45.0, "ANSI31");
    dxf.writeHatch1(dw, hatch, walls);
    dxf.writeHatchLoop1(dw, DL_HatchLoopData(4));
    dxf.writeHatchEdge(dw, DL_HatchEdgeData(0, 0, 20, 0));
    dxf.writeHatchEdge(dw, DL_HatchEdgeData(20, 0, 20, 10));
    dxf.writeHatchEdge(dw, DL_HatchEdgeData(20, 10, 0, 10));
    dxf.writeHatchEdge(dw, DL_HatchEdgeData(0, 10, 0, 0));
    dxf.writeHatchLoop2(dw, DL_HatchLoopData(4));
    dxf.writeHatch2(dw, hatch, walls);
  }
  dw.sectionEnd();
}

void writeDrawing(const std::string& path, DL_Codes::version version)
{
  DL_Dxf dxf;
  std::unique_ptr<DL_WriterA> dw(dxf.out(path.c_str(), version));
  dxf.writeHeader(*dw);
  // The header section is still open after writeHeader, so further variables can be added until
  // sectionEnd.
  dw->dxfString(9, "$INSUNITS");
  dw->dxfInt(70, 4);
  dw->sectionEnd();
  writeTables(dxf, *dw);
  writeBlocks(dxf, *dw);
  writeEntities(dxf, *dw, version == DL_Codes::AC1015);
  if (version == DL_Codes::AC1015)
  {
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
  }
  dw->dxfEOF();
  dw->close();
}
} // namespace

int main(int argc, char** argv)
{
  const std::string folder = argc > 1 ? argv[1] : ".";
  writeDrawing(folder + "/dxflib_r12.dxf", DL_Codes::AC1009);
  writeDrawing(folder + "/dxflib_r2000.dxf", DL_Codes::AC1015);
  return 0;
}
