/*
 * Recognises an SHX font by its signature line and reads just enough beyond it for the name of
 * shape 0; any other stream yields null.
 */
#include "gi/ShxFont.h"

#include <algorithm>
#include <cstring>
#include <string>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdShxFont, OdRxObject)

namespace
{
const char kSignatureEnd[] = "\r\n\x1A";
// The longest signature line with its end, and a cap on the name of shape 0.
const OdUInt64 kHeaderMax = 25;
const OdUInt64 kNameMax = 255;

std::string readAtMost(OdStreamBuf& stream, OdUInt64 count)
{
  // A position past the end counts as nothing left; without the min the unsigned subtraction would
  // wrap to a huge count.
  const OdUInt64 left = stream.length() - std::min(stream.length(), stream.tell());
  std::string bytes(static_cast<std::size_t>(std::min(left, count)), '\0');
  if (!bytes.empty())
    stream.getBytes(&bytes[0], static_cast<OdUInt32>(bytes.size()));
  return bytes;
}
} // namespace

OdSmartPtr<OdShxFont> OdShxFont::createFont(OdStreamBuf* pStream)
{
  if (!pStream)
    return OdSmartPtr<OdShxFont>();
  const OdUInt64 start = pStream->tell();
  const std::string head = readAtMost(*pStream, kHeaderMax);
  const std::size_t end = head.find(kSignatureEnd);
  if (end == std::string::npos)
    return OdSmartPtr<OdShxFont>();
  const std::string line = head.substr(0, end);
  const bool big = line == "AutoCAD-86 bigfont 1.0";
  if (!big && line != "AutoCAD-86 shapes 1.0" && line != "AutoCAD-86 unifont 1.0")
    return OdSmartPtr<OdShxFont>();
  // The head may already hold bytes of the name: the 21-character shapes line and its end take 24
  // of the 25 bytes read, so the stream goes back to start + 24.
  pStream->seek(static_cast<OdInt64>(start + end + std::strlen(kSignatureEnd)), OdDb::kSeekFromStart);
  const std::string rest = readAtMost(*pStream, kNameMax);
  OdSmartPtr<OdShxFont> pFont(new OdRxObjectImpl<OdShxFont>, kOdRxObjAttach);
  pFont->m_flags = big ? OdUInt32(kBigFont) : 0u;
  pFont->m_hasFirstShape = !rest.empty();
  // Without a NUL, find gives npos and substr keeps all the bytes read, at most 255.
  pFont->m_firstShapeName = OdString(rest.substr(0, rest.find('\0')).c_str(), CP_UNDEFINED);
  return pFont;
}

OdString OdShxFont::getShapeName(OdUInt16 index) const
{
  return index == 0 && m_hasFirstShape ? m_firstShapeName : OdString::kEmpty;
}
