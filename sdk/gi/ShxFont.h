// SHX fonts as far as their header tells: a compiled SHX file starts
// with the publicly documented signature, one of the lines
// "AutoCAD-86 shapes 1.0", "AutoCAD-86 unifont 1.0" or
// "AutoCAD-86 bigfont 1.0" followed by the bytes 0x0D 0x0A 0x1A. The
// SDK draws no glyphs, so it reads no shape table: the name of shape 0
// is the NUL-ended text right after the signature, none when the file ends
// there.
#pragma once
#include "SdkExport.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"
#include "root/SmartPtr.h"

// What a font file holds.
enum OdFontType
{
  kFontTypeUnknown = 0,
  kFontTypeShx = 1,
  kFontTypeTrueType = 2,
  kFontTypeShape = 3,
  kFontTypeBig = 4
};

class SDK_EXPORT OdShxFont : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdShxFont);

public:
  enum Flags : OdUInt32
  {
    kBigFont = 1
  };

  // The font the stream holds from its current position, or null when it
  // does not start with an SHX signature. Reads within the stream's length
  // only, so a short file gives null rather than an end-of-file error.
  static OdSmartPtr<OdShxFont> createFont(OdStreamBuf* pStream);

  OdUInt32 getFlags() const { return m_flags; }
  // Empty for a shape the font lacks.
  OdString getShapeName(OdUInt16 index) const;

private:
  OdUInt32 m_flags = 0;
  OdString m_firstShapeName;
  bool m_hasFirstShape = false;
};

typedef OdSmartPtr<OdShxFont> OdShxFontPtr;
