// Command tokens: how a typed text splits into prefix flags, group and name,
// and what it resolves to: commands by group and name, the built-in alias,
// undefined and hidden commands, system variables run as "_SETVARIABLE",
// profile aliases and commands that add-ins declare, loaded on demand.
#include <QtCore/QString>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/WyCommand.h"
#include "commands/WyCommandToken.h"
#include "commands/WyExpressionParser.h"
#include "ed/EdCommandStack.h"
#include "host/FakeApplications.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "support/OracleTable.h"

namespace
{
// Group that add() uses unless told otherwise. The registry behind odedRegCmds() is shared by the
// whole process, so the fixture removes this group after each test, and names of one test cannot
// resolve in the next.
const wchar_t kGroup[] = L"TOKEN_TEST";

// Body for commands that are only looked up; the tests compare what a token resolves to and run
// nothing.
void noBody(OdEdCommandContext*) {}

// A command of the library's own kind, in the built-in group.
class LibraryCommand : public CWyCommand
{
public:
  explicit LibraryCommand(const wchar_t* name) : m_name(name) {}
  // Counting is switched off because the test keeps the object on its stack: a smart pointer that
  // lets go must not delete it. The owner therefore has to take it out of the registry before it
  // leaves scope.
  void addRef() override {}
  void release() override {}
  const OdString globalName() const override { return m_name; }
  int run(CWyCommandContext*) override { return WyResult::kOk; }

private:
  OdString m_name;
};

// A parser that yields no tokens. The tests pass it only for its two switches, hidden commands
// allowed and selection set changes prohibited.
class ParserWithoutText : public CWyExpressionParser
{
public:
  ParserWithoutText() : CWyExpressionParser(nullptr, OdResBufPtr()) {}
  CWyString Tokenize(const CWyString&, OdResBufPtr&) override { return CWyString(); }
};

// An active document in LISP group 3, with a drawing and an interactive
// command context; commands go into kGroup and leave with the fixture.
class WyCommandToken : public ::testing::Test
{
protected:
  WyCommandToken()
  {
    // This number selects the group "LISP_3", which the destructor removes and the test of
    // undefined commands registers into; the two must change together.
    document.m_lispGroupNumber = 3;
    document.m_pDatabase = m_pDb.get();
    document.m_pCommandContext = &context;
    host.documents.AddDocument(&document);
    host.documents.Activate(&document);
    host.services.m_pApplications = &apps;
  }
  // Only these three groups are emptied. A test that registers anywhere else, such as in the
  // built-in group, has to remove its command itself.
  ~WyCommandToken() override
  {
    odedRegCmds()->removeGroup(kGroup);
    odedRegCmds()->removeGroup(L"LISP_3");
    odedRegCmds()->removeGroup(L"OTHER");
  }

  // Returns the registered command, so that a caller can later compare by identity and not just by
  // name.
  OdEdCommandPtr add(const wchar_t* name, OdInt32 flags = 0, const wchar_t* group = kGroup,
                     const wchar_t* local = L"")
  {
    return odedRegCmds()->addCommand(group, name, local, flags, &noBody);
  }

  // Declared first and so destroyed last: the host holds plain pointers to the document and to the
  // applications declared below it.
  CWyFakeHost host;
  OdSmartPtr<CWyFakeDatabase> m_pDb = CWyFakeDatabase::create();
  CWyFakeDocument document;
  CWyFakeCommandContext context;
  CWyFakeApplications apps;
};

// Gives "-" for a null pointer, so a table can state "resolves to nothing" in the same column as a
// command name, and no null is dereferenced.
std::string nameOf(const OdEdCommandPtr& pCommand)
{
  return pCommand.isNull() ? std::string("-") : CWyString(pCommand->globalName()).utf8_str();
}

// Makes a std::string, so that gtest compares contents and prints readable text when a check
// fails.
std::string str(const CWyString& text)
{
  return text.utf8_str();
}
} // namespace

