// The DXF mappers of block references, dimensions, multileaders, break
// records, dictionary variables, underlays and their definitions, image
// definitions and raster variables, and of the linetype and dimension-style
// records.
#include "db/dxf/DbDxfReferenceMappers.h"

#include <algorithm>
#include <cmath>

#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbBreakData.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbFinitePrivate.h"
#include "db/objects/DbDictionaryVar.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/entities/DbDgnReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbDimVarsPrivate.h"
#include "db/entities/DbDwfReference.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/entities/DbMLeader.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbTable.h"
#include "db/objects/DbRasterVariables.h"
#include "db/tables/DbSymbolTable.h"
#include "db/objects/DbUnderlayDefinition.h"

using namespace OdDbDxfParts;

namespace
{
// Translates records of DXF groups into database objects and back, with a reader and a writer for
// each row of the table kMappers. A row is found by record name or by class; odDbDxfCreateObject
// makes the object and the row's reader then fills it. Readers of placed entities gather points
// and factors while they walk the groups and set them after the loop, so a normal may follow the
// position it applies to. Links to objects that may come later in the file are queued through the
// format, by name or by id, and set by a small callback. Numbers that fit no value are reported to
// format.repair.
constexpr int kXrefFlag = 4, kResolvedFlag = 32;
// Radians in one degree: a group 50 of 90 becomes about 1.5708. The readers multiply by it and the
// writers go back through degreesOf.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The enumerator a group's number names; a number outside first..last is
// no value of the type (a cast would be undefined): a repair keeps `kept`.
template <class Enum>
Enum enumeratorOf(const OdDxfGroupView& group, Enum first, Enum last, Enum kept, const OdDbDxfFormat& format)
{
  // Kept as long long, so a number too large for int is compared as it stands and not first cut
  // down into the range. Each number from first to last is accepted, so the enumeration must have
  // no gaps between the two.
  const long long value = odDbDxfToInt(group);
  if (value >= first && value <= last)
    return Enum(value);
  format.repair(OdString().format(L"the group %d = %lld names no value; %d is kept", group.code, value, int(kept)));
  return kept;
}

// Looks a name up in one of the database's symbol tables, chosen by the getter passed as a member
// pointer (getBlockTableId, getDimStyleTableId). An object outside a database has no tables to
// search and gives a null id; linkByName takes a null id as "no such record yet".
OdDbObjectId recordOfName(const OdDbObject& object, OdDbObjectId (OdDbDatabase::*table)() const,
                          const OdDxfGroupView& group, const OdDbDxfFormat& format)
{
  OdDbDatabase* pDb = object.database();
  if (!pDb)
    return OdDbObjectId();
  const OdDbSymbolTablePtr pTable = (pDb->*table)().safeOpenObject();
  return pTable->getAt(format.decode(group.value));
}

// Links the record of the name, now or, when none has it yet, once the
// file is read.
void linkByName(OdDbObject& from, OdDbObjectId (OdDbDatabase::*table)() const, const OdDxfGroupView& group,
                const OdDbDxfFormat& format, void (*link)(OdDbObject& from, const OdDbObjectId& to))
{
  const OdDbObjectId recordId = recordOfName(from, table, group, format);
  // Three things must hold to queue a link: the name was not found, it is not empty, and the
  // object is in a database, as a queued link names its owner by object id. The callback is a
  // plain function pointer, so it can be stored without captures that might outlive this call.
  if (recordId.isNull() && !group.value.empty() && from.database())
    format.nameLinks.push_back({from.objectId(), table, format.decode(group.value), link});
  // Runs even when the link was just queued: the object then holds a null id until the queued
  // callback sets the real one.
  link(from, recordId);
}

// The reverse of recordOfName. A null id, or one that opens to something other than a symbol table
// record, gives an empty string, so the writers that call this still put the group, with an empty
// name.
std::string nameOf(const OdDbObjectId& recordId, const OdDbDxfFormat& format)
{
  const OdDbSymbolTableRecordPtr pRecord = OdDbSymbolTableRecord::cast(recordId.openObject());
  return pRecord.isNull() ? std::string() : format.encode(pRecord->getName());
}

// The groups that place a reference in the world: 10 in the plane (OCS) of
// the normal 210, the scale factors 41 to 43 and the rotation 50 in degrees.
struct PlacementGroups
{
  Triple position;
  Triple normal{{0.0, 0.0, 1.0}};
  Triple scale{{1.0, 1.0, 1.0}};
  double rotation = 0.0;

