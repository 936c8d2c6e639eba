// Custom grips: the callbacks each mask bit installs, the way each global
// callback reaches its grip, the release at the end of a grip operation,
// the grip colours and the circle, square and triangle images.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPolygonF>

#include "db/entities/DbCustomOsnapMode.h"
#include "db/entities/DbDimData.h"
#include "db/entities/DbLine.h"
#include "gi/GiRecordingDraw.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "snap/WyCustomGrip.h"

namespace
{
// The grip class is registered once before the first test and unregistered after the last, so the
// tests can use its descriptor without registering it themselves.
class CustomGripClass : public ::testing::Environment
{
public:
  void SetUp() override { CWyCustomGrip::rxInit(); }
  void TearDown() override { CWyCustomGrip::rxUninit(); }
};
// A namespace-scope initialiser runs before main, early enough for the test runner to pick up the
// environment. The runner takes ownership of it, so nothing here deletes it.
const auto* const g_class = ::testing::AddGlobalTestEnvironment(new CustomGripClass);

// Keeps the name of every operation the callbacks reach and the record or
// arguments it was given.
class RecordingGrip : public CWyCustomGrip
{
public:
  // Each operation with a result answers its own code, 11 to 14. A global callback that returns
  // the right number has therefore both reached the right operation and passed its answer on.
  OdResult HotGripFunc(OdDbGripData* pGrip, OdDbStub*, int flags) override
  {
    // note returns nothing, so the comma runs it first and then yields the result code.
    return note("hot", pGrip, flags), OdResult(11);
  }
  OdResult HoverFunc(OdDbGripData* pGrip, OdDbStub*, int flags) override
  {
    return note("hover", pGrip, flags), OdResult(12);
  }
  const OdChar* ToolTipFunc(OdDbGripData* pGrip) override
  {
    note("tooltip", pGrip, 0);
    // The literal lives as long as the program, so the pointer stays valid for the caller.
    return L"tip";
  }
  void HoverDimensionFunc(OdDbGripData* pGrip, OdDbStub*, double scale, OdDbDimDataPtrArray&) override
  {
    // The scale is cut to an integer to fit the common log; the test passes whole numbers, so 3.0
    // is noted as 3.
    note("hoverdim", pGrip, int(scale));
  }
  void HotGripDimensionFunc(OdDbGripData* pGrip, OdDbStub*, double scale, OdDbDimDataPtrArray&) override
  {
    note("hotdim", pGrip, int(scale));
  }
  OdResult RtClkFunc(OdDbGripDataArray& grips, const OdDbStubPtrArray&, OdString&, void*&,
                     void (*&)(unsigned int)) override
  {
    // There is no single record here, so null is noted together with the number of hot grips.
    return note("rtclk", nullptr, int(grips.size())), OdResult(13);
  }
  OdResult InputPointFunc(OdDbGripData* pGrip, OdDbStub*, bool& changed, OdGePoint3d& point, const OdGiViewport&,
                          OdDbStub*, bool, int history, const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&,
                          const OdGePoint3d&, const OdGePoint3d&, OdDb::OsnapMask, const OdDbCustomOsnapModeArray&,
                          OdDb::OsnapMask, const OdDbCustomOsnapModeArray&, const OdDbStubPtrArray&,
                          const OdDbStubPtrArrayArray&, const OdInt64Array&, const OdDbStubPtrArray&,
                          const OdDbStubPtrArrayArray&, const OdInt64Array&, const OdGeCurve3dSharedPtrArray&,
                          const OdGePoint3d& computed) override
  {
    // Of the long argument list the log keeps only the history value. The two output arguments are
    // written as well, and the point is copied from the very last argument, so a shifted argument
    // would show in the test.
    note("input", pGrip, history);
    changed = true;
    point = computed;
    return OdResult(14);
  }
  void ViewportDrawFunc(OdGiViewportDraw*, OdDbStub*, OdDbGripOperations::DrawType type, OdGePoint3d*,
                        int size) override
  {
    // Two numbers share one entry: draw type 2 with a size of 9 gives 209. This stays unambiguous
    // for sizes from 0 to 99.
    note("draw", nullptr, int(type) * 100 + size);
  }
  void OpStatusFunc(OdDbStub*, OdDbGripOperations::GripStatus status) override
  {
    note("status", nullptr, int(status));
  }

  void note(const char* name, OdDbGripData* pGrip, int argument)
  {
    // The three vectors grow together, so index i describes the same call in each of them.
    calls.push_back(name);
    records.push_back(pGrip);
    arguments.push_back(argument);
  }

