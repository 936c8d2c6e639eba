// The command stack: lookups by the mode bits and groups,
// registration, and the notifications of each outcome of a command.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ed/EdCommandStack.h"
#include "ed/EdCommandStackReactor.h"
#include "ed/Editor.h"
#include "root/RxClass.h"
#include "support/ErrorOf.h"

namespace
{
const OdString kLong(std::wstring(10000, L'X').c_str());

// The commands of the lookups: the same global name in two groups, an
// undefined LISP command, names beyond ASCII and a name of 10^4 characters.
class StackWithCommands : public ::testing::Test
{
protected:
  void SetUp() override
  {
    add(L"*GLOBAL", L"LINE", L"LINIE", 0);
    add(L"*GLOBAL", L"CIRCLE", L"", 0);
    add(L"LISP_0", L"C:MY", L"MY", OdEdCommand::kLisp | OdEdCommand::kUndefined);
    add(L"LISP_0", L"LINE", L"STRICH", OdEdCommand::kLisp);
    add(L"ACME", L"\u00c4RGER", L"\u00e4rger", 0);
    add(L"ACME", kLong, L"", OdEdCommand::kHidden);
  }

  void add(const OdString& group, const OdString& global, const OdString& local, OdInt32 flags)
  {
    m_stack.addCommand(group, global, local, flags, nullptr);
  }

  // "group/global" of what the lookup finds, "" for nothing.
  std::wstring found(const OdString& name, int mode, const OdString& group) const
  {
    const OdEdCommandPtr pCommand = m_stack.lookupCmd(name, mode, group);
    if (pCommand.isNull())
      return L"";
    return std::wstring(pCommand->groupName().c_str()) + L"/" + pCommand->globalName().c_str();
  }

