// A text style as the drawing pipeline sees it: its TrueType descriptor
// (whose file name is the style's font file) and its big-font file.
#pragma once
#include "SdkExport.h"
#include "gi/TtfDescriptor.h"

class SDK_EXPORT OdGiTextStyle
{
public:
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
  {
    m_ttf.setTypeFace(typeface);
    m_ttf.setTtfFlags(bold, italic, charset, pitchAndFamily);
  }
  void setFileName(const OdString& fileName) { m_ttf.setFileName(fileName); }
  void setBigFontFileName(const OdString& fileName) { m_bigFontFileName = fileName; }

  const OdTtfDescriptor& ttfdecriptor() const { return m_ttf; }
  OdTtfDescriptor& ttfdecriptor() { return m_ttf; }
  const OdString& bigFontFileName() const { return m_bigFontFileName; }

private:
  OdTtfDescriptor m_ttf;
  OdString m_bigFontFileName;
};