  std::vector<std::string> calls;
  std::vector<OdDbGripData*> records;
  std::vector<int> arguments;
};

// The implementation template completes the class with a reference count, so that grips can be
// made with new and live until their last release.
typedef OdRxObjectImpl<RecordingGrip> RecordingGripImpl;
typedef OdRxObjectImpl<CWyCustomGrip> PlainGrip;

// One row for each mask bit. The callbacks have different signatures, so the getter and the
// expected function are both reduced to an untyped pointer, which lets one loop compare them all.
struct CallbackSlot
{
  int bit;
  const char* name;
  std::function<const void*(const OdDbGripData&)> installed;
  const void* expected;
};

const std::vector<CallbackSlot>& callbackSlots()
{
  // Built on the first call and shared afterwards. The nine bits run from 0x1 to 0x100 and
  // together make the 0x1ff that other tests use as the full mask.
  static const std::vector<CallbackSlot> table = {
    {0x1, "hot grip", [](const OdDbGripData& d) { return (const void*)d.hotGripFunc(); },
     (const void*)&GlobalCustomGripHotGrip},
    {0x2, "hover", [](const OdDbGripData& d) { return (const void*)d.hoverFunc(); },
     (const void*)&GlobalCustomGripHover},
    {0x4, "viewport draw", [](const OdDbGripData& d) { return (const void*)d.viewportDraw(); },
     (const void*)&GlobalCustomGripViewportDraw},
    {0x8, "operation status", [](const OdDbGripData& d) { return (const void*)d.gripOpStatFunc(); },
     (const void*)&GlobalCustomGripOpStatus},
    {0x10, "tool tip", [](const OdDbGripData& d) { return (const void*)d.toolTipFunc(); },
     (const void*)&GlobalCustomGripToolTip},
    {0x20, "hover dimension", [](const OdDbGripData& d) { return (const void*)d.hoverDimensionFunc(); },
     (const void*)&GlobalCustomGripHoverDimension},
    {0x40, "hot-grip dimension", [](const OdDbGripData& d) { return (const void*)d.hotGripDimensionFunc(); },
     (const void*)&GlobalCustomGripHotGripDimension},
    {0x80, "right click", [](const OdDbGripData& d) { return (const void*)d.rtClk(); },
     (const void*)&GlobalCustomGripRtClk},
    {0x100, "input point", [](const OdDbGripData& d) { return (const void*)d.inputPointFunc(); },
     (const void*)&GlobalCustomGripInputPointFunc},
  };
  return table;
}

// A grip the test holds one reference of besides the record's.
struct HeldGrip
{
  // A new grip starts with one reference, which SetGripData hands to the record. The extra one
  // keeps the grip alive for the test even if the record gives its own back.
  HeldGrip() : pGrip(new RecordingGripImpl()) { pGrip->addRef(); }
  ~HeldGrip()
  {
    // The record points to the grip, so it goes first. It may still be null, which delete accepts.
    delete pRecord;
    // The loop stops at one reference because the count cannot be read once the grip is destroyed.
    // The release after it gives back the last one.
    while (pGrip && pGrip->numRefs() > 1)
      pGrip->release();
    if (pGrip)
      pGrip->release();
  }
  RecordingGripImpl* pGrip;
  OdDbGripData* pRecord = nullptr;
};

OdResult callInputPoint(OdDbGripData* pRecord, OdGePoint3d& point, bool& changed)
{
  // Empty arrays, null ids and one default point fill the arguments that do not matter. Only the
  // history value 7 and the final point (4, 5, 6) carry something that the test can recognise.
  OdGiFixedViewport viewport;
  const OdGePoint3d p;
  return GlobalCustomGripInputPointFunc(pRecord, nullptr, changed, point, viewport, nullptr, false, 7, p, p, p, p, p,
                                        OdDb::OsnapMask(0), OdDbCustomOsnapModeArray(), OdDb::OsnapMask(0),
                                        OdDbCustomOsnapModeArray(), OdDbStubPtrArray(), OdDbStubPtrArrayArray(),
                                        OdInt64Array(), OdDbStubPtrArray(), OdDbStubPtrArrayArray(), OdInt64Array(),
                                        OdGeCurve3dSharedPtrArray(), OdGePoint3d(4, 5, 6));
}
} // namespace

TEST(WyCustomGrip, EachMaskBitInstallsExactlyItsCallback)
{
  for (const CallbackSlot& slot : callbackSlots())
  {
    // A new grip and record for each bit, so no callback can be left over from the mask before.
    HeldGrip held;
    held.pRecord = held.pGrip->SetGripData(OdGePoint3d(1, 2, 3), 4, slot.bit, 0);
    // All nine callbacks are checked for each single bit, 81 comparisons in all. A bit that
    // installs a second callback fails as surely as one that installs none.
    for (const CallbackSlot& other : callbackSlots())
      EXPECT_EQ(other.installed(*held.pRecord), other.bit == slot.bit ? other.expected : nullptr)
        << "mask " << slot.name << ", callback " << other.name;
  }
  HeldGrip held;
  held.pRecord = held.pGrip->SetGripData(OdGePoint3d(1, 2, 3), 4, 0, 0);
  for (const CallbackSlot& slot : callbackSlots())
    EXPECT_EQ(slot.installed(*held.pRecord), nullptr) << "mask 0, callback " << slot.name;
  EXPECT_EQ(held.pRecord->gripPoint(), OdGePoint3d(1, 2, 3));
  // The record keeps its data as a base class pointer, so the grip is converted to that type
  // before the addresses are compared.
  EXPECT_EQ(held.pRecord->appData(), static_cast<OdRxObject*>(held.pGrip));
  EXPECT_EQ(held.pRecord->appDataOdRxClass(), CWyCustomGrip::desc());
  EXPECT_EQ(held.pGrip->GetIndex(), 4);
  EXPECT_EQ(held.pGrip->GetGripData(), held.pRecord);
  // The two references are the one from creation and the one that HeldGrip added. A count of 3
  // would mean that SetGripData had added its own, and the grip would then outlive the operation.
  EXPECT_EQ(held.pGrip->numRefs(), 2) << "the record takes the creation reference, none of its own";
}

