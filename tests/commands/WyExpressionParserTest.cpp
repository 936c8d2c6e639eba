// Parser chains as the command line drives them: tokens from raw text and
// values, the innermost parser feeding, exhausted parsers dropping off, the
// options of the last parser, the output rules, the script helper and the
// input that must survive incomplete or broken tokens.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/WyExpressionParser.h"
#include "commands/WyExecutionContext.h"
#include "commands/WyLispHelper.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "services/accessors/WyARXEngine.h"
#include "services/accessors/WyHostAccessors.h"
#include "services/accessors/WyScriptEngine.h"
#include "support/FibersSwitch.h"
#include "support/ResBufChain.h"

namespace
{
constexpr int kRawText = 1000;

// Cuts with ExtractToken under the chain's options; the token's value is
// the text without its trailing blanks, so a lone blank gives no value.
class TestParser : public CWyExpressionParser
{
public:
  TestParser(const OdResBufPtr& pInput, std::vector<std::string>* pLog = nullptr, const char* name = "",
             CWyDocument* pDocument = nullptr)
    : CWyExpressionParser(pDocument, pInput), m_pLog(pLog), m_name(name)
  {
  }
  ~TestParser() override
  {
    if (m_pLog)
      m_pLog->push_back(m_name);
  }

  CWyString Tokenize(const CWyString& text, OdResBufPtr& pToken) override
  {
    m_seen.push_back({IsDoubleQuotesIgnored(), IsWhiteSpaceIgnored()});
    const CWyString cut = ExtractToken(text, IsWhiteSpaceIgnored(), IsMacroSymbolsIgnored(), IsDoubleQuotesIgnored(),
                                       false, IsLISPIgnored());
    CWyString value = cut;
    value.trimRight(L" \t\n");
    pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(OdString(value));
    return cut;
  }

