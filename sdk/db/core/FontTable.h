// The fonts the SDK has loaded, by file name, shared by the whole process.
// The SDK reads SHX fonts only, so that is what the table holds.
#pragma once
#include "SdkExport.h"
#include "gi/ShxFont.h"
#include "root/OdString.h"

class SDK_EXPORT OdFontTable
{
public:
  // The font of the file, loaded through odSystemServices() on the first
  // call for the name and answered from the table after that; null,
  // and asked again next time, when the file does not open or holds no font.
  static OdShxFontPtr getFont(const OdString& fileName);
};