TEST(WyCustomGrip, DefaultsOfANewGrip)
{
  // Made through the class descriptor, which also shows that the registered class can create its
  // objects by itself.
  const OdRxObjectPtr pMade = CWyCustomGrip::desc()->create();
  const CWyCustomGripPtr pGrip = CWyCustomGrip::cast(pMade.get());
  ASSERT_FALSE(pGrip.isNull());
  EXPECT_EQ(pGrip->GetGripData(), nullptr);
  // -1 stands for no index until SetGripData sets one; 0 is already a valid index.
  EXPECT_EQ(pGrip->GetIndex(), -1);
  EXPECT_TRUE(pGrip->GetAdditionalBasePoints().isEmpty());
  EXPECT_FALSE(pGrip->IsPlanner());
  EXPECT_FALSE(pGrip->IsUsingViewPlane());
  EXPECT_EQ(pGrip->GetPlane(), OdGeVector3d::kZAxis);
  EXPECT_EQ(pGrip->GetOrientation(), OdGeVector3d::kXAxis);
  EXPECT_EQ(pGrip->GetGripBorderColor(), OdCmEntityColor(127, 127, 127));
  // The default operations are called with null arguments, so they must answer without looking at
  // them.
  EXPECT_EQ(pGrip->ToolTipFunc(nullptr), nullptr);
  EXPECT_EQ(pGrip->HotGripFunc(nullptr, nullptr, 0), eNotSupported);
  EXPECT_EQ(pGrip->HoverFunc(nullptr, nullptr, 0), eNotSupported);
  OdDbGripDataArray none;
  OdString menuName;
  void* pMenu = nullptr;
  void (*pCallback)(unsigned int) = nullptr;
  EXPECT_EQ(pGrip->RtClkFunc(none, OdDbStubPtrArray(), menuName, pMenu, pCallback), eNotSupported);

  OdGePoint3dArray bases;
  bases.append(OdGePoint3d(1, 0, 0));
  pGrip->SetAdditionalBasePoints(bases);
  // The arrays copy on write: the getter returns the very buffer that was passed in. The append
  // below then gives the caller a buffer of its own, and the grip still sees one point.
  EXPECT_EQ(pGrip->GetAdditionalBasePoints().getPtr(), bases.getPtr()) << "shared until either changes";
  bases.append(OdGePoint3d(2, 0, 0));
  EXPECT_EQ(pGrip->GetAdditionalBasePoints().size(), 1u);
}

TEST(WyCustomGrip, EveryGlobalCallbackReachesItsOperation)
{
  HeldGrip held;
  // The full mask is needed because the test calls through the pointers stored in the record, and
  // a callback whose bit is not set would be null.
  OdDbGripData* pRecord = held.pRecord = held.pGrip->SetGripData(OdGePoint3d(), 0, 0x1ff, 0);
  RecordingGrip& grip = *held.pGrip;
  OdDbDimDataPtrArray dims;
  OdGiRecordingViewportDraw draw;
  OdGePoint3d point;
  // Starts false, so that true afterwards can only have been written by the grip through the
  // callback.
  bool changed = false;

  EXPECT_EQ(pRecord->hotGripFunc()(pRecord, nullptr, 21), OdResult(11));
  EXPECT_EQ(pRecord->hoverFunc()(pRecord, nullptr, 22), OdResult(12));
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(pRecord->toolTipFunc()(pRecord)), L"tip");
  pRecord->hoverDimensionFunc()(pRecord, nullptr, 3.0, dims);
  pRecord->hotGripDimensionFunc()(pRecord, nullptr, 4.0, dims);
  pRecord->viewportDraw()(pRecord, &draw, nullptr, OdDbGripOperations::kHotGrip, nullptr, 9);
  pRecord->gripOpStatFunc()(pRecord, nullptr, OdDbGripOperations::kStretch);
  EXPECT_EQ(callInputPoint(pRecord, point, changed), OdResult(14)) << "forwarded, not answered on its own";
  EXPECT_TRUE(changed);
  EXPECT_EQ(point, OdGePoint3d(4, 5, 6));

  OdDbGripDataArray hotGrips;
  // The array takes a copy of the record that refers to the same grip. The second entry has no
  // grip; the callback still finds the first one's and passes the whole array on, which is why the
  // log shows 2.
  hotGrips.append(*pRecord);
  hotGrips.append(OdDbGripData());
  OdString menuName;
  void* pMenu = nullptr;
  void (*pCallback)(unsigned int) = nullptr;
  EXPECT_EQ(pRecord->rtClk()(hotGrips, OdDbStubPtrArray(), menuName, pMenu, pCallback), OdResult(13));

  const std::vector<std::string> calls = {"hot", "hover", "tooltip", "hoverdim", "hotdim",
                                          "draw", "status", "input", "rtclk"};
  // In call order: the flags 21 and 22, 0 for the tool tip, the scales 3 and 4, 209 for draw type
  // 2 at size 9, 3 for the stretch status, the history value 7, and 2 hot grips.
  const std::vector<int> arguments = {21, 22, 0, 3, 4, 209, 3, 7, 2};
  EXPECT_EQ(grip.calls, calls);
  EXPECT_EQ(grip.arguments, arguments);
  // Draw, status and right click note a null record because their operations are not given one.
  // The check therefore covers entries 0 to 4 and, below, entry 7.
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(grip.records[i], pRecord) << grip.calls[i] << " gets the record";
  EXPECT_EQ(grip.records[7], pRecord) << "input gets the record";
}