TEST_F(WyCommandToken, TextsSplitAndResolve)
{
  add(L"LINE");
  add(L"DIMENSIONSTYLE");
  // Registered outside the default group, for the rows that name their group.
  add(L"GRPONLY", 0, L"OTHER");
  // The name keeps the typed case while the command is found regardless of case. The last dot
  // separates group from name: "A.B.LINE" gives group "A.B" and name "LINE". An underscore may
  // stand before either part, so "_OTHER._GRPONLY" gives "OTHER", "GRPONLY" and the global flag. A
  // leading dot gives the group "*GLOBAL". Neither "*GLOBAL" nor "A.B" is registered here, yet
  // LINE is found in kGroup, so a group without the command does not end the search.
  const struct
  {
    const wchar_t* text;
    const char* name;
    const char* group;
    const char* flags; // L LISP, G global, Q quoted
    const char* command;
  } cases[] = {
    {L"(setq a 1)", "", "", "L", "-"},
    {L"!abc", "", "", "L", "-"},
    {L"LINE", "LINE", "", "", "LINE"},
    {L"line", "line", "", "", "LINE"},
    {L" LINE \n", "LINE", "", "", "LINE"},
    {L"_'LINE", "LINE", "", "GQ", "LINE"},
    {L"'_LINE", "LINE", "", "GQ", "LINE"},
    {L"__LINE", "LINE", "", "G", "LINE"},
    {L".LINE", "LINE", "*GLOBAL", "", "LINE"},
    {L"OTHER.GRPONLY", "GRPONLY", "OTHER", "", "GRPONLY"},
    {L"_OTHER._GRPONLY", "GRPONLY", "OTHER", "G", "GRPONLY"},
    {L"A.B.LINE", "LINE", "A.B", "", "LINE"},
    {L"DIMSTYLE", "DIMSTYLE", "", "", "DIMENSIONSTYLE"},
    {L"_dimstyle", "dimstyle", "", "G", "DIMENSIONSTYLE"},
    {L"NOSUCH", "NOSUCH", "", "", "-"},
    // Empty texts and prefixes alone name nothing.
    {L"", "", "", "", "-"},
    {L"_", "", "", "G", "-"},
    {L"'", "", "", "Q", "-"},
    {L"_'_'", "", "", "GQ", "-"},
    {L".", "", "*GLOBAL", "", "-"},
    {L"OTHER.", "", "OTHER", "", "-"},
  };
  for (const auto& c : cases)
  {
    const CWyCommandToken token(CWyString(c.text), nullptr);
    // Flags are joined in the fixed order L, G, Q, whatever order was typed: "_'LINE" and "'_LINE"
    // both give "GQ". One comparison then also catches a flag that should be absent.
    const std::string flags = std::string(token.IsLISP() ? "L" : "") + (token.IsGlobalCommand() ? "G" : "") +
                              (token.IsQuoted() ? "Q" : "");
    const std::string text = CWyString(c.text).utf8_str();
    // The token keeps the text exactly as typed: " LINE \n" comes back with its blanks, although
    // the name is trimmed.
    EXPECT_EQ(str(token.GetToken()), text);
    EXPECT_EQ(str(token.GetCommandName()), c.name) << text;
    EXPECT_EQ(str(token.GetGroupName()), c.group) << text;
    EXPECT_EQ(flags, c.flags) << text;
    EXPECT_EQ(nameOf(token.GetCommand()), c.command) << text;
    // Holds for DIMSTYLE as well: the built-in alias changes the command found, but neither the
    // name nor IsAlias(), which reports profile aliases.
    EXPECT_FALSE(token.IsAlias()) << text;
  }
}

TEST_F(WyCommandToken, OwnCommandBeforeTheBuiltInAlias)
{
  // The alias target is registered too. Without it the alias could not resolve, and finding
  // DIMSTYLE would say nothing about which of the two comes first.
  add(L"DIMENSIONSTYLE");
  add(L"DIMSTYLE");
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"dimstyle"), nullptr).GetCommand()), "DIMSTYLE");
}

