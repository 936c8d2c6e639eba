// Splits ASCII DXF text into its groups: a line with the group code, then a
// line with the value. Values are views into the caller's bytes, which must
// outlive the tokenizer; nothing is copied or allocated per group.
#pragma once
#include <cstddef>
#include <string_view>

#include "SdkExport.h"
#include "root/OdString.h"

struct OdDxfGroupView
{
  int code = 0;
  std::string_view value;
};

class SDK_EXPORT OdDxfTokenizer
{
public:
  OdDxfTokenizer(const char* pData, std::size_t size);

  // The next group; false once every byte has been taken. A code line that
  // is not a number in [-32768, 32767] throws OdError(eDxfSyntax), a code
  // without its value line OdError(eEndOfFile); both name the line.
  bool next(OdDxfGroupView& group);
  // The number of lines taken so far (1-based line of the last value).
  std::size_t line() const { return m_line; }
  bool atEnd() const { return m_pos >= m_size; }

private:
  // The next line without its line end (\n and the \r before it).
  std::string_view takeLine();

  const char* m_pData;
  std::size_t m_size;
  std::size_t m_pos = 0;
  std::size_t m_line = 0;
};

// The first 40 bytes of a file's text for a message, read as UTF-8: never
// through a narrow %s, which fails on bytes the C locale lacks.
SDK_EXPORT OdString odDxfShownText(std::string_view text);

// The sentinel binary DXF files begin with.
constexpr std::string_view kOdBinaryDxfSentinel{"AutoCAD Binary DXF\r\n\x1a\0", 22};
