// The TrueType side of a text style: typeface, font file and one flags word
// (bit 25 bold, bit 24 italic, bits 8-15 character set, bits 0-7 pitch and
// family).
#pragma once
#include "SdkExport.h"
#include "root/OdString.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdTtfDescriptor
{
public:
  OdTtfDescriptor() = default;
  OdTtfDescriptor(const OdString& typeface, bool bold, bool italic, int charset,
                  int pitchAndFamily);

  const OdString& typeface() const { return m_typeface; }
  const OdString& fileName() const { return m_fileName; }
  OdUInt32 flags() const { return m_flags; }
  void setTypeFace(const OdString& typeface) { m_typeface = typeface; }
  void setFileName(const OdString& fileName) { m_fileName = fileName; }
  void setTtfFlags(OdUInt32 flags) { m_flags = flags; }
  void setTtfFlags(bool bold, bool italic, int charset, int pitchAndFamily);

  bool isBold() const { return (m_flags >> 25 & 1) != 0; }
  bool isItalic() const { return (m_flags >> 24 & 1) != 0; }
  int charSet() const { return int(m_flags >> 8 & 0xFF); }
  int pitchAndFamily() const { return int(m_flags & 0xFF); }

private:
  OdString m_typeface;
  OdString m_fileName;
  OdUInt32 m_flags = 0;
};
