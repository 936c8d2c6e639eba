#include "platform/WyLanguageUtilsMacNative.h"

#include <memory>

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QStringList>

namespace
{
// The codes by profile number; the number is the index.
const char* const kCodes[] = {"",   "de", "en", "tr", "hu",    "pl",    "ja", "fr", "zh_TW", "zh_CN", "it",
                              "es", "gr", "ko", "vn", "ca",    "th",    "nl", "ru", "pt",    "cs"};
const int kEnglish = 2;
const int kProfiles = static_cast<int>(sizeof kCodes / sizeof kCodes[0]);
const char* const kKey = "AppleLanguages";

// The application's own settings: named after the application, or after
// the process when the application has no name.
QString Domain()
{
  const QString name = QCoreApplication::applicationName();
  return name.isEmpty() ? QFileInfo(QCoreApplication::applicationFilePath()).fileName() : name;
}

std::unique_ptr<QSettings> Settings()
{
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Domain());
}
} // namespace

int NWyLanguageUtilsMacNative::convertToLanguageProfile(const CWyString& code)
{
  const QString& text = code;
  for (int profile = 0; profile < kProfiles; ++profile)
    if (text == QLatin1String(kCodes[profile]))
      return profile;
  return kEnglish;
}

CWyString NWyLanguageUtilsMacNative::convertToLanguagePList(int profile)
{
  if (profile < 0 || profile >= kProfiles)
    profile = kEnglish;
  return CWyString(QString::fromLatin1(kCodes[profile]));
}

void NWyLanguageUtilsMacNative::setLanguagePList(CWyString code)
{
  const std::unique_ptr<QSettings> settings = Settings();
  const QString& text = code;
  if (text.isEmpty())
    settings->remove(kKey);
  else
    settings->setValue(kKey, QStringList(text));
  settings->sync();
}

CWyString NWyLanguageUtilsMacNative::getLanguagePList()
{
  const QStringList codes = Settings()->value(kKey).toStringList();
  // A list of several languages, as the system may store it, is no choice of ours.
  return CWyString(codes.size() == 1 ? codes.first() : QString());
}