  std::vector<std::pair<bool, bool>> m_seen;

private:
  std::vector<std::string>* m_pLog;
  std::string m_name;
};

OdResBufPtr raw(const wchar_t* text, OdResBufPtr pNext = OdResBufPtr())
{
  OdResBufPtr pItem = OdResBuf::newRb(kRawText);
  pItem->setString(text);
  pItem->setNext(pNext.get());
  return pItem;
}

// A token as text: a string's value, else its codes joined by blanks.
std::string describe(const OdResBufPtr& pToken)
{
  if (pToken->restype() == OdResBuf::kRtString)
    return CWyString(pToken->getString()).utf8_str();
  std::string codes;
  for (OdResBufPtr pItem = pToken; !pItem.isNull(); pItem = pItem->next())
    codes += (codes.empty() ? "#" : " #") + std::to_string(pItem->restype());
  return codes;
}

std::vector<std::string> tokensOf(CWyExpressionParser& parser)
{
  std::vector<std::string> tokens;
  OdResBufPtr pToken;
  for (int guard = 0; guard < 1000 && parser.GetToken(pToken); ++guard)
    tokens.push_back(describe(pToken));
  return tokens;
}

std::vector<int> typesOf(const OdResBufPtr& pChain)
{
  std::vector<int> types;
  for (OdResBufPtr pItem = pChain; !pItem.isNull(); pItem = pItem->next())
    types.push_back(pItem->restype());
  return types;
}

OdResBufPtr chainOf(const std::vector<int>& types)
{
  ResBufChain chain;
  for (int type : types)
    chain.add(type);
  return chain.m_pFirst;
}

typedef std::vector<std::string> Tokens;

TEST(WyExpressionParser, RawTextAndValuesBecomeTokensInOrder)
{
  ResBufChain chain;
  chain.string(kRawText, L"LINE 0,0\n").point(OdResBuf::kRtPoint3d, OdGePoint3d(1, 2, 3));
  chain.string(kRawText, L"(command \"a b\")  C ").real(OdResBuf::kRtDouble, 2.5);
  TestParser parser(chain.m_pFirst);
  EXPECT_EQ(tokensOf(parser), (Tokens{"LINE", "0,0", "#5009", "(command \"a b\")", "C", "#5001"}));
  EXPECT_TRUE(parser.IsEmpty());
}

TEST(WyExpressionParser, TheElementKeepsTheTextBehindItsToken)
{
  TestParser parser(raw(L"LINE 0,0 1,1 "));
  OdResBufPtr pToken;
  ASSERT_TRUE(parser.GetToken(pToken));
  EXPECT_EQ(parser.GetBuffer()->getString(), OdString(L"0,0 1,1 "));
  // A text changed through GetBuffer is read afresh.
  parser.GetBuffer()->setString(L"X Y ");
  EXPECT_EQ(tokensOf(parser), (Tokens{"X", "Y"}));
}

// The hook may rewrite the text before it is cut; the element holds the
// rewritten text from then on.
class UpperParser : public TestParser
{
public:
  using TestParser::TestParser;
  bool PrepareStringToParse(CWyString& text) override
  {
    const bool changed = text.startsWith(L"x");
    if (changed)
      text.makeUpper();
    return changed;
  }
};

TEST(WyExpressionParser, APreparedTextIsWrittenBackIntoItsElement)
{
  UpperParser parser{raw(L"a x b ")};
  OdResBufPtr pToken;
  ASSERT_TRUE(parser.GetToken(pToken));
  EXPECT_EQ(describe(pToken), "a");
  ASSERT_TRUE(parser.GetToken(pToken));
  EXPECT_EQ(describe(pToken), "X");
  EXPECT_EQ(parser.GetBuffer()->getString(), OdString(L"B "));
}

TEST(WyExpressionParser, LongTokensAndDeepNestingPassThroughTheChain)
{
  const std::wstring deep = std::wstring(100000, L'(') + L"x" + std::wstring(100000, L')');
  const std::wstring word(1000000, L'w');
  TestParser parser{raw((deep + L" " + word + L"\n" + deep.substr(0, deep.size() - 1)).c_str())};
  OdResBufPtr pToken;
  ASSERT_TRUE(parser.GetToken(pToken));
  EXPECT_EQ(pToken->getString().getLength(), int(deep.size()));
  ASSERT_TRUE(parser.GetToken(pToken));
  EXPECT_EQ(pToken->getString().getLength(), int(word.size()));
  // The unbalanced rest stays.
  EXPECT_FALSE(parser.GetToken(pToken));
  EXPECT_EQ(parser.GetBuffer()->getString().getLength(), int(deep.size() - 1));
}

TEST(WyExpressionParser, TruncateRtNoneCutsBeforeTheFirstEnd)
{
  const struct
  {
    std::vector<int> chain;
    std::vector<int> kept;
  } cases[] = {
    {{kRawText, OdResBuf::kRtNone, kRawText}, {kRawText}},
    {{OdResBuf::kRtNone, kRawText, OdResBuf::kRtNone}, {OdResBuf::kRtNone}},
    {{OdResBuf::kRtInt16, OdResBuf::kRtListBeg, OdResBuf::kRtListEnd}, {OdResBuf::kRtInt16, OdResBuf::kRtListBeg, OdResBuf::kRtListEnd}},
    {{OdResBuf::kRtInt16, OdResBuf::kRtInt16, OdResBuf::kRtNone}, {OdResBuf::kRtInt16, OdResBuf::kRtInt16}},
    {{}, {}},
  };
  for (const auto& tc : cases)
  {
    OdResBufPtr pChain = chainOf(tc.chain);
    CWyExpressionParser::TruncateRtNone(pChain);
    EXPECT_EQ(typesOf(pChain), tc.kept);
  }
}

TEST(WyExpressionParser, ListsAreOneTokenAndAnOpenListKeepsTheInput)
{
  const int b = OdResBuf::kRtListBeg, e = OdResBuf::kRtListEnd, i = OdResBuf::kRtInt16, s = OdResBuf::kRtString;
  const struct
  {
    std::vector<int> chain;
    Tokens tokens;
    std::vector<int> left;
  } cases[] = {
    {{b, i, b, i, e, e, i}, {"#5016 #5003 #5016 #5003 #5017 #5017", "#5003"}, {}},
    {{i, s, i}, {"#5003", "", "#5003"}, {}},
    {{b, e}, {"#5016 #5017"}, {}},
    {{e, i}, {"#5017", "#5003"}, {}},
    {{i, b, i, b, e}, {"#5003"}, {b, i, b, e}},
    {{b, i, OdResBuf::kRtNone, e}, {}, {b, i}},
  };
  for (const auto& tc : cases)
  {
    TestParser parser(chainOf(tc.chain));
    EXPECT_EQ(tokensOf(parser), tc.tokens);
    EXPECT_EQ(typesOf(parser.GetBuffer()), tc.left);
  }
}

TEST(WyExpressionParser, ValuesPassThroughUntouched)
{
  const double values[] = {std::numeric_limits<double>::quiet_NaN(), 1e308, -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min()};
  for (double value : values)
  {
    TestParser parser(ResBufChain().real(OdResBuf::kRtDouble, value).m_pFirst);
    OdResBufPtr pToken;
    ASSERT_TRUE(parser.GetToken(pToken));
    const double got = pToken->getDouble();
    EXPECT_TRUE(std::isnan(value) ? std::isnan(got) : got == value) << value;
  }
}

// A last line without its line feed, and a word before a value, end with
// their element; a LISP expression split across elements is joined.
TEST(WyExpressionParser, IncompleteTokensKeepTheirText)
{
  const struct
  {
    OdResBufPtr chain;
    Tokens tokens;
    const wchar_t* left;
  } cases[] = {
    {raw(L"LINE 0,0\n1,1"), {"LINE", "0,0", "1,1"}, nullptr},
    {raw(L"LINE", ResBufChain().point(OdResBuf::kRtPoint3d, OdGePoint3d()).m_pFirst), {"LINE", "#5009"}, nullptr},
    {raw(L"(setq a", raw(L" \"b)\" 1)", raw(L"X "))), {"(setq a \"b)\" 1)", "X"}, nullptr},
    {raw(L"A (foo"), {"A"}, L"(foo"},
    {raw(L"A \"b c"), {"A"}, L"\"b c"},
  };
  for (const auto& tc : cases)
  {
    TestParser parser(tc.chain);
    parser.SetIgnoreDoubleQuotes(false);
    EXPECT_EQ(tokensOf(parser), tc.tokens);
    if (tc.left)
      EXPECT_EQ(parser.GetBuffer()->getString(), OdString(tc.left));
    else
      EXPECT_TRUE(parser.IsEmpty());
  }
}

TEST(WyExpressionParser, ClearBufferKeepsTheElementsBehindTheFirst)
{
  TestParser parser(raw(L"(foo", ResBufChain().integer(OdResBuf::kRtInt16, 7).m_pFirst));
  OdResBufPtr pToken;
  EXPECT_FALSE(parser.GetToken(pToken));
  parser.ClearBuffer();
  EXPECT_EQ(tokensOf(parser), (Tokens{"#5003"}));
  parser.ClearBuffer();
  EXPECT_EQ(typesOf(parser.GetBuffer()), (std::vector<int>{OdResBuf::kRtNone}));
  EXPECT_TRUE(parser.IsEmpty());
}

TEST(WyExpressionParser, APausedParserKeepsItsInput)
{
  TestParser parser(raw(L"A B "));
  parser.SetPaused(true);
  OdResBufPtr pToken;
  EXPECT_FALSE(parser.GetToken(pToken));
  parser.SetPaused(false);
  EXPECT_EQ(tokensOf(parser), (Tokens{"A", "B"}));
}

TEST(WyExpressionParser, AnEndInTheMiddleStopsTheInput)
{
  TestParser parser{OdResBufPtr()};
  EXPECT_TRUE(parser.IsEmpty());
  parser.SetBuffer(raw(L"A ", chainOf({OdResBuf::kRtNone})), false);
  parser.GetBuffer()->next()->setNext(raw(L"B ").get());
  EXPECT_EQ(tokensOf(parser), (Tokens{"A"}));
  parser.SetBuffer(raw(L"A ", chainOf({OdResBuf::kRtNone, kRawText})), true);
  EXPECT_EQ(typesOf(parser.GetBuffer()), (std::vector<int>{kRawText}));
}

TEST(WyExpressionParser, TheInnermostParserWithInputFeeds)
{
  std::vector<std::string> log;
  TestParser* pFirst = new TestParser(raw(L"A1 A2 "), &log, "A");
  pFirst->SetNextParser(new TestParser(raw(L"B1 "), &log, "B"));
  pFirst->SetNextParser(new TestParser(raw(L"C1 "), &log, "C"));
  EXPECT_EQ(pFirst->GetLastParser()->GetPreviousParser(), pFirst->GetNextParser());
  EXPECT_EQ(tokensOf(*pFirst), (Tokens{"C1", "B1", "A1", "A2"}));
  // C and B dropped, in that order, and kept until the first goes.
  EXPECT_EQ(pFirst->GetLastParser(), nullptr);
  EXPECT_TRUE(log.empty());
  delete pFirst;
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "B"}));
}

