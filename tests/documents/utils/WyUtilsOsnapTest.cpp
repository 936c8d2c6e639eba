// The object-snap mode word: the rules of IsModeEnabled in their order, the
// inference-point marker, the slots of the per-mode candidates and the SDK's
// snap numbers, each checked against the bit layout worked by hand.
#include <gtest/gtest.h>

#include <vector>

#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbPoint.h"
#include "db/tables/DbSymbolTable.h"
#include "snap/WyUtils.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/ResBufChain.h"

namespace
{
typedef CWyOsnapPoint::OsnapMode Mode;

// A point entity of the database on the named layer, with extended data of
// the application when one is named.
class MarkerDrawing
{
public:
  explicit MarkerDrawing(const wchar_t* layerName) : m_pDb(DbTest::newDatabase())
  {
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(layerName);
    OdDbSymbolTable::cast(m_pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
    m_layer = layerName;
  }

  template <class T>
  OdSmartPtr<T> add(const OdSmartPtr<T>& pEntity, const wchar_t* xdataApp)
  {
    DbTest::appendToModelSpace(m_pDb.get(), pEntity);
    pEntity->setLayer(OdString(m_layer));
    if (xdataApp)
      pEntity->setXData(
        ResBufChain().string(1001, xdataApp).string(1000, L"inference").m_pFirst.get());
    return pEntity;
  }

  OdDbPointPtr point(const wchar_t* xdataApp = L"WY_RP_XDATA") { return add(OdDbPoint::createObject(), xdataApp); }

private:
  OdDbDatabasePtr m_pDb;
  const wchar_t* m_layer;
};

// A kind derived from the point class: no marker, although it is a point.
class DerivedPoint : public OdDbPoint
{
public:
  static OdSmartPtr<DerivedPoint> make() { return OdSmartPtr<DerivedPoint>(new DerivedPoint, kOdRxObjAttach); }
  OdRxClass* isA() const override { return derivedClass(); }

private:
  static OdRxClass* derivedClass()
  {
    static OdRxClass* const s_pClass = newOdRxClass(L"DerivedPoint", OdDbPoint::desc(), nullptr, 0, 0, 0,
                                                    OdString(L"DERIVEDPOINT"));
    return s_pClass;
  }
};

struct EnabledCase
{
  unsigned int modes;
  int mode;
  bool marker;
  bool customFlag;
  bool enabled;
};

TEST(WyUtilsOsnap, ModeEnabledByTheRulesInTheirOrder)
{
  MarkerDrawing drawing(L"DEFPOINTS");
  const OdDbPointPtr pMarker = drawing.point();
  const EnabledCase cases[] = {
    // The snaps-off switch comes before the marker rule.
    {0x4008, 4, true, true, false},
    {0x4008, 4, true, false, true},
    // A word of 0 enables nothing, not even the marker's node.
    {0x0000, 4, true, true, false},
    {0x0000, 4, true, false, false},
    // The marker is a node whatever the word says, but only when given.
    {0x0001, 4, true, true, true},
    {0x0001, 4, false, true, false},
    {0x0001, 3, true, true, false},
    // The custom mode passes the switch; the others do not, unless the
    // switch is not honoured.
    {0xC000, 16, false, true, true},
    {0x4000, 16, false, true, false},
    {0x4000, 1, false, true, false},
    {0x4001, 1, false, false, true},
    // Each mode by its own bit.
    {0x0001, 1, false, true, true},
    {0x0002, 2, false, true, true},
    {0x0002, 1, false, true, false},
    {0x2000, 14, false, true, true},
    {0x3FFF, 14, false, true, true},
    {0x3FFF, 16, false, true, false},
    {0x8000, 16, false, false, true},
    // Modes outside 1 to 16 are off in any word.
    {0xFFFF, 0, false, false, false},
    {0xFFFF, -1, false, false, false},
    {0xFFFF, 17, false, false, false},
  };
  for (const EnabledCase& c : cases)
    EXPECT_EQ(CWyUtils::IsModeEnabled(static_cast<short>(c.modes), static_cast<Mode>(c.mode),
                                      c.marker ? pMarker.get() : nullptr, c.customFlag),
              c.enabled)
      << std::hex << c.modes << std::dec << " mode " << c.mode << " marker " << c.marker << " flag "
      << c.customFlag;
}

TEST(WyUtilsOsnap, OnlyTheExactPointOnTheLayerWithItsDataIsAMarker)
{
  MarkerDrawing drawing(L"DEFPOINTS");
  EXPECT_TRUE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, drawing.point().get(), true));
  EXPECT_FALSE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, drawing.point(nullptr).get(), true))
    << "without extended data";
  EXPECT_FALSE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, drawing.point(L"OTHER_APP").get(), true))
    << "extended data of another application";
  EXPECT_FALSE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode,
                                       drawing.add(DerivedPoint::make(), L"WY_RP_XDATA").get(), true))
    << "a kind derived from the point";

  MarkerDrawing lowerCase(L"defpoints");
  const OdDbPointPtr pLower = lowerCase.point();
  ASSERT_EQ(pLower->layer(), OdString(L"defpoints"));
  EXPECT_FALSE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, pLower.get(), true))
    << "the layer name compares with case";

  MarkerDrawing otherLayer(L"MARKS");
  EXPECT_FALSE(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, otherLayer.point().get(), true));
  // An ordinary point counts for the node mode by its bit.
  EXPECT_TRUE(CWyUtils::IsModeEnabled(0x0008, CWyOsnapPoint::kOsnapNode, otherLayer.point().get(), true));
}