TEST(WyCustomGrip, CallbacksOfARecordWithoutAGripAnswerNothing)
{
  const OdRxObjectPtr pLine = OdDbLine::createObject();
  OdDbGripData foreign;
  // Class and data agree here, but neither is a custom grip. The callbacks must compare the class
  // and not merely find that some data is set.
  foreign.setAppDataOdRxClass(OdDbLine::desc());
  foreign.setAppData(pLine.get());
  // Data without a class: an object is there, but nothing in the record says what it is.
  OdDbGripData classless;
  classless.setAppData(pLine.get());
  // The reverse case: the class is right, but there is no object behind it.
  OdDbGripData empty;
  empty.setAppDataOdRxClass(CWyCustomGrip::desc());
  struct Case
  {
    const char* name;
    OdDbGripData* pRecord;
  };
  for (const Case& c : {Case{"null record", nullptr}, Case{"not a grip", &foreign}, Case{"no class", &classless},
                        Case{"no data", &empty}})
  {
    OdDbDimDataPtrArray dims;
    OdGiRecordingViewportDraw draw;
    OdGePoint3d point;
    bool changed = false;
    // A default grip answers eNotSupported to this call, so eOk shows that the global function
    // answered by itself and reached no grip.
    EXPECT_EQ(GlobalCustomGripHotGrip(c.pRecord, nullptr, 0), eOk) << c.name;
    EXPECT_EQ(GlobalCustomGripHover(c.pRecord, nullptr, 0), eOk) << c.name;
    EXPECT_EQ(GlobalCustomGripToolTip(c.pRecord), nullptr) << c.name;
    GlobalCustomGripHoverDimension(c.pRecord, nullptr, 1.0, dims);
    GlobalCustomGripHotGripDimension(c.pRecord, nullptr, 1.0, dims);
    GlobalCustomGripViewportDraw(c.pRecord, &draw, nullptr, OdDbGripOperations::kWarmGrip, nullptr, 5);
    GlobalCustomGripOpStatus(c.pRecord, nullptr, OdDbGripOperations::kGripEnd);
    EXPECT_EQ(callInputPoint(c.pRecord, point, changed), eOk) << c.name;
    // With no grip to ask, the output flag must stay as the caller set it; a true here would
    // announce a point that nobody computed.
    EXPECT_FALSE(changed) << c.name;
    EXPECT_EQ(CWyCustomGrip::GetCustomGrip(c.pRecord), nullptr) << c.name;
  }
  EXPECT_EQ(CWyCustomGrip::GetCustomGripFromRawPointer(nullptr), nullptr);
  // A raw pointer comes without a stated class, so the object's own type has to decide. A line is
  // turned down just like a null pointer.
  EXPECT_EQ(CWyCustomGrip::GetCustomGripFromRawPointer(pLine.get()), nullptr);
  OdDbGripDataArray none;
  OdString menuName;
  void* pMenu = nullptr;
  void (*pCallback)(unsigned int) = nullptr;
  // The array has no first entry to look at, so the callback has to check for that before it
  // searches for a grip.
  EXPECT_EQ(GlobalCustomGripRtClk(none, OdDbStubPtrArray(), menuName, pMenu, pCallback), eOk) << "no hot grips";
  none.append(empty);
  EXPECT_EQ(GlobalCustomGripRtClk(none, OdDbStubPtrArray(), menuName, pMenu, pCallback), eOk) << "no grip";
}

namespace
{
// Counts its destruction, so that a release too many is seen.
class CountedGrip : public CWyCustomGrip
{
public:
  // The counter belongs to the test and not to the grip, because it is read after the grip is
  // gone.
  explicit CountedGrip(int* pDestroyed) : m_pDestroyed(pDestroyed) {}
  ~CountedGrip() override { ++*m_pDestroyed; }
  int* m_pDestroyed;
};
typedef OdRxObjectImpl<CountedGrip> CountedGripImpl;
} // namespace

TEST(WyCustomGrip, TheEndOrAbortOfTheOperationReleasesTheGripOnce)
{
  struct Case
  {
    OdDbGripOperations::GripStatus status;
    bool released;
  };
  // End and abort are the two statuses that finish an operation. After start, stretch and pop-up
  // menu the grip is still in use, so the record must keep its reference.
  for (const Case& c : {Case{OdDbGripOperations::kGripStart, false}, Case{OdDbGripOperations::kGripEnd, true},
                        Case{OdDbGripOperations::kGripAbort, true}, Case{OdDbGripOperations::kStretch, false},
                        Case{OdDbGripOperations::kPopUpMenu, false}})
  {
    int destroyed = 0;
    auto* pGrip = new CountedGripImpl(&destroyed);
    // With the creation reference this makes two. The test can then read the count after the
    // record has released its own without touching a destroyed object.
    pGrip->addRef(); // the test's own
    OdDbGripData* pRecord = pGrip->SetGripData(OdGePoint3d(), 0, CWyCustomGrip::kOpStatus, 0);
    pRecord->gripOpStatFunc()(pRecord, nullptr, c.status);
    // One reference left means that only the test's own remains; two means that the record still
    // holds the grip.
    EXPECT_EQ(pGrip->numRefs(), c.released ? 1 : 2) << "status " << int(c.status);
    // A second end or abort finds no grip in the record any more.
    pRecord->gripOpStatFunc()(pRecord, nullptr, OdDbGripOperations::kGripAbort);
    // Every case arrives at 1. If the first status released the grip, this abort changes nothing;
    // otherwise the abort is the first to release it. A second release would have destroyed the
    // grip, and the counter would show it.
    EXPECT_EQ(pGrip->numRefs(), 1) << "status " << int(c.status);
    EXPECT_EQ(destroyed, 0);
    pGrip->release();
    EXPECT_EQ(destroyed, 1);
    delete pRecord;
  }
}

