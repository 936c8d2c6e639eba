// The records of drawing-standards checking, made through their run-time
// classes as plug-ins make them.
#include <gtest/gtest.h>

#include "db/filer/ResBuf.h"
#include "documents/standards/WyStds.h"
#include "documents/standards/WyStdsImpl.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
// The application registers the classes at start and removes them at stop.
class StdsClasses : public ::testing::Test
{
protected:
  // Each test thus starts with all three classes registered and ends with none. The double rxInit
  // and the plain TEST on an unregistered class further down both build on that.
  void SetUp() override
  {
    CWyStdsError::rxInit();
    CWyStdsFix::rxInit();
    CWyStdsPlugins::rxInit();
  }
  void TearDown() override
  {
    // Removal runs in the reverse order of SetUp.
    CWyStdsPlugins::rxUninit();
    CWyStdsFix::rxUninit();
    CWyStdsError::rxUninit();
  }
};

// Each call makes a fresh buffer, so a test that keeps the pointer can follow that buffer's
// reference count.
OdResBufPtr intValue(OdInt32 value)
{
  OdResBufPtr pValue = OdResBuf::newRb(OdResBuf::kRtInt32);
  pValue->setInt32(value);
  return pValue;
}

// The property operations both records share.
template <class Record>
void expectProperties(Record& record)
{
  // The record must arrive without properties. It leaves without them too, because of the Reset at
  // the end, so callers can count from zero again.
  EXPECT_EQ(record.PropertyCount(), 0);
  EXPECT_TRUE(record.GetPropertyValue(L"Color").isNull());
  // Four calls leave three entries. The second "Color" overwrites 1 with 2, "color" is a key of
  // its own because names are compared with case, and "Empty" is stored although its value is
  // null.
  record.SetPropertyValue(L"Color", intValue(1));
  record.SetPropertyValue(L"Color", intValue(2));
  record.SetPropertyValue(L"color", intValue(3));
  record.SetPropertyValue(L"Empty", OdResBufPtr());
  EXPECT_EQ(record.PropertyCount(), 3);
  EXPECT_EQ(record.GetPropertyValue(L"Color")->getInt32(), 2);
  EXPECT_EQ(record.GetPropertyValue(L"color")->getInt32(), 3);
  // A null answer stands both for a name that was never set, as with "Color" above, and for a
  // stored null. The count of 3 is what shows that "Empty" is there.
  EXPECT_TRUE(record.GetPropertyValue(L"Empty").isNull());
  record.Reset();
  EXPECT_EQ(record.PropertyCount(), 0);
}

TEST_F(StdsClasses, ANewErrorIsEmptyAndKeepsWhatIsSet)
{
  const OdSmartPtr<CWyStdsError> pError = CWyStdsError::desc()->create();
  ASSERT_FALSE(pError.isNull());
  EXPECT_EQ(pError->numRefs(), 1);
  EXPECT_TRUE(pError->GetPlugins().isNull());
  EXPECT_TRUE(pError->GetBadObjectId().isNull());
  EXPECT_TRUE(pError->GetDescription().isEmpty());
  EXPECT_TRUE(pError->GetErrorTypeName().isEmpty());
  // Both variables start with the opposite of what is expected, so the checks pass only if the
  // call really writes them.
  bool ignored = true;
  CWyString reason(L"x");
  pError->GetIgnoredByUser(ignored, reason);
  EXPECT_FALSE(ignored);
  EXPECT_TRUE(reason.isEmpty());

  pError->SetDescription(L"Layer name not in standard");
  pError->SetBadObjectName(L"WALLS");
  pError->SetErrorTypeName(L"Layers");
  pError->SetIgnoredByUser(true, L"legacy drawing");
  expectProperties(*pError);
  pError->SetPropertyValue(L"Name", intValue(7));
  EXPECT_EQ(pError->getErrorMap().size(), 1u);
  // Without a fix the answer is an empty string, and the one property "Name" stays in the record.
  EXPECT_TRUE(pError->ApplyFix(nullptr).isEmpty());
  EXPECT_EQ(pError->PropertyCount(), 1);
  pError->Reset();
  // Reset keeps the fields.
  EXPECT_EQ(pError->GetDescription().utf8_str(), "Layer name not in standard");
  EXPECT_EQ(pError->GetBadObjectName().utf8_str(), "WALLS");
  pError->GetIgnoredByUser(ignored, reason);
  EXPECT_TRUE(ignored);
  EXPECT_EQ(reason.utf8_str(), "legacy drawing");
}