TEST(WyExpressionParser, OnlyTrailingEmptyParsersThatAreNotProcessingDrop)
{
  std::vector<std::string> log;
  {
    TestParser first(raw(L"A "), &log, "A");
    auto* pMiddle = new TestParser(OdResBufPtr(), &log, "B");
    auto* pLast = new TestParser(OdResBufPtr(), &log, "C");
    first.SetNextParser(pMiddle);
    first.SetNextParser(pLast);
    pMiddle->SetProcessing(true);
    first.PopEmptyParsers();
    EXPECT_EQ(first.GetLastParser(), pMiddle);
    pMiddle->SetProcessing(false);
    // A stranger is not in the chain: nothing happens.
    TestParser stranger{OdResBufPtr()};
    first.PopLastParser(&stranger);
    EXPECT_EQ(first.GetLastParser(), pMiddle);
    first.PopEmptyParsers();
    EXPECT_EQ(first.GetLastParser(), nullptr);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "B"}));

  // A chain that is empty throughout answers false and drops nothing; the
  // first parser never drops.
  TestParser first{OdResBufPtr()};
  auto* pNext = new TestParser(OdResBufPtr());
  first.SetNextParser(pNext);
  OdResBufPtr pToken;
  EXPECT_FALSE(first.GetToken(pToken));
  EXPECT_EQ(first.GetLastParser(), pNext);
  first.PopEmptyParsers();
  EXPECT_EQ(first.GetLastParser(), nullptr);
  first.PopEmptyParsers();
  EXPECT_EQ(first.GetLastParser(), nullptr);
}

