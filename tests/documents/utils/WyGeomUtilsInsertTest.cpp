// A path through two nested block references of data/dxf/inserts_r2000.dxf
// (model space -> OUTER -> INNER -> its line) multiplies their block
// transforms as ezdxf does (tests/sdk/oracles/insert_oracle.py).
#include <gtest/gtest.h>

#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/ids/DbFullSubentPath.h"
#include "documents/utils/WyGeomUtils.h"
#include "support/DxfTestUtil.h"
#include "support/InsertOracle.h"

namespace
{
TEST(WyGeomUtilsInsert, NestedReferencesGiveTheProductEzdxfGives)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("inserts_r2000.dxf"));
  const InsertOracle::Data oracle = InsertOracle::load();
  const OdDbObjectId outer = pDb->getOdDbObjectId(OdDbHandle(oracle.nestedOuter));
  const OdDbObjectId inner = pDb->getOdDbObjectId(OdDbHandle(oracle.nestedInner));
  const OdDbBlockReferencePtr pInner = OdDbBlockReference::cast(inner.openObject());
  ASSERT_FALSE(pInner.isNull());
  const OdDbBlockTableRecordPtr pInnerBlock = pInner->blockTableRecord().safeOpenObject();
  const OdDbObjectIteratorPtr pContents = pInnerBlock->newIterator();
  ASSERT_FALSE(pContents->done());

  OdDbObjectIdArray path;
  path.append(outer);
  path.append(inner);
  path.append(pContents->objectId());
  InsertOracle::expectNear(CWyGeomUtils::GetTransform(path), oracle.nested, 1e-12, "id path");
  InsertOracle::expectNear(CWyGeomUtils::GetTransform(OdDbFullSubentPath(path, OdDbSubentId())), oracle.nested,
                           1e-12, "subentity path");

  // Down to the inner reference itself only the outer one counts.
  path.removeAt(2);
  InsertOracle::expectNear(CWyGeomUtils::GetTransform(path), oracle.transforms.at(oracle.nestedOuter), 1e-12,
                           "outer only");
}
} // namespace
