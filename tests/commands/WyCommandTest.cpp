// Commands as the SDK's command stack runs them: execute hands run the
// system's context, restores the document's main selection set on every way
// out and turns results into the SDK's exceptions; the flag word, the group
// names, the file-dialog rule and the accessors over an SDK context.
#include <climits>
#include <functional>
#include <typeinfo>

#include <gtest/gtest.h>

#include "commands/WyCommand.h"
#include "commands/WyCommandToken.h"
#include "commands/WyUserIO.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeSelectionSet.h"
#include "host/FakeUserIO.h"
#include "host/FakeView.h"
#include "root/OdError.h"
#include "selection/WySelectionSet.h"
#include "snap/WyInputPointManager.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
// A command whose result the test chooses through body. It counts its runs and keeps the context
// it was given; the reference calls do nothing because the object belongs to the test and must not
// delete itself.
class TestCommand : public CWyCommand
{
public:
  void addRef() override {}
  void release() override {}
  const OdString globalName() const override { return L"TEST"; }
  int run(CWyCommandContext* pContext) override
  {
    ++runs;
    pContextSeen = pContext;
    return body();
  }

  std::function<int()> body = [] { return WyResult::kOk; };
  int runs = 0;
  CWyCommandContext* pContextSeen = nullptr;
};

// An SDK context of another kind, counting its references too.
class ForeignContext : public OdEdCommandContext
{
public:
  void addRef() override { ++m_nRefs; }
  void release() override { --m_nRefs; }
  OdEdUserIO* userIO() override { return nullptr; }
  OdEdFunctionIO* funcIO() override { return nullptr; }
  OdRxObject* baseDatabase() override { return nullptr; }
  // Starts at 1 for the test's own reference, so 1 after a call means that every addRef had its
  // release.
  long m_nRefs = 1;
};

class UserIO : public CWyFakeUserIO
{
};

// A document whose running command is the test's command, keeping its main
// selection set, with the context handed to execute.
class WyCommandTest : public ::testing::Test
{
protected:
  // Connects the parts execute goes through: the context leads to the token with the command and
  // to the document with the main set. The flag is needed too, since without it the set is not
  // restored.
  WyCommandTest()
  {
    command.SetFlags(CWyCommand::kSavesMainSelectionSet);
    token.SetCommand(&command);
    context.m_pToken = &token;
    context.m_pDocument = &document;
    document.m_pCommandContext = &context;
    document.m_pMainSelectionSet = &mainSet;
  }

  // Declared first, so the host is built before the other members and destroyed after them.
  CWyFakeHost host;
  TestCommand command;
  CWyCommandToken token;
  CWyFakeCommandContext context;
  CWyFakeDocument document;
  CWyFakeSelectionSet mainSet;
};

enum class Outcome
{
  Returns,
  ThrowsError,
  ThrowsCancel
};

// The defaults stand for a call that returned without throwing.
struct Thrown
{
  Outcome outcome = Outcome::Returns;
  OdResult code = eOk;
};

Thrown outcomeOf(const std::function<void()>& call)
{
  // The cancel is caught ahead of OdError, so that it cannot be taken for an ordinary error by the
  // more general handler.
  try
  {
    call();
  }
  catch (const OdEdCancel& cancel)
  {
    return {Outcome::ThrowsCancel, cancel.code()};
  }
  catch (const OdError& error)
  {
    return {Outcome::ThrowsError, error.code()};
  }
  return {};
}

TEST_F(WyCommandTest, ResultsMapToTheSdksExceptionsAfterTheRestore)
{
  struct Case
  {
    int result;
    Outcome outcome;
    OdResult code;
  };
  // Of these results only kFailed and kRejected throw. Other numbers end normally, even negative
  // ones such as -5004 and INT_MIN, so a test for less than zero would be wrong in execute.
  const Case cases[] = {
    {WyResult::kOk, Outcome::Returns, eOk},          {0, Outcome::Returns, eOk},
    {7, Outcome::Returns, eOk},                  {-5000, Outcome::Returns, eOk},
    {-5004, Outcome::Returns, eOk},              {INT_MIN, Outcome::Returns, eOk},
    {INT_MAX, Outcome::Returns, eOk},            {WyResult::kFailed, Outcome::ThrowsError, eInvalidInput},
    {WyResult::kRejected, Outcome::ThrowsError, eNotApplicable},
  };
  for (const Case& c : cases)
  {
    // The set is shared by all cases, so its count has to start anew for each.
    mainSet.restores = 0;
    command.body = [&] { return c.result; };
    const Thrown thrown = outcomeOf([&] { command.execute(&context); });
    EXPECT_EQ(thrown.outcome, c.outcome) << "result " << c.result;
    EXPECT_EQ(thrown.code, c.code) << "result " << c.result;
    EXPECT_EQ(command.pContextSeen, &context) << "result " << c.result;
    EXPECT_EQ(mainSet.restores, 1) << "result " << c.result;
    // The context's references must balance when execute throws as well as when it returns.
    EXPECT_EQ(context.m_nRefs, 1) << "result " << c.result;
  }
  mainSet.restores = 0;
  // Cancelling is checked apart from the table because only the kind of exception matters here,
  // not its code.
  command.body = [] { return WyResult::kCancelled; };
  EXPECT_EQ(outcomeOf([&] { command.execute(&context); }).outcome, Outcome::ThrowsCancel);
  EXPECT_EQ(mainSet.restores, 1);
  EXPECT_EQ(context.m_nRefs, 1);
}