  OdStaticRxObject<OdEdCommandStack> m_stack;
};

struct Lookup
{
  const wchar_t* name;
  int mode;
  const wchar_t* group;
  const wchar_t* expected;
};

TEST_F(StackWithCommands, LookupsByModeAndGroup)
{
  const Lookup lookups[] = {
    // Mode 3: either name in any group, the given group first.
    {L"LINE", 3, L"", L"*GLOBAL/LINE"},
    {L"line", 3, L"", L"*GLOBAL/LINE"},
    {L"LINIE", 3, L"", L"*GLOBAL/LINE"},
    {L"CIRCLE", 3, L"", L"*GLOBAL/CIRCLE"},
    {L"LINE", 3, L"LISP_0", L"LISP_0/LINE"},
    {L"STRICH", 3, L"*GLOBAL", L"LISP_0/LINE"},
    {L"C:MY", 3, L"", L"LISP_0/C:MY"},
    {L"_LINE", 3, L"", L"*GLOBAL/LINE"},
    // Mode 5: global names in the group only; "_" asks for a global name.
    {L"LINIE", 5, L"*GLOBAL", L""},
    {L"_LINE", 5, L"LISP_0", L"LISP_0/LINE"},
    {L"LINE", 5, L"lisp_0", L"LISP_0/LINE"},
    {L"MY", 5, L"LISP_0", L""},
    {L"LINE", 5, L"LISP_1", L""},
    // Mode 6: local names in the group only, undefined commands included.
    {L"LINIE", 6, L"*GLOBAL", L"*GLOBAL/LINE"},
    {L"STRICH", 6, L"LISP_0", L"LISP_0/LINE"},
    {L"STRICH", 6, L"*GLOBAL", L""},
    {L"_LINE", 6, L"LISP_0", L""},
    {L"MY", 6, L"LISP_0", L"LISP_0/C:MY"},
    {L"CIRCLE", 6, L"*GLOBAL", L"*GLOBAL/CIRCLE"},
    // No name bit, or only the group without a group: nothing.
    {L"LINE", 4, L"*GLOBAL", L""},
    {L"LINE", 0, L"", L""},
    {L"LINE", 7, L"", L""},
    // Empty and bare names.
    {L"", 3, L"", L""},
    {L"_", 3, L"", L""},
    {L"", 6, L"*GLOBAL", L""},
    // Beyond ASCII letters keep their case.
    {L"\u00e4rger", 6, L"ACME", L"ACME/\u00c4RGER"},
    {L"\u00e4RGER", 6, L"ACME", L"ACME/\u00c4RGER"},
    {L"\u00c4RGER", 6, L"ACME", L""},
    {L"\u00c4rger", 5, L"ACME", L"ACME/\u00c4RGER"},
    {L"\u00e4RGER", 5, L"ACME", L""},
    {L"L\u0130NE", 3, L"", L""},
  };
  for (const Lookup& lookup : lookups)
    EXPECT_EQ(found(lookup.name, lookup.mode, lookup.group), lookup.expected)
      << "\"" << OdString(lookup.name).getLength() << " chars\" mode " << lookup.mode;
}

// A name of 10^4 characters is compared whole: one character less or more
// finds nothing.
TEST_F(StackWithCommands, LongNamesAreComparedWhole)
{
  const std::wstring expected = std::wstring(L"ACME/") + kLong.c_str();
  EXPECT_EQ(found(kLong, 3, L""), expected);
  EXPECT_EQ(found(L"_" + kLong, 5, L"ACME"), expected);
  EXPECT_EQ(found(kLong, 6, L"ACME"), expected);
  EXPECT_EQ(found(kLong.mid(1), 3, L""), L"");
  EXPECT_EQ(found(kLong + L"X", 3, L""), L"");
}

// One global name per group, case aside; the first command stays.
TEST_F(StackWithCommands, RegistrationRefusesDuplicatesAndEmptyNames)
{
  const OdEdCommandPtr pFirst = m_stack.lookupCmd(L"LINE", 5, L"*GLOBAL");
  EXPECT_EQ(errorOf([&] { add(L"*GLOBAL", L"line", L"", 0); }), eDuplicateKey);
  EXPECT_EQ(errorOf([&] { add(L"*global", L"LINE", L"", 0); }), eDuplicateKey);
  EXPECT_EQ(errorOf([&] { add(L"*GLOBAL", L"", L"LOCAL", 0); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { m_stack.addCommand(nullptr); }), eInvalidInput);
  EXPECT_EQ(m_stack.lookupCmd(L"LINE", 5, L"*GLOBAL"), pFirst);
  EXPECT_EQ(found(L"", 3, L""), L"");
}

TEST_F(StackWithCommands, RemovedCommandsAndGroupsAreNotFound)
{
  m_stack.removeCmd(L"*global", L"line");
  EXPECT_EQ(found(L"LINE", 3, L""), L"LISP_0/LINE");
  EXPECT_EQ(found(L"LINIE", 3, L""), L"");
  m_stack.removeCmd(L"NOGROUP", L"LINE");
  m_stack.removeCmd(L"*GLOBAL", L"NOCOMMAND");
  m_stack.removeGroup(L"LISP_0");
  EXPECT_EQ(found(L"LINE", 3, L""), L"");
  EXPECT_EQ(found(L"CIRCLE", 3, L""), L"*GLOBAL/CIRCLE");
  // A group that came back is searched after the others.
  add(L"LISP_0", L"CIRCLE", L"", 0);
  EXPECT_EQ(found(L"CIRCLE", 3, L""), L"*GLOBAL/CIRCLE");
  EXPECT_EQ(found(L"CIRCLE", 3, L"LISP_0"), L"LISP_0/CIRCLE");
}

TEST(OdEdCommandTest, GenericCommandKeepsNamesFlagsAndClassName)
{
  static int s_runs = 0;
  const OdEdCommandPtr pCommand = odedRegCmds()->addCommand(
    L"TESTGROUP", L"GENERIC", L"", OdEdCommand::kHidden | OdEdCommand::kTransparent,
    [](OdEdCommandContext*) { ++s_runs; });
  EXPECT_EQ(pCommand->isA()->name(), OdString(L"OdEdCommand_Impl"));
  EXPECT_TRUE(pCommand->isKindOf(OdEdCommand::desc()));
  EXPECT_EQ(pCommand->groupName(), OdString(L"TESTGROUP"));
  EXPECT_EQ(pCommand->localName(), OdString(L"GENERIC"));
  EXPECT_EQ(pCommand->flags(), OdInt32(0x10000001));
  EXPECT_EQ(pCommand->module(), nullptr);
  EXPECT_EQ(odedRegCmds()->lookupCmd(L"generic"), pCommand);
  odedRegCmds()->executeCommand(L"GENERIC", nullptr);
  EXPECT_EQ(s_runs, 1);
  odedRegCmds()->removeGroup(L"TESTGROUP");
  EXPECT_TRUE(odedRegCmds()->lookupCmd(L"GENERIC").isNull());
  EXPECT_EQ(odedRegCmds(), odedRegCmds());
}

// ---- Execution and its notifications.

enum class Outcome
{
  kNormal,
  kCancel,
  kOdError,
  kOther
};

class Command : public OdStaticRxObject<OdEdCommand>
{
public:
  explicit Command(std::string& log) : m_log(log) {}
  const OdString groupName() const override { return L"TEST"; }
  const OdString globalName() const override { return L"RUN"; }
  void execute(OdEdCommandContext*) override
  {
    m_log += "run ";
    switch (m_outcome)
    {
    case Outcome::kNormal: return;
    case Outcome::kCancel: throw OdEdCancel();
    case Outcome::kOdError: throw OdError(eInvalidInput);
    case Outcome::kOther: throw std::runtime_error("other");
    }
  }
  Outcome m_outcome = Outcome::kNormal;
  OdInt32 m_flags = 0;
  OdInt32 flags() const override { return m_flags; }

private:
  std::string& m_log;
};

class StackReactor : public OdStaticRxObject<OdEdCommandStackReactor>
{
public:
  StackReactor(std::string& log, const char* name) : m_log(log), m_name(name) {}
  void commandWillStart(OdEdCommand* pCommand, OdEdCommandContext*) override { note("start", pCommand); }
  void commandEnded(OdEdCommand* pCommand, OdEdCommandContext*) override { note("ended", pCommand); }
  void commandCancelled(OdEdCommand* pCommand, OdEdCommandContext*) override { note("cancelled", pCommand); }
  void commandFailed(OdEdCommand* pCommand, OdEdCommandContext*) override { note("failed", pCommand); }

private:
  void note(const char* what, OdEdCommand* pCommand)
  {
    m_log += m_name + ":" + what + (pCommand->globalName() == L"RUN" ? " " : "? ");
  }
  std::string& m_log;
  std::string m_name;
};

// An editor reactor with a command-stack side, found as CWyEditorReactor's
// is: through queryX.
class EditorSide : public OdStaticRxObject<OdEditorReactor>
{
public:
  explicit EditorSide(std::string& log) : m_side(log, "editor") {}
  OdRxObject* queryX(const OdRxClass* pClass) const override
  {
    if (OdEdCommandStackReactor::desc()->isDerivedFrom(pClass))
      return const_cast<StackReactor*>(&m_side);
    return OdEditorReactor::queryX(pClass);
  }
  StackReactor m_side;
};

struct Execution
{
  Outcome outcome;
  const char* log;
  OdResult thrown; // eOk: nothing, eNotSupported: not an OdError
};

TEST(OdEdCommandStackTest, ReactorsHearEachOutcomeInOrderAndTheErrorPasses)
{
  const Execution runs[] = {
    {Outcome::kNormal, "stack:start editor:start run stack:ended editor:ended ", eOk},
    {Outcome::kCancel, "stack:start editor:start run stack:cancelled editor:cancelled ", eCancel},
    {Outcome::kOdError, "stack:start editor:start run stack:failed editor:failed ", eInvalidInput},
    {Outcome::kOther, "stack:start editor:start run stack:failed editor:failed ", eNotSupported},
  };
  std::string log;
  // The command outlives the stack, which references it.
  Command command(log);
  OdStaticRxObject<OdEdCommandStack> stack;
  stack.addCommand(&command);
  StackReactor reactor(log, "stack");
  EditorSide editorSide(log);
  OdStaticRxObject<OdEditorReactor> plainEditorReactor;
  stack.addReactor(&reactor);
  stack.addReactor(&reactor);
  odedEditor()->addReactor(&editorSide);
  odedEditor()->addReactor(&plainEditorReactor);
  for (const Execution& run : runs)
  {
    log.clear();
    command.m_outcome = run.outcome;
    OdResult thrown = eOk;
    try
    {
      stack.executeCommand(L"run", nullptr);
    }
    catch (const OdEdCancel& cancel)
    {
      thrown = cancel.code();
    }
    catch (const OdError& error)
    {
      thrown = error.code();
    }
    catch (const std::runtime_error&)
    {
      thrown = eNotSupported;
    }
    EXPECT_EQ(log, run.log);
    EXPECT_EQ(thrown, run.thrown);
  }
  // A reactor of both the stack and the editor hears once.
  stack.addReactor(&editorSide.m_side);
  log.clear();
  command.m_outcome = Outcome::kNormal;
  stack.executeCommand(L"RUN", nullptr);
  EXPECT_EQ(log, runs[0].log);
  stack.removeReactor(&editorSide.m_side);
  odedEditor()->removeReactor(&editorSide);
  odedEditor()->removeReactor(&plainEditorReactor);
  stack.removeReactor(&reactor);
  log.clear();
  stack.executeCommand(L"RUN", nullptr);
  EXPECT_EQ(log, "run ");
}

// An undefined command does not run, and no reactor hears of it.
TEST(OdEdCommandStackTest, UnknownAndUndefinedCommandsAreNotRun)
{
  std::string log;
  // The command outlives the stack, which references it.
  Command command(log);
  OdStaticRxObject<OdEdCommandStack> stack;
  command.m_flags = OdEdCommand::kUndefined;
  stack.addCommand(&command);
  StackReactor reactor(log, "stack");
  stack.addReactor(&reactor);
  EXPECT_EQ(errorOf([&] { stack.executeCommand(L"RUN", nullptr); }), eKeyNotFound);
  EXPECT_EQ(errorOf([&] { stack.executeCommand(L"", nullptr); }), eKeyNotFound);
  EXPECT_EQ(errorOf([&] { stack.executeCommand(kLong, nullptr); }), eKeyNotFound);
  EXPECT_EQ(log, "");
  EXPECT_EQ(stack.lookupCmd(L"RUN").get(), &command);
  command.m_flags = 0;
  stack.executeCommand(L"RUN", nullptr);
  EXPECT_EQ(log, "stack:start run stack:ended ");
}

TEST(OdEdCommandStackTest, CancelIsAnOdErrorWithItsOwnCode)
{
  const OdEdCancel cancel;
  const OdError& error = cancel;
  EXPECT_EQ(error.code(), eCancel);
  EXPECT_EQ(errorOf([] { throw OdEdCancel(); }), eCancel);
}
} // namespace
