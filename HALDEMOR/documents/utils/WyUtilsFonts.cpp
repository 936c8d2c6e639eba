#include <QtCore/QFileInfo>
#include <QtCore/QString>

#include "core/WyRegularFilePrivate.h"
#include "core/WyString.h"
#include "db/core/DbDatabase.h"
#include "db/core/DbSystemServices.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "db/core/FontTable.h"
#include "root/OdError.h"
#include "platform/WyTTFDatabase.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// The application's file search's hint for fonts.
constexpr int kFontHint = 1;
// How many leading bytes of an SHX file carry the word "shape".
constexpr OdUInt64 kShapeWordSpan = 20;

// From the last '.' on, unless that dot starts the name.
QString extensionOf(const QString& name)
{
  const int dot = name.lastIndexOf('.');
  return dot > 0 ? name.mid(dot) : QString();
}

bool isExtension(const QString& extension, const char* wanted)
{
  return extension.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

const CWyTTFStyle* findTrueTypeStyle(const CWyTTFDatabase& fonts, const CWyString& name,
                                     bool hasExtension)
{
  const CWyTTFAttributes& any = CWyTTFAttributes::kDefault;
  if (hasExtension)
    if (const CWyTTFStyle* style = fonts.findByFile(name, any))
      return style;
  if (const CWyTTFStyle* style = fonts.findByFullFontName(name, true))
    return style;
  if (const CWyTTFStyle* style = fonts.findByFile(name + ".ttf", any))
    return style;
  return fonts.findByFile(name + ".ttc", any);
}

bool isFound(const CWyString& name, const OdRxObject* database)
{
  CWySystemServices* pServices = GetWySystemServices();
  auto* pDb = const_cast<OdDbDatabase*>(dynamic_cast<const OdDbDatabase*>(database));
  return pServices && !pServices->FindFile(name, 0, pDb, kFontHint).isEmpty();
}
bool hasSuffix(const CWyString& path, const char* wanted)
{
  return QFileInfo(path).suffix().compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// Null when the file does not open: a missing or unreadable font file is no
// font, whether the services answer null or throw their cant-open error. A
// FIFO or device named like a font, which would hold the reader, is none
// either.
OdStreamBufPtr openForReading(const CWyString& path)
{
  if (WyRegularFile::IsOtherThanRegular(path))
    return OdStreamBufPtr();
  try
  {
    return odSystemServices()->createFile(path, Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting);
  }
  catch (const OdError_CantOpenFile&)
  {
    return OdStreamBufPtr();
  }
}

OdShxFontPtr loadShxFont(const CWyString& path)
{
  const OdStreamBufPtr pFile = openForReading(path);
  return pFile.isNull() ? OdShxFontPtr() : OdShxFont::createFont(pFile.get());
}

// Stops at the end of a shorter file: a cut font file is no shape file, and
// must not throw out of font listings.
QString leadingText(OdStreamBuf& stream)
{
  QString text;
  while (stream.tell() < kShapeWordSpan && !stream.isEof())
    text += QChar(stream.getByte());
  return text;
}

bool startsWithShapeWord(const CWyString& path)
{
  const OdStreamBufPtr pFile = openForReading(path);
  return !pFile.isNull() && leadingText(*pFile).contains(QLatin1String("shape"));
}

bool isBig(const OdShxFont& font)
{
  return (font.getFlags() & OdShxFont::kBigFont) != 0;
}

int validateShxFont(OdFontType type, const CWyString& path)
{
  OdShxFontPtr pFont;
  try
  {
    pFont = loadShxFont(path);
  }
  catch (const OdError&)
  {
    return CWyUtilsDocuments::kFontUnsuited;
  }
  if (pFont.isNull() || CWyUtilsDocuments::IsShapeFile(path))
    return CWyUtilsDocuments::kFontUnsuited;
  return isBig(*pFont) == (type == kFontTypeBig) ? CWyUtilsDocuments::kFontSuits : CWyUtilsDocuments::kFontUnsuited;
}
} // namespace

bool CWyUtilsDocuments::IsShapeFile(const CWyString& path)
{
  if (!startsWithShapeWord(path))
    return false;
  const OdShxFontPtr pFont = OdFontTable::getFont(path);
  return !pFont.isNull() && pFont->getShapeName(0).isEmpty();
}

OdFontType CWyUtilsDocuments::GetFontType(const CWyString& path)
{
  // Collections (.ttc) are TrueType too, as ResolveFontName takes them.
  if (hasSuffix(path, "ttf") || hasSuffix(path, "ttc"))
    return kFontTypeTrueType;
  if (IsShapeFile(path))
    return kFontTypeShape;
  const OdShxFontPtr pFont = loadShxFont(path);
  if (pFont.isNull())
    return kFontTypeUnknown;
  return isBig(*pFont) ? kFontTypeBig : kFontTypeShx;
}

int CWyUtilsDocuments::ValidateFontType(OdFontType type, const CWyString& path)
{
  if ((type == kFontTypeShx || type == kFontTypeTrueType) && hasSuffix(path, "ttf"))
    return kFontSuits;
  if (type == kFontTypeTrueType && hasSuffix(path, "shx"))
    type = kFontTypeShx;
  if (!QFileInfo::exists(path))
    return kFontMissing;
  switch (type)
  {
  case kFontTypeShx:
  case kFontTypeBig:
    return validateShxFont(type, path);
  case kFontTypeShape:
    return IsShapeFile(path) ? kFontSuits : kFontUnsuited;
  default:
    return kFontUnsuited;
  }
}

bool CWyUtilsDocuments::ResolveFontName(const CWyString& name, const CWyTTFStyle*& style,
                               CWyString& resolvedName, const OdRxObject* database)
{
  style = nullptr;
  resolvedName.empty();
  CWyString trimmed = name;
  trimmed.trimLeft();
  trimmed.trimRight();
  if (trimmed.isEmpty())
    return false;
  const QString extension = extensionOf(trimmed);
  const bool hasExtension = !extension.isEmpty();
  const bool trueType = isExtension(extension, ".ttf") || isExtension(extension, ".ttc");
  if (!isExtension(extension, ".shx"))
  {
    if (const CWyTTFDatabase* fonts = CWyTTFDatabase::instance())
      if ((style = findTrueTypeStyle(*fonts, trimmed, hasExtension)))
      {
        resolvedName = style->fileName();
        return true;
      }
  }
  if (trueType)
    return false;
  if (!hasExtension || !isFound(trimmed, database))
  {
    const CWyString withSuffix = trimmed + ".shx";
    if (!isFound(withSuffix, database))
      return false;
    trimmed = withSuffix;
  }
  resolvedName = trimmed;
  return true;
}