TEST_F(WyCommandToken, NamesBeyondAsciiAreUpperCasedAsPythonDoes)
{
  // Each record holds a typed spelling and its expected upper-case form. Only the second is
  // registered, so the lookup succeeds just when the token's own case conversion arrives at the
  // same text.
  for (const OracleRecord& r : oracleRecords("command_name_case.txt"))
  {
    const CWyString typed(QString::fromStdString(r.text(0)));
    const CWyString registered(QString::fromStdString(r.text(1)));
    add(registered.wide_strU());
    EXPECT_EQ(nameOf(CWyCommandToken(typed, nullptr).GetCommand()), r.text(1)) << r.text(0);
    // Removed after each record, so that a command left from an earlier one cannot answer for a
    // later spelling.
    odedRegCmds()->removeCmd(kGroup, registered);
  }
}

TEST_F(WyCommandToken, UndefinedCommandsCountOnlyInTheLispGroup)
{
  // Same flag, two groups: LISP_3 belongs to the active document, kGroup does not, so only INLISP
  // resolves.
  add(L"INLISP", OdEdCommand::kUndefined, L"LISP_3");
  add(L"ELSEWHERE", OdEdCommand::kUndefined);
  // Listing the name as a system variable leaves a trace of the later step: the host notes a query
  // for it. The result is still null, as no SETVARIABLE command is registered in this test.
  host.hostAppServices.m_systemVariables = {L"ELSEWHERE"};
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"INLISP"), nullptr).GetCommand()), "INLISP");
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"ELSEWHERE"), nullptr).GetCommand()), "-");
  // Dropped, the name went on to the system-variable path.
  EXPECT_EQ(host.hostAppServices.m_systemVariableInteractive.size(), 1u);
}

TEST_F(WyCommandToken, HiddenCommandsNeedAParserThatAllowsThem)
{
  add(L"SECRET", OdEdCommand::kHidden);
  ParserWithoutText parser;
  // Without a parser a hidden command resolves; with one, the parser's switch decides.
  const struct
  {
    CWyExpressionParser* pParser;
    bool bAllowed;
    bool bResolves;
  } cases[] = {{nullptr, false, true}, {&parser, true, true}, {&parser, false, false}};
  for (const auto& c : cases)
  {
    // The parser is shared by all rows, so the switch is set anew before each token is built. In
    // the first row it has no effect, because that token gets no parser.
    parser.SetHiddenCommandAllowed(c.bAllowed);
    EXPECT_EQ(CWyCommandToken(CWyString(L"SECRET"), c.pParser).GetCommand().isNull(), !c.bResolves)
      << c.pParser << c.bAllowed;
  }
}

TEST_F(WyCommandToken, FlagsOfTheCommandFound)
{
  add(L"FROMLISP", OdEdCommand::kLisp);
  LibraryCommand library(L"LIBCMD");
  odedRegCmds()->addCommand(&library);
  // The text has no parenthesis, so IsLISP() comes from the kLisp flag of the command found. In
  // the table of split texts it comes from the form of the text alone.
  const CWyCommandToken lisp(CWyString(L"FROMLISP"), nullptr);
  EXPECT_TRUE(lisp.IsLISP());
  EXPECT_TRUE(lisp.IsLISPRegisteredCommand());
  EXPECT_TRUE(lisp.IsWyARX());
  const CWyCommandToken own(CWyString(L"libcmd"), nullptr);
  // Compares addresses: the token must hand out the registered object itself. For a command
  // derived from CWyCommand, IsWyARX() is false; for one added as a plain function it is true.
  EXPECT_EQ(own.GetCommand().get(), &library);
  EXPECT_FALSE(own.IsLISP());
  EXPECT_FALSE(own.IsLISPRegisteredCommand());
  EXPECT_FALSE(own.IsWyARX());
  EXPECT_FALSE(CWyCommandToken().IsLISPRegisteredCommand());
  // The fixture does not empty the built-in group, and the registry would otherwise keep a pointer
  // to a stack object that ends with this test.
  odedRegCmds()->removeCmd(CWyCommand::GetBuiltInGroupName(), L"LIBCMD");
}

