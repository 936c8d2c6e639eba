// A text style: its name, its font (a TrueType typeface with its flags, and
// a font file) and its big-font file.
#pragma once
#include "SdkExport.h"
#include "db/tables/DbSymbolTableRecord.h"
#include "gi/TtfDescriptor.h"

// One descriptor holds the typeface, its flags and the font file; the big-font file is a string
// beside it.
class SDK_EXPORT OdDbTextStyleTableRecord : public OdDbSymbolTableRecord
{
  ODDB_DECLARE_MEMBERS(OdDbTextStyleTableRecord);

public:
  // Sets all five values together. To change one, such as bold, read them with font() and pass the
  // other four back unchanged.
  void setFont(const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
  {
    m_ttf.setTypeFace(typeface);
    m_ttf.setTtfFlags(bold, italic, charset, pitchAndFamily);
  }
  // Overwrites all five outputs, in the order setFont takes them.
  void font(OdString& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const
  {
    typeface = m_ttf.typeface();
    bold = m_ttf.isBold();
    italic = m_ttf.isItalic();
    charset = m_ttf.charSet();
    pitchAndFamily = m_ttf.pitchAndFamily();
  }
  void setFileName(const OdString& fileName) { m_ttf.setFileName(fileName); }
  OdString fileName() const { return m_ttf.fileName(); }
  void setBigFontFileName(const OdString& fileName) { m_bigFontFileName = fileName; }
  OdString bigFontFileName() const { return m_bigFontFileName; }

private:
  OdTtfDescriptor m_ttf;
  OdString m_bigFontFileName;
};

typedef OdSmartPtr<OdDbTextStyleTableRecord> OdDbTextStyleTableRecordPtr;
