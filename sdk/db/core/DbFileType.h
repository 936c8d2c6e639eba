// What a drawing file holds, told from its first bytes rather than its name:
// hosts save DXF under any name, and a renamed DWG must still be refused
// clearly.
#pragma once
#include <cstddef>
#include <string_view>

#include "SdkExport.h"

class OdStreamBuf;

enum class OdDbFileType
{
  kUnknown,
  kDwg,       // "AC10nn" version magic
  kBinaryDxf, // the binary sentinel
  kDxf        // text whose first group (after comments) is 0/SECTION
};

// The bytes at the start of the file; kOdDbFileTypeHead leave room for
// leading comments.
constexpr std::size_t kOdDbFileTypeHead = 1024;
SDK_EXPORT OdDbFileType odDbFileTypeOf(std::string_view head);
// The type told from the stream's first bytes, read from its start: no more
// than the head is read.
SDK_EXPORT OdDbFileType odDbFileTypeOf(OdStreamBuf& stream);
