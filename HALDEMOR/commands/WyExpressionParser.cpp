#include "commands/WyExpressionParser.h"

#include <QtCore/QString>

#include <algorithm>

#include "commands/WyCommandContext.h"
#include "commands/WyExecutionContext.h"
#include "commands/WyLispHelper.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "services/accessors/WyARXEngine.h"

namespace
{
constexpr int kRawText = 1000;

CWyExpressionParser* s_pStaticExpressionParser = nullptr;
CWyExpressionParser* s_pExecutionQueueParser = nullptr;

std::vector<WyARXCommandHelper::CommandOutputState>& commandOutputStates()
{
  static std::vector<WyARXCommandHelper::CommandOutputState> states;
  return states;
}

bool isEnd(const OdResBuf* pItem)
{
  return !pItem || pItem->restype() == OdResBuf::kRtNone;
}

// One element without the rest of its chain.
OdResBufPtr copyOfElement(OdResBuf* pItem)
{
  const OdResBufPtr pNext = pItem->next();
  pItem->setNext(nullptr);
  OdResBufPtr pCopy = OdResBuf::newRb(pItem->restype());
  pCopy->copyFrom(pItem);
  pItem->setNext(pNext.get());
  return pCopy;
}

// A view of text from position on, sharing its characters: the text must
// outlive it.
CWyString tailOf(const CWyString& text, int position)
{
  const QString& master = text;
  return CWyString(QString::fromRawData(master.constData() + position, master.size() - position));
}

// A string that owns its characters.
CWyString ownCopyOf(const CWyString& text)
{
  const QString& master = text;
  return CWyString(QString(master.constData(), master.size()));
}

bool isValueToken(const OdResBufPtr& pToken)
{
  return !pToken.isNull() && pToken->restype() == OdResBuf::kRtString && !pToken->getString().isEmpty();
}
} // namespace

CWyExpressionParser::CWyExpressionParser(CWyDocument* pDocument, const OdResBufPtr& pInput)
  : m_pInput(pInput), m_pDocument(pDocument)
{
  TruncateRtNone(m_pInput);
}

CWyExpressionParser::~CWyExpressionParser()
{
  CWyExpressionParser* pParser = m_pNext;
  m_pNext = nullptr;
  while (pParser)
  {
    CWyExpressionParser* pFollower = pParser->m_pNext;
    pParser->m_pNext = nullptr;
    pParser->m_pPrevious = nullptr;
    delete pParser;
    pParser = pFollower;
  }
  for (std::unique_ptr<CWyExpressionParser>& pDropped : m_dropped)
    pDropped.reset();
}

void CWyExpressionParser::ProcessToken(const OdResBufPtr& pIn, OdResBufPtr& pOut)
{
  if (CWyExpressionParser* pLast = GetLastParser())
    pLast->ProcessToken(pIn, pOut);
  else
    pOut = pIn;
}

bool CWyExpressionParser::OwnInputEmpty() const
{
  return isEnd(m_pInput.get());
}

bool CWyExpressionParser::IsEmpty() const
{
  for (const CWyExpressionParser* pParser = this; pParser; pParser = pParser->m_pNext)
    if (!pParser->OwnInputEmpty())
      return false;
  return true;
}

bool CWyExpressionParser::PrepareStringToParse(CWyString&)
{
  return false;
}

CWyExpressionParser& CWyExpressionParser::Last()
{
  CWyExpressionParser* pParser = this;
  while (pParser->m_pNext)
    pParser = pParser->m_pNext;
  return *pParser;
}

const CWyExpressionParser& CWyExpressionParser::Last() const
{
  return const_cast<CWyExpressionParser*>(this)->Last();
}

void CWyExpressionParser::SetNextParser(CWyExpressionParser* pParser)
{
  if (!pParser)
    return;
  CWyExpressionParser& last = Last();
  last.m_pNext = pParser;
  pParser->m_pPrevious = &last;
}

CWyExpressionParser* CWyExpressionParser::GetLastParser() const
{
  return m_pNext ? const_cast<CWyExpressionParser*>(&Last()) : nullptr;
}

void CWyExpressionParser::PopLastParser(CWyExpressionParser* pParser)
{
  for (CWyExpressionParser* pParent = this; pParent->m_pNext; pParent = pParent->m_pNext)
  {
    if (pParent->m_pNext == pParser)
    {
      pParent->m_pNext = nullptr;
      pParser->m_pPrevious = nullptr;
      m_dropped.emplace_back(pParser);
      return;
    }
  }
}

