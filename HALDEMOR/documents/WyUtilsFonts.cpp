/*
 * Resolves a font name to either a TrueType style with its file name or the name of an SHX file.
 * The TrueType database is asked first and the application's file search second, and the extension
 * of the name decides which of the two steps apply.
 */
#include <QtCore/QString>

#include "core/WyString.h"
#include "db/DbDatabase.h"
#include "documents/WyUtils.h"
#include "platform/WyTTFDatabase.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// The application's file search's hint for fonts.
constexpr int kFontHint = 1;

// From the last '.' on, unless that dot starts the name.
QString extensionOf(const QString& name)
{
  // "txt.shx" gives ".shx", while ".shx" alone has its dot at 0 and counts as having no extension.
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
  // A name with an extension may still be a full font name, so this lookup runs for every name
  // that gets here.
  if (const CWyTTFStyle* style = fonts.findByFullFontName(name, true))
    return style;
  if (const CWyTTFStyle* style = fonts.findByFile(name + ".ttf", any))
    return style;
  return fonts.findByFile(name + ".ttc", any);
}

bool isFound(const CWyString& name, const OdRxObject* database)
{
  CWySystemServices* pServices = GetWySystemServices();
  // The cast gives null for a null pointer or another kind of object, and the search then runs
  // without a drawing.
  auto* pDb = const_cast<OdDbDatabase*>(dynamic_cast<const OdDbDatabase*>(database));
  return pServices && !pServices->FindFile(name, 0, pDb, kFontHint).isEmpty();
}
} // namespace

bool CWyUtils::ResolveFontName(const CWyString& name, const CWyTTFStyle*& style,
                               CWyString& resolvedName, const OdRxObject* database)
{
  // Stays null on failure and for an SHX result, so callers can tell the two kinds of font apart
  // by it.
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
  // A missing .ttf or .ttc file does not go on to the SHX search.
  if (trueType)
    return false;
  // "romans" is searched only as "romans.shx"; "a.b" is tried as it stands and then as "a.b.shx".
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