TEST_F(StdsClasses, TheApplicationsIgnoreFlagIsNotKept)
{
  const OdSmartPtr<CWyStdsError> pError = CWyStdsError::desc()->create();
  // The flag is reached through the implementation class. A static_cast checks nothing at run
  // time, so it relies on create() making a CWyStdsErrorImpl.
  auto& impl = static_cast<CWyStdsErrorImpl&>(*pError);
  impl.SetIgnoredByApplication(false, L"");
  bool ignored = true;
  CWyString reason(L"left alone");
  // The getter leaves its arguments alone: they still hold true and "left alone", not the false
  // and empty text just set. A caller has to initialise them itself.
  impl.GetIgnoredByApplication(ignored, reason);
  EXPECT_TRUE(ignored);
  EXPECT_EQ(reason.utf8_str(), "left alone");
}

TEST_F(StdsClasses, AFixKeepsItsFieldsAndProperties)
{
  const OdSmartPtr<CWyStdsFix> pFix = CWyStdsFix::desc()->create();
  ASSERT_FALSE(pFix.isNull());
  EXPECT_TRUE(pFix->GetFixObjectId().isNull());
  EXPECT_TRUE(pFix->GetStandardFileName().isEmpty());
  pFix->SetDescription(L"Rename layer");
  pFix->SetFixObjectName(L"A-WALL");
  pFix->SetStandardFileName(L"/standards/office.dws");
  expectProperties(*pFix);
  pFix->SetPropertyValue(L"Target", intValue(4));
  // The one entry is "Target"; expectProperties ended with a Reset, so nothing of its own is
  // counted.
  EXPECT_EQ(static_cast<CWyStdsFixImpl&>(*pFix).getFixMap().size(), 1u);
  pFix->Reset();
  EXPECT_EQ(pFix->GetDescription().utf8_str(), "Rename layer");
  EXPECT_EQ(pFix->GetFixObjectName().utf8_str(), "A-WALL");
  EXPECT_EQ(pFix->GetStandardFileName().utf8_str(), "/standards/office.dws");
}

TEST_F(StdsClasses, TheLastReferenceTakesThePropertyValuesAlong)
{
  const OdResBufPtr pValue = intValue(9);
  {
    OdSmartPtr<CWyStdsError> pError = CWyStdsError::desc()->create();
    pError->SetPropertyValue(L"Kept", pValue);
    // Copying the map copies smart pointers, not buffers, so the copy holds the very same value
    // object as the record.
    const CWyStdsProperties copy = pError->getErrorMap();
    EXPECT_EQ(copy.at(CWyString(L"Kept")).get(), pValue.get());
    // The three references are pValue, the record's map and the copy. The end of the block drops
    // the last two, which leaves 1.
    EXPECT_EQ(pValue->numRefs(), 3);
  }
  EXPECT_EQ(pValue->numRefs(), 1);
}

TEST_F(StdsClasses, ClassesAreRegisteredOnceUnderTheirNames)
{
  for (const OdRxClass* pClass : {CWyStdsError::desc(), CWyStdsFix::desc(), CWyStdsPlugins::desc()})
    EXPECT_EQ(pClass->myParent(), OdRxObject::desc());
  EXPECT_EQ(CWyStdsError::desc()->name(), OdString(L"CWyStdsError"));
  EXPECT_EQ(CWyStdsFix::desc()->name(), OdString(L"CWyStdsFix"));
  EXPECT_EQ(CWyStdsPlugins::desc()->name(), OdString(L"CWyStdsPlugins"));
  // CWyStdsPlugins is registered but cannot be made through its class: the descriptor and the
  // pseudo constructor both give null, where the two record classes give an object.
  EXPECT_TRUE(CWyStdsPlugins::desc()->create().isNull());
  EXPECT_TRUE(CWyStdsPlugins::pseudoConstructor().isNull());
  // The recorder has to exist before the failing call, since the second rxInit raises one
  // assertion as well as the error.
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { CWyStdsError::rxInit(); }), eAlreadyInitialized);
  EXPECT_EQ(recorder.texts().size(), 1u);
}

TEST(WyStds, UninitialisedClassesRefuseToGo)
{
  // This is a plain TEST without the fixture, so CWyStdsFix is not registered here and rxUninit
  // has nothing to remove.
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { CWyStdsFix::rxUninit(); }), eNotInitializedYet);
  // ASSERT rather than EXPECT, because the next line reads element 0.
  ASSERT_EQ(recorder.texts().size(), 1u);
  EXPECT_NE(recorder.texts()[0].find("CWyStdsFix"), std::string::npos);
}

TEST(WyStds, TheManagerIsInstalledWithoutOwnership)
{
  class Manager : public CWyStdsManager
  {
  };
  Manager manager;
  EXPECT_EQ(GetWyStandardManager(), nullptr);
  SetWyStandardManager(&manager);
  EXPECT_EQ(GetWyStandardManager(), &manager);
  // The setter keeps the bare pointer, so it must be cleared before the local manager goes out of
  // scope. It also brings back the null that the test found at its start.
  SetWyStandardManager(nullptr);
}
} // namespace
