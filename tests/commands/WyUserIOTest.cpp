#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/WyExpressionParser.h"
#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "host/FakeHost.h"
#include "host/FakeUserIO.h"
#include "services/OperationOrder.h"

namespace
{
// The prompt's pass-through arguments, each distinct so that a swap shows.
struct PromptArguments
{
  CWyUserIO::_FileNameRetVal retVal{};
  int arg9 = 9;
  CWyString arg10;
  OdCodePageId* pCodePage = nullptr;
};
} // namespace

TEST(WyUserIO, WriteGoesToTheCommandLineOfTheServices)
{
  CWyFakeHost host;
  host.services.m_writeResult = 17;
  CWyFakeUserIO io;
  EXPECT_EQ(io.Write(CWyString(L"Command: LINE")), 17);
  ASSERT_EQ(host.services.m_written.size(), 1u);
  EXPECT_EQ(QString(host.services.m_written[0]), QString("Command: LINE"));
}

TEST(WyUserIO, FileNamePromptsPassToTheApplication)
{
  CWyFakeHost host;
  PromptArguments args;
  host.services.m_fileNameResult = WyResult::kOk;
  host.services.m_chosenFiles = {CWyString(L"/tmp/a.dwg"), CWyString(L"/tmp/b.dwg")};

  CWyString name(L"stale");
  EXPECT_EQ(CWyUserIO::GetFileNameStatic_Obsolete(
              &args.retVal, &name, 3, CWyUserIO::_FileNameType(), CWyString(L"title"),
              CWyString(L"dwg"), CWyString(), CWyString(), &args.arg9, &args.arg10,
              CWyUserIO::_FileNameFlags(), &args.pCodePage),
            WyResult::kOk);
  EXPECT_EQ(QString(name), QString("/tmp/a.dwg"));

  std::vector<CWyString> names{CWyString(L"kept")};
  EXPECT_EQ(CWyUserIO::GetFileNamesStatic_Obsolete(
              &args.retVal, &names, 3, CWyUserIO::_FileNameType(), CWyString(), CWyString(),
              CWyString(), CWyString(), &args.arg9, &args.arg10, CWyUserIO::_FileNameFlags(),
              &args.pCodePage),
            WyResult::kOk);
  ASSERT_EQ(names.size(), 3u); // not cleared first
  EXPECT_EQ(QString(names[0]), QString("kept"));
  EXPECT_EQ(host.services.m_fileNamePrompts, 2);
}

TEST(WyUserIO, CancelledPromptLeavesTheNameEmpty)
{
  CWyFakeHost host;
  PromptArguments args;
  host.services.m_fileNameResult = WyResult::kCancelled;
  CWyString name(L"stale");
  EXPECT_EQ(CWyUserIO::GetFileNameStatic_Obsolete(
              &args.retVal, &name, 0, CWyUserIO::_FileNameType(), CWyString(), CWyString(),
              CWyString(), CWyString(), nullptr, nullptr, CWyUserIO::_FileNameFlags(), nullptr),
            WyResult::kCancelled);
  EXPECT_TRUE(name.isEmpty());
}

