#include "commands/WyLispHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/FakeCommandContext.h"
#include "host/FakeDocument.h"

namespace
{
using Calls = std::vector<std::string>;

// The application's LISP switches for one document, with every call logged.
class RecordingLispUtils : public CWyLispHelperUtils
{
public:
  RecordingLispUtils(const char* name, Calls& calls, bool bLisp = false, bool bOutput = false)
    : m_name(name), m_calls(calls), m_bLisp(bLisp), m_bOutput(bOutput)
  {
  }

  bool IsLISPActive(const CWyDocument*) override
  {
    Record("IsLISPActive");
    return m_bLisp;
  }
  bool IsLISPOutputActive(const CWyDocument*) override
  {
    Record("IsLISPOutputActive");
    return m_bOutput;
  }
  void SetLISPActive(const CWyDocument*, bool bActive) override
  {
    Record(std::string("SetLISPActive ") + (bActive ? "on" : "off"));
    m_bLisp = bActive;
  }
  void SetLISPOutputActive(const CWyDocument*, bool bActive) override
  {
    Record(std::string("SetLISPOutputActive ") + (bActive ? "on" : "off"));
    m_bOutput = bActive;
  }

  std::string State() const { return std::string(m_bLisp ? "on" : "off") + "/" + (m_bOutput ? "on" : "off"); }

private:
  void Record(const std::string& call) { m_calls.push_back(m_name + " " + call); }

  std::string m_name;
  Calls& m_calls;
  bool m_bLisp;
  bool m_bOutput;
};

TEST(WyLispHelperTest, WithoutUtilitiesLispFollowsTheCommandContext)
{
  struct Case
  {
    const char* name;
    bool bHasContext;
    bool bNonInteractive;
    bool bLisp;
  };
  const Case cases[] = {
      {"no command context", false, false, false},
      {"interactive", true, false, false},
      {"non-interactive", true, true, true},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.name);
    CWyFakeCommandContext context;
    context.m_bNonInteractive = test.bNonInteractive;
    CWyFakeDocument document;
    document.m_pCommandContext = test.bHasContext ? &context : nullptr;
    {
      const auto pGuard = CWyLispHelper::EnableLispOutputFunctions(&document);
      EXPECT_EQ(CWyLispHelper::IsLISPActive(&document), test.bLisp);
      EXPECT_FALSE(CWyLispHelper::IsLISPOutputActive(&document));
    }
    EXPECT_EQ(CWyLispHelper::IsLISPActive(&document), test.bLisp);
    EXPECT_EQ(context.m_bNonInteractive, test.bNonInteractive);
  }
  EXPECT_FALSE(CWyLispHelper::IsLISPActive(nullptr));
}

TEST(WyLispHelperTest, ScopesSetAndRestoreInOrder)
{
  Calls calls;
  RecordingLispUtils utils("u", calls);
  CWyFakeDocument document;
  std::vector<std::string> states;
  {
    const auto pOuter = CWyLispHelper::EnableLisp(&document);
    states.push_back(utils.State());
    {
      const auto pInner = CWyLispHelper::EnableLispOutputFunctions(&document);
      states.push_back(utils.State());
      EXPECT_TRUE(CWyLispHelper::IsLISPOutputActive(&document));
    }
    states.push_back(utils.State());
    EXPECT_TRUE(CWyLispHelper::IsLISPActive(&document));
  }
  states.push_back(utils.State());
  EXPECT_EQ(states, (std::vector<std::string>{"on/off", "on/on", "on/off", "off/off"}));
  const Calls expected = {
      "u IsLISPActive", "u IsLISPOutputActive", "u SetLISPActive on", "u SetLISPOutputActive off",
      "u IsLISPActive", "u IsLISPOutputActive", "u SetLISPActive on", "u SetLISPOutputActive on",
      "u IsLISPOutputActive", "u SetLISPActive on", "u SetLISPOutputActive off", "u IsLISPActive",
      "u SetLISPActive off", "u SetLISPOutputActive off"};
  EXPECT_EQ(calls, expected);
}

// Each step asks for the newest utility anew, and a utility that ends out of
// order does not stay current.
TEST(WyLispHelperTest, EveryStepUsesTheNewestLivingUtility)
{
  Calls calls;
  CWyFakeDocument document;
  auto pFirst = std::make_unique<RecordingLispUtils>("first", calls, true, false);
  std::unique_ptr<RecordingLispUtils> pSecond;
  {
    const auto pGuard = CWyLispHelper::CreateHelper(&document, false, true);
    pSecond = std::make_unique<RecordingLispUtils>("second", calls);
    EXPECT_FALSE(CWyLispHelper::IsLISPActive(&document));
    pFirst.reset();
  }
  EXPECT_FALSE(CWyLispHelper::IsLISPOutputActive(&document));
  const Calls expected = {"first IsLISPActive",          "first IsLISPOutputActive",
                          "first SetLISPActive off",     "first SetLISPOutputActive on",
                          "second IsLISPActive",         "second SetLISPActive on",
                          "second SetLISPOutputActive off", "second IsLISPOutputActive"};
  EXPECT_EQ(calls, expected);
}
} // namespace