  // Returns true when the group belonged to the placement, which lets a reader chain it after
  // readEntityGroup and go on to the next group. It stores only; nothing reaches the entity before
  // applyTo. Groups a record leaves out keep the defaults above: Z axis, factors of 1, no
  // rotation.
  bool take(const OdDxfGroupView& group)
  {
    if (position.take(group, 10) || normal.take(group, 210))
      return true;
    // The code picks the axis: 41 goes to v[0], 42 to v[1] and 43 to v[2].
    if (group.code >= 41 && group.code <= 43)
      scale.v[group.code - 41] = odDbDxfToDouble(group);
    else if (group.code == 50)
      rotation = odDbDxfToDouble(group) * kDegree;
    else
      return false;
    return true;
  }
  // Onto a block reference or an underlay; the position goes into the world
  // by the normal as the entity keeps it (of unit length). A zero factor,
  // which no reference holds, becomes 1; the others, a mirror's -1 too, stay.
  template <class Placed>
  void applyTo(Placed& placed, const OdDbDxfFormat& format) const
  {
    // The normal goes first because the position is converted below with the normal read back from
    // the entity. With the two calls swapped, the point would be converted by whatever normal the
    // entity held before.
    placed.setNormal(unitOf(normal, format, 210));
    double factors[3];
    for (int i = 0; i < 3; ++i)
    {
      factors[i] = scale.v[i];
      if (factors[i] == 0.0)
      {
        format.repair(OdString().format(L"the scale factor %d is 0; 1 is taken", 41 + i));
        factors[i] = 1.0;
      }
    }
    if (placed.setScaleFactors(OdGeScale3d(factors[0], factors[1], factors[2])) != eOk)
      format.repair(OdString().format(L"the scale factors (%g, %g, %g) are refused; (1, 1, 1) is taken",
                                      factors[0], factors[1], factors[2]));
    placed.setRotation(rotation);
    placed.setPosition(worldPointOfOcs(placed.normal(), position.point()));
  }
};

// The placement groups of a reference; with bAllFactors each factor and the
// rotation, else only the factors that are not 1 and a rotation not 0, as
// the files of each kind have them.
void putPlacement(Groups& groups, const OdDbDxfFormat& format, const OdGePoint3d& position,
                  const OdGeVector3d& normal, double rotation, const OdGeScale3d& scale, bool bAllFactors)
{
  // Undoes the conversion of PlacementGroups::applyTo: the entity keeps a world point, the record
  // one in the plane of the normal.
  const OdGePoint3d ocs = ocsPointOfWorld(normal, position);
  putPoint(groups, format, 10, ocs.x, ocs.y, ocs.z);
  const double factors[] = {scale.sx, scale.sy, scale.sz};
  // A factor left out is read back as 1, the default of PlacementGroups, so nothing is lost. With
  // bAllFactors false, factors of (2, 1, 1) put the single group 41; with it true they put 41, 42
  // and 43.
  for (int i = 0; i < 3; ++i)
    if (bAllFactors || factors[i] != 1.0)
      putNumber(groups, format, 41 + i, factors[i]);
  if (bAllFactors || rotation != 0.0)
    putNumber(groups, format, 50, degreesOf(rotation));
  // Left out for the Z axis, which is also what a reader assumes when 210 is absent.
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

// ---- INSERT

void readInsert(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbBlockReference& reference = static_cast<OdDbBlockReference&>(object);
  PlacementGroups placement;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(reference, group, format) || placement.take(group))
      continue;
    // Linked by name, since a block may contain a reference to another block that stands further
    // on in the file. The cast in the callback holds because the queued owner is this same
    // reference.
    if (group.code == 2)
      linkByName(reference, &OdDbDatabase::getBlockTableId, group, format,
                 [](OdDbObject& from, const OdDbObjectId& to) {
                   static_cast<OdDbBlockReference&>(from).setBlockTableRecord(to);
                 });
  }
  // After the loop, when the normal, the position and the factors are all known in whatever order
  // they came.
  placement.applyTo(reference, format);
}

void writeInsert(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbBlockReference& reference = static_cast<const OdDbBlockReference&>(object);
  writeEntityPart(reference, groups, format);
  putMarker(groups, format, "AcDbBlockReference");
  put(groups, 2, nameOf(reference.blockTableRecord(), format));
  putPlacement(groups, format, reference.position(), reference.normal(), reference.rotation(),
               reference.scaleFactors(), false);
}

} // namespace

// ---- ACAD_TABLE: the block reference's groups, then under AcDbTable
// the direction 11, the counts 91 and 92, a height 141 a row, a width 142 a
// column and the cells in rows, each from its type 171 on: its override
// flag 91 and, for a text cell, its text in chunks 2 and a last part 1. The
// flow direction 70 where the file gives it or the rows run upwards.

struct OdDbTableDxf
{
  // The longest piece of cell text, counted in bytes of the encoded string, that goes into one
  // group.
  static constexpr std::size_t kChunk = 250;

  // Splits the record at its AcDbTable marker: what stands before goes to readInsert, what follows
  // is read here. The split matters because codes such as 2 change their meaning, from the block's
  // name to a piece of cell text. Without the marker the whole record is read as a block reference
  // and the table gets no rows, columns or cells.
  static void read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
  {
    OdDbTable& table = static_cast<OdDbTable&>(object);
    const auto marker = std::find_if(groups.begin(), groups.end(), [](const OdDxfGroupView& group) {
      return group.code == 100 && group.value == "AcDbTable";
    });
    readInsert(object, OdDxfRecord(groups.begin(), marker), format);
    Triple direction{{1.0, 0.0, 0.0}};
    std::vector<OdDbTable::Cell> cells;
    std::string text;
    for (auto it = marker; it != groups.end(); ++it)
    {
      const OdDxfGroupView& group = *it;
      // The direction is taken only ahead of the first cell; an 11 that follows a 171 belongs to
      // the cells and must not turn the table.
      if (cells.empty() && direction.take(group, 11))
        continue;
      switch (group.code)
      {
      case 141: table.m_rowHeights.push_back(odDbDxfToDouble(group)); break;
      case 142: table.m_columnWidths.push_back(odDbDxfToDouble(group)); break;
      // Each 171 opens a new cell, and the groups after it go to the last one opened. The type is
      // clamped to 0..2 before the cast, so a 7 becomes 2 and the cast stays within the type.
      case 171:
        cells.emplace_back();
        cells.back().type = OdDbTable::CellType(std::clamp<long long>(odDbDxfToInt(group), 0, 2));
        break;
      // The code has two meanings: before any cell it is the row count, which is ignored because
      // the heights are counted instead; after a 171 it is that cell's override flag.
      case 91:
        if (!cells.empty())
          cells.back().overrides = int(odDbDxfToInt(group));
        break;
      case 2: text += group.value; break;
      // The pieces are joined first and decoded once, as writeCell cuts by bytes and may split a
      // character of several bytes between two groups. The buffer is then cleared, with or without
      // a cell to take the text, so that nothing runs over into the next one.
      case 1:
        if (!cells.empty())
          cells.back().text = format.decode(text += group.value);
        text.clear();
        break;
      // Besides the direction, the fact that the group was present is kept, so that write puts a
      // 70 back even for the downward flow it would otherwise leave out.
      case 70:
        table.setFlowDirection(odDbDxfToInt(group) == 1 ? OdDbTable::kBtoT : OdDbTable::kTtoB);
        table.m_flowGiven = true;
        break;
      default: break;
      }
    }
    // The sizes are checked once the groups are all read. A bad one is reported but stays in the
    // list, since dropping it would shift the rows or columns behind it.
    for (const double size : table.m_rowHeights)
      sizeGiven(size, format);
    for (const double size : table.m_columnWidths)
      sizeGiven(size, format);
    table.setDirection(unitOf(direction, format, 11, OdGeVector3d::kXAxis));
    // The counts present are taken, not 91 and 92; cells past them are none.
    const std::size_t columns = table.m_columnWidths.size();
    // Cells come row by row, so cell i lies in row i / columns and column i % columns: with 3
    // columns, cell 7 is row 2, column 1. Testing columns first keeps a table without widths from
    // dividing by zero, and the row test ends the loop at the last row that has a height.
    for (std::size_t i = 0; columns && i < cells.size() && i / columns < table.m_rowHeights.size(); ++i)
      table.m_cells[{int(i / columns), int(i % columns)}] = cells[i];
  }