typedef void (CWyExpressionParser::*Setter)(bool);
typedef bool (CWyExpressionParser::*Getter)() const;

const struct
{
  Setter set;
  Getter get;
  bool byDefault;
} kOptions[] = {
  {&CWyExpressionParser::SuppressSystemOutput, &CWyExpressionParser::IsSystemOutputSuppressed, false},
  {&CWyExpressionParser::SuppressCommandOutput, &CWyExpressionParser::IsCommandOutputSuppressed, false},
  {&CWyExpressionParser::SuppressCommandNames, &CWyExpressionParser::IsCommandNamesSuppressed, false},
  {&CWyExpressionParser::SetIgnoreLISP, &CWyExpressionParser::IsLISPIgnored, false},
  {&CWyExpressionParser::SetIgnoreMacroSymbols, &CWyExpressionParser::IsMacroSymbolsIgnored, true},
  {&CWyExpressionParser::DisableHistory, &CWyExpressionParser::IsHistoryDisabled, false},
  {&CWyExpressionParser::ProhibitSelectionSetModifications,
   &CWyExpressionParser::IsSelectionSetModificationsProhibited, false},
  {&CWyExpressionParser::SetIgnoreDoubleQuotes, &CWyExpressionParser::IsDoubleQuotesIgnored, true},
  {&CWyExpressionParser::SetHiddenCommandAllowed, &CWyExpressionParser::IsHiddenCommandAllowed, false},
  {&CWyExpressionParser::SetUCS, &CWyExpressionParser::IsUCS, false},
  {&CWyExpressionParser::SetLispResultWanted, &CWyExpressionParser::IsLispResultWanted, true},
  {&CWyExpressionParser::SetIgnoreWhiteSpace, &CWyExpressionParser::IsWhiteSpaceIgnored, false},
  {&CWyExpressionParser::SetContinuousCommand, &CWyExpressionParser::IsContinuousCommand, false},
};