void CWyExpressionParser::PopEmptyParsers()
{
  CWyExpressionParser* pParser = GetLastParser();
  while (pParser && pParser != this && pParser->IsEmpty() && !pParser->IsProcessing())
  {
    CWyExpressionParser* pPrevious = pParser->m_pPrevious;
    PopLastParser(pParser);
    pParser = pPrevious;
  }
}

void CWyExpressionParser::SetBuffer(const OdResBufPtr& pInput, bool bTruncate)
{
  StoreText();
  m_pTextElement = nullptr;
  m_pInput = pInput;
  if (bTruncate)
    TruncateRtNone(m_pInput);
}

OdResBufPtr CWyExpressionParser::GetBuffer() const
{
  StoreText();
  // Read afresh next time: the caller may change the text.
  m_pTextElement = nullptr;
  return m_pInput;
}

void CWyExpressionParser::ClearBuffer()
{
  const OdResBufPtr pRest = m_pInput.isNull() ? OdResBufPtr() : m_pInput->next();
  SetBuffer(pRest.isNull() ? OdResBuf::newRb() : pRest, false);
}

bool CWyExpressionParser::IsContinuousExpressionEmpty() const
{
  for (const CWyExpressionParser* pParser = this; pParser; pParser = pParser->m_pNext)
    if (pParser->m_options.m_bContinuousCommand && !pParser->OwnInputEmpty())
      return false;
  return true;
}

void CWyExpressionParser::ClearContinuousExpression()
{
  for (CWyExpressionParser* pParser = this; pParser; pParser = pParser->m_pNext)
  {
    if (pParser->m_options.m_bContinuousCommand)
    {
      pParser->SetBuffer(OdResBuf::newRb(), false);
      return;
    }
  }
}

bool CWyExpressionParser::GetToken(OdResBufPtr& pToken)
{
  if (IsEmpty())
    return false;
  PopEmptyParsers();
  for (CWyExpressionParser* pParser = GetLastParser(); pParser && pParser != this; pParser = pParser->m_pPrevious)
    if (!pParser->IsEmpty())
      return pParser->GetToken_internal(pToken);
  return GetToken_internal(pToken);
}

bool CWyExpressionParser::GetToken_internal(OdResBufPtr& pToken)
{
  while (!m_bPaused && !OwnInputEmpty())
  {
    if (m_pInput->restype() != kRawText)
      return TakeValueToken(pToken);
    switch (TakeTextToken(pToken))
    {
    case TextStep::kToken:
      return true;
    case TextStep::kIncomplete:
      return false;
    case TextStep::kMovedOn:
      break;
    }
  }
  return false;
}

void CWyExpressionParser::LoadText()
{
  if (m_pTextElement == m_pInput.get())
    return;
  // From the characters, so that the text keeps no UTF-32 copy of itself.
  m_text = CWyString(m_pInput->getString().c_str());
  m_nUsed = 0;
  m_pTextElement = m_pInput.get();
}

CWyExpressionParser::TextStep CWyExpressionParser::TakeTextToken(OdResBufPtr& pToken)
{
  LoadText();
  CWyString rest = tailOf(m_text, m_nUsed);
  if (PrepareStringToParse(rest))
  {
    m_text = ownCopyOf(rest);
    m_nUsed = 0;
    m_pInput->setString(OdString(m_text));
    rest = tailOf(m_text, 0);
  }
  if (rest.isEmpty())
  {
    MoveInputOn();
    return TextStep::kMovedOn;
  }
  pToken.release();
  int consumed = Tokenize(rest, pToken).getLength();
  if (consumed == 0)
  {
    // An unfinished LISP expression goes on in the next raw text; any other
    // token ends with its element.
    if (JoinNextText())
      return TextStep::kMovedOn;
    consumed = Tokenize(rest + L"\n", pToken).getLength();
    if (consumed == 0)
    {
      pToken.release();
      return TextStep::kIncomplete;
    }
  }
  m_nUsed += std::min(consumed, rest.getLength());
  if (m_nUsed == m_text.getLength())
    MoveInputOn();
  // A blank gives no value: skip it, keep the rest.
  if (!isValueToken(pToken))
  {
    pToken.release();
    return TextStep::kMovedOn;
  }
  TruncateRtNone(pToken);
  return TextStep::kToken;
}

bool CWyExpressionParser::JoinNextText()
{
  const OdResBufPtr pNext = m_pInput->next();
  if (pNext.isNull() || pNext->restype() != kRawText)
    return false;
  const CWyString rest = tailOf(m_text, m_nUsed);
  if (!CheckLISPBegin(rest) || !ExtractLISPToken(rest).isEmpty())
    return false;
  m_text = m_text.mid(m_nUsed) + CWyString(pNext->getString());
  m_nUsed = 0;
  m_pInput->setString(OdString(m_text));
  m_pInput->setNext(pNext->next().get());
  return true;
}