  static void write(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
  {
    const OdDbTable& table = static_cast<const OdDbTable&>(object);
    writeInsert(object, groups, format);
    putMarker(groups, format, "AcDbTable");
    const OdGeVector3d direction = table.direction();
    putPoint(groups, format, 11, direction.x, direction.y, direction.z);
    put(groups, 91, std::to_string(table.numRows()));
    put(groups, 92, std::to_string(table.numColumns()));
    for (const double height : table.m_rowHeights)
      putNumber(groups, format, 141, height);
    for (const double width : table.m_columnWidths)
      putNumber(groups, format, 142, width);
    // Rows outside, columns inside: read gives cells their places by this order alone, as a cell's
    // groups carry no row or column number.
    for (int row = 0; row < table.numRows(); ++row)
      for (int column = 0; column < table.numColumns(); ++column)
        writeCell(table.cellAt(row, column), groups, format);
    if (table.m_flowGiven || table.flowDirection() == OdDbTable::kBtoT)
      put(groups, 70, std::to_string(int(table.flowDirection())));
  }

private:
  static void sizeGiven(double size, const OdDbDxfFormat& format)
  {
    // Written as a negation so that NaN, for which each comparison is false, is caught as well;
    // infinity passes that test and is caught by the second.
    if (!(size > 0.0) || !odDbIsFinite(size))
      format.repair(L"a table's row height or column width is not above 0");
  }

  static void writeCell(const OdDbTable::Cell& cell, Groups& groups, const OdDbDxfFormat& format)
  {
    put(groups, 171, std::to_string(int(cell.type)));
    // A negative value means the cell had no override flag, so no 91 is put for it.
    if (cell.overrides >= 0)
      put(groups, 91, std::to_string(cell.overrides));
    if (cell.type != OdDbTable::kTextCell)
      return;
    const std::string text = format.encode(cell.text);
    std::size_t at = 0;
    // Puts pieces of 250 bytes while more than 250 are left, so the last part is never empty
    // unless the text is. 600 bytes give two groups 2 and a group 1 of 100; exactly 500 give one
    // group 2 and a group 1 of 250. The closing 1 is put even for an empty text, as it is what
    // makes read store the text.
    for (; text.size() - at > kChunk; at += kChunk)
      put(groups, 2, text.substr(at, kChunk));
    put(groups, 1, text.substr(at));
  }
};

namespace
{
// ---- PDFUNDERLAY, DGNUNDERLAY, DWFUNDERLAY

void readUnderlay(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbUnderlayReference& underlay = static_cast<OdDbUnderlayReference&>(object);
  PlacementGroups placement;
  OdGePoint2dArray boundary;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(underlay, group, format) || placement.take(group))
      continue;
    // The definition is given by its id in the file and linked through the queue. The clip corners
    // come as pairs: an 11 opens a corner with y at 0 and the next 21 fills in its y. A 21 ahead
    // of any 11 has no corner to go to and is passed over.
    if (group.code == 340)
      linkLater(underlay, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
        static_cast<OdDbUnderlayReference&>(from).setDefinitionId(to);
      });
    else if (group.code == 280)
      underlay.setDisplayFlags(int(odDbDxfToInt(group)));
    else if (group.code == 11)
      boundary.append(OdGePoint2d(odDbDxfToDouble(group), 0.0));
    else if (group.code == 21 && !boundary.isEmpty())
      boundary.last().y = odDbDxfToDouble(group);
  }
  placement.applyTo(underlay, format);
  underlay.setClipBoundary(boundary);
}

void writeUnderlay(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbUnderlayReference& underlay = static_cast<const OdDbUnderlayReference&>(object);
  writeEntityPart(underlay, groups, format);
  putMarker(groups, format, "AcDbUnderlayReference");
  putId(groups, 340, underlay.definitionId());
  // An underlay puts its three factors and its rotation even at their defaults, unlike an INSERT;
  // the normal is still left out when it is the Z axis.
  putPlacement(groups, format, underlay.position(), underlay.normal(), underlay.rotation(),
               underlay.scaleFactors(), true);
  put(groups, 280, std::to_string(underlay.displayFlags()));
  // No count is put before the corners: each 11 marks the start of one, which is all readUnderlay
  // needs.
  for (const OdGePoint2d& corner : underlay.clipBoundary())
  {
    putNumber(groups, format, 11, corner.x);
    putNumber(groups, format, 21, corner.y);
  }
}

