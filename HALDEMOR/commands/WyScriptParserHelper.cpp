/*
 * Fetches tokens from the helper's own parser first and from the shared execution queue when that
 * yields none, then passes them on for processing. A request to the queue leaves its outcome in
 * m_bFromQueue, which the two-argument ProcessToken reads to decide on script mode, so GetToken
 * has to come first.
 */
#include "commands/WyExpressionParser.h"
#include "documents/WyDocument.h"
#include "services/accessors/WyHostAccessors.h"
#include "services/accessors/WyScriptEngine.h"

namespace
{
// Switches the script mode on for a queue token and, when it was off, off
// again on every way out.
class ScriptModeScope
{
public:
  explicit ScriptModeScope(bool bFromQueue) : m_pEngine(GetWyScriptEngine())
  {
    if (!m_pEngine)
      return;
    m_bWasOn = m_pEngine->GetScriptMode();
    if (bFromQueue)
      m_pEngine->SetScriptMode(true);
  }
  ~ScriptModeScope()
  {
    // A mode that was already on is left on, so nested scopes do not end it for the outer one.
    if (m_pEngine && !m_bWasOn)
      m_pEngine->SetScriptMode(false);
  }
  ScriptModeScope(const ScriptModeScope&) = delete;
  ScriptModeScope& operator=(const ScriptModeScope&) = delete;

private:
  CWyScriptEngine* m_pEngine;
  bool m_bWasOn = false;
};

void setQueueSyntax(CWyExpressionParser* pQueue, bool bDoubleQuotesIgnored, bool bWhiteSpaceIgnored)
{
  pQueue->SetIgnoreDoubleQuotes(bDoubleQuotesIgnored);
  pQueue->SetIgnoreWhiteSpace(bWhiteSpaceIgnored);
}
} // namespace

bool CWyScriptParserHelper::GetToken(OdResBufPtr& pToken, bool bParserOnly)
{
  if (!m_pParser)
    return false;
  if (!m_pParser->IsEmpty() && m_pParser->GetToken(pToken))
    return true;
  if (bParserOnly)
    return false;
  m_bFromQueue = GetScriptToken(m_pParser, pToken);
  CWyDocument* pActive = ACTIVE_DOCUMENT();
  // After a queue request the parser is moved to the active document, whether or not a token was
  // found.
  if (pActive && m_pParser->GetWyDocument() != pActive)
    m_pParser->SetDocument(pActive);
  return m_bFromQueue;
}

void CWyScriptParserHelper::ProcessToken(const OdResBufPtr& pIn, OdResBufPtr& pOut)
{
  ProcessToken(m_pParser, pIn, pOut, m_bFromQueue);
}

void CWyScriptParserHelper::ProcessToken(CWyExpressionParser* pParser, const OdResBufPtr& pIn, OdResBufPtr& pOut,
                                         bool bFromQueue)
{
  const ScriptModeScope scope(bFromQueue);
  if (pParser)
    pParser->ProcessToken(pIn, pOut);
  else
    pOut = pIn;
}

bool CWyScriptParserHelper::GetScriptToken(CWyExpressionParser* pParser, OdResBufPtr& pToken)
{
  CWyExpressionParser* pQueue = CWyExpressionParser::GetExecutionQueueParser();
  if (!pParser || !pQueue)
    return false;
  // The queue parser is shared, so it takes on the caller's syntax for a single token. Afterwards
  // it gets the fixed values true and false, not the ones it had before.
  setQueueSyntax(pQueue, pParser->IsDoubleQuotesIgnored(), pParser->IsWhiteSpaceIgnored());
  const bool bFound = pQueue->GetToken(pToken);
  setQueueSyntax(pQueue, true, false);
  return bFound;
}
