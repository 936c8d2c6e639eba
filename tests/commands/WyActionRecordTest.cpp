/*
 * Tests the run-time class registration of the action records, and the macro's group name. One
 * table of static functions drives the fixture, which registers the classes before each test and
 * removes them after it, and the test that checks every entry. A test that changes the
 * registration must restore it before it ends, since the removal covers the whole table.
 */
#include "commands/actions/WyActionRecord.h"

#include <gtest/gtest.h>

#include "commands/actions/WyActionMacro.h"
#include "core/WyString.h"
#include "root/RxDictionary.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
struct RecordClass
{
  const wchar_t* name;
  OdRxClass* (*desc)();
  void (*rxInit)();
  void (*rxUninit)();
  OdRxObjectPtr (*pseudoConstructor)();
};

// Builds the wide name from the class name itself, so CWyObjectAdded gives L"CWyObjectAdded". The
// cast settles on the rxInit without arguments.
#define WY_RECORD_CLASS(C)                                                         \
  RecordClass{L"" #C, &C::desc, static_cast<void (*)()>(&C::rxInit), &C::rxUninit, &C::pseudoConstructor}

// The base first: each class takes its parent's class object when it
// registers.
const RecordClass kRecordClasses[] = {
  WY_RECORD_CLASS(CWyActionRecord),    WY_RECORD_CLASS(CWyUserCommand),   WY_RECORD_CLASS(CWyUserInteraction),
  WY_RECORD_CLASS(CWyPropertyChanged), WY_RECORD_CLASS(CWyObjectAdded),   WY_RECORD_CLASS(CWyObjectModified),
  WY_RECORD_CLASS(CWySysVarChanged),   WY_RECORD_CLASS(CWyUserSelection), WY_RECORD_CLASS(CWyCustomAction),
};

class RecordClasses : public ::testing::Test
{
protected:
  void SetUp() override
  {
    for (const RecordClass& c : kRecordClasses)
      c.rxInit();
  }
  void TearDown() override
  {
    // Backwards, so the derived classes go before the base whose class object they hold as parent.
    for (auto it = std::rbegin(kRecordClasses); it != std::rend(kRecordClasses); ++it)
      it->rxUninit();
  }
};

// Lets a record live on the stack, where the count of references does not delete it.
class ObjectAdded : public OdStaticRxObject<CWyObjectAdded>
{
};

TEST_F(RecordClasses, RegisteredUnderTheirNamesBelowTheRecordBase)
{
  for (const RecordClass& c : kRecordClasses)
  {
    OdRxClass* pClass = c.desc();
    ASSERT_NE(pClass, nullptr) << c.name;
    EXPECT_EQ(pClass->name(), OdString(c.name));
    EXPECT_EQ(odrxClassDictionary()->getAt(OdString(c.name)).get(), pClass);
    // The base sits directly below OdRxObject, and the other eight directly below the base.
    EXPECT_EQ(pClass->myParent(), c.desc == &CWyActionRecord::desc ? OdRxObject::desc() : CWyActionRecord::desc());
    EXPECT_TRUE(pClass->dxfName().isEmpty());
    EXPECT_TRUE(pClass->appName().isEmpty());
    EXPECT_EQ(pClass->proxyFlags(), 0);
    EXPECT_EQ(pClass->customFlags(), 0u);
    // Starts at -1 so that the 0 expected below must have been written by the call.
    int maintenance = -1;
    EXPECT_EQ(pClass->getClassVersion(&maintenance), 0);
    EXPECT_EQ(maintenance, 0);
    // These classes are registered without a way to create them, so both routes give null.
    EXPECT_TRUE(c.pseudoConstructor().isNull()) << c.name;
    EXPECT_TRUE(pClass->create().isNull()) << c.name;
  }
}

TEST_F(RecordClasses, ARecordIsAKindOfItsBases)
{
  ObjectAdded record;
  EXPECT_EQ(record.isA(), CWyObjectAdded::desc());
  EXPECT_TRUE(record.isKindOf(CWyActionRecord::desc()));
  EXPECT_TRUE(record.isKindOf(OdRxObject::desc()));
  EXPECT_FALSE(record.isKindOf(CWyUserCommand::desc()));
  EXPECT_EQ(CWyActionRecord::cast(&record).get(), &record);
  EXPECT_TRUE(CWyUserSelection::cast(&record).isNull());
}

TEST_F(RecordClasses, RegistrationTwiceOrNeverIsRefused)
{
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { CWyObjectAdded::rxInit(); }), eAlreadyInitialized);
  ASSERT_EQ(recorder.texts().size(), 1u);
  for (const char* part : {"Class [", "CWyObjectAdded", "] is already initialized."})
    EXPECT_NE(recorder.texts()[0].find(part), std::string::npos) << recorder.texts()[0];
  // The first removal is valid and the second is refused.
  CWyCustomAction::rxUninit();
  EXPECT_EQ(errorOf([] { CWyCustomAction::rxUninit(); }), eNotInitializedYet);
  EXPECT_NE(recorder.texts().back().find("is not initialized yet."), std::string::npos);
  // Registered again because TearDown removes every class and would itself be refused on this one.
  CWyCustomAction::rxInit();
}

TEST(WyActionMacro, GroupNameIsOneObject)
{
  const CWyString& first = CWyActionMacro::GroupName();
  EXPECT_EQ(first.compare(CWyString(L"ACTMR")), 0);
  // The addresses are compared, so an equal copy for each call would not pass.
  EXPECT_EQ(&first, &CWyActionMacro::GroupName());
}
} // namespace
