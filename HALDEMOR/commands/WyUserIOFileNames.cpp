// The file-name prompts of CWyUserIO: a running script, macro or the
// execution queue answers first; only without a token does the application
// ask the user.
#include <string_view>

#include "commands/WyExpressionParser.h"
#include "commands/WyUserIO.h"
#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// Switches the parser to ignore white space and puts its own option back on
// every way out.
class WhiteSpaceIgnored
{
public:
  explicit WhiteSpaceIgnored(CWyExpressionParser* pParser)
    : m_pParser(pParser), m_bWasIgnored(pParser && pParser->IsWhiteSpaceIgnored())
  {
    if (m_pParser)
      m_pParser->SetIgnoreWhiteSpace(true);
  }
  ~WhiteSpaceIgnored()
  {
    if (m_pParser)
      m_pParser->SetIgnoreWhiteSpace(m_bWasIgnored);
  }
  WhiteSpaceIgnored(const WhiteSpaceIgnored&) = delete;
  WhiteSpaceIgnored& operator=(const WhiteSpaceIgnored&) = delete;

private:
  CWyExpressionParser* m_pParser;
  bool m_bWasIgnored;
};

struct ScriptAnswer
{
  bool bAnswered = false;
  // 5100 for a name, else the code that ends the prompt.
  int result = WyResult::kOk;
  CWyString name;
};

// The name as the script wrote it, without the blanks and line ends (a
// line feed, or a carriage return and line feed of a script saved on
// Windows) that end its line; the name is never expanded. A NUL inside would open a
// shorter path than the one written, so such a name is refused.
ScriptAnswer nameAnswer(const OdString& text)
{
  if (std::wstring_view(text.c_str(), static_cast<std::size_t>(text.getLength())).find(L'\0') !=
      std::wstring_view::npos)
    return {true, WyResult::kFailed, CWyString()};
  ScriptAnswer answer{true, WyResult::kOk, CWyString(text)};
  answer.name.trimRight(L" \r\n");
  if (answer.name.isEmpty())
    answer.result = WyResult::kFailed;
  return answer;
}

ScriptAnswer askScript(CWyExpressionParser* pParser)
{
  CWyScriptParserHelper helper(pParser);
  OdResBufPtr pToken;
  if (!helper.GetToken(pToken, false))
    return {};
  OdResBufPtr pValue;
  helper.ProcessToken(pToken, pValue);
  const int type = pValue.isNull() ? WyResult::kFailed : pValue->restype();
  if (type == OdResBuf::kRtString)
    return nameAnswer(pValue->getString());
  return {true, type == WyResult::kCancelled ? WyResult::kCancelled : WyResult::kFailed, CWyString()};
}

// The script's answer, asked with white space ignored; the parser's own
// option comes back when the prompt ends, after the application's prompt
// too.
class ScriptPrompt
{
public:
  ScriptPrompt()
    : m_pParser(CWyExpressionParser::GetStaticExpressionParser()),
      m_scope(m_pParser),
      m_answer(m_pParser ? askScript(m_pParser) : ScriptAnswer())
  {
  }
  const ScriptAnswer& answer() const { return m_answer; }

private:
  CWyExpressionParser* m_pParser;
  WhiteSpaceIgnored m_scope;
  ScriptAnswer m_answer;
};
} // namespace

int CWyUserIO::GetFileNameStatic_Obsolete(_FileNameRetVal* pRetVal, CWyString* pFileName, int arg3,
                                          _FileNameType type, const CWyString& arg5,
                                          const CWyString& arg6, const CWyString& arg7,
                                          const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                          _FileNameFlags flags, OdCodePageId** ppCodePage)
{
  if (pFileName)
    pFileName->empty();
  const ScriptPrompt prompt;
  const ScriptAnswer& answer = prompt.answer();
  if (!answer.bAnswered)
    return GetWySystemServices()->GetFileName(pRetVal, pFileName, arg3, type, arg5, arg6, arg7, arg8,
                                              pArg9, pArg10, flags, ppCodePage);
  if (pFileName && answer.result == WyResult::kOk)
    *pFileName = answer.name;
  return answer.result;
}

int CWyUserIO::GetFileNamesStatic_Obsolete(_FileNameRetVal* pRetVal,
                                           std::vector<CWyString>* pFileNames, int arg3,
                                           _FileNameType type, const CWyString& arg5,
                                           const CWyString& arg6, const CWyString& arg7,
                                           const CWyString& arg8, int* pArg9, CWyString* pArg10,
                                           _FileNameFlags flags, OdCodePageId** ppCodePage)
{
  const ScriptPrompt prompt;
  const ScriptAnswer& answer = prompt.answer();
  if (!answer.bAnswered)
    return GetWySystemServices()->GetFileNames(pRetVal, pFileNames, arg3, type, arg5, arg6, arg7,
                                               arg8, pArg9, pArg10, flags, ppCodePage);
  if (pFileNames && answer.result == WyResult::kOk)
    pFileNames->push_back(answer.name);
  return answer.result;
}
