// The application's session object and the session log.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "services/accessors/WyAccessor.h"

class QTextStream;

// Implemented by the application.
class HALDEMOR_EXPORT CWySession
{
public:
  virtual ~CWySession() = default;
  // The session log; its stream may have no device.
  virtual QTextStream* GetLogStream() = 0;
};

// The installed session, or null. Not owned.
WY_DECLARE_ACCESSOR_NAMED(CWySession, g_pWySession, wySession, wySetSession);

// Appends "\r\n" and the text to the session log and flushes it; without a
// session or a writable log nothing happens.
HALDEMOR_EXPORT void wyLog(const CWyString& text);