// ---- DIMENSION

// The block's position (12), set only when the record gives it.
struct BlockPosition
{
  Triple point;
  // Tells a record without group 12 from one that gives the point (0, 0, 0).
  bool given = false;
};

// The groups every kind has: the entity part, the block (2), its position
// and the style (3).
bool readDimensionGroup(OdDbDimension& dimension, const OdDxfGroupView& group, const OdDbDxfFormat& format,
                        BlockPosition& blockPosition)
{
  if (readEntityGroup(dimension, group, format))
    return true;
  // An assignment, not a comparison: it notes that the position was given and returns true, as the
  // group is used up. Any of the point's coordinates sets it.
  if (blockPosition.point.take(group, 12))
    return blockPosition.given = true;
  // The block goes through linkByName and may be found later. The style is looked up at once and
  // not queued, so its table has to be read before the dimensions; a name it lacks gives a null
  // id.
  if (group.code == 2)
    linkByName(dimension, &OdDbDatabase::getBlockTableId, group, format,
               [](OdDbObject& from, const OdDbObjectId& to) { static_cast<OdDbDimension&>(from).setDimBlockId(to); });
  else if (group.code == 3)
    dimension.setDimensionStyle(recordOfName(dimension, &OdDbDatabase::getDimStyleTableId, group, format));
  else
    return false;
  return true;
}

// What every kind takes once its groups are read: the block's position and
// the extension-line gap of a style override (DSTYLE 42).
void finishDimension(OdDbDimension& dimension, const BlockPosition& blockPosition)
{
  if (blockPosition.given)
    dimension.setDimBlockPosition(blockPosition.point.point());
  // The gap is set only when the dimension carries an override for variable 42; otherwise the 0.0
  // here is not used.
  double dimexo = 0.0;
  if (odDbDimVarOverride(dimension, 42, dimexo))
    dimension.setDimexo(dimexo);
}

// Serves rotated and aligned dimensions alike. The extension-line origins are reached through a
// separate interface, hence the dynamic_cast, and the rotation is taken only when the object is a
// rotated one; for an aligned one a 50 is passed over.
void readDimension(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbDimension& dimension = static_cast<OdDbDimension&>(object);
  OdDbDimensionOrigins* pOrigins = dynamic_cast<OdDbDimensionOrigins*>(&dimension);
  Triple linePoint, x1, x2;
  BlockPosition blockPosition;
  for (const OdDxfGroupView& group : groups)
  {
    if (readDimensionGroup(dimension, group, format, blockPosition) || linePoint.take(group, 10) ||
        x1.take(group, 13) || x2.take(group, 14))
      continue;
    if (group.code == 50)
      if (OdDbRotatedDimension* pRotated = OdDbRotatedDimension::cast(&dimension).get())
        pRotated->setRotation(odDbDxfToDouble(group) * kDegree);
  }
  dimension.setDimLinePoint(linePoint.point());
  if (pOrigins)
  {
    pOrigins->setXLine1Point(x1.point());
    pOrigins->setXLine2Point(x2.point());
  }
  finishDimension(dimension, blockPosition);
}

void readRadialDimension(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbRadialDimension& dimension = static_cast<OdDbRadialDimension&>(object);
  Triple center, chord;
  BlockPosition blockPosition;
  for (const OdDxfGroupView& group : groups)
  {
    // Here 10 is the center and 15 the chord point, while in a rotated or aligned dimension 10 is
    // a point on the dimension line.
    if (readDimensionGroup(dimension, group, format, blockPosition) || center.take(group, 10) || chord.take(group, 15))
      continue;
    if (group.code == 40)
      dimension.setLeaderLength(odDbDxfToDouble(group));
  }
  dimension.setCenter(center.point());
  dimension.setChordPoint(chord.point());
  finishDimension(dimension, blockPosition);
}

void readLargeRadialDimension(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbRadialDimensionLarge& dimension = static_cast<OdDbRadialDimensionLarge&>(object);
  Triple center, chord, overrideCenter, jog;
  BlockPosition blockPosition;
  for (const OdDxfGroupView& group : groups)
  {
    // The codes are dealt out differently from a plain radial dimension: the chord point is 13 and
    // not 15, which here is the jog point. The two readers can't be swapped for each other.
    if (readDimensionGroup(dimension, group, format, blockPosition) || center.take(group, 10) ||
        chord.take(group, 13) || overrideCenter.take(group, 14) || jog.take(group, 15))
      continue;
    // The jog angle is stored as it stands, without the factor kDegree that a group 50 gets.
    // writeLargeRadialDimension puts it back unconverted too, so the two must change together.
    if (group.code == 40)
      dimension.setJogAngle(odDbDxfToDouble(group));
  }
  dimension.setCenter(center.point());
  dimension.setChordPoint(chord.point());
  dimension.setOverrideCenter(overrideCenter.point());
  dimension.setJogPoint(jog.point());
  finishDimension(dimension, blockPosition);
}

void putPoint3d(Groups& groups, const OdDbDxfFormat& format, int code, const OdGePoint3d& point)
{
  putPoint(groups, format, code, point.x, point.y, point.z);
}

