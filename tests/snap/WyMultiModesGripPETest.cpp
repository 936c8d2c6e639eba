// Multi-mode grips: the current mode and the mode test built on the mode
// list an implementation answers.
#include <vector>

#include <gtest/gtest.h>

#include <QtCore/QString>

#include "snap/WyMultiModesGripPE.h"

namespace
{
class ModesClass : public ::testing::Environment
{
public:
  void SetUp() override { CWyMultiModesGripPE::rxInit(); }
  void TearDown() override { CWyMultiModesGripPE::rxUninit(); }
};
const auto* const g_class = ::testing::AddGlobalTestEnvironment(new ModesClass);

// Fills only the mode and its text; the other fields keep the defaults checked in
// TheDefaultRecord.
CWyMultiModesGripPE::GripMode record(OdUInt32 mode, const wchar_t* text)
{
  CWyMultiModesGripPE::GripMode m;
  m.Mode = mode;
  m.DisplayString = text;
  return m;
}

// Answers the list and current mode the test sets; `listed` false answers
// no list at all.
class Modes : public CWyMultiModesGripPE
{
public:
  // When it answers false, modes and current stay untouched, so the caller must not rely on them.
  // The array must arrive empty, which is checked on each call.
  bool getGripModes(OdDbEntity*, OdDbGripData*, GripModeArray& modes, unsigned int& current) const override
  {
    ++calls;
    EXPECT_TRUE(modes.isEmpty()) << "asked with an empty array";
    if (!listed)
      return false;
    modes = list;
    current = currentMode;
    return true;
  }
  bool setMode(OdDbEntity*, OdDbGripData*, unsigned int) override { return false; }
  OdUInt32 gripType(OdDbEntity*, OdDbGripData*) const override { return 0; }
  void reset(OdDbEntity*) override {}

  bool listed = true;
  GripModeArray list;
  unsigned int currentMode = 0;
  mutable int calls = 0;
};
typedef OdStaticRxObject<Modes> StaticModes;
} // namespace

TEST(WyMultiModesGripPE, TheDefaultRecord)
{
  const CWyMultiModesGripPE::GripMode m;
  EXPECT_EQ(m.Mode, 1u);
  EXPECT_TRUE(m.DisplayString.isEmpty());
  EXPECT_TRUE(m.CommandString.isEmpty());
  EXPECT_EQ(m.ActionType, 0);
}

// mode() gives the current mode only if the list contains it, and otherwise 1, the Mode of a
// default record. hasMode() looks in the list; with no list it accepts just what mode() answers.
TEST(WyMultiModesGripPE, CurrentModeAndModeTest)
{
  struct Case
  {
    const char* name;
    bool listed;
    std::vector<CWyMultiModesGripPE::GripMode> list;
    unsigned int current;
    unsigned int mode;
    const wchar_t* text;
    std::vector<std::pair<unsigned int, bool>> offered;
  };
  // The first row sets a list and current mode 4, but listed is false, so both are ignored and
  // only mode 1 is offered. An empty list differs from no list: mode() still gives 1, yet
  // hasMode() refuses 1.
  const std::vector<Case> cases = {
    {"no mode list", false, {record(4, L"x")}, 4, 1, L"", {{1, true}, {4, false}, {0, false}}},
    {"current mode listed", true, {record(2, L"stretch"), record(3, L"lengthen")}, 3, 3, L"lengthen",
     {{2, true}, {3, true}, {1, false}}},
    {"current mode missing", true, {record(2, L"stretch")}, 9, 1, L"", {{2, true}, {9, false}, {1, false}}},
    {"duplicates: the first wins", true, {record(5, L"first"), record(5, L"second")}, 5, 5, L"first",
     {{5, true}}},
    {"empty list", true, {}, 1, 1, L"", {{1, false}}},
  };
  for (const Case& c : cases)
  {
    // Each row needs a new object, because the list is filled by appending.
    StaticModes pe;
    pe.listed = c.listed;
    for (const auto& m : c.list)
      pe.list.append(m);
    pe.currentMode = c.current;
    EXPECT_EQ(pe.mode(nullptr, nullptr), c.mode) << c.name;
    EXPECT_EQ(QString(pe.modeEx(nullptr, nullptr).DisplayString), QString::fromWCharArray(c.text)) << c.name;
    for (const auto& offer : c.offered)
      EXPECT_EQ(pe.hasMode(nullptr, nullptr, offer.first), offer.second) << c.name << ", mode " << offer.first;
  }
}

// With no list, hasMode() compares against the virtual mode(), not against a fixed 1: the override
// gives 6, so 6 is accepted and 1 refused.
TEST(WyMultiModesGripPE, AnOverriddenCurrentModeDecidesForAGripWithoutAList)
{
  class Fixed : public Modes
  {
  public:
    unsigned int mode(OdDbEntity*, OdDbGripData*) const override { return 6; }
  };
  OdStaticRxObject<Fixed> pe;
  pe.listed = false;
  EXPECT_TRUE(pe.hasMode(nullptr, nullptr, 6));
  EXPECT_FALSE(pe.hasMode(nullptr, nullptr, 1));
}
