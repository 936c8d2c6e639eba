/*
 * Extracts the preview from an ASCII DXF stream. The file type is settled first; then the whole
 * stream is read into memory and its groups are scanned for the preview section, whose hexadecimal
 * data is collected, checked against the announced count and moved into the thumbnail.
 */
#include "db/core/DbThumbnailImage.h"

#include <cstring>
#include <string>

#include "db/dxf/DbDxfExtras.h"
#include "db/dxf/DbDxfIo.h"
#include "db/core/DbFileType.h"
#include "db/dxf/DxfTokenizer.h"
#include "root/OdError.h"
#include "root/OdStreamBuf.h"

namespace
{
const char kPngSignature[] = "\x89PNG\r\n\x1a\n";

bool at(const OdDxfGroupView& group, int code, std::string_view value)
{
  return group.code == code && group.value == value;
}

// The bytes of the section whose name group the tokenizer has just read.
OdBinaryData sectionBytes(OdDxfTokenizer& tokens)
{
  OdBinaryData bytes;
  // A size is never -1, so a section without group 90 fails the count comparison below.
  long long count = -1;
  OdDxfGroupView group;
  // Any group 0 ends the loop, and one other than ENDSEC counts as a section cut short.
  while (tokens.next(group) && group.code != 0)
  {
    if (group.code == 90)
      count = odDbDxfToInt(group);
    else if (group.code == 310 && !odDbDxfHexToBytes(group.value, bytes))
      throw OdError(eDxfSyntax, OdString().format(L"DXF line %u: the preview's data is no hexadecimal text",
                                                  unsigned(tokens.line())));
  }
  if (!at(group, 0, "ENDSEC"))
    throw OdError(eEndOfFile, L"DXF: the preview section does not end");
  if (count != (long long)bytes.size())
    throw OdError(eDxfSyntax, OdString().format(L"DXF: the preview promises %lld bytes and holds %u", count,
                                                unsigned(bytes.size())));
  return bytes;
}
} // namespace

void odDbGetPreviewBitmap(OdStreamBuf* pStreamBuf, OdThumbnailImage* pThumbnail)
{
  switch (odDbFileTypeOf(*pStreamBuf))
  {
  case OdDbFileType::kDwg:
    return;
  case OdDbFileType::kDxf:
    break;
  case OdDbFileType::kBinaryDxf:
  case OdDbFileType::kUnknown:
    throw OdError(eNotSupported, L"The preview of a file that is no ASCII DXF or DWG drawing cannot be read");
  }
  const std::string text = odDbStreamBytes(*pStreamBuf);
  OdDxfTokenizer tokens(text.data(), text.size());
  OdDxfGroupView group;
  bool sectionStarts = false;
  while (tokens.next(group))
  {
    if (sectionStarts && at(group, 2, "THUMBNAILIMAGE"))
    {
      OdBinaryData bytes = sectionBytes(tokens);
      // The size test comes first so that memcmp never reads past a shorter preview.
      const bool png = bytes.size() >= 8 && std::memcmp(bytes.getPtr(), kPngSignature, 8) == 0;
      (png ? pThumbnail->png : pThumbnail->bmp) = std::move(bytes);
      return;
    }
    // True only for the group right after 0/SECTION, so the same name in a group 2 elsewhere is
    // not taken for the section.
    sectionStarts = at(group, 0, "SECTION");
  }
}
