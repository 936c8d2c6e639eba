// Scenes of the hidden-line run tests and benchmarks: boxes as solids in a
// database, and the lines that a run records.
#pragma once
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbLine.h"
#include "ge/GeMatrix3d.h"
#include "db/tables/DbBlockTableRecord.h"
#include "hlr/WyHLR.h"

namespace HlrTest
{
// The box from corner over the sides, as a solid in the block (or the model
// space); the null id when the solid cannot be built.
inline OdDbObjectId addBoxTo(const OdDbObjectId& blockId, const OdGePoint3d& corner, const OdGeVector3d& sides)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  OdGeMatrix3d shift;
  shift.setToTranslation(corner.asVector() + sides * 0.5);
  if (pSolid->createBox(sides.x, sides.y, sides.z) != eOk || pSolid->transformBy(shift) != eOk)
    return OdDbObjectId();
  const OdDbBlockTableRecordPtr pBlock = blockId.safeOpenObject(OdDb::kForWrite);
  return pBlock->appendOdDbEntity(pSolid);
}

inline OdDbObjectId addBox(OdDbDatabase* pDb, const OdGePoint3d& corner, const OdGeVector3d& sides)
{
  return addBoxTo(pDb->getModelSpaceId(), corner, sides);
}

struct Segment
{
  OdGePoint3d start;
  OdGePoint3d end;
  WyHLR::Data::Visibility visibility;
  double length() const { return start.distanceTo(end); }
};

// The results that are lines, in result order; other results are counted
// in others.
inline std::vector<Segment> lineResults(const OdArray<WyHLR::Data*>& results, std::size_t* pOthers = nullptr)
{
  std::vector<Segment> lines;
  std::size_t others = 0;
  for (const WyHLR::Data* pData : results)
  {
    const OdDbLinePtr pLine = OdDbLine::cast(pData->GetResultEntity().get());
    if (pLine.isNull())
      ++others;
    else
      lines.push_back({pLine->startPoint(), pLine->endPoint(), pData->GetVisibility()});
  }
  if (pOthers)
    *pOthers = others;
  return lines;
}

// The total length of the lines of one visibility.
inline double totalLength(const std::vector<Segment>& lines, WyHLR::Data::Visibility visibility)
{
  double total = 0.0;
  for (const Segment& s : lines)
    if (s.visibility == visibility)
      total += s.length();
  return total;
}
} // namespace HlrTest