TEST_F(WyCommandTest, NoOrForeignContextRunsWithNullAndRestoresNothing)
{
  ForeignContext foreign;
  for (OdEdCommandContext* pGiven : {static_cast<OdEdCommandContext*>(nullptr),
                                     static_cast<OdEdCommandContext*>(&foreign)})
  {
    // Set to a real context first, so the null seen below must come from this run and not from the
    // initial value.
    command.pContextSeen = &context;
    command.body = [] { return WyResult::kOk; };
    command.execute(pGiven);
    EXPECT_EQ(command.pContextSeen, nullptr);
    // Results still become exceptions without a usable context; only the restore is left out.
    command.body = [] { return WyResult::kFailed; };
    EXPECT_EQ(outcomeOf([&] { command.execute(pGiven); }).code, eInvalidInput);
  }
  EXPECT_EQ(mainSet.restores, 0);
  EXPECT_EQ(foreign.m_nRefs, 1);
}

// The exception a command throws passes on as it was, and the main
// selection set comes back first all the same.
TEST_F(WyCommandTest, ExceptionsOfRunPassUnchangedAfterTheRestore)
{
  struct Case
  {
    const char* name;
    std::function<int()> body;
    Outcome outcome;
    OdResult code;
  };
  // The lambdas state their return type because one that only throws would be deduced as void,
  // which std::function<int()> does not accept.
  const Case cases[] = {
    {"OdError", [] () -> int { throw OdError(eKeyNotFound); }, Outcome::ThrowsError, eKeyNotFound},
    {"OdEdCancel", [] () -> int { throw OdEdCancel(); }, Outcome::ThrowsCancel, OdEdCancel().code()},
  };
  for (const Case& c : cases)
  {
    // Each exception is tried with a restore that works and with one that fails. The command's own
    // exception must come out both times, so the restore's error is dropped while another
    // exception is on its way.
    for (OdResult restoreError : {eOk, eWasErased})
    {
      mainSet.restores = 0;
      mainSet.m_restoreError = restoreError;
      command.body = c.body;
      const Thrown thrown = outcomeOf([&] { command.execute(&context); });
      EXPECT_EQ(thrown.outcome, c.outcome) << c.name << " restore error " << restoreError;
      EXPECT_EQ(thrown.code, c.code) << c.name << " restore error " << restoreError;
      EXPECT_EQ(mainSet.restores, 1) << c.name;
      EXPECT_EQ(context.m_nRefs, 1) << c.name;
    }
  }
}

TEST_F(WyCommandTest, AFailingRestoreAfterANormalRunIsReported)
{
  // The body still answers kOk here, so no earlier exception hides the restore's error and it
  // becomes the outcome.
  mainSet.m_restoreError = eWasErased;
  EXPECT_EQ(outcomeOf([&] { command.execute(&context); }).code, eWasErased);
  EXPECT_EQ(context.m_nRefs, 1);
}

TEST_F(WyCommandTest, OnlyACommandKeepingTheMainSetRestoresIt)
{
  // The flag and the set are removed in turn. Without the flag the set is left alone though the
  // document has one; with the flag but no set the command still runs.
  command.SetFlags(0);
  command.execute(&context);
  EXPECT_EQ(mainSet.restores, 0);
  command.SetFlags(CWyCommand::kSavesMainSelectionSet);
  document.m_pMainSelectionSet = nullptr;
  command.execute(&context);
  EXPECT_EQ(mainSet.restores, 0);
}