namespace
{
constexpr int kRawText = 1000;

// Takes a whole raw text as one token and keeps the white-space option each
// call saw.
class WholeTextParser : public CWyExpressionParser
{
public:
  explicit WholeTextParser(const OdResBufPtr& pInput) : CWyExpressionParser(nullptr, pInput) {}
  CWyString Tokenize(const CWyString& text, OdResBufPtr& pToken) override
  {
    m_whiteSpaceIgnored.push_back(IsWhiteSpaceIgnored());
    pToken = OdResBuf::newRb(OdResBuf::kRtString);
    pToken->setString(OdString(text));
    return text;
  }
  std::vector<bool> m_whiteSpaceIgnored;
};

OdResBufPtr element(int type, const OdString& text = OdString())
{
  OdResBufPtr pItem = OdResBuf::newRb(type);
  if (type == kRawText || type == OdResBuf::kRtString)
    pItem->setString(text);
  if (type == OdResBuf::kRtDouble)
    pItem->setDouble(1.5);
  return pItem;
}

// The static parser for the lifetime of the object.
class StaticParser
{
public:
  explicit StaticParser(CWyExpressionParser* pParser) { CWyExpressionParser::SetStaticExpressionParser(pParser); }
  ~StaticParser() { CWyExpressionParser::SetStaticExpressionParser(nullptr); }
};

struct ScriptCase
{
  const char* what;
  OdResBufPtr pInput; // null: the parser has no token
  int result;
  const wchar_t* name; // null: the application's prompt answers
};

std::vector<ScriptCase> scriptCases()
{
  const wchar_t withNul[] = L"a.dwg\0b";
  return {
    {"blanks and a line feed", element(kRawText, L"drawing.dwg  \n"), WyResult::kOk, L"drawing.dwg"},
    {"blanks and line feeds mixed", element(kRawText, L"drawing.dwg \n \n"), WyResult::kOk, L"drawing.dwg"},
    {"a script of CRLF lines", element(kRawText, L"drawing.dwg \r\n"), WyResult::kOk, L"drawing.dwg"},
    {"inner blanks stay", element(OdResBuf::kRtString, L" my dir/a b.dwg"), WyResult::kOk, L" my dir/a b.dwg"},
    {"no tilde expansion", element(OdResBuf::kRtString, L"~/a.dwg"), WyResult::kOk, L"~/a.dwg"},
    {"no variables", element(OdResBuf::kRtString, L"$HOME/%TEMP%/a.dwg"), WyResult::kOk, L"$HOME/%TEMP%/a.dwg"},
    {"no wildcards", element(OdResBuf::kRtString, L"*.dwg"), WyResult::kOk, L"*.dwg"},
    {"no shell", element(OdResBuf::kRtString, L"`rm x`;a.dwg"), WyResult::kOk, L"`rm x`;a.dwg"},
    {"empty", element(OdResBuf::kRtString, L""), WyResult::kFailed, L""},
    {"only blanks", element(OdResBuf::kRtString, L" \n "), WyResult::kFailed, L""},
    {"a NUL inside", element(OdResBuf::kRtString, OdString(withNul, 7)), WyResult::kFailed, L""},
    {"cancel", element(WyResult::kCancelled), WyResult::kCancelled, L""},
    {"error", element(WyResult::kFailed), WyResult::kFailed, L""},
    {"a number", element(OdResBuf::kRtDouble), WyResult::kFailed, L""},
    {"no token", OdResBufPtr(), WyResult::kOk, nullptr},
  };
}

CWyUserIO::_FileNameRetVal s_retVal{};
int s_arg9 = 9;
CWyString s_arg10;
OdCodePageId* s_pCodePage = nullptr;

int askOne(CWyString* pName)
{
  return CWyUserIO::GetFileNameStatic_Obsolete(&s_retVal, pName, 3, CWyUserIO::_FileNameType(4), CWyString(L"t5"),
                                               CWyString(L"t6"), CWyString(L"t7"), CWyString(L"t8"), &s_arg9,
                                               &s_arg10, CWyUserIO::_FileNameFlags(11), &s_pCodePage);
}

int askMany(std::vector<CWyString>* pNames)
{
  return CWyUserIO::GetFileNamesStatic_Obsolete(&s_retVal, pNames, 3, CWyUserIO::_FileNameType(4),
                                                CWyString(L"t5"), CWyString(L"t6"), CWyString(L"t7"),
                                                CWyString(L"t8"), &s_arg9, &s_arg10, CWyUserIO::_FileNameFlags(11),
                                                &s_pCodePage);
}

void expectPassedThrough(const CWyFakeSystemServices::FilePromptCall& call)
{
  EXPECT_EQ(call.pRetVal, &s_retVal);
  EXPECT_EQ(call.arg3, 3);
  EXPECT_EQ(int(call.type), 4);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(QString(call.texts[i]), QString("t%1").arg(i + 5));
  EXPECT_EQ(call.pArg9, &s_arg9);
  EXPECT_EQ(call.pArg10, &s_arg10);
  EXPECT_EQ(int(call.flags), 11);
  EXPECT_EQ(call.ppCodePage, &s_pCodePage);
}
} // namespace

