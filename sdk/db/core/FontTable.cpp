#include "db/core/FontTable.h"

#include <map>
#include <mutex>
#include <string>

#include "db/core/DbSystemServices.h"
#include "root/OdError.h"

namespace
{
struct LoadedFonts
{
  std::mutex mutex;
  std::map<std::wstring, OdShxFontPtr> byFileName;
};

LoadedFonts& loadedFonts()
{
  static LoadedFonts s_fonts;
  return s_fonts;
}

OdShxFontPtr loadFont(const OdString& fileName)
{
  OdStreamBufPtr pFile;
  try
  {
    pFile = odSystemServices()->createFile(fileName, Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting);
  }
  catch (const OdError_CantOpenFile&)
  {
    return OdShxFontPtr();
  }
  return OdShxFont::createFont(pFile.get());
}
} // namespace

OdShxFontPtr OdFontTable::getFont(const OdString& fileName)
{
  LoadedFonts& fonts = loadedFonts();
  const std::lock_guard<std::mutex> lock(fonts.mutex);
  OdShxFontPtr& pFont = fonts.byFileName[fileName.c_str()];
  if (pFont.isNull())
    pFont = loadFont(fileName);
  return pFont;
}