TEST(WyCommandFlags, HasFlagAndUndefine)
{
  struct Case
  {
    int flags;
    int asked;
    bool has;
  };
  // Every asked bit must be present, so 0x800 does not have 0x801. Asking for 0 is a case of its
  // own: 0 and 0x800 have it but 0x1 does not, so it is not simply true for all flag words.
  const Case cases[] = {
    {0, 0, true},          {0x1, 0, false},       {0x800, 0, true},     {0x801, 0x801, true},
    {0x800, 0x801, false}, {0x1, 0x801, false},   {-1, 0x801, true},    {0x10000000, 0x10000000, true},
    {0x4000000, 0x4000000, true}, {0, 0x200, false},
  };
  TestCommand command;
  for (const Case& c : cases)
  {
    command.SetFlags(c.flags);
    EXPECT_EQ(command.HasFlag(c.asked), c.has) << std::hex << c.flags << " " << c.asked;
  }
  command.SetFlags(0x10000801);
  // True adds bit 0x200, which turns 0x801 at the low end into 0xA01; false gives the word without
  // it, and the other bits stay.
  EXPECT_EQ(command.undefine(true), 0x10000A01);
  EXPECT_EQ(command.undefine(false), 0x10000801);
  EXPECT_EQ(command.flags(), 0x10000801);
  // Bits of the SDK's own pass through untouched.
  command.SetFlags(0x7FFFFDFF);
  // The word set before lacks only 0x200 of its 31 low bits, so adding it fills them all. Removing
  // 0x7FFFFFFE then leaves just the lowest.
  command.AddFlags(0x200);
  EXPECT_EQ(command.flags(), 0x7FFFFFFF);
  command.RemoveFlags(0x7FFFFFFE);
  EXPECT_EQ(command.flags(), 0x1);
}

TEST(WyCommandNames, GroupsAndDisplayName)
{
  TestCommand command;
  EXPECT_EQ(command.groupName(), OdString(L"*GLOBAL"));
  EXPECT_EQ(OdString(CWyCommand::GetBuiltInGroupName()), OdString(L"*GLOBAL"));
  EXPECT_EQ(command.displayName(), OdString(L"TEST"));
  EXPECT_EQ(command.GetHelpId(), 0);
  CWyFakeDocument document;
  // Both ends of the 16-bit range are included: 65535 must be written as an unsigned number and
  // not as -1.
  const std::pair<OdUInt16, const wchar_t*> groups[] = {{0, L"LISP_0"}, {7, L"LISP_7"}, {42, L"LISP_42"},
                                                        {65535, L"LISP_65535"}};
  for (const auto& [number, name] : groups)
  {
    document.m_lispGroupNumber = number;
    EXPECT_EQ(OdString(CWyCommand::GetLISPGroupName(&document)), OdString(name)) << number;
  }
}

TEST(WyEffectiveFileDia, ContextRulesOverTheHostsSetting)
{
  struct Case
  {
    bool context;
    bool suppressed;
    bool nonInteractive;
    int request;
    bool hostOn;
    bool expected;
  };
  // The rules apply in order. Without a context the host's setting decides. A suppressed dialog is
  // off, even with a request of 1. In a context that is not interactive the request alone decides,
  // and any number but 0 means on, -3 included. Otherwise the host's setting decides again and the
  // request is ignored, as the last row shows.
  const Case cases[] = {
    {false, false, false, 0, true, true},  {false, false, false, 0, false, false},
    {true, true, false, 0, true, false},   {true, true, true, 1, true, false},
    {true, false, true, 0, true, false},   {true, false, true, 1, false, true},
    {true, false, true, -3, false, true},  {true, false, false, 0, true, true},
    {true, false, false, 1, false, false},
  };
  CWyFakeHost host;
  CWyFakeCommandContext context;
  for (const Case& c : cases)
  {
    // Host and context are shared by the rows, so each round sets every field and nothing carries
    // over from the row before.
    host.hostAppServices.m_bFileDialogs = c.hostOn;
    context.m_bDialogSuppressed = c.suppressed;
    context.m_bNonInteractive = c.nonInteractive;
    context.m_dialogRequest = c.request;
    EXPECT_EQ(GetEffectiveFileDia(c.context ? &context : nullptr), c.expected)
      << c.context << c.suppressed << c.nonInteractive << " " << c.request << " " << c.hostOn;
  }
}

