// What a drawing file holds, told from its first bytes rather than its name:
// hosts save DXF under any name, and a renamed DWG must still be refused
// clearly.
#pragma once
#include <string_view>

#include "SdkExport.h"

enum class OdDbFileType
{
  kUnknown,
  kDwg,       // "AC10nn" version magic
  kBinaryDxf, // the binary sentinel
  kDxf        // text whose first group (after comments) is 0/SECTION
};

// The bytes at the start of the file; 1024 leave room for
// leading comments.
SDK_EXPORT OdDbFileType odDbFileTypeOf(std::string_view head);
