/*
 * Holds the data of the dimension kinds and draws a simple block for a dimension that lacks one.
 * recomputeDimBlock creates and names the block, then asks the kind's blockLines for start and end
 * pairs and turns each into a line entity. The aligned and rotated kinds differ only in the
 * direction they hand to linearLines; the radial kinds build their lines from the centre and chord
 * points. Sizes come from the dimension's own override where it has one, then from its style, then
 * from the style record's defaults.
 */
#include "db/entities/DbDimension.h"

#include <cmath>

#include "db/core/DbFinitePrivate.h"
#include "db/entities/DbDimVarsPrivate.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbDimension, OdDbEntity)
ODDB_DEFINE_MEMBERS(OdDbAlignedDimension, OdDbDimension, L"DIMENSION")
ODDB_DEFINE_MEMBERS(OdDbRotatedDimension, OdDbDimension, L"DIMENSION")
ODDB_DEFINE_MEMBERS(OdDbRadialDimension, OdDbDimension, L"DIMENSION")
ODDB_DEFINE_MEMBERS(OdDbRadialDimensionLarge, OdDbDimension, L"LARGE_RADIAL_DIMENSION")

namespace
{
constexpr int kDimasz = 41;

// The first free name "*D1", "*D2", … of the table.
OdString freeDimensionBlockName(const OdDbSymbolTable& blocks)
{
  OdString name;
  // Counts from 1 on every call, so a name that has become free is used again.
  for (int n = 1;; ++n)
    if (!blocks.has(name.format(L"*D%d", n)))
      return name;
}

// Callers test the result for null and then fall back on the style record's default.
OdDbDimStyleTableRecordPtr styleOf(const OdDbObjectId& styleId)
{
  return OdDbDimStyleTableRecord::cast(styleId.openObject());
}
} // namespace

OdDbObjectId OdDbDimension::dimBlockId() const
{
  return m_blockId;
}

void OdDbDimension::setDimBlockId(const OdDbObjectId& blockId)
{
  m_blockId = blockId;
}

OdDbBlockTableRecordPtr OdDbDimension::dimBlock(OdDb::OpenMode openMode) const
{
  return OdDbBlockTableRecord::cast(m_blockId.openObject(openMode));
}

void OdDbDimension::setDimBlockPosition(const OdGePoint3d& position)
{
  m_blockPosition = odDbFinite(position);
  // Tells a position set to the origin from one that was never set, since both give the same
  // point.
  m_hasBlockPosition = true;
}

OdGeMatrix3d OdDbDimension::dimBlockTransform() const
{
  return OdGeMatrix3d::translation(m_blockPosition - OdGePoint3d::kOrigin);
}

void OdDbDimension::recomputeDimBlock(bool /*forceUpdate*/)
{
  OdDbDatabase* pDb = database();
  // Tests the opened block, not the id, so a dimension whose id opens no block record gets a new
  // block too.
  if (!pDb || !dimBlock().isNull())
    return;
  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(freeDimensionBlockName(*pBlocks));
  m_blockId = pBlocks->add(pBlock);
  std::vector<std::pair<OdGePoint3d, OdGePoint3d>> lines;
  blockLines(lines);
  for (const auto& ends : lines)
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(ends.first);
    pLine->setEndPoint(ends.second);
    pBlock->appendOdDbEntity(pLine);
  }
}

OdDbObjectId OdDbDimension::dimensionStyle() const
{
  return m_styleId;
}

void OdDbDimension::setDimensionStyle(const OdDbObjectId& styleId)
{
  m_styleId = styleId;
}

double OdDbDimension::dimexo() const
{
  // This override is a member of the dimension, unlike that of dimasz, which is looked up in the
  // extended data.
  if (m_hasDimexo)
    return m_dimexo;
  const OdDbDimStyleTableRecordPtr pStyle = styleOf(m_styleId);
  return pStyle.isNull() ? OdDbDimStyleTableRecord::kDefaultDimexo : pStyle->dimexo();
}

void OdDbDimension::setDimexo(double dimexo)
{
  odDbRequireFinite(dimexo);
  m_dimexo = dimexo;
  m_hasDimexo = true;
}

double OdDbDimension::dimexe() const
{
  const OdDbDimStyleTableRecordPtr pStyle = styleOf(m_styleId);
  return pStyle.isNull() ? OdDbDimStyleTableRecord::kDefaultDimexe : pStyle->dimexe();
}

double OdDbDimension::dimasz() const
{
  double size = 0.0;
  // Looked up on each call and not cached, so a change to the extended data shows at once.
  if (odDbDimVarOverride(*this, kDimasz, size))
    return size;
  const OdDbDimStyleTableRecordPtr pStyle = styleOf(m_styleId);
  return pStyle.isNull() ? OdDbDimStyleTableRecord::kDefaultDimasz : pStyle->dimasz();
}

