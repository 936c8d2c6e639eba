// The main selection set kept around a command: saved and restored only
// while the document's running command asks for it.
#include <gtest/gtest.h>

#include "commands/WyCommand.h"
#include "commands/WyCommandToken.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDocument.h"
#include "host/FakeSelectionSet.h"
#include "selection/WySelectionSetHelper.h"

namespace
{
class TestCommand : public CWyCommand
{
public:
  void addRef() override {}
  void release() override {}
  const OdString globalName() const override { return L"KEEP"; }
  int run(CWyCommandContext*) override { return WyResult::kOk; }
};

// What a document lacks on the way from it to its main selection set.
enum class Missing
{
  Nothing,
  Document,
  Context,
  Token,
  Command,
  Flag,
  MainSet
};

struct Chain
{
  explicit Chain(Missing missing)
  {
    command.SetFlags(missing == Missing::Flag ? CWyCommand::kUndefined : CWyCommand::kSavesMainSelectionSet | 0x1);
    if (missing != Missing::Command)
      token.SetCommand(&command);
    context.m_pToken = missing == Missing::Token ? nullptr : &token;
    document.m_pCommandContext = missing == Missing::Context ? nullptr : &context;
    document.m_pMainSelectionSet = missing == Missing::MainSet ? nullptr : &mainSet;
    pDocument = missing == Missing::Document ? nullptr : &document;
  }

  TestCommand command;
  CWyCommandToken token;
  CWyFakeCommandContext context;
  CWyFakeDocument document;
  CWyFakeSelectionSet mainSet;
  CWyDocument* pDocument = nullptr;
};

TEST(WyMainSelectionSet, SavedAndRestoredOnlyAlongTheWholeChain)
{
  struct Case
  {
    Missing missing;
    bool hasCommand;
    int calls;
  };
  const Case cases[] = {
    {Missing::Nothing, true, 1}, {Missing::Document, false, 0}, {Missing::Context, false, 0},
    {Missing::Token, false, 0},  {Missing::Command, false, 0},  {Missing::Flag, true, 0},
    {Missing::MainSet, true, 0},
  };
  for (const Case& c : cases)
  {
    Chain chain(c.missing);
    const OdEdCommandPtr pActive = WySelectionSetHelper::GetActiveCommand(chain.pDocument);
    EXPECT_EQ(pActive.get(), c.hasCommand ? &chain.command : nullptr) << int(c.missing);
    WySelectionSetHelper::SaveMainSelectionSet(chain.pDocument);
    EXPECT_EQ(chain.mainSet.saves, c.calls) << int(c.missing);
    EXPECT_EQ(chain.mainSet.restores, 0) << int(c.missing);
    WySelectionSetHelper::RestoreMainSelectionSet(chain.pDocument);
    EXPECT_EQ(chain.mainSet.restores, c.calls) << int(c.missing);
  }
}

TEST(WyMainSelectionSet, ImplementationOfASet)
{
  CWyFakeSelectionSet set;
  CWySelectionSet* pSet = &set;
  EXPECT_EQ(ss_impl(pSet), &set);
  EXPECT_EQ(ss_impl(static_cast<const CWySelectionSet*>(pSet)), &set);
  EXPECT_EQ(ss_impl(static_cast<CWySelectionSet*>(nullptr)), nullptr);
}
} // namespace
