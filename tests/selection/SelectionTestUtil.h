// Paths of in-memory entities and the leaves the aperture filter gave, for
// the selection tests.
#pragma once
#include <vector>

#include "core/WySubentId.h"
#include "db/entities/DbHatch.h"
#include "ge/GeMatrix3d.h"
#include "selection/WySelectionSetHelper.h"

namespace SelectionTest
{
// The entity as the only piece of a path without database ids.
inline CWyDetailedSubentPath pieceOf(const OdRxObjectPtr& pObject, const OdGeMatrix3d* pTransform = nullptr)
{
  OdRxObjectPtrArray objects;
  objects.append(pObject);
  CWySubentRxPathPtr pDetail = OdRxObjectImpl<CWySubentRxPath>::createObject();
  pDetail->set(objects, nullptr, pTransform);
  return CWyDetailedSubentPath(CWySubentPathPtr(), pDetail);
}

// Lines y = 0.5 + k across the rectangle [0, width] x [0, height].
inline OdDbHatchPtr linedRectangle(double width, double height)
{
  OdHatchPattern pattern;
  pattern.resize(1);
  pattern[0].m_basePoint = OdGePoint2d(0.0, 0.5);
  pattern[0].m_patternOffset = OdGeVector2d(0.0, 1.0);
  OdDbHatchPtr pHatch = OdDbHatch::createObject();
  pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", pattern);
  OdGePoint2dArray corners;
  for (const OdGePoint2d& p : {OdGePoint2d(0, 0), OdGePoint2d(width, 0), OdGePoint2d(width, height),
                               OdGePoint2d(0, height)})
    corners.append(p);
  pHatch->appendLoop(OdDbHatch::kExternal, corners, OdGeDoubleArray());
  return pHatch;
}

// Every leaf in order: the entry's path with each of its pieces, or alone.
inline std::vector<CWyDetailedSubentPath> leavesOf(const CWySubentPaths& paths)
{
  std::vector<CWyDetailedSubentPath> leaves;
  for (const CWySubentPaths::Entry& entry : paths)
  {
    if (entry.second.isEmpty())
      leaves.emplace_back(entry.first, CWySubentRxPathPtr());
    for (const CWySubentRxPathPtr& pDetail : entry.second)
      leaves.emplace_back(entry.first, pDetail);
  }
  return leaves;
}

// The piece's own index: the last of its index chain.
inline int indexOf(const CWyDetailedSubentPath& leaf)
{
  return leaf.m_pDetail.isNull() || leaf.m_pDetail->indices().isEmpty() ? -1 : leaf.m_pDetail->indices().last();
}

inline const OdRxObject* lastObject(const CWyDetailedSubentPath& leaf)
{
  return leaf.m_pDetail.isNull() ? nullptr : leaf.m_pDetail->objects().last().get();
}

// Decomposition with no view and no aperture, into an emptied output.
inline int split(const CWyDetailedSubentPath& path, CWySubentPaths& out, int level = 1, int flags = 0x30,
                 bool abortable = false)
{
  return WySelectionSetHelper::FilterObjectByAperture(level, nullptr, path, flags, out, OdGePoint3d::kOrigin,
                                                      OdGeTol(), 0.0, abortable, false);
}
} // namespace SelectionTest