TEST_F(WyCommandToken, SelectionChangesFollowTheParser)
{
  ParserWithoutText parser;
  // A default token and a token built with a null parser differ: the first allows changes to the
  // selection set, the second does not. With a parser, its switch decides.
  EXPECT_TRUE(CWyCommandToken().IsSelectionSetModificationAllowed());
  EXPECT_FALSE(CWyCommandToken(CWyString(L"X"), nullptr).IsSelectionSetModificationAllowed());
  EXPECT_TRUE(CWyCommandToken(CWyString(L"X"), &parser).IsSelectionSetModificationAllowed());
  parser.ProhibitSelectionSetModifications(true);
  // Built after the switch is set, so the check does not depend on when a token asks its parser.
  const CWyCommandToken token(CWyString(L"X"), &parser);
  EXPECT_FALSE(token.IsSelectionSetModificationAllowed());
  EXPECT_EQ(token.GetParser(), &parser);
}

TEST_F(WyCommandToken, Equality)
{
  add(L"LINE");
  add(L"CIRCLE");
  // Tokens are equal when they resolve to the same command, however it was typed: "LINE" equals
  // "_line". Two that resolve to nothing are equal as well, so "NOSUCH" equals an empty token.
  // LISP texts have no command and are compared as text, ignoring case.
  const CWyCommandToken line(CWyString(L"LINE"), nullptr);
  EXPECT_TRUE(line == CWyCommandToken(CWyString(L"_line"), nullptr));
  EXPECT_FALSE(line == CWyCommandToken(CWyString(L"CIRCLE"), nullptr));
  EXPECT_FALSE(line == CWyCommandToken(CWyString(L"NOSUCH"), nullptr));
  EXPECT_TRUE(CWyCommandToken(CWyString(L"NOSUCH"), nullptr) == CWyCommandToken());
  const CWyCommandToken lisp(CWyString(L"(SETQ A 1)"), nullptr);
  EXPECT_TRUE(lisp == CWyCommandToken(CWyString(L"(setq a 1)"), nullptr));
  EXPECT_FALSE(lisp == CWyCommandToken(CWyString(L"(setq a 2)"), nullptr));
}

TEST_F(WyCommandToken, LongNamesAndManyCommands)
{
  // Looks up the last of 3000 names, typed in lower case, so neither the number of commands nor
  // the case may hide it.
  for (int i = 0; i < 3000; ++i)
    add(CWyString(QString("CMD%1").arg(i)).wide_strU());
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"cmd2999"), nullptr).GetCommand()), "CMD2999");
  // No such command exists, but the name must come back at its full 10000 characters, not cut to
  // some buffer size.
  const CWyString longName(L'L', 10000);
  const CWyCommandToken token(longName, nullptr);
  EXPECT_TRUE(token.GetCommand().isNull());
  EXPECT_EQ(token.GetCommandName().getLength(), 10000);
}

// System variables: FILLMODE settable, DBMOD read-only, FILL a short form of
// FILLMODE, GHOST a name the host knows but the dictionary does not.
class WyCommandTokenVariables : public WyCommandToken
{
protected:
  WyCommandTokenVariables()
  {
    host.hostAppServices.m_systemVariables = {L"FILLMODE", L"DBMOD", L"FILL", L"GHOST"};
    // Maps the short form to the full name. The host lists both, so only this entry tells them
    // apart.
    host.hostAppServices.m_variableNames[L"FILL"] = L"FILLMODE";
    // Kept for comparison by identity: a token for a variable must give this very command, not
    // merely one of the same name.
    m_pSetVariable = add(L"SETVARIABLE");
  }
  OdEdCommandPtr m_pSetVariable;
};

