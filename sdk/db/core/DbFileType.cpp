#include "db/core/DbFileType.h"

#include <algorithm>
#include <string>

#include "db/dxf/DxfTokenizer.h"
#include "root/OdError.h"
#include "root/OdStreamBuf.h"

namespace
{
bool isDwgMagic(std::string_view head)
{
  if (head.size() < 6 || head.substr(0, 4) != "AC10")
    return false;
  return head[4] >= '0' && head[4] <= '9' && head[5] >= '0' && head[5] <= '9';
}

bool startsAsDxf(std::string_view head)
{
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (head.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    head.remove_prefix(kByteOrderMark.size());
  OdDxfTokenizer tokenizer(head.data(), head.size());
  OdDxfGroupView group;
  try
  {
    while (tokenizer.next(group))
      if (group.code != 999)
        return group.code == 0 && group.value == "SECTION";
  }
  catch (const OdError&)
  {
    // A head cut inside a group, or no groups at all: not a DXF start.
  }
  return false;
}
} // namespace

OdDbFileType odDbFileTypeOf(std::string_view head)
{
  if (isDwgMagic(head))
    return OdDbFileType::kDwg;
  if (head.substr(0, kOdBinaryDxfSentinel.size()) == kOdBinaryDxfSentinel)
    return OdDbFileType::kBinaryDxf;
  return startsAsDxf(head) ? OdDbFileType::kDxf : OdDbFileType::kUnknown;
}

OdDbFileType odDbFileTypeOf(OdStreamBuf& stream)
{
  std::string head(std::size_t(std::min<OdUInt64>(stream.length(), kOdDbFileTypeHead)), '\0');
  stream.seek(0, OdDb::kSeekFromStart);
  if (!head.empty())
    stream.getBytes(&head[0], OdUInt32(head.size()));
  return odDbFileTypeOf(head);
}