TEST(WyCustomGrip, AGripWithoutTheStatusCallbackIsNeverReleasedByTheRecord)
{
  int destroyed = 0;
  auto* pGrip = new CountedGripImpl(&destroyed);
  // Every bit but the status one. The release depends on that callback, so without it the end of
  // the operation never reaches the grip through the record.
  OdDbGripData* pRecord = pGrip->SetGripData(OdGePoint3d(), 0, 0x1ff & ~CWyCustomGrip::kOpStatus, 0);
  EXPECT_EQ(pRecord->gripOpStatFunc(), nullptr);
  // No extra reference is taken in this test, so the creation reference is the only one, and the
  // release below destroys the grip.
  EXPECT_EQ(pGrip->numRefs(), 1) << "the plug-in releases such a grip itself";
  // A status reported to the grip directly for another record's class is
  // not its own and releases nothing.
  pRecord->setAppDataOdRxClass(OdDbLine::desc());
  // Called on the grip itself, past the global callback. An end status would normally release, but
  // the record no longer names the grip's class, so the count stays at 1. Were it released here,
  // the lines after this would use a destroyed object.
  pGrip->OpStatusFunc(nullptr, OdDbGripOperations::kGripEnd);
  EXPECT_EQ(destroyed, 0);
  pGrip->release();
  EXPECT_EQ(destroyed, 1);
  delete pRecord;
}

namespace
{
// The three colours differ from one another and from the fall-back 5, so a mix-up of two settings
// cannot go unnoticed.
class GripColourHost : public CWyFakeHostAppServices
{
public:
  OdInt16 getGRIPCOLOR() const override { return 150; }
  OdInt16 getGRIPHOVER() const override { return 3; }
  OdInt16 getGRIPHOT() const override { return 12; }
};
} // namespace

TEST(WyCustomGrip, GripColoursComeFromTheHost)
{
  PlainGrip grip;
  // No host object exists at this point, so each draw type gets colour index 5.
  for (int type = 0; type <= 5; ++type)
    EXPECT_EQ(grip.GetGripColor(OdDbGripOperations::DrawType(type)).colorIndex(), 5) << "no services, type " << type;
  CWyFakeHost host;
  GripColourHost colours;
  host.services.m_pHostAppServices = &colours;
  // Indexed by draw type: 0 takes the normal grip colour, 1 the hover colour, and 2 and 3 both the
  // hot colour. Types 4 and 5 have no setting of their own and get 5.
  const int expected[] = {150, 3, 12, 12, 5, 5};
  for (int type = 0; type <= 5; ++type)
  {
    const OdCmEntityColor colour = grip.GetGripColor(OdDbGripOperations::DrawType(type));
    EXPECT_EQ(colour.colorMethod(), OdCmEntityColor::kByACI) << "type " << type;
    EXPECT_EQ(colour.colorIndex(), expected[type]) << "type " << type;
  }
  // The services object still exists but has no host behind it. That is a separate null check from
  // the one at the start of the test, with the same fall-back.
  host.services.m_pHostAppServices = nullptr;
  EXPECT_EQ(grip.GetGripColor(OdDbGripOperations::kHotGrip).colorIndex(), 5) << "services without host";
}

TEST(WyCustomGrip, ADimensionForTheDimensionCallbacks)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // The function returns a raw pointer that the caller owns, hence the unique_ptr.
  std::unique_ptr<OdDbDimData> pData(
    CWyCustomGrip::createDimensionData(pDb.get(), OdGePoint3d(0, 0, 0), OdGePoint3d(10, 0, 0),
                                       OdGePoint3d(5, 3, 0), OdDbDimData::kDimEditable | OdDbDimData::kDimFocal));
  ASSERT_NE(pData, nullptr);
  // The flags must arrive as given: the two set here, and no others added by the function.
  EXPECT_EQ(pData->bitFlags(), OdUInt32(OdDbDimData::kDimEditable | OdDbDimData::kDimFocal));
  const OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::cast(pData->dimension().get());
  ASSERT_FALSE(pDimension.isNull());
  EXPECT_EQ(pDimension->xLine1Point(), OdGePoint3d(0, 0, 0));
  EXPECT_EQ(pDimension->xLine2Point(), OdGePoint3d(10, 0, 0));
  EXPECT_EQ(pDimension->dimLinePoint(), OdGePoint3d(5, 3, 0));
  // The layer comes from the drawing's defaults, although the dimension is never appended to that
  // drawing.
  EXPECT_EQ(pDimension->layerId(), pDb->getLayerZeroId());
  EXPECT_FALSE(pDimension->isDBRO()) << "outside the drawing";
  std::unique_ptr<OdDbDimData> pLoose(
    CWyCustomGrip::createDimensionData(nullptr, OdGePoint3d(), OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0), 0));
  ASSERT_NE(pLoose, nullptr);
  EXPECT_TRUE(pLoose->dimension()->layerId().isNull()) << "no drawing, no defaults";
}