// The entity part and the AcDbDimension groups in the order files have them,
// so that a record read is written back group for group; the block (2) only
// when there is one and its position (12) only once set, as ezdxf writes them. The flags (70): 32, the block
// belongs to this dimension alone, with the kind.
void writeDimensionHead(const OdDbDimension& dimension, Groups& groups, const OdDbDxfFormat& format,
                        const OdGePoint3d& point10, int kind)
{
  writeEntityPart(dimension, groups, format);
  putMarker(groups, format, "AcDbDimension");
  if (!dimension.dimBlockId().isNull())
    put(groups, 2, nameOf(dimension.dimBlockId(), format));
  put(groups, 3, nameOf(dimension.dimensionStyle(), format));
  // Group 10 differs by kind, so the caller passes it: the dimension-line point for rotated and
  // aligned ones, the center for the radial kinds.
  putPoint3d(groups, format, 10, point10);
  if (dimension.hasDimBlockPosition())
    putPoint3d(groups, format, 12, dimension.dimBlockPosition());
  // The kind fills the low bits beside 32: a rotated dimension gives 32, an aligned one 33, a
  // radial one 36 and a large radial one 41.
  put(groups, 70, std::to_string(32 | kind));
}

void writeDimension(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbDimension& dimension = static_cast<const OdDbDimension&>(object);
  // The smart pointer made by the cast ends with this statement; the raw pointer stays good
  // because the caller holds the dimension for the whole call. It is null for an aligned
  // dimension.
  const OdDbRotatedDimension* pRotated = OdDbRotatedDimension::cast(&dimension).get();
  // Kind 1 marks an aligned one.
  writeDimensionHead(dimension, groups, format, dimension.dimLinePoint(), pRotated ? 0 : 1);
  putMarker(groups, format, "AcDbAlignedDimension");
  // A cast to a reference throws std::bad_cast where the pointer form would give null, so this
  // writer fits only classes that have the two origins.
  const OdDbDimensionOrigins& origins = dynamic_cast<const OdDbDimensionOrigins&>(dimension);
  putPoint3d(groups, format, 13, origins.xLine1Point());
  putPoint3d(groups, format, 14, origins.xLine2Point());
  if (!pRotated)
    return;
  putNumber(groups, format, 50, degreesOf(pRotated->rotation()));
  // odDbDxfCreateObject looks for this marker to tell a rotated dimension from an aligned one, so
  // it must be put for the one and not for the other.
  putMarker(groups, format, "AcDbRotatedDimension");
}

void writeRadialDimension(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbRadialDimension& dimension = static_cast<const OdDbRadialDimension&>(object);
  writeDimensionHead(dimension, groups, format, dimension.center(), 4);
  putMarker(groups, format, "AcDbRadialDimension");
  putPoint3d(groups, format, 15, dimension.chordPoint());
  putNumber(groups, format, 40, dimension.leaderLength());
}

void writeLargeRadialDimension(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbRadialDimensionLarge& dimension = static_cast<const OdDbRadialDimensionLarge&>(object);
  writeDimensionHead(dimension, groups, format, dimension.center(), 9);
  putMarker(groups, format, "AcDbRadialDimensionLarge");
  putPoint3d(groups, format, 13, dimension.chordPoint());
  putPoint3d(groups, format, 14, dimension.overrideCenter());
  putPoint3d(groups, format, 15, dimension.jogPoint());
  putNumber(groups, format, 40, dimension.jogAngle());
}

// ---- MULTILEADER: only the entity part is modelled.

void readEntityOnly(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  // The result is ignored: groups that are not part of the entity common to all kinds are not
  // taken into the object here.
  for (const OdDxfGroupView& group : groups)
    readEntityGroup(static_cast<OdDbEntity&>(object), group, format);
}

void writeEntityOnly(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  writeEntityPart(static_cast<const OdDbEntity&>(object), groups, format);
}
} // namespace

// ---- BREAKDATA, BREAKPOINTREF

struct OdDbDxfReferenceAccess
{
  // Has the signature of a link callback and is static, so its address can be handed to linkLater.
  // It appends, so each 360 of a record adds one id and a record may have several.
  static void addReference(OdDbObject& data, const OdDbObjectId& refId)
  {
    static_cast<OdDbBreakData&>(data).m_refIds.append(refId);
  }
};

namespace
{
// Both kinds of link are queued, as the dimension and the break points may stand further on in the
// file. The count in group 90 is not used: the array grows by one for each 360 that is linked.
void readBreakData(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  for (const OdDxfGroupView& group : groups)
    if (group.code == 331)
      linkLater(object, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
        static_cast<OdDbBreakData&>(from).setDimObjId(to);
      });
    else if (group.code == 360)
      linkLater(object, group, format, &OdDbDxfReferenceAccess::addReference);
}

void writeBreakData(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbBreakData& data = static_cast<const OdDbBreakData&>(object);
  putMarker(groups, format, "AcDbBreakData");
  putId(groups, 331, data.dimObjId());
  OdDbObjectIdArray refIds;
  data.getBreakPointRef(refIds);
  // The count goes ahead of the ids it counts and comes from the same array, so the two agree.
  put(groups, 90, std::to_string(refIds.size()));
  for (const OdDbObjectId& id : refIds)
    putId(groups, 360, id);
}

// Adds one object to the path of a break point once its id is known. The path is handed out and
// taken back whole, so it is fetched, extended and set again; the subentity type and index that
// readBreakPointRef stored in it are carried along.
void addPathObject(OdDbObject& from, const OdDbObjectId& to)
{
  OdDbBreakPointRef& ref = static_cast<OdDbBreakPointRef&>(from);
  OdDbXrefFullSubentPath path;
  ref.breakPointId(path);
  path.objectIds().append(to);
  ref.setBreakPointId(path);
}