bool OdDbDimension::isConstraintDynamic() const
{
  return m_constraintDynamic;
}

void OdDbDimension::setConstraintDynamic(bool dynamic)
{
  m_constraintDynamic = dynamic;
}

bool OdDbDimension::isConstraintObject() const
{
  return m_constraintObject || m_constraintDynamic;
}

void OdDbDimension::setConstraintObject(bool constraint)
{
  m_constraintObject = constraint;
}

OdGePoint3d OdDbDimension::dimLinePoint() const
{
  return m_dimLinePoint;
}

void OdDbDimension::setDimLinePoint(const OdGePoint3d& point)
{
  odDbRequireFinite(point);
  m_dimLinePoint = point;
}

void OdDbDimensionOrigins::linearLines(const OdDbDimension& dimension, const OdGeVector3d& direction,
                                       std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const
{
  const OdGePoint3d through = dimension.dimLinePoint();
  const auto foot = [&](const OdGePoint3d& origin) {
    // Projects an origin onto the dimension line; the direction must have unit length or the foot
    // lands in the wrong place. With the line through (0, 5) along X, the origin (3, 0) has its
    // foot at (3, 5).
    return through + direction * (origin - through).dotProduct(direction);
  };
  const OdGePoint3d foot1 = foot(m_xLine1), foot2 = foot(m_xLine2);
  lines.emplace_back(foot1, foot2);
  for (const auto& [origin, end] : {std::make_pair(m_xLine1, foot1), std::make_pair(m_xLine2, foot2)})
  {
    const OdGeVector3d along = end - origin;
    // An origin on the dimension line gets no extension line: it has no direction to run in, and
    // the division below would be by zero.
    if (along.length() <= OdGeContext::gTol.equalPoint())
      continue;
    const OdGeVector3d unit = along / along.length();
    // Starts dimexo away from the origin and ends dimexe beyond the dimension line. From (3, 0) to
    // the foot (3, 5), with 0.0625 and 0.25, the line runs from y = 0.0625 to y = 5.25.
    lines.emplace_back(origin + unit * dimension.dimexo(), end + unit * dimension.dimexe());
  }
}

void OdDbAlignedDimension::blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const
{
  const OdGeVector3d span = xLine2Point() - xLine1Point();
  const double length = span.length();
  // Origins that coincide give no direction, so the X axis stands in and the division by zero is
  // avoided.
  linearLines(*this, length > OdGeContext::gTol.equalPoint() ? span / length : OdGeVector3d::kXAxis, lines);
}

void OdDbRotatedDimension::blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const
{
  // Cosine and sine give the unit vector that linearLines needs, in the XY plane.
  linearLines(*this, OdGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0.0), lines);
}

void OdDbRadialDimension::blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const
{
  const OdGeVector3d radius = chordPoint() - center();
  const double length = radius.length();
  // The radius vector rescaled to the leader's length: with a radius of 4 and a leader of 2 the
  // factor is 0.5, and the line ends 6 from the centre. A zero radius gets no leader.
  const OdGeVector3d leader =
    length > OdGeContext::gTol.equalPoint() ? radius * (m_leaderLength / length) : OdGeVector3d();
  lines.emplace_back(center(), chordPoint() + leader);
}

void OdDbRadialDimensionLarge::blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const
{
  // Drawn from the centre shown, by way of the jog point, to the curve; the true centre and the
  // jog angle do not affect the lines.
  lines.emplace_back(m_overrideCenter, m_jogPoint);
  lines.emplace_back(m_jogPoint, chordPoint());
}

void OdDbDimensionOrigins::setXLine1Point(const OdGePoint3d& point) { m_xLine1 = odDbFinite(point); }
void OdDbDimensionOrigins::setXLine2Point(const OdGePoint3d& point) { m_xLine2 = odDbFinite(point); }
void OdDbRotatedDimension::setRotation(double rotation) { m_rotation = odDbFinite(rotation); }
void OdDbDimensionRadius::setCenter(const OdGePoint3d& center) { m_center = odDbFinite(center); }
void OdDbDimensionRadius::setChordPoint(const OdGePoint3d& point) { m_chordPoint = odDbFinite(point); }
void OdDbRadialDimension::setLeaderLength(double length) { m_leaderLength = odDbFinite(length); }
void OdDbRadialDimensionLarge::setOverrideCenter(const OdGePoint3d& point) { m_overrideCenter = odDbFinite(point); }
void OdDbRadialDimensionLarge::setJogPoint(const OdGePoint3d& point) { m_jogPoint = odDbFinite(point); }
void OdDbRadialDimensionLarge::setJogAngle(double angle) { m_jogAngle = odDbFinite(angle); }