TEST_F(WyCommandTokenVariables, NamesRunAsSetVariable)
{
  // FILL counts as read-only although FILLMODE, which it stands for, is settable. GHOST shows that
  // a name on the host's list is not enough: without an entry in the dictionary it stays
  // unresolved, like NOTAVAR.
  const struct
  {
    const wchar_t* text;
    bool bSetVar;
    bool bReadOnly;
  } cases[] = {
    {L"FILLMODE", true, false}, {L"fillmode", true, false}, {L"_FillMode", true, false},
    {L"DBMOD", true, true},     {L"FILL", true, true},      {L"fill", true, true},
    {L"GHOST", false, false},   {L"NOTAVAR", false, false},
  };
  for (const auto& c : cases)
  {
    const CWyCommandToken token{CWyString(c.text), nullptr};
    const std::string text = CWyString(c.text).utf8_str();
    EXPECT_EQ(token.IsSetVarCommand(), c.bSetVar) << text;
    EXPECT_EQ(token.IsSetVarReadOnlyCommand(), c.bReadOnly) << text;
    EXPECT_EQ(token.GetCommand(), c.bSetVar ? m_pSetVariable : OdEdCommandPtr()) << text;
  }
}

TEST_F(WyCommandTokenVariables, InteractiveOnlyForAUserAtThePrompt)
{
  // The host is told "interactive" only if a command context exists and neither of its two flags
  // is set. The variable resolves in all four rows; the flag affects just what the host is asked.
  const struct
  {
    bool bContext;
    bool bNonInteractive;
    bool bDialogSuppressed;
    bool bInteractive;
  } cases[] = {{true, false, false, true}, {true, true, false, false}, {true, false, true, false},
               {false, false, false, false}};
  for (const auto& c : cases)
  {
    context.m_bNonInteractive = c.bNonInteractive;
    context.m_bDialogSuppressed = c.bDialogSuppressed;
    document.m_pCommandContext = c.bContext ? &context : nullptr;
    // Emptied for each row, so that the single entry checked below belongs to this row's token.
    host.hostAppServices.m_systemVariableInteractive.clear();
    EXPECT_TRUE(CWyCommandToken(CWyString(L"FILLMODE"), nullptr).IsSetVarCommand());
    // ASSERT stops the test here if nothing was recorded; the next line would otherwise read past
    // the end of an empty list.
    ASSERT_EQ(host.hostAppServices.m_systemVariableInteractive.size(), 1u);
    EXPECT_EQ(host.hostAppServices.m_systemVariableInteractive[0], c.bInteractive);
  }
}

TEST_F(WyCommandTokenVariables, NothingWithoutTheirParts)
{
  // Builds a new token on each call, so that every check resolves again under the state just set.
  const auto unresolved = [] { return CWyCommandToken(CWyString(L"FILLMODE"), nullptr).GetCommand().isNull(); };
  document.m_pDatabase = nullptr;
  EXPECT_TRUE(unresolved());
  // Each part is put back before the next is taken away, so a failure to resolve has one cause at
  // a time. The command goes last because it is not restored.
  document.m_pDatabase = m_pDb.get();
  host.services.m_pHostAppServices = nullptr;
  EXPECT_TRUE(unresolved());
  host.services.m_pHostAppServices = &host.hostAppServices;
  host.documents.Activate(nullptr);
  EXPECT_TRUE(unresolved());
  host.documents.Activate(&document);
  odedRegCmds()->removeCmd(kGroup, L"SETVARIABLE");
  EXPECT_TRUE(unresolved());
}