TEST(WyExpressionParser, OptionsLiveOnTheLastParserOfTheChain)
{
  for (const auto& option : kOptions)
  {
    TestParser first{OdResBufPtr()};
    EXPECT_EQ((first.*option.get)(), option.byDefault);
    auto* pSecond = new TestParser(OdResBufPtr());
    first.SetNextParser(pSecond);
    (first.*option.set)(!option.byDefault);
    EXPECT_EQ((pSecond->*option.get)(), !option.byDefault);
    EXPECT_EQ((first.*option.get)(), !option.byDefault);
    first.PopLastParser(pSecond);
    // The first parser's own option never changed.
    EXPECT_EQ((first.*option.get)(), option.byDefault);
  }
}

TEST(WyExpressionParser, ContinuousExpressionsAreTheOwnOptionOfAParser)
{
  TestParser first(raw(L"A "));
  auto* pSecond = new TestParser(raw(L"B "));
  first.SetNextParser(pSecond);
  EXPECT_TRUE(first.IsContinuousExpressionEmpty());
  pSecond->SetContinuousCommand(true);
  EXPECT_FALSE(first.IsContinuousExpressionEmpty());
  first.ClearContinuousExpression();
  EXPECT_TRUE(first.IsContinuousExpressionEmpty());
  EXPECT_EQ(tokensOf(first), (Tokens{"A"}));
}

class Engine : public CWyARXEngine
{
public:
  bool IsCommandOutputSuppressed() override { return m_bAddInRunning; }
  bool m_bAddInRunning = false;
};

// The application's LISP switches: output is what the last switch left.
class LispOutputSwitch : public CWyLispHelperUtils
{
public:
  bool IsLISPActive(const CWyDocument*) override { return m_bLisp; }
  bool IsLISPOutputActive(const CWyDocument*) override { return m_bOutput; }
  void SetLISPActive(const CWyDocument*, bool bActive) override { m_bLisp = bActive; }
  void SetLISPOutputActive(const CWyDocument*, bool bActive) override { m_bOutput = bActive; }

private:
  bool m_bLisp = false;
  bool m_bOutput = false;
};

// An evaluation of a given type that runs a probe on its own fiber.
class ProbeContext : public CWyExecutionContext
{
public:
  ProbeContext(Type type, std::function<void()> probe = {})
    : CWyExecutionContext(type), m_type(type), m_probe(std::move(probe))
  {
  }
  void Cancel() override {}
  OdResBufPtr Evaluate(CWyExpressionParser*) override
  {
    m_probe();
    return OdResBufPtr();
  }
  Type GetType() const override { return m_type; }
  OdString GetDescription() const override { return OdString(); }

private:
  Type m_type;
  std::function<void()> m_probe;
};

const int kNoContext = -1;

struct OutputRule
{
  bool option, document, context, engine, addIn, helper, database;
  int echo, type;
  bool nonInteractive, lisp, suppressed;
};

const OutputRule kOutputRules[] = {
    // option doc   ctx   eng    addin  helper db    echo type nonint lisp   result
    {true, false, false, false, false, false, false, 1, kNoContext, false, false, true},
    {false, false, false, false, false, false, false, 0, 1, true, false, false},
    {false, true, true, true, true, false, true, 0, kNoContext, false, false, true},
    {false, true, true, true, true, false, true, 1, kNoContext, false, false, false},
    {false, true, true, true, true, true, true, 0, kNoContext, false, false, false},
    {false, true, false, true, true, false, true, 0, 1, true, false, false},
    {false, true, true, false, false, false, true, 0, 1, true, false, true},
    {false, true, true, false, false, false, true, 0, 3, true, false, true},
    {false, true, true, false, false, false, true, 1, 1, true, false, false},
    {false, true, true, false, false, false, true, 0, kNoContext, true, false, false},
    {false, true, true, false, false, false, true, 0, 2, true, false, false},
    {false, true, true, false, false, false, true, 0, 1, false, false, false},
    {false, true, true, false, false, false, false, 0, 1, true, false, false},
    {false, true, true, false, false, false, true, 0, 1, true, true, false},
    {false, true, true, true, true, true, true, 0, 1, true, false, true},
};

