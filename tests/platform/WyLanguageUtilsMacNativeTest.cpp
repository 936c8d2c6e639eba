/*
 * Checks the conversion between language profile numbers and language codes, and the storing of
 * the chosen code in the user's native-format settings. The conversion cases walk one table in
 * which a code's position is its profile number. The preference cases share a fixture that points
 * user settings at a temporary folder, so each starts with nothing stored.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include "platform/WyLanguageUtilsMacNative.h"

namespace
{
using namespace NWyLanguageUtilsMacNative;

// The profiles and their codes as the application numbers them.
const char* const kTable[] = {"",   "de", "en", "tr", "hu", "pl", "ja", "fr", "zh_TW", "zh_CN", "it",
                              "es", "gr", "ko", "vn", "ca", "th", "nl", "ru", "pt",    "cs"};

TEST(WyLanguageUtilsMacNativeTest, ProfilesAndCodesAreTwoViewsOfOneChoice)
{
  // The bound is the last index of kTable, which has 21 entries; a new code needs a new row and a
  // higher bound.
  for (int profile = 0; profile <= 20; ++profile)
  {
    const CWyString code(QString::fromLatin1(kTable[profile]));
    EXPECT_EQ(static_cast<const QString&>(convertToLanguagePList(profile)), QString::fromLatin1(kTable[profile]));
    EXPECT_EQ(convertToLanguageProfile(code), profile) << kTable[profile];
  }
}

TEST(WyLanguageUtilsMacNativeTest, UnknownCodesAndNumbersMeanEnglish)
{
  // Codes match exactly: letter case, a hyphen for the underscore and a leading space each lead to
  // profile 2, "en".
  for (const char* code : {"EN", "De", "zh-TW", "english", " de"})
    EXPECT_EQ(convertToLanguageProfile(CWyString(QString::fromLatin1(code))), 2) << code;
  for (int profile : {21, -1, 1000})
    EXPECT_EQ(static_cast<const QString&>(convertToLanguagePList(profile)), "en") << profile;
}

class WyLanguagePreferenceTest : public ::testing::Test
{
protected:
  WyLanguagePreferenceTest() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.path()); }
  ~WyLanguagePreferenceTest() override
  {
    // The body runs before m_home is destroyed, so the path no longer names the folder when it is
    // removed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
  }

  QTemporaryDir m_home;
};

TEST_F(WyLanguagePreferenceTest, TheStoredChoiceReadsBack)
{
  EXPECT_TRUE(static_cast<const QString&>(getLanguagePList()).isEmpty());
  setLanguagePList(CWyString(QStringLiteral("zh_TW")));
  EXPECT_EQ(static_cast<const QString&>(getLanguagePList()), "zh_TW");
  setLanguagePList(CWyString(QStringLiteral("de")));
  EXPECT_EQ(static_cast<const QString&>(getLanguagePList()), "de");
  setLanguagePList(CWyString());
  EXPECT_TRUE(static_cast<const QString&>(getLanguagePList()).isEmpty());
}

TEST_F(WyLanguagePreferenceTest, AListOfSeveralLanguagesIsNoChoice)
{
  {
    // The inner scope destroys this object, which writes its changes out before the list is read
    // back.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QCoreApplication::applicationName());
    settings.setValue("AppleLanguages", QStringList({"de", "en"}));
  }
  EXPECT_TRUE(static_cast<const QString&>(getLanguagePList()).isEmpty());
}
} // namespace