TEST_F(WyCommandTokenVariables, ProfileAliases)
{
  add(L"LINE");
  add(L"ZOOM");
  // A reference into the host's profile, so the entries made below are what the tokens read. Keys
  // are in upper case.
  std::map<QString, CWyString>& aliases = host.profiles.profile.m_aliases;
  aliases[QString("L")] = CWyString(L"LINE");
  // The replacement is split like typed text: prefixes set the global and quoted flags, and the
  // trailing blank is dropped, which leaves the name ZOOM.
  aliases[QString("Z")] = CWyString(L"_'ZOOM ");
  // An alias for itself or for an empty text does not count: the name stays as typed and IsAlias()
  // is false.
  aliases[QString("SAME")] = CWyString(L"SAME");
  aliases[QString("E")] = CWyString();
  aliases[QString("A")] = CWyString(L"B");
  aliases[QString("B")] = CWyString(L"LINE");
  aliases[QString("SELF")] = CWyString(L"SELF2");
  aliases[QString("SELF2")] = CWyString(L"SELF");
  // FILL is both a short variable name and an alias. The alias replaces name and command with
  // LINE, while the read-only flag set by the variable remains.
  aliases[QString("FILL")] = CWyString(L"LINE");
  const struct
  {
    const wchar_t* text;
    bool bAlias;
    const char* name;
    const char* command;
    const char* flags; // G global, Q quoted, R read-only variable
  } cases[] = {
    {L"L", true, "LINE", "LINE", ""},
    {L"Z", true, "ZOOM", "ZOOM", "GQ"},
    {L"SAME", false, "SAME", "-", ""},
    {L"E", false, "E", "-", ""},
    // One expansion only: an alias of an alias, or a ring, stops after it.
    {L"A", true, "B", "-", ""},
    {L"SELF", true, "SELF2", "-", ""},
    // A resolved command is never taken for an alias.
    {L"LINE", false, "LINE", "LINE", ""},
    // A read-only variable may be an alias; its flags stay.
    {L"FILL", true, "LINE", "LINE", "R"},
    {L"FILLMODE", false, "FILLMODE", "SETVARIABLE", ""},
  };
  for (const auto& c : cases)
  {
    const CWyCommandToken token(CWyString(c.text), nullptr);
    const std::string text = CWyString(c.text).utf8_str();
    // Joined in the order G, Q, R, which the flags column has to follow.
    const std::string flags = std::string(token.IsGlobalCommand() ? "G" : "") + (token.IsQuoted() ? "Q" : "") +
                              (token.IsSetVarReadOnlyCommand() ? "R" : "");
    EXPECT_EQ(token.IsAlias(), c.bAlias) << text;
    EXPECT_EQ(str(token.GetCommandName()), c.name) << text;
    EXPECT_EQ(nameOf(token.GetCommand()), c.command) << text;
    EXPECT_EQ(flags, c.flags) << text;
  }
}

TEST_F(WyCommandTokenVariables, WithoutAProfileNoAliasApplies)
{
  // With no current profile the variable keeps the result that an alias could have replaced: FILL
  // runs SETVARIABLE under its own name.
  host.profiles.m_pCurrent = nullptr;
  const CWyCommandToken variable(CWyString(L"FILL"), nullptr);
  EXPECT_FALSE(variable.IsAlias());
  EXPECT_TRUE(variable.IsSetVarReadOnlyCommand());
  EXPECT_EQ(variable.GetCommand(), m_pSetVariable);
  EXPECT_EQ(str(variable.GetCommandName()), "FILL");
  // One step further: no profile manager at all, and an unknown name still gives a plain
  // unresolved token.
  host.services.m_pProfileManager = nullptr;
  EXPECT_FALSE(CWyCommandToken(CWyString(L"NOSUCH"), nullptr).IsAlias());
}

