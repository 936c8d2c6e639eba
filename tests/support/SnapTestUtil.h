// Helpers shared by the snap tests: mode mask bits and sub-entity paths of
// entities in a drawing.
#pragma once
#include <vector>

#include "core/WySubentId.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbEntity.h"
#include "snap/WyOsnapPoint.h"
#include "support/DbTestUtil.h"

namespace SnapTest
{
// The mask bit of a snap mode.
inline short modeBit(CWyOsnapPoint::OsnapMode mode)
{
  return static_cast<short>(1 << (mode - 1));
}

// The path of the entity, appended to the drawing's model space first.
inline CWySubentPathPtr pathOfNew(OdDbDatabase* pDb, const OdDbEntityPtr& pEntity)
{
  OdDbObjectIdArray chain;
  chain.append(DbTest::appendToModelSpace(pDb, pEntity));
  CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
  pPath->set(OdDbFullSubentPath(chain, OdDbSubentId()), nullptr, nullptr, 0);
  return pPath;
}

// One entry per path, without pieces.
inline CWySubentPaths collection(const std::vector<CWySubentPathPtr>& paths)
{
  CWySubentPaths subents;
  for (const CWySubentPathPtr& pPath : paths)
    subents.insert({pPath, CWySubentPaths::Value()});
  return subents;
}
} // namespace SnapTest
