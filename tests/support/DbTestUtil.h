// Helpers shared by the database tests.
#pragma once
#include <gtest/gtest.h>

#include "db/tables/DbBlockTableRecord.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbHostAppServices.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "root/OdError.h"
#include "support/ErrorOf.h"

namespace DbTest
{
using ::errorOf;

// The services of a host that overrides nothing.
class Services : public OdDbHostAppServices
{
};

// The services object is made on the first call and shared by all later ones; being static, it
// stays alive until the program exits, while databases made from it come and go.
inline OdDbDatabasePtr newDatabase(bool defaultDrawing = true)
{
  static OdStaticRxObject<Services> s_services;
  return s_services.createDatabase(defaultDrawing);
}

// safeOpenObject throws when the record cannot be opened in the mode asked for, so callers need no
// null check. Tests that only look should pass kForRead.
inline OdDbBlockTableRecordPtr modelSpace(OdDbDatabase* pDb,
                                          OdDb::OpenMode openMode = OdDb::kForWrite)
{
  return pDb->getModelSpaceId().safeOpenObject(openMode);
}

template <class T>
OdDbObjectId appendToModelSpace(OdDbDatabase* pDb, const OdSmartPtr<T>& pEntity)
{
  // The record pointer is a temporary, released at the end of this statement, so model space is
  // not left open for writing.
  return modelSpace(pDb)->appendOdDbEntity(pEntity);
}

// A linetype record of the name, without dashes.
inline OdDbObjectId addLinetype(OdDbDatabase& db, const wchar_t* name)
{
  const OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
  // The name is set before the record is added, as a symbol table finds its records by name.
  pRecord->setName(name);
  return OdDbSymbolTablePtr(db.getLinetypeTableId().safeOpenObject(OdDb::kForWrite))->add(pRecord);
}

// Each coordinate is checked by itself, so points up to about 1.73 tol apart can pass. A mismatch
// is reported and the test goes on.
inline void expectNear(const OdGePoint3d& actual, const OdGePoint3d& expected, double tol)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void expectNear(const OdGeVector3d& actual, const OdGeVector3d& expected, double tol)
{
  // Adding the origin turns the vectors into points, which picks the overload above.
  expectNear(OdGePoint3d::kOrigin + actual, OdGePoint3d::kOrigin + expected, tol);
}

inline void expectNear(const OdGePoint2d& actual, const OdGePoint2d& expected, double tol)
{
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}
} // namespace DbTest