bool CWyExpressionParser::TakeValueToken(OdResBufPtr& pToken)
{
  OdResBufPtr pFirst;
  OdResBuf* pLast = nullptr;
  int depth = 0;
  OdResBufPtr pItem = m_pInput;
  do
  {
    if (isEnd(pItem.get()))
      return false;
    if (pItem->restype() == OdResBuf::kRtListBeg)
      ++depth;
    else if (pItem->restype() == OdResBuf::kRtListEnd && depth > 0)
      --depth;
    const OdResBufPtr pCopy = copyOfElement(pItem.get());
    if (pLast)
      pLast->setNext(pCopy.get());
    else
      pFirst = pCopy;
    pLast = pCopy.get();
    pItem = pItem->next();
  } while (depth > 0);
  TruncateRtNone(pFirst);
  pToken = pFirst;
  m_pInput = pItem;
  return true;
}

void CWyExpressionParser::StoreText() const
{
  if (m_pTextElement != m_pInput.get() || m_nUsed == 0)
    return;
  m_text = m_text.mid(m_nUsed);
  m_nUsed = 0;
  m_pInput->setString(OdString(m_text));
}

void CWyExpressionParser::MoveInputOn()
{
  if (m_pTextElement == m_pInput.get())
  {
    m_pInput->setString(OdString());
    m_pTextElement = nullptr;
    m_text = CWyString();
    m_nUsed = 0;
  }
  m_pInput = m_pInput->next();
}

bool CWyExpressionParser::IsSuppressed(bool Options::*option) const
{
  const CWyExpressionParser& last = Last();
  if (last.m_options.*option)
    return true;
  CWyDocument* pDocument = last.m_pDocument.get();
  if (!pDocument)
    return false;
  CWyCommandContext* pContext = pDocument->GetCommandContext();
  CWyDatabase* pDatabase = pDocument->GetCommandDatabase();
  const bool bEchoOff = pDatabase && pDatabase->getCMDECHO() == 0;
  CWyARXEngine* pEngine = GetWyARXEngine();
  if (pContext && pEngine && pEngine->IsCommandOutputSuppressed() && bEchoOff &&
      !WyARXCommandHelper::IsCommandOutputActive())
    return true;
  const CWyExecutionContext* pExecution = GetExecutionContext();
  if (!pContext || !pExecution || pExecution->GetType() == CWyExecutionContext::eLisp ||
      !pContext->IsNonInteractive() || !pDatabase || CWyLispHelper::IsLISPOutputActive(pDocument))
    return false;
  return bEchoOff;
}

bool CWyExpressionParser::IsSystemOutputSuppressed() const
{
  return IsSuppressed(&Options::m_bSystemOutputSuppressed);
}

bool CWyExpressionParser::IsCommandOutputSuppressed() const
{
  return IsSuppressed(&Options::m_bCommandOutputSuppressed);
}

bool CWyExpressionParser::IsCommandNamesSuppressed() const
{
  return IsSuppressed(&Options::m_bCommandNamesSuppressed);
}

void CWyExpressionParser::SetDocument(const OdSmartPtr<CWyDocument>& pDocument)
{
  m_pDocument = pDocument;
}

CWyExecutionContext* CWyExpressionParser::GetExecutionContext() const
{
  return CWyExecutionContext::GetActiveWyExecutionContext();
}

CWyExpressionParser* CWyExpressionParser::GetStaticExpressionParser()
{
  return s_pStaticExpressionParser;
}

void CWyExpressionParser::SetStaticExpressionParser(CWyExpressionParser* pParser)
{
  s_pStaticExpressionParser = pParser;
}

CWyExpressionParser* CWyExpressionParser::GetExecutionQueueParser()
{
  return s_pExecutionQueueParser;
}

void CWyExpressionParser::SetExecutionQueueParser(CWyExpressionParser* pParser)
{
  s_pExecutionQueueParser = pParser;
}

WyARXCommandHelper::WyARXCommandHelper(CommandOutputState state)
{
  commandOutputStates().push_back(state);
}

WyARXCommandHelper::~WyARXCommandHelper()
{
  commandOutputStates().pop_back();
}

bool WyARXCommandHelper::IsCommandOutputActive()
{
  const std::vector<CommandOutputState>& states = commandOutputStates();
  return !states.empty() && states.back() == 1;
}
