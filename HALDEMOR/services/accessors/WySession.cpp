#include "services/accessors/WySession.h"

#include <QtCore/QIODevice>
#include <QtCore/QTextStream>

namespace
{
CWySession* g_pSession = nullptr;
} // namespace

CWySession* wySession()
{
  return g_pSession;
}

void wySetSession(CWySession* pSession)
{
  g_pSession = pSession;
}

void wyLog(const CWyString& text)
{
  if (!g_pSession)
    return;
  QTextStream* pStream = g_pSession->GetLogStream();
  if (!pStream || !pStream->device() || !pStream->device()->isWritable())
    return;
  *pStream << "\r\n" << static_cast<const QString&>(text);
  pStream->flush();
}