TEST_F(WyCommandTest, AccessorsAnswerNullForNoOrForeignContext)
{
  ForeignContext foreign;
  for (OdEdCommandContext* pGiven : {static_cast<OdEdCommandContext*>(nullptr),
                                     static_cast<OdEdCommandContext*>(&foreign)})
  {
    // Every accessor has to cope with both kinds of context: pointers come back null and smart
    // pointers empty, with no exception.
    EXPECT_EQ(GetWyCommandContext(pGiven), nullptr);
    EXPECT_EQ(GetWyUserIO(pGiven), nullptr);
    EXPECT_EQ(CreateWySelectionSet(pGiven), nullptr);
    EXPECT_EQ(GetActiveWyView(pGiven), nullptr);
    EXPECT_TRUE(GetActiveBlockTableRecord(pGiven).isNull());
    EXPECT_TRUE(GetActiveTextStyleTable(pGiven).isNull());
  }
  // The foreign context may be examined, but no reference to it may be kept.
  EXPECT_EQ(foreign.m_nRefs, 1);
}

TEST_F(WyCommandTest, AccessorsLendTheContextsParts)
{
  UserIO io;
  CWyFakeView view;
  CWyFakeSelectionSet newSet;
  context.m_pUserIO = &io;
  document.m_pActiveView = &view;
  EXPECT_EQ(GetWyCommandContext(&context), &context);
  EXPECT_EQ(GetWyUserIO(&context), &io);
  EXPECT_EQ(GetActiveWyView(&context), &view);
  // The document has no new set to give yet, so null is passed on without touching a set.
  EXPECT_EQ(CreateWySelectionSet(&context), nullptr);
  document.m_pNewSelectionSet = &newSet;
  EXPECT_EQ(CreateSelectionSet(&context), &newSet);
  // Exactly one entry: the new set had its flag set once, to true, before it was handed out.
  EXPECT_EQ(newSet.selectionFlags, std::vector<bool>{true});
  // The parts are lent, so asking for them leaves no extra reference on the context.
  EXPECT_EQ(context.m_nRefs, 1);
}

TEST_F(WyCommandTest, ContextGivesTheDocumentsDatabaseAndKeepsNoData)
{
  EXPECT_EQ(context.database(), nullptr);
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  document.m_pDatabase = pDb.get();
  EXPECT_EQ(context.database(), pDb.get());
  // The data is dropped without an error, so reading the same name back gives null. Holding it
  // would also have added a reference to the context, which the count below would show.
  context.setArbitraryData(L"name", &context);
  EXPECT_TRUE(context.arbitraryData(L"name").isNull());
  EXPECT_EQ(context.funcIO(), nullptr);
  EXPECT_TRUE(context.selectionSet().isNull());
  EXPECT_EQ(context.m_nRefs, 1);
  // Without a document there is no way to a database, and the answer is null again.
  context.m_pDocument = nullptr;
  EXPECT_EQ(context.database(), nullptr);
  EXPECT_EQ(CWyCommandContext::desc()->name(), OdString(L"CWyCommandContext"));
  EXPECT_EQ(CWyCommandContext::desc()->myParent(), OdDbCommandContext::desc());
}

TEST_F(WyCommandTest, ActiveSpaceAndTextStylesOfTheContextsDrawing)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  document.m_pDatabase = pDb.get();
  const OdSmartPtr<OdDbBlockTableRecord> pSpace = GetActiveBlockTableRecord(&context);
  ASSERT_FALSE(pSpace.isNull());
  // The ids are compared, which ties the opened record to the drawing's active block whatever
  // pointer was handed out.
  EXPECT_EQ(pSpace->objectId(), pDb->GetActiveBlockId());
  const OdSmartPtr<OdDbSymbolTable> pStyles = GetActiveTextStyleTable(&context);
  ASSERT_FALSE(pStyles.isNull());
  EXPECT_EQ(pStyles->objectId(), pDb->getTextStyleTableId());
}
} // namespace

namespace
{
TEST(WyCommandClasses, ASecondRegistrationIsRefused)
{
  // Makes sure the classes are registered, so each rxInit below is a repeated one.
  CWyFakeHost::RegisterClasses();
  const AssertRecorder recorder;
  // The casts choose the rxInit without arguments and give the three functions one common type for
  // the list.
  for (void (*init)() : {static_cast<void (*)()>(&CWyCommandContext::rxInit),
                         static_cast<void (*)()>(&CWyInputPointManager::rxInit),
                         static_cast<void (*)()>(&CWyInputContextReactor::rxInit)})
    EXPECT_EQ(errorOf(init), eAlreadyInitialized);
  // One text for each refused class, so no refusal passes silently and none is reported twice.
  EXPECT_EQ(recorder.texts().size(), 3u);
  EXPECT_TRUE(CWyCommandContext::desc()->create().isNull());
  EXPECT_TRUE(CWyInputPointManager::pseudoConstructor().isNull());
}
} // namespace