// ---- Drawing

namespace
{
// A grip whose planar settings the test chooses.
class ShapedGrip : public CWyCustomGrip
{
public:
  bool IsPlanner() const override { return planar; }
  bool IsUsingViewPlane() const override { return viewPlane; }
  // The getters return references to the fields below, so a test can change a field between two
  // draws and the next draw uses the new value.
  const OdGeVector3d& GetPlane() const override { return plane; }
  const OdGeVector3d& GetOrientation() override { return orientation; }
  // The starting values equal the defaults of a plain grip: not planar, normal along z,
  // orientation along x.
  bool planar = false;
  bool viewPlane = false;
  OdGeVector3d plane = OdGeVector3d::kZAxis;
  OdGeVector3d orientation = OdGeVector3d::kXAxis;
};
typedef OdStaticRxObject<ShapedGrip> Shaped;

// A viewport draw where a grip of gripSize pixels is `size` units: the
// pixel density is gripSize / size.
struct GripDraw
{
  GripDraw(double size, int gripSize)
  {
    // For a size of 2 and a grip of 8 pixels the density is 4 pixels per unit, so the 8 pixels
    // measure 2 units. Tests can thus state shapes in units and still pass a pixel size.
    draw.fixedViewport().setPixelsInUnitSquare(OdGePoint2d(gripSize / size, gripSize / size));
  }
  // A shape is recorded as two primitives, the fill first and the border on top of it. at() throws
  // if one was not drawn, instead of reading past the end.
  const OdGiRecordedPrimitive& fill() const { return draw.primitives().at(0); }
  const OdGiRecordedPrimitive& border() const { return draw.primitives().at(1); }
  OdGiRecordingViewportDraw draw;
};

OdCmEntityColor indexColour(OdInt16 index)
{
  OdCmEntityColor colour;
  colour.setColorIndex(index);
  return colour;
}

void expectPoints(const OdGePoint3dArray& actual, const std::vector<OdGePoint3d>& expected, double tol,
                  const char* name)
{
  // A fatal check, since the loop reads both lists by the same index.
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (unsigned i = 0; i < actual.size(); ++i)
    EXPECT_LT(actual[i].distanceTo(expected[i]), tol)
      << name << " vertex " << i << ": " << actual[i].x << "," << actual[i].y << "," << actual[i].z;
}
} // namespace

TEST(WyCustomGrip, FillAndBorderTraitsOfEveryShape)
{
  Shaped grip;
  // The draw methods take different arguments, so each is wrapped in a function of the draw object
  // alone. Every shape then runs through the same checks.
  const std::vector<std::pair<const char*, std::function<void(OdGiViewportDraw*)>>> shapes = {
    {"circle", [&](OdGiViewportDraw* d) { grip.DrawCircle(d, OdGePoint3d(), indexColour(3), 5, nullptr); }},
    {"square", [&](OdGiViewportDraw* d) { grip.DrawSquare(d, OdGePoint3d(), indexColour(3), 5, nullptr); }},
    {"triangle",
     [&](OdGiViewportDraw* d) {
       grip.DrawTriangle(d, OdGePoint3d(), indexColour(3), 5, OdGeVector3d::kXAxis, nullptr);
     }},
  };
  for (const auto& shape : shapes)
  {
    // A new recording for each shape, so that index 0 is its fill and index 1 its border.
    GripDraw gd(1.0, 5);
    // Set to something other than the expected value beforehand: a fill weight of kLnWt000 then
    // proves that the shape sets it, and is not just what the draw started with.
    gd.draw.subEntityTraits().setLineWeight(OdDb::kLnWt050);
    shape.second(&gd.draw);
    ASSERT_EQ(gd.draw.primitives().size(), 2u) << shape.first;
    const OdGiRecordingTraits::Values& fill = gd.fill().traits;
    EXPECT_EQ(gd.fill().kind, OdGiRecordedPrimitive::kPolygonEye) << shape.first;
    EXPECT_EQ(fill.color, 3) << shape.first;
    EXPECT_EQ(fill.fillType, kOdGiFillAlways) << shape.first;
    EXPECT_TRUE(fill.transparency.isByAlpha()) << shape.first;
    EXPECT_EQ(fill.transparency.alpha(), 255) << shape.first;
    EXPECT_EQ(fill.lineWeight, OdDb::kLnWt000) << shape.first;
    EXPECT_EQ(fill.material, nullptr) << shape.first;
    const OdGiRecordingTraits::Values& border = gd.border().traits;
    EXPECT_EQ(border.trueColor, OdCmEntityColor(127, 127, 127)) << shape.first;
    EXPECT_EQ(border.fillType, kOdGiFillNever) << shape.first;
    EXPECT_EQ(gd.border().points.first(), gd.border().points.last()) << shape.first << " border is closed";
  }
}

