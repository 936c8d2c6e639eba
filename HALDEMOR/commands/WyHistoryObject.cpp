/*
 * Keeps command values as records and turns them back into text. Values pass the filter in
 * SetData, which decides whether a record holds anything; ToString, Copy and GetData then work
 * from what was kept. A command record reuses the value handling of the argument template and adds
 * names, flags and a list of arguments it owns. AddArg stores an argument and logs it in the same
 * call.
 */
#include "commands/WyHistoryObject.h"

#include "commands/WyCommandHistory.h"
#include "commands/WyHistoryPrivate.h"
#include "core/WyResultCodes.h"
#include "core/WyUtilsCore.h"

namespace
{
const int kRecordedCancel = -5002;
const int kSecretValue = 5027;

// Entity names and selection sets name things of this session only; a
// secret anywhere in the chain keeps the whole chain out of the records.
bool isKept(const OdResBuf* pValue)
{
  // Only the head is tested for these two types, so an entity name further down a list does not
  // drop the value.
  const int head = pValue->restype();
  if (head == OdResBuf::kRtEntName || head == OdResBuf::kRtPickSet)
    return false;
  for (const OdResBuf* pItem = pValue; pItem; pItem = pItem->next().get())
    if (pItem->restype() == kSecretValue)
      return false;
  return true;
}

// Gives a copied record its own elements, because SetData shares the chain it is handed; null
// stays null.
OdResBufPtr copyOf(const OdResBufPtr& pValue)
{
  if (pValue.isNull())
    return pValue;
  OdResBufPtr pCopy = OdResBuf::newRb();
  pCopy->copyFrom(pValue.get());
  return pCopy;
}

} // namespace

CWyHistoryObject::~CWyHistoryObject() = default;

CWyHistoryArg* CWyHistoryArg::Create(OdSmartPtr<OdResBuf> pValue)
{
  auto* pRecord = new CWyHistoryArgImplT<CWyHistoryArg>();
  pRecord->SetData(std::move(pValue));
  return pRecord;
}

CWyHistoryArg* CWyHistoryArg::Cast(const CWyHistoryObject* pObject)
{
  // The static_cast relies on IsArg alone. The template over CWyHistoryCommand would answer true
  // without being a CWyHistoryArg, so CWyHistoryCommandImpl must override both tests.
  return pObject->IsArg() ? const_cast<CWyHistoryArg*>(static_cast<const CWyHistoryArg*>(pObject)) : nullptr;
}

CWyHistoryCommand* CWyHistoryCommand::Create(const CWyString& localName, const CWyString& globalName,
                                             int flags)
{
  return new CWyHistoryCommandImpl(localName, globalName, flags);
}

CWyHistoryCommand* CWyHistoryCommand::Cast(const CWyHistoryObject* pObject)
{
  return pObject->IsCommand() ? const_cast<CWyHistoryCommand*>(static_cast<const CWyHistoryCommand*>(pObject))
                              : nullptr;
}

template <class Base>
void CWyHistoryArgImplT<Base>::SetData(OdSmartPtr<OdResBuf> pValue)
{
  // A rejected value also clears the one held before, leaving the record as if it had none.
  m_pData = (pValue.isNull() || !isKept(pValue.get())) ? OdSmartPtr<OdResBuf>() : std::move(pValue);
}

template <class Base>
bool CWyHistoryArgImplT<Base>::ToString(CWyString& out, const CWyUnitsFormatter* pFormatter) const
{
  if (m_pData.isNull())
    return false;
  if (m_pData->restype() == kRecordedCancel)
  {
    out += L"^C";
    return true;
  }
  if (m_pData->restype() == OdResBuf::kRtNone)
    return true;
  CWyString text;
  const int result = CWyUtilsCore::ConvertToString(text, m_pData, pFormatter, CWyUtilsCore::kPlain);
  // Whatever text was produced is appended even when the conversion fails; only the return value
  // tells the caller that it is incomplete.
  out += text;
  return result == WyResult::kOk;
}

template <class Base>
CWyHistoryObject* CWyHistoryArgImplT<Base>::Copy()
{
  auto* pCopy = new CWyHistoryArgImplT<CWyHistoryArg>();
  pCopy->SetData(copyOf(m_pData));
  return pCopy;
}

// The member bodies are visible only here and the header declares these instantiations extern, so
// another Base needs its own line.
template class CWyHistoryArgImplT<CWyHistoryArg>;
template class CWyHistoryArgImplT<CWyHistoryCommand>;

CWyHistoryCommandImpl::CWyHistoryCommandImpl(const CWyString& localName, const CWyString& globalName,
                                             int flags)
    : m_localName(localName), m_globalName(globalName), m_flags(flags)
{
}

CWyHistoryCommandImpl::~CWyHistoryCommandImpl() = default;

bool CWyHistoryCommandImpl::ToString(CWyString& out, const CWyUnitsFormatter* pFormatter) const
{
  if (!m_pData.isNull())
    CWyHistoryArgImplT<CWyHistoryCommand>::ToString(out, pFormatter);
  else if (m_globalName.isEmpty())
    return false;
  else
    out += m_globalName;
  out += L'\n';
  for (const std::unique_ptr<CWyHistoryObject>& pArg : m_args)
  {
    if (!pArg || pArg->IsCommand())
      continue;
    CWyString text;
    // The result is ignored: an argument without a value adds an empty line. Global name LINE with
    // arguments 0,0 and a cancel gives "LINE\n0,0\n^C\n".
    pArg->ToString(text, pFormatter);
    out += text;
    if (!WyHistoryEndsLine(text))
      out += L'\n';
  }
  return true;
}

CWyHistoryObject* CWyHistoryCommandImpl::Copy()
{
  auto pCopy = std::make_unique<CWyHistoryCommandImpl>(m_localName, m_globalName, m_flags);
  // Assigned directly, since m_pData already went through the filter in SetData.
  pCopy->m_pData = copyOf(m_pData);
  pCopy->m_args.reserve(m_args.size());
  for (const std::unique_ptr<CWyHistoryObject>& pArg : m_args)
    pCopy->m_args.emplace_back(pArg ? pArg->Copy() : nullptr);
  return pCopy.release();
}

CWyHistoryObject* CWyHistoryCommandImpl::GetArg(unsigned index)
{
  return index < m_args.size() ? m_args[index].get() : nullptr;
}

void CWyHistoryCommandImpl::AddArg(CWyHistoryObject* pArg)
{
  // The record owns pArg from here on, so the caller must not delete it; the raw pointer stays
  // valid for the logging call.
  m_args.emplace_back(pArg);
  LogCmdHistory(pArg, nullptr);
}
