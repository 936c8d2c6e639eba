/*
 * Tells which Chinese script the user prefers and hands out the shared language manager.
 */
#include <QtCore/QLocale>

#include "documents/WyUtils.h"
#include "services/resources/WyLanguageManager.h"

namespace
{
bool isChineseWritten(const char* script)
{
  if (QLocale::system().language() != QLocale::Chinese)
    return false;
  // Only the first preference counts: "zh-Hant-TW" is traditional, and a bare "zh" is neither.
  const QStringList preferred = wyPreferredLanguages();
  return !preferred.isEmpty() && preferred.first().startsWith(QLatin1String(script), Qt::CaseInsensitive);
}
} // namespace

bool CWyUtils::isChineseTraditional()
{
  return isChineseWritten("zh-Hant");
}

bool CWyUtils::isChineseSimplified()
{
  return isChineseWritten("zh-Hans");
}

CWyLanguageManager* CWyUtils::GetLanguageManager()
{
  // Built on the first call and owned here, so callers must not delete it.
  static CWyLanguageManager s_manager;
  return &s_manager;
}
