// The grip record: a plain value that keeps its point, its owner's data and
// the nine callbacks of the grip editor, each of its exact type.
#include <gtest/gtest.h>

#include "db/entities/DbDimData.h"
#include "db/entities/DbGripData.h"
#include "root/RxClass.h"

namespace
{
// Fills a grip record with callbacks, copies it, and compares or calls what the copy hands back; a
// second test does the same for the data of a dimension callback. The functions here mainly supply
// signatures: each setter takes a pointer of one exact type, so a changed callback type stops the
// build. hotGrip returns its flags as the result, which lets a call through the record be traced.
OdResult hotGrip(OdDbGripData*, OdDbStub*, int flags)
{
  return OdResult(flags);
}
const OdChar* toolTip(OdDbGripData*)
{
  return L"tip";
}
// The empty body leaves the array as it came, which the dimension data test relies on.
void dimension(OdDbGripData*, OdDbStub*, double, OdDbDimDataPtrArray&) {}
OdResult rightClick(OdDbGripDataArray& grips, const OdDbStubPtrArray&, OdString&, void*&, void (*&)(unsigned int))
{
  // The number of grips becomes the result, so the caller can see that the array arrived.
  return OdResult(grips.size());
}
// This one is compared by address and not called; its long parameter list is what the assignment
// to the record checks.
OdResult inputPoint(OdDbGripData*, OdDbStub*, bool&, OdGePoint3d&, const OdGiViewport&, OdDbStub*, bool, int,
                    const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&,
                    const OdGePoint3d&, OdDb::OsnapMask, const OdDbCustomOsnapModeArray&, OdDb::OsnapMask,
                    const OdDbCustomOsnapModeArray&, const OdDbStubPtrArray&, const OdDbStubPtrArrayArray&,
                    const OdInt64Array&, const OdDbStubPtrArray&, const OdDbStubPtrArrayArray&,
                    const OdInt64Array&, const OdGeCurve3dSharedPtrArray&, const OdGePoint3d&)
{
  return eOk;
}
void viewportDraw(OdDbGripData*, OdGiViewportDraw*, OdDbStub*, OdDbGripOperations::DrawType, OdGePoint3d*, int) {}
void opStatus(OdDbGripData*, OdDbStub*, OdDbGripOperations::GripStatus) {}

TEST(DbGripData, KeepsPointDataAndTheNineCallbacks)
{
  OdDbGripData grip;
  // A new record has null callbacks, so code that uses one must test it before the call.
  EXPECT_EQ(grip.hotGripFunc(), nullptr);
  EXPECT_EQ(grip.inputPointFunc(), nullptr);
  EXPECT_EQ(grip.appData(), nullptr);
  int owner = 0;
  grip.setGripPoint({1, 2, 3});
  grip.setAppData(&owner);
  grip.setAppDataOdRxClass(OdRxObject::desc());
  grip.setHotGripFunc(&hotGrip);
  // Hover and hot grip callbacks share one signature, so one function serves both.
  grip.setHoverFunc(&hotGrip);
  grip.setViewportDraw(&viewportDraw);
  grip.setGripOpStatFunc(&opStatus);
  grip.setToolTipFunc(&toolTip);
  grip.setHoverDimensionFunc(&dimension);
  grip.setHotGripDimensionFunc(&dimension);
  grip.setRtClk(&rightClick);
  grip.setInputPointFunc(&inputPoint);

  const OdDbGripData copy = grip;
  EXPECT_EQ(copy.gripPoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(copy.appData(), &owner);
  EXPECT_EQ(copy.appDataOdRxClass(), OdRxObject::desc());
  // The 5 passed as flags returns as OdResult(5). The null arguments are harmless because hotGrip
  // does not read them.
  EXPECT_EQ(copy.hotGripFunc()(nullptr, nullptr, 5), OdResult(5));
  EXPECT_EQ(copy.hoverFunc(), &hotGrip);
  EXPECT_EQ(copy.viewportDraw(), &viewportDraw);
  EXPECT_EQ(copy.gripOpStatFunc(), &opStatus);
  // Both sides are wrapped in OdString to compare the text; two equal literals need not share an
  // address.
  EXPECT_EQ(OdString(copy.toolTipFunc()(nullptr)), OdString(L"tip"));
  EXPECT_EQ(copy.hoverDimensionFunc(), &dimension);
  EXPECT_EQ(copy.hotGripDimensionFunc(), &dimension);
  OdDbGripDataArray grips;
  grips.append(copy);
  OdString menu;
  void* pMenu = nullptr;
  void (*pCallback)(unsigned int) = nullptr;
  // One grip was appended, so rightClick answers OdResult(1).
  EXPECT_EQ(copy.rtClk()(grips, OdDbStubPtrArray(), menu, pMenu, pCallback), OdResult(1));
  EXPECT_EQ(copy.inputPointFunc(), &inputPoint);
  EXPECT_EQ(int(OdDbGripOperations::kGripEnd), 1);
  EXPECT_EQ(int(OdDbGripOperations::kGripAbort), 2);
  EXPECT_EQ(int(OdDbGripOperations::kHotGrip), 2);
}
// What a dimension callback hands back: the dimension shared, the flags kept.
TEST(DbDimData, HoldsTheDimensionAndItsFlags)
{
  const OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::createObject();
  // The flags are combined as bits; the invisible flag is left out and must read false below.
  OdDbDimData data(pDimension, OdDbDimData::kDimEditable | OdDbDimData::kDimFocal);
  EXPECT_EQ(data.dimension().get(), pDimension.get());
  EXPECT_TRUE(data.isEditable());
  EXPECT_TRUE(data.isFocal());
  EXPECT_FALSE(data.isInvisible());
  OdDbDimDataPtrArray array;
  // The array holds a pointer to the local object, which is declared first and so outlives the
  // array.
  array.append(&data);
  dimension(nullptr, nullptr, 1.0, array);
  EXPECT_EQ(array.size(), 1u);
  EXPECT_EQ(OdDbDimData().dimension().get(), nullptr);
}
} // namespace
