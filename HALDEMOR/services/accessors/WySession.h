// The application's session object and the session log.
#pragma once
#include "core/WyString.h"

class QTextStream;

// Implemented by the application.
class CWySession
{
public:
  virtual ~CWySession() = default;
  // The session log; its stream may have no device.
  virtual QTextStream* GetLogStream() = 0;
};

// The installed session, or null. Not owned.
CWySession* wySession();
void wySetSession(CWySession* pSession);

// Appends "\r\n" and the text to the session log and flushes it; without a
// session or a writable log nothing happens.
void wyLog(const CWyString& text);