// Fills the path in two stages: the type and index of the subentity are set here, and the objects
// are added by addPathObject for each 331. The count in group 92 is not used.
void readBreakPointRef(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbBreakPointRef& ref = static_cast<OdDbBreakPointRef&>(object);
  Triple point, point2;
  OdDbXrefFullSubentPath path;
  for (const OdDxfGroupView& group : groups)
  {
    if (point.take(group, 10) || point2.take(group, 11))
      continue;
    switch (group.code)
    {
    // The current value is passed as the one to keep, so a number that names no point type leaves
    // the object as it was.
    case 90:
      ref.setPointType(enumeratorOf(group, OdDbBreakPointRef::kDynamic, OdDbBreakPointRef::kStatic2Point,
                                    ref.pointType(), format));
      break;
    case 91: ref.setLineIndex(OdInt32(odDbDxfToInt(group))); break;
    case 93:
      path.subentId().setType(enumeratorOf(group, OdDb::kNullSubentType, OdDb::kVertexSubentType,
                                           path.subentId().type(), format));
      break;
    case 94: path.subentId().setIndex(odDbDxfToInt(group)); break;
    case 331: linkLater(object, group, format, &addPathObject); break;
    default: break;
    }
  }
  ref.setBreakPoint(point.point());
  ref.setBreakPoint2(point2.point());
  // The path set here still has no objects. That works only because the queued addPathObject calls
  // run after this reader is done: one that ran inside the loop would have its object overwritten
  // by this line.
  ref.setBreakPointId(path);
}

void writeBreakPointRef(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbBreakPointRef& ref = static_cast<const OdDbBreakPointRef&>(object);
  putMarker(groups, format, "AcDbBreakPointRef");
  put(groups, 90, std::to_string(int(ref.pointType())));
  put(groups, 91, std::to_string(ref.lineIndex()));
  const OdGePoint3d point = ref.breakPoint(), point2 = ref.breakPoint2();
  putPoint(groups, format, 10, point.x, point.y, point.z);
  putPoint(groups, format, 11, point2.x, point2.y, point2.z);
  OdDbXrefFullSubentPath path;
  ref.breakPointId(path);
  // As in BREAKDATA, the count is put ahead of the ids and taken from the list itself.
  put(groups, 92, std::to_string(path.objectIds().size()));
  for (const OdDbObjectId& id : path.objectIds())
    putId(groups, 331, id);
  put(groups, 93, std::to_string(int(path.subentId().type())));
  put(groups, 94, std::to_string(path.subentId().index()));
}

// ---- DICTIONARYVAR

void readDictionaryVar(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbDictionaryVar& variable = static_cast<OdDbDictionaryVar&>(object);
  for (const OdDxfGroupView& group : groups)
    if (group.code == 280)
      variable.setSchema(OdInt16(odDbDxfToInt(group)));
    else if (group.code == 1)
      variable.setValue(format.decode(group.value));
}

void writeDictionaryVar(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbDictionaryVar& variable = static_cast<const OdDbDictionaryVar&>(object);
  putMarker(groups, format, "DictionaryVariables");
  put(groups, 280, std::to_string(variable.schema()));
  put(groups, 1, format.encode(variable.value()));
}

// ---- PDFDEFINITION, DGNDEFINITION, IMAGEDEF

void readUnderlayDefinition(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  // Cast to the base class, so one reader and one writer serve the PDF, DGN and DWF definitions;
  // the record name and the class in kMappers are all that differ.
  OdDbUnderlayDefinition& definition = static_cast<OdDbUnderlayDefinition&>(object);
  for (const OdDxfGroupView& group : groups)
    if (group.code == 1)
      definition.setSourceFileName(format.decode(group.value));
    else if (group.code == 2)
      definition.setItemName(format.decode(group.value));
}

void writeUnderlayDefinition(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbUnderlayDefinition& definition = static_cast<const OdDbUnderlayDefinition&>(object);
  putMarker(groups, format, "AcDbUnderlayDefinition");
  put(groups, 1, format.encode(definition.getSourceFileName()));
  put(groups, 2, format.encode(definition.getItemName()));
}

void readImageDef(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  // The file name is the one value taken from an image definition; other groups, such as an image
  // size, do not reach the object.
  for (const OdDxfGroupView& group : groups)
    if (group.code == 1)
      static_cast<OdDbRasterImageDef&>(object).setSourceFileName(format.decode(group.value));
}

void writeImageDef(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  putMarker(groups, format, "AcDbRasterImageDef");
  put(groups, 1, format.encode(static_cast<const OdDbRasterImageDef&>(object).sourceFileName()));
}

// ---- LTYPE, DIMSTYLE

void readLinetype(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbLinetypeTableRecord& linetype = static_cast<OdDbLinetypeTableRecord&>(object);
  // The lengths are counted before anything is set, as the dash count 73 comes ahead of the
  // lengths 49. A 73 of 5 with three 49s then gives 3 dashes, a negative one gives 0, and an
  // absurdly large one can't make the record reserve room for dashes that do not exist.
  const long long lengths =
    std::count_if(groups.begin(), groups.end(), [](const OdDxfGroupView& group) { return group.code == 49; });
  int dash = 0;
  for (const OdDxfGroupView& group : groups)
    switch (group.code)
    {
    case 2: linetype.setName(format.decode(group.value)); break;
    case 3: linetype.setComments(format.decode(group.value)); break;
    case 40: linetype.setPatternLength(odDbDxfToDouble(group)); break;
    // No more dashes than the record has lengths for.
    case 73: linetype.setNumDashes(int(std::clamp<long long>(odDbDxfToInt(group), 0, lengths))); break;
    case 49:
      // dash is the index of the next length to store. The test drops lengths beyond the count: a
      // 73 of 2 followed by three 49s keeps the first two. A 49 is measured against the count as
      // set so far, so 73 has to come first.
      if (dash < linetype.numDashes())
        linetype.setDashLengthAt(dash++, odDbDxfToDouble(group));
      break;
    default: break;
    }
}

