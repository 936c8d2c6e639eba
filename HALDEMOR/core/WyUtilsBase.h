// Environment variables, the login name and the processor-time tick count.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"
#include "root/OdTypes.h"

class HALDEMOR_EXPORT CWyUtilsBase
{
public:
  // The variable's value (decoded from the local 8-bit encoding), or an
  // empty string when it is not set; found tells the two empty cases apart.
  static CWyString getenvW(CWyString const& name, bool* found = nullptr);
  static CWyString getenv(CWyString const& name, bool* found = nullptr);
  // As getenvW, with the name in the string's own code page and the value
  // read as Latin-1.
  static CWyString getenvA(CWyString const& name, bool* found = nullptr);
  // Empty when the process has no login name (no controlling terminal).
  static CWyString getUserName();
};

// Milliseconds of processor time used by the process. It does not advance
// while the process waits, so intervals measured with it count work done.
HALDEMOR_EXPORT OdInt64 wyGetTickCount();