TEST(WyCustomGrip, TheTriangleUsesTheLiteralFactor)
{
  Shaped grip;
  GripDraw gd(1.0, 5);
  // The orientation is 3 long, yet the apex lies at 2 and not at 6, so only its direction counts.
  // With a size of 1 the apex is two sizes from the centre.
  grip.DrawTriangle(&gd.draw, OdGePoint3d(), indexColour(1), 5, OdGeVector3d(3, 0, 0), nullptr);
  // 1.414 * cos(135 degrees) = -0.99985 (a true square root of two gives -1).
  expectPoints(gd.fill().points, {{2, 0, 0}, {-0.99985, 0.99985, 0}, {-0.99985, -0.99985, 0}}, 1e-5, "fill");
  // The border lists the same three corners and then the first again, four points in all.
  expectPoints(gd.border().points, {{2, 0, 0}, {-0.99985, 0.99985, 0}, {-0.99985, -0.99985, 0}, {2, 0, 0}}, 1e-5,
               "border");
  // A planar triangle lies in its plane and is drawn in world coordinates.
  grip.planar = true;
  grip.plane = OdGeVector3d(0, 0, -1);
  // 10 pixels are 2 units here, so the apex lies 4 units from the centre along the orientation:
  // (1, 1, 1) becomes (1, 5, 1).
  GripDraw planar(2.0, 10);
  grip.DrawTriangle(&planar.draw, OdGePoint3d(1, 1, 1), indexColour(1), 10, OdGeVector3d(0, 1, 0), nullptr);
  EXPECT_EQ(planar.fill().kind, OdGiRecordedPrimitive::kPolygon);
  // The plane's normal is 180 degrees from the view: the view direction is
  // the axis, and the turn by 135 degrees about +z moves +y towards -x.
  const double k = 1.414 * 2.0 * std::sqrt(0.5);
  // k is about 1.9997, again from 1.414 instead of the true root, so the lower corners are near
  // (-0.9997, -0.9997, 1) and (2.9997, -0.9997, 1). The tolerance of 1e-9 is fine enough to tell
  // the two factors apart.
  expectPoints(planar.fill().points, {{1, 5, 1}, {1 - k, 1 - k, 1}, {1 + k, 1 - k, 1}}, 1e-9, "planar");
}

TEST(WyCustomGrip, SquaresFacingTheViewerOrLyingInTheirPlane)
{
  struct Case
  {
    const char* name;
    bool planar;
    OdGeVector3d plane;
    OdGeVector3d orientation;
    OdGiRecordedPrimitive::Kind kind;
    // The order matters as well as the place. In its plane, X is (1, 0, 0) and Y is X cross normal
    // = (0, -1, 0), so the first corner, centre - 2X - 2Y, is (-1, 3, 0). An orientation along the
    // normal has a zero cross product and so gives no Y axis, which leads to the fall-back.
    std::vector<OdGePoint3d> corners;
  };
  // s = 2 at the centre (1, 1, 0). The world-to-eye transform moves by
  // (10, 20, 0), which only the fall-back square sees: it takes the centre's
  // eye image. In the plane X = orientation and Y = orientation x normal.
  const std::vector<Case> cases = {
    {"facing the viewer", false, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, OdGiRecordedPrimitive::kPolygonEye,
     {{-1, -1, 0}, {-1, 3, 0}, {3, 3, 0}, {3, -1, 0}}},
    {"in its plane", true, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, OdGiRecordedPrimitive::kPolygon,
     {{-1, 3, 0}, {-1, -1, 0}, {3, -1, 0}, {3, 3, 0}}},
    {"orientation along the view", true, OdGeVector3d::kZAxis, OdGeVector3d::kZAxis,
     OdGiRecordedPrimitive::kPolygonEye, {{9, 19, 0}, {9, 23, 0}, {13, 23, 0}, {13, 19, 0}}},
    {"plane seen edge-on", true, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis, OdGiRecordedPrimitive::kPolygonEye,
     {{9, 19, 0}, {9, 23, 0}, {13, 23, 0}, {13, 19, 0}}},
  };
  for (const Case& c : cases)
  {
    Shaped grip;
    grip.planar = c.planar;
    grip.plane = c.plane;
    grip.orientation = c.orientation;
    GripDraw gd(2.0, 8);
    // The shift separates the two squares that face the viewer. The plain one is built about the
    // centre as given, (1, 1), and the fall-back about its eye image (11, 21), which puts its
    // first corner at (9, 19).
    gd.draw.fixedViewport().setWorldToEye(OdGeMatrix3d::translation(OdGeVector3d(10, 20, 0)));
    grip.DrawSquare(&gd.draw, OdGePoint3d(1, 1, 0), indexColour(2), 8, nullptr);
    // The kind shows which way was taken: world coordinates for a square in its plane, eye
    // coordinates for the other two.
    EXPECT_EQ(gd.fill().kind, c.kind) << c.name;
    expectPoints(gd.fill().points, c.corners, 1e-12, c.name);
  }
}

