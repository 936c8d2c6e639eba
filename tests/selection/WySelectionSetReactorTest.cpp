// The two notification bases of selection sets: their registration as the
// application makes it, refusals of a second registration and of a removal
// without one, and default notifications that do nothing.
#include "selection/WySelectionSetReactor.h"

#include <gtest/gtest.h>

#include <string>

#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
class Registered : public ::testing::Test
{
protected:
  void SetUp() override
  {
    CWySelectionSetReactor::rxInit();
    CWySelectionSetReactor2::rxInit();
  }
  void TearDown() override
  {
    if (CWySelectionSetReactor2::desc())
      CWySelectionSetReactor2::rxUninit();
    if (CWySelectionSetReactor::desc())
      CWySelectionSetReactor::rxUninit();
  }
};

// A receiver that counts the one notification it overrides.
class Receiver : public CWySelectionSetReactor2
{
public:
  void addRef() override {}
  void release() override {}
  void OnObjectAppended2(const CWySelectionSet*, const OdDbObjectId&) override { ++appended; }
  int appended = 0;
};

TEST_F(Registered, ClassesAndTheirParents)
{
  struct Case
  {
    OdRxClass* desc;
    const wchar_t* name;
    OdRxClass* parent;
  };
  const Case cases[] = {
    {CWySelectionSetReactor::desc(), L"CWySelectionSetReactor", OdRxObject::desc()},
    {CWySelectionSetReactor2::desc(), L"CWySelectionSetReactor2", CWySelectionSetReactor::desc()},
  };
  for (const Case& c : cases)
  {
    ASSERT_NE(c.desc, nullptr) << c.name;
    EXPECT_EQ(std::wstring(c.desc->name().c_str()), std::wstring(c.name));
    EXPECT_EQ(c.desc->myParent(), c.parent) << c.name;
    EXPECT_TRUE(c.desc->create().isNull()) << c.name << ": abstract";
  }
  EXPECT_TRUE(CWySelectionSetReactor::pseudoConstructor().isNull());
  EXPECT_TRUE(CWySelectionSetReactor2::pseudoConstructor().isNull());

  Receiver receiver;
  EXPECT_EQ(receiver.isA(), CWySelectionSetReactor2::desc());
  EXPECT_TRUE(receiver.isKindOf(CWySelectionSetReactor::desc()));
  EXPECT_EQ(CWySelectionSetReactor::cast(&receiver).get(), &receiver);
  EXPECT_EQ(receiver.queryX(CWySelectionSetReactor::desc()), &receiver);
  EXPECT_EQ(receiver.queryX(OdRxObject::desc()), &receiver);
}

TEST_F(Registered, RegistrationTwiceOrNeverIsRefused)
{
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { CWySelectionSetReactor2::rxInit(); }), eAlreadyInitialized);
  ASSERT_EQ(recorder.texts().size(), 1u);
  EXPECT_NE(recorder.texts()[0].find("[\"\"CWySelectionSetReactor2\"\"] is already initialized."), std::string::npos)
    << recorder.texts()[0];
  CWySelectionSetReactor2::rxUninit();
  CWySelectionSetReactor::rxUninit();
  EXPECT_EQ(errorOf([] { CWySelectionSetReactor::rxUninit(); }), eNotInitializedYet);
  ASSERT_EQ(recorder.texts().size(), 2u);
  EXPECT_NE(recorder.texts()[1].find("[\"\"CWySelectionSetReactor\"\"] is not initialized yet."), std::string::npos)
    << recorder.texts()[1];
}

TEST_F(Registered, NotificationsDoNothingUnlessOverridden)
{
  Receiver receiver;
  CWySelectionSetReactor2& base = receiver;
  const OdDbObjectId id;
  base.OnSelectionStarted(CWySelectionData::SelectionMethod(0), OdArray<OdGePoint3d>(), nullptr);
  base.OnSelectionStarted(nullptr);
  base.OnSelectionEnded();
  base.OnObjectAppended(id);
  base.OnObjectRemoved(id);
  base.OnObjectModified(id);
  base.OnClearStarted();
  base.OnClearEnded();
  base.OnSelectionStarted2(nullptr, true, nullptr);
  base.OnSelectionEnded2(nullptr, false, nullptr);
  base.OnObjectRemoved2(nullptr, id);
  base.OnObjectModified2(nullptr, id);
  EXPECT_EQ(receiver.appended, 0);
  base.OnObjectAppended2(nullptr, id);
  EXPECT_EQ(receiver.appended, 1);
}
} // namespace