void writeLinetype(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbLinetypeTableRecord& linetype = static_cast<const OdDbLinetypeTableRecord&>(object);
  putMarker(groups, format, "AcDbSymbolTableRecord");
  putMarker(groups, format, "AcDbLinetypeTableRecord");
  put(groups, 2, format.encode(linetype.getName()));
  put(groups, 70, "0");
  put(groups, 3, format.encode(linetype.comments()));
  put(groups, 72, "65");
  put(groups, 73, std::to_string(linetype.numDashes()));
  putNumber(groups, format, 40, linetype.patternLength());
  // Follows the 73 above, the order readLinetype depends on. Each dash gets a 74 of its own after
  // its length, but only in formats that have subclass markers.
  for (int i = 0; i < linetype.numDashes(); ++i)
  {
    putNumber(groups, format, 49, linetype.dashLengthAt(i));
    if (format.hasSubclasses())
      put(groups, 74, "0");
  }
}

// ---- RASTERVARIABLES: class version (90, 0), frame (70), quality (71),
// units (72).

void readRasterVariables(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbRasterVariables& v = static_cast<OdDbRasterVariables&>(object);
  using Vars = OdDbRasterVariables;
  // Each setting goes through enumeratorOf with the present value as the fallback, so one bad
  // number leaves that setting alone and does not stop the others. The class version 90 is not
  // read, as writeRasterVariables puts a fixed 0.
  for (const OdDxfGroupView& group : groups)
    switch (group.code)
    {
    case 70:
      v.setImageFrame(enumeratorOf(group, Vars::kImageFrameInvalid, Vars::kImageFrameBelow, v.imageFrame(), format));
      break;
    case 71:
      v.setImageQuality(
        enumeratorOf(group, Vars::kImageQualityInvalid, Vars::kImageQualityHigh, v.imageQuality(), format));
      break;
    case 72:
      v.setUserScale(enumeratorOf(group, OdGiRasterImage::kNone, OdGiRasterImage::kMile, v.userScale(), format));
      break;
    default: break;
    }
}

void writeRasterVariables(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbRasterVariables& variables = static_cast<const OdDbRasterVariables&>(object);
  putMarker(groups, format, "AcDbRasterVariables");
  put(groups, 90, "0");
  put(groups, 70, std::to_string(variables.imageFrame()));
  put(groups, 71, std::to_string(variables.imageQuality()));
  put(groups, 72, std::to_string(variables.userScale()));
}

void readDimStyle(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbDimStyleTableRecord& style = static_cast<OdDbDimStyleTableRecord&>(object);
  // Besides the name, three of the style's variables are taken: 41, 42 and 44. The same 42 is the
  // number under which finishDimension looks for an override on a single dimension.
  for (const OdDxfGroupView& group : groups)
    switch (group.code)
    {
    case 2: style.setName(format.decode(group.value)); break;
    case 41: style.setDimasz(odDbDxfToDouble(group)); break;
    case 42: style.setDimexo(odDbDxfToDouble(group)); break;
    case 44: style.setDimexe(odDbDxfToDouble(group)); break;
    default: break;
    }
}

void writeDimStyle(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbDimStyleTableRecord& style = static_cast<const OdDbDimStyleTableRecord&>(object);
  putMarker(groups, format, "AcDbSymbolTableRecord");
  putMarker(groups, format, "AcDbDimStyleTableRecord");
  put(groups, 2, format.encode(style.getName()));
  putNumber(groups, format, 41, style.dimasz());
  putNumber(groups, format, 42, style.dimexo());
  putNumber(groups, format, 44, style.dimexe());
}

// Shared by the three underlay rows, which also share reader and writer. It stands before kMappers
// because variables of one file are initialised in the order they are defined.
const std::initializer_list<int> kUnderlayCodes = {8,   62,  340, 10,  20,  30,  41, 42,
                                                  43,  50,  210, 220, 230, 280, 11, 21};
