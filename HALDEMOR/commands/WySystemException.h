// The texts of the process-level failure codes.
#pragma once
#include <string>

#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWySystemException
{
public:
  // The code's name with a trailing "/" when the code is known, then "0x" and
  // the code in lower-case hexadecimal without leading zeros.
  static std::wstring toString(unsigned int code);
};