TEST(WyCustomGrip, CirclesUseTenSamples)
{
  struct Case
  {
    const char* name;
    bool planar;
    OdGeVector3d plane;
    OdGiRecordedPrimitive::Kind kind;
    // The expected normal of the circle, which is not always the grip's plane. A grip that is not
    // planar ignores its plane, and a plane seen edge-on is replaced by the view direction. In
    // that last case the circle is still drawn in world coordinates.
    OdGeVector3d normal;
  };
  const std::vector<Case> cases = {
    {"facing the viewer", false, OdGeVector3d::kXAxis, OdGiRecordedPrimitive::kPolygonEye, OdGeVector3d::kZAxis},
    {"in a tilted plane", true, OdGeVector3d(0, 1, 1), OdGiRecordedPrimitive::kPolygon, OdGeVector3d(0, 1, 1)},
    {"plane seen edge-on", true, OdGeVector3d::kXAxis, OdGiRecordedPrimitive::kPolygon, OdGeVector3d::kZAxis},
  };
  const OdGePoint3d centre(3, 4, 5);
  for (const Case& c : cases)
  {
    Shaped grip;
    grip.planar = c.planar;
    grip.plane = c.plane;
    GripDraw gd(1.5, 6);
    grip.DrawCircle(&gd.draw, centre, indexColour(4), 6, nullptr);
    EXPECT_EQ(gd.fill().kind, c.kind) << c.name;
    const OdGePoint3dArray& points = gd.fill().points;
    // Ten samples with the last on top of the first leave nine different points, 40 degrees apart.
    ASSERT_EQ(points.size(), 10u) << c.name;
    EXPECT_LT(points.first().distanceTo(points.last()), 1e-12) << c.name << ": the tenth sample closes the circle";
    // The plane (0, 1, 1) is not of unit length. Normalised, the dot product below is the true
    // distance of a sample from the plane.
    const OdGeVector3d normal = c.normal.normal();
    for (const OdGePoint3d& p : points)
    {
      EXPECT_NEAR(p.distanceTo(centre), 1.5, 1e-12) << c.name;
      EXPECT_NEAR((p - centre).dotProduct(normal), 0.0, 1e-12) << c.name << ": in the plane of the normal";
    }
    // The samples are closed already, so the border adds no further point, unlike the triangle's,
    // which grows from 3 to 4.
    EXPECT_EQ(gd.border().points.size(), 10u) << c.name << ": the samples again";
  }
}

namespace
{
int filledPixels(const QImage& image)
{
  // Counts pure black only. That is enough because the image is painted without antialiasing and
  // so holds nothing but black and white.
  int filled = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      filled += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
  return filled;
}

// The fill polygon painted by Qt, eye coordinates taken as pixels.
QImage painted(const OdGePoint3dArray& points)
{
  QImage image(120, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A pen would paint the outline too and make the area larger than that of the polygon.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  QPolygonF polygon;
  for (const OdGePoint3d& p : points)
    polygon << QPointF(p.x, p.y);
  painter.drawPolygon(polygon);
  return image;
}
} // namespace

TEST(WyCustomGrip, PaintedShapesCoverTheirClosedFormAreas)
{
  // GripDraw gets this size together with 20 pixels, which is one pixel per unit. Eye coordinates
  // can then be used as pixel positions.
  const double s = 20.0;
  // The middle of the 120 pixel image. The farthest point of any shape is the triangle's apex at x
  // = 100, so nothing is cut off.
  const OdGePoint3d c(60, 60, 0);
  const double triangleArea = [&] {
    // Apex 2s along x, the other two 1.414 s at 135 and 225 degrees.
    const double bx = 1.414 * s * std::cos(0.75 * M_PI), by = 1.414 * s * std::sin(0.75 * M_PI);
    // Half of base times height: bx is -19.997 and by is 19.997, so the height is 59.997, the base
    // 39.994 and the area about 1199.8.
    return 0.5 * (2 * s - bx) * (2 * by);
  }();
  struct Case
  {
    const char* name;
    std::function<void(Shaped&, OdGiViewportDraw*)> drawShape;
    double area;
    // Used as the tolerance for the pixel count, since only pixels on the outline can fall on the
    // wrong side. The square may miss its 1600 by 160. The triangle's value is an upper estimate:
    // its slanted sides are about 63.2 long and are entered as 66.
    double perimeter;
    // The area alone would also fit a shape that is shifted or turned. These points near the edges
    // and corners pin down its place: the triangle must cover (98, 60) just before its apex, but
    // not (102, 60).
    std::vector<QPoint> inside;
    std::vector<QPoint> outside;
  };
  const std::vector<Case> cases = {
    {"square", [&](Shaped& g, OdGiViewportDraw* d) { g.DrawSquare(d, c, indexColour(1), 20, nullptr); },
     4 * s * s, 8 * s, {{41, 41}, {78, 78}, {60, 60}}, {{38, 60}, {60, 82}}},
    {"nine-gon of the circle",
     [&](Shaped& g, OdGiViewportDraw* d) { g.DrawCircle(d, c, indexColour(1), 20, nullptr); },
     4.5 * s * s * std::sin(2 * M_PI / 9), 18 * s * std::sin(M_PI / 9), {{60, 60}, {78, 60}},
     {{60 + 14, 60 + 14}, {82, 60}}},
    {"triangle",
     [&](Shaped& g, OdGiViewportDraw* d) {
       g.DrawTriangle(d, c, indexColour(1), 20, OdGeVector3d::kXAxis, nullptr);
     },
     triangleArea, 2 * (2 * s + s) * 1.1 + 2 * s, {{98, 60}, {42, 42}, {60, 60}}, {{102, 60}, {60, 40}, {38, 60}}},
  };
  for (const Case& k : cases)
  {
    Shaped grip;
    GripDraw gd(s, 20);
    k.drawShape(grip, &gd.draw);
    // Only the fill is painted; the border would cover the same outline again.
    const QImage image = painted(gd.fill().points);
    EXPECT_NEAR(filledPixels(image), k.area, k.perimeter) << k.name;
    for (const QPoint& p : k.inside)
      EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << k.name << " inside at " << p.x() << "," << p.y();
    for (const QPoint& p : k.outside)
      EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255)) << k.name << " outside at " << p.x() << "," << p.y();
  }
}
