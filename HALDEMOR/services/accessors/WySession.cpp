/*
 * Holds the installed session and writes log entries to its stream.
 */
#include "services/accessors/WySession.h"

#include <QtCore/QIODevice>
#include <QtCore/QTextStream>

WY_DEFINE_ACCESSOR_NAMED(CWySession, g_pWySession, wySession, wySetSession)

void wyLog(const CWyString& text)
{
  if (!g_pWySession)
    return;
  // The stream is tested before its device, since either may be null.
  QTextStream* pStream = g_pWySession->GetLogStream();
  if (!pStream || !pStream->device() || !pStream->device()->isWritable())
    return;
  *pStream << "\r\n" << static_cast<const QString&>(text);
  // Flushing hands the entry to the device at once instead of leaving it in the stream's buffer.
  pStream->flush();
}