// Add-ins: App1 declares MYCMD, App2 declares OTHERCMD in its second list;
// loading registers what an application declares.
class WyCommandTokenDemandLoad : public WyCommandToken
{
protected:
  WyCommandTokenDemandLoad()
  {
    first.m_name = CWyString(L"App1");
    first.m_primary = {CWyString(L"MyCmd")};
    second.m_name = CWyString(L"App2");
    second.m_primary = {CWyString(L"Unrelated")};
    second.m_secondary = {CWyString(L"OtherCmd")};
    apps.m_apps = {&first, &second};
    // Plays the part of an add-in being loaded: it registers the names from both lists in upper
    // case. The token finds its command only if it searches the registry again after the load.
    apps.m_onLoad = [](CWyFakeAppInfo& app) {
      for (const auto* pList : {&app.m_primary, &app.m_secondary})
        for (const CWyString& name : *pList)
          odedRegCmds()->addCommand(kGroup, CWyString(name).makeUpper(), OdString(), 0, &noBody);
    };
  }

  CWyFakeAppInfo first;
  CWyFakeAppInfo second;
};

TEST_F(WyCommandTokenDemandLoad, TheDeclaringApplicationLoadsOnce)
{
  // "mycmd" matches the declared "MyCmd" regardless of case, App1 loads and MYCMD is registered.
  // The later "_MYCMD" finds it there, so the number of loads stays at one.
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"mycmd"), nullptr).GetCommand()), "MYCMD");
  ASSERT_EQ(apps.m_loads.size(), 1u);
  EXPECT_EQ(QString(apps.m_loads[0].appName), QString("App1"));
  EXPECT_EQ(apps.m_loads[0].pDocument, &document);
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"_MYCMD"), nullptr).GetCommand()), "MYCMD");
  EXPECT_EQ(apps.m_loads.size(), 1u);
  EXPECT_EQ(nameOf(CWyCommandToken(CWyString(L"OTHERCMD"), nullptr).GetCommand()), "OTHERCMD");
  ASSERT_EQ(apps.m_loads.size(), 2u);
  EXPECT_EQ(QString(apps.m_loads[1].appName), QString("App2"));
}

TEST_F(WyCommandTokenDemandLoad, OnlyDeclaredNamesOfRegisteredApplicationsLoad)
{
  // Paths, an application's own name and a lone prefix are not declared commands, so none of them
  // may start a load.
  for (const wchar_t* text : {L"/tmp/evil.so", L"../lib/App1", L"App1", L"_", L"NOSUCH"})
    EXPECT_TRUE(CWyCommandToken(CWyString(text), nullptr).GetCommand().isNull()) << CWyString(text).utf8_str();
  EXPECT_TRUE(apps.m_loads.empty());
  // A refused load is still recorded as an attempt, but it registers nothing and the token stays
  // empty.
  first.m_bRefusesLoad = true;
  EXPECT_TRUE(CWyCommandToken(CWyString(L"MYCMD"), nullptr).GetCommand().isNull());
  EXPECT_EQ(apps.m_loads.size(), 1u);
  host.services.m_pApplications = nullptr;
  EXPECT_TRUE(CWyCommandToken::LoadCommandOnDemand(CWyString(L"OTHERCMD"), 3).isNull());
}

TEST(WyCommandTokenSpecialCompare, DeclaredNames)
{
  // Leading underscores are dropped from the typed name only: "__LINE" matches "line", but "LINE"
  // does not match "_LINE". A typed name that is empty, or becomes empty as "_" does, matches
  // nothing, not even an empty declared name. Case is ignored beyond ASCII too.
  const struct
  {
    const wchar_t* name;
    const wchar_t* declared;
    bool bMatches;
  } cases[] = {
    {L"__LINE", L"line", true}, {L"LINE", L"line", true},  {L"_LINE", L"LINE", true},
    {L"LINE", L"_LINE", false}, {L"", L"LINE", false},     {L"", L"", false},
    {L"_", L"", false},         {L"__", L"_", false},      {L"LINES", L"LINE", false},
    {L"_Äb", L"äB", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CWyCommandToken::special_compare(CWyString(c.name))(CWyString(c.declared)), c.bMatches)
      << CWyString(c.name).utf8_str() << " / " << CWyString(c.declared).utf8_str();
}