TEST(WyUtilsOsnap, MarkersOfADrawingEzdxfWrote)
{
  // data/dxf/points_r2000.dxf (tests/sdk/oracles/point_oracle.py): a marker,
  // a point on layer 0 and one on another layer, in that order.
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("points_r2000.dxf"));
  std::vector<bool> markers;
  for (OdDbObjectIteratorPtr pIter = DbTest::modelSpace(pDb.get(), OdDb::kForRead)->newIterator(); !pIter->done();
       pIter->step())
    markers.push_back(CWyUtils::IsModeEnabled(0x0001, CWyOsnapPoint::kOsnapNode, pIter->entity().get(), true));
  EXPECT_EQ(markers, (std::vector<bool>{true, false, false}));
}

TEST(WyUtilsOsnap, AnyModeEnabled)
{
  const struct
  {
    unsigned int modes;
    bool customFlag;
    bool any;
  } cases[] = {
    {0x0000, false, false}, {0x0000, true, false}, {0x4000, false, false}, {0x4000, true, false},
    {0xC000, true, true},   {0x4001, true, false}, {0x4001, false, true},  {0x8000, false, true},
    {0x0200, true, true},   {0x3FFF, true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyUtils::HasAnyModeEnabled(static_cast<short>(c.modes), c.customFlag), c.any)
      << std::hex << c.modes << " flag " << c.customFlag;
}

TEST(WyUtilsOsnap, CandidateSlotsPutTheCustomModeAfterParallel)
{
  for (int mode = 1; mode <= 14; ++mode)
    for (const bool customFlag : {true, false})
    {
      const int index = CWyUtils::GetIndexFromOsnapMode(static_cast<Mode>(mode), customFlag);
      EXPECT_EQ(index, mode - 1) << mode;
      EXPECT_EQ(CWyUtils::GetOsnapModeFromIndex(index, customFlag), mode) << mode;
    }
  EXPECT_EQ(CWyUtils::GetIndexFromOsnapMode(CWyOsnapPoint::kOsnapCustom, true), 14);
  EXPECT_EQ(CWyUtils::GetIndexFromOsnapMode(CWyOsnapPoint::kOsnapCustom, false), 15);
  EXPECT_EQ(CWyUtils::GetOsnapModeFromIndex(14, true), CWyOsnapPoint::kOsnapCustom);
  EXPECT_EQ(CWyUtils::GetOsnapModeFromIndex(15, false), CWyOsnapPoint::kOsnapCustom);
  // No mode stands at index 14 without the flag, nor outside the slots.
  for (const long index : {14L, 16L, -1L})
    EXPECT_EQ(CWyUtils::GetOsnapModeFromIndex(index, false), CWyOsnapPoint::kOsnapNone) << index;
  EXPECT_EQ(CWyUtils::GetOsnapModeFromIndex(15, true), CWyOsnapPoint::kOsnapNone);
}

TEST(WyUtilsOsnap, SdkSnapNumbers)
{
  const int expected[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 11, 0, 12, 0, 0, 0};
  for (int mode = 0; mode <= 17; ++mode)
    EXPECT_EQ(CWyUtils::ConvertToDbOsnapMode(static_cast<Mode>(mode)), expected[mode]) << mode;
  EXPECT_EQ(CWyUtils::ConvertToDbOsnapMode(CWyOsnapPoint::kOsnapStart), 0);
  EXPECT_EQ(CWyUtils::GetAllOsnapModes(), 0x3FFF);
}
} // namespace
