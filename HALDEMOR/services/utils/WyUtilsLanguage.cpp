#include <QtCore/QLocale>

#include "services/resources/WyLanguageManager.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
bool isChineseWritten(const char* script)
{
  if (QLocale::system().language() != QLocale::Chinese)
    return false;
  const QStringList preferred = wyPreferredLanguages();
  return !preferred.isEmpty() && preferred.first().startsWith(QLatin1String(script), Qt::CaseInsensitive);
}
} // namespace

bool CWyUtilsServices::isChineseTraditional()
{
  return isChineseWritten("zh-Hant");
}

bool CWyUtilsServices::isChineseSimplified()
{
  return isChineseWritten("zh-Hans");
}

CWyLanguageManager* CWyUtilsServices::GetLanguageManager()
{
  static CWyLanguageManager s_manager;
  return &s_manager;
}
