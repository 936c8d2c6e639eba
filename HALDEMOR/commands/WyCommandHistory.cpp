#include "commands/WyCommandHistory.h"

#include "commands/WyHistoryObject.h"
#include "commands/WyHistoryPrivate.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySession.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const OdUInt32 kNoHistoryLogging = 0x2000;

bool loggingSwitchedOff()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && (pHost->GetOptionFlags() & kNoHistoryLogging) != 0;
}

const CWyUnitsFormatter* formatterOf(CWyDocument* pDocument)
{
  const CWyDatabase* pDb = pDocument ? pDocument->GetDatabase() : nullptr;
  return pDb ? pDb->GetUnitsFormatter() : nullptr;
}
} // namespace

CWyCommandHistory::~CWyCommandHistory() = default;

void CWyCommandHistory::SetMaxHistorySize(int maxSize)
{
  m_maxHistorySize = maxSize;
  ApplyMaxHistorySize(maxSize);
}

CWyCommandHistory* CWyCommandHistory::GetHistory(CWyDocument* pDocument)
{
  return dynamic_cast<CWyCommandHistory*>(pDocument);
}

void LogCmdHistory(CWyHistoryObject* pRecord, CWyDocument* pDocument)
{
  if (!pRecord || loggingSwitchedOff())
    return;
  CWyString text;
  pRecord->ToString(text, formatterOf(pDocument));
  if (!WyHistoryEndsLine(text))
    text += L'\n';
  if (wySession())
    wyLog(text);
}
