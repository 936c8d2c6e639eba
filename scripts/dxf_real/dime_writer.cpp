// Writes drawings with the dime library for data/dxf/real (not built by CI):
//   g++ dime_writer.cpp $(pkg-config --cflags --libs dime) -o dime_writer
//   ./dime_writer OUT.dxf              a drawing made here
//   ./dime_writer OUT.dxf IN.dxf       IN read by dime and written again
// The drawing made here: an R12 header, a layer table, a block inserted
// plainly, mirrored in x and mirrored in y, lines, a circle, an arc, a
// polyline and a text.
#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Block.h>
#include <dime/entities/Circle.h>
#include <dime/entities/Insert.h>
#include <dime/entities/Line.h>
#include <dime/entities/Point.h>
#include <dime/entities/Text.h>
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/HeaderSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <cstdio>

namespace
{
// Sets one header variable from a single group code and string. The first call creates the section
// at index 0, ahead of the tables and blocks inserted at 1 and 2; later calls find and reuse it.
void setHeader(dimeModel& model, const char* name, int code, const char* text)
{
  auto* pHeader = static_cast<dimeHeaderSection*>(model.findSection("HEADER"));
  if (!pHeader)
  {
    pHeader = new dimeHeaderSection(nullptr);
    model.insertSection(pHeader, 0);
  }
  dimeParam param;
  param.string_data = text;
  pHeader->setVariable(name, &code, &param, 1, model.getMemHandler());
}

// The line belongs to no drawing until the caller inserts it into a block or the entities section.
dimeLine* line(const dimeLayer* pLayer, dimeVec3f a, dimeVec3f b)
{
  auto* pLine = new dimeLine;
  pLine->setLayer(pLayer);
  pLine->setCoords(0, a);
  pLine->setCoords(1, b);
  return pLine;
}

// The layer is looked up by name, so addLayers has to run first. A negative scale factor mirrors
// the block on that axis, and the angle is in degrees.
dimeInsert* insert(dimeModel& model, dimeBlock* pBlock, dimeVec3f at, dimeVec3f scale, double angle)
{
  auto* pInsert = new dimeInsert;
  pInsert->setLayer(model.getLayer("PARTS"));
  pInsert->setBlock(pBlock);
  pInsert->setInsertionPoint(at);
  pInsert->setScale(scale);
  pInsert->setRotAngle(angle);
  return pInsert;
}

void addLayers(dimeModel& model)
{
  auto* pTables = new dimeTablesSection;
  auto* pLayers = new dimeTable(nullptr);
  pLayers->setTableName("LAYER");
  const struct { const char* name; int color; } layers[] = {{"0", 7}, {"PARTS", 2}, {"OUTLINE", 4}};
  for (const auto& layer : layers)
  {
    auto* pEntry = new dimeLayerTable;
    pEntry->setLayerName(layer.name, nullptr);
    pEntry->setColorNumber(int16(layer.color));
    // Registering makes the layer available to model.getLayer; the table entry alone is what lists
    // it in the written file.
    pEntry->registerLayer(&model);
    pLayers->insertTableEntry(pEntry);
  }
  pTables->insertTable(pLayers);
  model.insertSection(pTables, 1);
}

// The order matters: layers exist before anything asks for them by name, and the block is filled
// and registered before the inserts refer to it.
void makeDrawing(dimeModel& model)
{
  setHeader(model, "$ACADVER", 1, "AC1009");
  addLayers(model);
  const dimeLayer* pOutline = model.getLayer("OUTLINE");
  auto* pBlocks = new dimeBlocksSection;
  auto* pBlock = new dimeBlock(nullptr);
  pBlock->setName("ARROW");
  pBlock->setLayer(model.getLayer("0"));
  pBlock->insertEntity(line(model.getLayer("0"), dimeVec3f(0, 0, 0), dimeVec3f(10, 0, 0)));
  pBlock->insertEntity(line(model.getLayer("0"), dimeVec3f(10, 0, 0), dimeVec3f(7, 2, 0)));
  pBlocks->insertBlock(pBlock);
  // The section holds the block for writing, while this makes it known to the model by name.
  model.addBlock("ARROW", pBlock);
  model.insertSection(pBlocks, 2);

  auto* pEntities = new dimeEntitiesSection;
  // Without an index the section goes last, after the blocks its inserts use.
  model.insertSection(pEntities);
  pEntities->insertEntity(line(pOutline, dimeVec3f(0, 0, 0), dimeVec3f(50, 0, 0)));
  pEntities->insertEntity(line(pOutline, dimeVec3f(50, 0, 0), dimeVec3f(50, 30, 0)));
  auto* pCircle = new dimeCircle;
  pCircle->setLayer(pOutline);
  pCircle->setCenter(dimeVec3f(25, 15, 0));
  pCircle->setRadius(4);
  pEntities->insertEntity(pCircle);
  auto* pArc = new dimeArc;
  pArc->setLayer(pOutline);
  pArc->setCenter(dimeVec3f(10, 20, 0));
  pArc->setRadius(3);
  // Arcs run counterclockwise in degrees, so this is the half circle from about (12.12, 22.12)
  // through the upper left to (7.88, 17.88).
  pArc->setStartAngle(45);
  pArc->setEndAngle(225);
  pEntities->insertEntity(pArc);
  auto* pPoint = new dimePoint;
  pPoint->setLayer(pOutline);
  pPoint->setCoords(dimeVec3f(5, 5, 0));
  pEntities->insertEntity(pPoint);
  auto* pText = new dimeText;
  pText->setLayer(model.getLayer("PARTS"));
  pText->setOrigin(dimeVec3f(2, 32, 0));
  pText->setHeight(2);
  pText->setTextString("dime");
  pEntities->insertEntity(pText);
  pEntities->insertEntity(insert(model, pBlock, dimeVec3f(60, 0, 0), dimeVec3f(1, 1, 1), 0));
  // Mirrored in x, the block's point (10, 0) lands on (50, 10) and (7, 2) on (53, 12).
  pEntities->insertEntity(insert(model, pBlock, dimeVec3f(60, 10, 0), dimeVec3f(-1, 1, 1), 0));
  // Scaling comes before rotation: (10, 0) becomes (20, 0), turns by 30 degrees to (17.32, 10) and
  // lands on (77.32, 30).
  pEntities->insertEntity(insert(model, pBlock, dimeVec3f(60, 20, 0), dimeVec3f(2, -2, 1), 30));
}
} // namespace

// Returns 2 without an output name, 1 when reading or writing fails, and 0 on success. The output
// is opened only after the model is complete, so an unreadable input leaves an existing output
// file alone.
int main(int argc, char** argv)
{
  if (argc < 2)
    return 2;
  dimeModel model;
  if (argc > 2)
  {
    dimeInput in;
    if (!in.setFile(argv[2]) || !model.read(&in))
    {
      std::fprintf(stderr, "dime cannot read %s\n", argv[2]);
      return 1;
    }
  }
  else
    makeDrawing(model);
  dimeOutput out;
  return out.setFilename(argv[1]) && model.write(&out) ? 0 : 1;
}