TEST(WyUserIO, ScriptAnswersTheSingleFilePrompt)
{
  // Fresh inputs for each option: the parser uses up a raw text.
  for (const bool bIgnored : {false, true})
    for (const ScriptCase& c : scriptCases())
    {
      CWyFakeHost host;
      host.services.m_fileNameResult = WyResult::kOk;
      host.services.m_chosenFiles = {CWyString(L"/tmp/chosen.dwg")};
      WholeTextParser parser(c.pInput);
      parser.SetIgnoreWhiteSpace(bIgnored);
      const StaticParser installed(&parser);
      CWyString name(L"stale");
      EXPECT_EQ(askOne(&name), c.result) << c.what;
      EXPECT_EQ(QString(name), QString(CWyString(c.name ? c.name : L"/tmp/chosen.dwg"))) << c.what;
      EXPECT_EQ(host.services.m_fileNamePrompts, c.name ? 0 : 1) << c.what;
      if (!c.name)
      {
        expectPassedThrough(host.services.m_lastFilePrompt);
        EXPECT_EQ(host.services.m_lastFilePrompt.pFileName, &name);
      }
      EXPECT_EQ(parser.IsWhiteSpaceIgnored(), bIgnored) << c.what;
      for (const bool bSeen : parser.m_whiteSpaceIgnored)
        EXPECT_TRUE(bSeen) << c.what;
    }
}

TEST(WyUserIO, ScriptAnswersTheMultipleFilePrompt)
{
  for (const ScriptCase& c : scriptCases())
  {
    CWyFakeHost host;
    host.services.m_fileNameResult = WyResult::kOk;
    host.services.m_chosenFiles = {CWyString(L"/tmp/chosen.dwg")};
    WholeTextParser parser(c.pInput);
    const StaticParser installed(&parser);
    std::vector<CWyString> names{CWyString(L"kept")};
    EXPECT_EQ(askMany(&names), c.result) << c.what;
    std::vector<QString> expected{QString("kept")};
    if (c.result == WyResult::kOk)
      expected.push_back(QString(CWyString(c.name ? c.name : L"/tmp/chosen.dwg")));
    EXPECT_EQ(std::vector<QString>(names.begin(), names.end()), expected) << c.what;
    EXPECT_EQ(host.services.m_fileNamePrompts, c.name ? 0 : 1) << c.what;
    if (!c.name)
    {
      expectPassedThrough(host.services.m_lastFilePrompt);
      EXPECT_EQ(host.services.m_lastFilePrompt.pFileNames, &names);
    }
    EXPECT_FALSE(parser.IsWhiteSpaceIgnored()) << c.what;
  }
}

TEST(WyUserIO, WithoutAStaticParserTheApplicationAsks)
{
  CWyFakeHost host;
  host.services.m_fileNameResult = WyResult::kCancelled;
  CWyString name(L"stale");
  EXPECT_EQ(askOne(&name), WyResult::kCancelled);
  EXPECT_TRUE(name.isEmpty());
  expectPassedThrough(host.services.m_lastFilePrompt);
  std::vector<CWyString> names;
  EXPECT_EQ(askMany(&names), WyResult::kCancelled);
  EXPECT_EQ(host.services.m_fileNamePrompts, 2);
  expectPassedThrough(host.services.m_lastFilePrompt);
}

// A script's answer also reaches a prompt that gives no place for the name.
TEST(WyUserIO, AnswerWithoutOutput)
{
  CWyFakeHost host;
  WholeTextParser parser(element(OdResBuf::kRtString, L"a.dwg"));
  const StaticParser installed(&parser);
  EXPECT_EQ(askOne(nullptr), WyResult::kOk);
  EXPECT_EQ(host.services.m_fileNamePrompts, 0);
}

// Write follows the SDK's user-IO operations; the application's operations
// follow Write at the places the library calls them by.
TEST(WyUserIO, OperationOrder)
{
  EXPECT_EQ(vtableSlot(&CWyUserIO::Write), vtableSlot(&OdEdUserIO::putError) + 1);
  ExpectOperationOrder(vtableSlot(&CWyUserIO::Write) + 1, {
    WY_OPERATION(1, CWyUserIO, SelectByMode),
    WY_OPERATION(2, CWyUserIO, SelectObjects),
    WY_OPERATION(3, CWyUserIO, SetKeywords),
    WY_OPERATION(4, CWyUserIO, ResetKeywords),
    WY_OPERATION(5, CWyUserIO, SetSelectionSetting),
    WY_OPERATION(6, CWyUserIO, Reserved6),
    WY_OPERATION(7, CWyUserIO, GetStringInput),
    WY_OPERATION(23, CWyUserIO, GetUnitsFormatter),
    WY_OPERATION(25, CWyUserIO, MakePrompt),
    WY_OPERATION(49, CWyUserIO, Reserved49),
  });
}