// The output rules over the document's command context, its command echo,
// the add-in engine, the active execution context and LISP output, asked
// from inside a running evaluation of the row's type (with fibers on) or
// while a context of that type lives (with fibers off); a row without a
// context asks where none is active.
std::string outputRulesReport(bool bFibers)
{
  FibersSwitch config(bFibers);
  SetWyResources(&config);
  CWyFakeHost host;
  Engine engine;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeCommandContext context;
  CWyFakeDocument document;
  LispOutputSwitch lispSwitch;
  std::string report;

  const auto probe = [&](const OutputRule& tc, int row, const CWyExecutionContext* pExpected) {
    document.m_pCommandContext = tc.context ? &context : nullptr;
    document.m_pCommandDatabase = tc.database ? pDb.get() : nullptr;
    context.m_bNonInteractive = tc.nonInteractive;
    pDb->m_CMDECHO = OdUInt16(tc.echo);
    engine.m_bAddInRunning = tc.addIn;
    SetWyARXEngine(tc.engine ? &engine : nullptr);
    const WyARXCommandHelper helper(tc.helper ? 1 : 0);
    const std::unique_ptr<CWyLispHelper> pLisp = CWyLispHelper::CreateHelper(&document, false, tc.lisp);
    for (const auto& option : {kOptions[0], kOptions[1], kOptions[2]})
    {
      TestParser parser(OdResBufPtr(), nullptr, "", tc.document ? &document : nullptr);
      (parser.*option.set)(tc.option);
      if ((parser.*option.get)() != tc.suppressed)
        report += "row " + std::to_string(row) + " answers " + ((parser.*option.get)() ? "suppressed\n" : "shown\n");
      if (parser.GetExecutionContext() != pExpected)
        report += "row " + std::to_string(row) + " names another execution context\n";
    }
  };

  // With fibers on the first context holds the main fiber and answers there.
  std::unique_ptr<ProbeContext> pMain;
  if (bFibers)
    pMain = std::make_unique<ProbeContext>(CWyExecutionContext::eCommandLine);
  int row = 0;
  for (const OutputRule& tc : kOutputRules)
  {
    const auto type = CWyExecutionContext::Type(tc.type);
    if (tc.type != kNoContext && bFibers)
    {
      std::unique_ptr<ProbeContext> pEvaluation;
      pEvaluation = std::make_unique<ProbeContext>(type, [&, row] { probe(tc, row, pEvaluation.get()); });
      pEvaluation->Start(pMain.get(), nullptr);
      if (!pEvaluation->IsFinished())
        report += "row " + std::to_string(row) + " did not evaluate\n";
    }
    else if (tc.type != kNoContext)
    {
      const ProbeContext living(type);
      probe(tc, row, &living);
    }
    ++row;
  }
  // Once the main fiber's context is gone, no context is active there.
  pMain.reset();
  row = 0;
  for (const OutputRule& tc : kOutputRules)
  {
    if (tc.type == kNoContext)
      probe(tc, row, nullptr);
    ++row;
  }
  SetWyARXEngine(nullptr);
  return report;
}

TEST(WyExpressionParser, OutputIsSuppressedByTheTableOfRules)
{
  for (const bool bFibers : {false, true})
  {
    SCOPED_TRACE(bFibers ? "fibers on" : "fibers off");
    EXPECT_EXIT(exitWithReport(outputRulesReport(bFibers)), ::testing::ExitedWithCode(0), "");
  }
}

TEST(WyExpressionParser, TheCommandOutputStateStackAnswersItsTop)
{
  EXPECT_FALSE(WyARXCommandHelper::IsCommandOutputActive());
  {
    const WyARXCommandHelper on(1);
    EXPECT_TRUE(WyARXCommandHelper::IsCommandOutputActive());
    {
      const WyARXCommandHelper other(2);
      EXPECT_FALSE(WyARXCommandHelper::IsCommandOutputActive());
    }
    EXPECT_TRUE(WyARXCommandHelper::IsCommandOutputActive());
  }
  EXPECT_FALSE(WyARXCommandHelper::IsCommandOutputActive());
}

class ScriptEngine : public CWyScriptEngine
{
public:
  bool GetScriptMode() override { return m_bOn; }
  void SetScriptMode(bool bOn) override
  {
    m_bOn = bOn;
    m_sets.push_back(bOn);
  }
  bool m_bOn = false;
  std::vector<bool> m_sets;
};