// Each row joins a record name, a class, a flag that is true for the entities, the group codes and
// the two functions. The order of rows matters: three are named DIMENSION and a search by name
// gives the first, the rotated one, on which odDbDxfCreateObject relies. Another DIMENSION row
// must go after it, and a new class needs its own branch there.
const OdDbDxfMapper kMappers[] = {
  {"INSERT", &OdDbBlockReference::desc, true, {8, 62, 2, 10, 20, 30, 41, 42, 43, 50, 210, 220, 230}, &readInsert, &writeInsert},
  // 41 is also the table's vertical cell margin: a table's scale and
  // rotation are no groups of its.
  {"ACAD_TABLE", &OdDbTable::desc, true, {8, 62, 2, 10, 20, 30, 210, 220, 230, 11, 21, 31, 91, 92, 141, 142, 171,
   1, 70}, &OdDbTableDxf::read, &OdDbTableDxf::write},
  {"PDFUNDERLAY", &OdDbPdfReference::desc, true, kUnderlayCodes, &readUnderlay, &writeUnderlay},
  {"DGNUNDERLAY", &OdDbDgnReference::desc, true, kUnderlayCodes, &readUnderlay, &writeUnderlay},
  {"DWFUNDERLAY", &OdDbDwfReference::desc, true, kUnderlayCodes, &readUnderlay, &writeUnderlay},
  {"DIMENSION", &OdDbRotatedDimension::desc, true,
   {8, 62, 2, 10, 20, 30, 12, 22, 32, 70, 3, 13, 23, 33, 14, 24, 34, 50},
   &readDimension, &writeDimension},
  {"DIMENSION", &OdDbAlignedDimension::desc, true, {8, 62, 2, 10, 20, 30, 12, 22, 32, 70, 3, 13, 23, 33, 14, 24, 34},
   &readDimension, &writeDimension},
  {"DIMENSION", &OdDbRadialDimension::desc, true, {8, 62, 2, 10, 20, 30, 12, 22, 32, 70, 3, 15, 25, 35, 40},
   &readRadialDimension, &writeRadialDimension},
  {"LARGE_RADIAL_DIMENSION", &OdDbRadialDimensionLarge::desc, true,
   {8, 62, 2, 10, 20, 30, 12, 22, 32, 3, 13, 23, 33, 14, 24, 34, 15, 25, 35, 40}, &readLargeRadialDimension,
   &writeLargeRadialDimension},
  {"MULTILEADER", &OdDbMLeader::desc, true, {8, 62}, &readEntityOnly, &writeEntityOnly},
  {"BREAKDATA", &OdDbBreakData::desc, false, {331, 90, 360}, &readBreakData, &writeBreakData},
  {"BREAKPOINTREF", &OdDbBreakPointRef::desc, false, {90, 91, 10, 20, 30, 11, 21, 31, 92, 331, 93, 94},
   &readBreakPointRef, &writeBreakPointRef},
  {"DICTIONARYVAR", &OdDbDictionaryVar::desc, false, {280, 1}, &readDictionaryVar, &writeDictionaryVar},
  {"PDFDEFINITION", &OdDbPdfDefinition::desc, false, {1, 2}, &readUnderlayDefinition, &writeUnderlayDefinition},
  {"DGNDEFINITION", &OdDbDgnDefinition::desc, false, {1, 2}, &readUnderlayDefinition, &writeUnderlayDefinition},
  {"DWFDEFINITION", &OdDbDwfDefinition::desc, false, {1, 2}, &readUnderlayDefinition, &writeUnderlayDefinition},
  {"IMAGEDEF", &OdDbRasterImageDef::desc, false, {1}, &readImageDef, &writeImageDef},
  {"RASTERVARIABLES", &OdDbRasterVariables::desc, false, {90, 70, 71, 72}, &readRasterVariables,
   &writeRasterVariables},
  {"LTYPE", &OdDbLinetypeTableRecord::desc, false, {2, 70, 3, 72, 73, 40, 49, 74}, &readLinetype, &writeLinetype},
  {"DIMSTYLE", &OdDbDimStyleTableRecord::desc, false, {2, 41, 42, 44}, &readDimStyle, &writeDimStyle},
};
} // namespace

// Compares the whole name, case included, and gives nullptr when no row has it. The pointer is to
// a row of the constant table, so the caller doesn't own it. For DIMENSION the row is only a
// start: a radial dimension needs the row of its own class, as readDimension takes neither 15 nor
// 40.
const OdDbDxfMapper* odDbDxfReferenceMapperOfName(std::string_view dxfName)
{
  for (const OdDbDxfMapper& mapper : kMappers)
    if (dxfName == mapper.dxfName)
      return &mapper;
  return nullptr;
}

// Matches the class itself and not its bases. OdDbTable is also a block reference, so a test by
// kind would stop at the INSERT row, which stands before ACAD_TABLE. A class derived from a listed
// one therefore gets nullptr unless it has its own row.
const OdDbDxfMapper* odDbDxfReferenceMapperOfClass(const OdRxClass* pClass)
{
  for (const OdDbDxfMapper& mapper : kMappers)
    if (pClass == mapper.desc())
      return &mapper;
  return nullptr;
}

// Makes the empty object a record calls for. The rotated dimension's row stands for all records
// named DIMENSION, so for it the subclass markers decide; any other row names its class outright.
OdDbObjectPtr odDbDxfCreateObject(const OdDbDxfMapper& mapper, const OdDxfRecord& record)
{
  if (mapper.desc() != OdDbRotatedDimension::desc())
    return mapper.desc()->create();
  // Compares the full text of each group 100, so AcDbRadialDimension is not found in a longer name
  // that merely begins with it.
  const auto hasMarker = [&](const char* marker) {
    return std::any_of(record.begin(), record.end(), [&](const OdDxfGroupView& group) {
      return group.code == 100 && group.value == marker;
    });
  };
  if (hasMarker("AcDbRadialDimension"))
    return OdDbRadialDimension::createObject();
  // A rotated dimension has the aligned marker as well, as writeDimension shows, so the aligned
  // one can't serve as the test. Only the absence of the rotated marker tells the two apart.
  if (!hasMarker("AcDbRotatedDimension"))
    return OdDbAlignedDimension::createObject();
  return mapper.desc()->create();
}

// Reads the groups that open a block definition. Flags and path are gathered first and judged
// after the loop, because the path counts only together with the flag and either may come first.
void odDbDxfReadBlockBegin(OdDbBlockTableRecord& block, const OdDxfRecord& begin, const OdDbDxfFormat& format)
{
  int flags = 0;
  OdString path;
  Triple origin;
  for (const OdDxfGroupView& group : begin)
    if (group.code == 70)
      flags = int(odDbDxfToInt(group));
    else if (group.code == 1)
      path = format.decode(group.value);
    else
      origin.take(group, 10);
  block.setOrigin(origin.point());
  // The path is kept only for an external reference: flags of 4 or 36 with a path set it, while
  // flags of 0 with a path leave the block an ordinary one.
  if ((flags & kXrefFlag) && !path.isEmpty())
    block.setPathName(path);
}

// The flags for the block's group 70: 0 for an ordinary block, 4 for an external reference and 36
// (4 | 32) for one that is resolved. The 4 is the bit odDbDxfReadBlockBegin tests before it takes
// the path.
int odDbDxfBlockFlags(const OdDbBlockTableRecord& block)
{
  if (!block.isFromExternalReference())
    return 0;
  return kXrefFlag | (block.xrefStatus() == OdDb::kXrfResolved ? kResolvedFlag : 0);
}