// Processing a token notes the script mode the command saw.
class ModeParser : public TestParser
{
public:
  using TestParser::TestParser;
  void ProcessToken(const OdResBufPtr& pIn, OdResBufPtr& pOut) override
  {
    m_modes.push_back(GetWyScriptEngine()->GetScriptMode());
    pOut = pIn;
  }
  std::vector<bool> m_modes;
};

TEST(WyExpressionParser, ScriptTokensFallBackToTheQueueWithTheParsersSyntax)
{
  CWyFakeHost host;
  CWyFakeDocument active;
  host.documents.AddDocument(&active);
  host.documents.Activate(&active);
  TestParser queue(raw(L"\"Q 1\" Q2 "));
  TestParser parser(raw(L"P1 "));
  CWyScriptParserHelper none(nullptr);
  OdResBufPtr pToken;
  EXPECT_FALSE(none.GetToken(pToken, false));
  EXPECT_FALSE(CWyScriptParserHelper::GetScriptToken(&parser, pToken));

  CWyExpressionParser::SetExecutionQueueParser(&queue);
  CWyScriptParserHelper helper(&parser);
  ASSERT_TRUE(helper.GetToken(pToken, false));
  EXPECT_EQ(describe(pToken), "P1");
  EXPECT_FALSE(helper.IsFromQueue());
  EXPECT_FALSE(helper.GetToken(pToken, true));

  parser.SetIgnoreDoubleQuotes(false);
  parser.SetIgnoreWhiteSpace(false);
  ASSERT_TRUE(helper.GetToken(pToken, false));
  EXPECT_EQ(describe(pToken), "\"Q 1\"");
  EXPECT_TRUE(helper.IsFromQueue());
  EXPECT_EQ(queue.m_seen.back(), std::make_pair(false, false));
  EXPECT_TRUE(queue.IsDoubleQuotesIgnored());
  EXPECT_FALSE(queue.IsWhiteSpaceIgnored());
  EXPECT_EQ(parser.GetWyDocument(), &active);

  ASSERT_TRUE(helper.GetToken(pToken, false));
  EXPECT_FALSE(helper.GetToken(pToken, false));
  EXPECT_FALSE(helper.IsFromQueue());
  CWyExpressionParser::SetExecutionQueueParser(nullptr);
  host.documents.CloseDocument(&active);
}

TEST(WyExpressionParser, TheScriptModeIsOnWhileAQueueTokenIsProcessed)
{
  ScriptEngine engine;
  SetWyScriptEngine(&engine);
  const struct
  {
    bool before, fromQueue;
    bool seen;
    std::vector<bool> sets;
  } cases[] = {
    {false, true, true, {true, false}},
    {false, false, false, {false}},
    {true, true, true, {true}},
    {true, false, true, {}},
  };
  for (const auto& tc : cases)
  {
    engine.m_bOn = tc.before;
    engine.m_sets.clear();
    ModeParser parser{OdResBufPtr()};
    OdResBufPtr pIn = OdResBuf::newRb(OdResBuf::kRtInt16), pOut;
    CWyScriptParserHelper::ProcessToken(&parser, pIn, pOut, tc.fromQueue);
    EXPECT_EQ(pOut, pIn);
    EXPECT_EQ(parser.m_modes, std::vector<bool>{tc.seen});
    EXPECT_EQ(engine.m_sets, tc.sets);
    EXPECT_EQ(engine.m_bOn, tc.before);
  }
  SetWyScriptEngine(nullptr);
}

TEST(WyExpressionParser, ProcessTokenGoesToTheLastParser)
{
  ModeParser* pLast = nullptr;
  ScriptEngine engine;
  SetWyScriptEngine(&engine);
  TestParser first{OdResBufPtr()};
  OdResBufPtr pIn = OdResBuf::newRb(OdResBuf::kRtInt16), pOut;
  first.ProcessToken(pIn, pOut);
  EXPECT_EQ(pOut, pIn);
  pLast = new ModeParser(OdResBufPtr());
  first.SetNextParser(pLast);
  first.ProcessToken(pIn, pOut);
  EXPECT_EQ(pLast->m_modes.size(), 1u);
  SetWyScriptEngine(nullptr);
}
} // namespace
