/*
 * Holds the table of interface languages and finds the entry for an id, a locale language, the
 * system's preference or the host's setting. Loading makes one info object per row, files it under
 * both its language and its id, then checks which message folders exist. Lookups fall back to an
 * English default when nothing matches, and do not look at the supported flag. A helper reduces
 * the system's language tags to one for each run of the same language.
 */
#include "services/resources/WyLanguageManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <algorithm>

#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "services/diagnostics/WyTestUtils.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
struct LanguageRow
{
  int id;
  const char* name;
  QLocale::Language language;
  const char* folder;
  bool supported;
};

// Id order; the folder test replaces the flags but those of System and English.
const LanguageRow kLanguages[] = {
  {0, QT_TRANSLATE_NOOP("CWyLanguageManager", "System"), QLocale::C, "english", true},
  {1, QT_TRANSLATE_NOOP("CWyLanguageManager", "German"), QLocale::German, "german", true},
  {2, QT_TRANSLATE_NOOP("CWyLanguageManager", "English"), QLocale::English, "english", true},
  {3, QT_TRANSLATE_NOOP("CWyLanguageManager", "Turkish"), QLocale::Turkish, "turkish", true},
  {4, QT_TRANSLATE_NOOP("CWyLanguageManager", "Hungarian"), QLocale::Hungarian, "hungarian", false},
  {5, QT_TRANSLATE_NOOP("CWyLanguageManager", "Polish"), QLocale::Polish, "polish", true},
  {6, QT_TRANSLATE_NOOP("CWyLanguageManager", "Japanese"), QLocale::Japanese, "japanese", true},
  {7, QT_TRANSLATE_NOOP("CWyLanguageManager", "French"), QLocale::French, "french", true},
  {8, QT_TRANSLATE_NOOP("CWyLanguageManager", "Traditional Chinese"), QLocale::Chinese,
   "chinese/traditional", true},
  {9, QT_TRANSLATE_NOOP("CWyLanguageManager", "Simplified Chinese"), QLocale::Chinese,
   "chinese/simplified", true},
  {10, QT_TRANSLATE_NOOP("CWyLanguageManager", "Italian"), QLocale::Italian, "italian", true},
  {11, QT_TRANSLATE_NOOP("CWyLanguageManager", "Spanish"), QLocale::Spanish, "spanish", true},
  {12, QT_TRANSLATE_NOOP("CWyLanguageManager", "Greek"), QLocale::Greek, "greek", false},
  {13, QT_TRANSLATE_NOOP("CWyLanguageManager", "Korean"), QLocale::Korean, "korean", true},
  {14, QT_TRANSLATE_NOOP("CWyLanguageManager", "Vietnamese"), QLocale::Vietnamese, "vietnamese", false},
  {15, QT_TRANSLATE_NOOP("CWyLanguageManager", "Catalan"), QLocale::Catalan, "catalan", false},
  {16, QT_TRANSLATE_NOOP("CWyLanguageManager", "Thai"), QLocale::Thai, "thai", false},
  {17, QT_TRANSLATE_NOOP("CWyLanguageManager", "Dutch"), QLocale::Dutch, "dutch", false},
  {18, QT_TRANSLATE_NOOP("CWyLanguageManager", "Russian"), QLocale::Russian, "russian", true},
  {19, QT_TRANSLATE_NOOP("CWyLanguageManager", "Portuguese"), QLocale::Portuguese, "portuguese", true},
  {20, QT_TRANSLATE_NOOP("CWyLanguageManager", "Czech"), QLocale::Czech, "czech", true},
  {21, QT_TRANSLATE_NOOP("CWyLanguageManager", "Bulgarian"), QLocale::Bulgarian, "bulgarian", true},
  {22, QT_TRANSLATE_NOOP("CWyLanguageManager", "Slovak"), QLocale::Slovak, "slovak", true},
  {23, QT_TRANSLATE_NOOP("CWyLanguageManager", "Swedish"), QLocale::Swedish, "swedish", true},
  {24, QT_TRANSLATE_NOOP("CWyLanguageManager", "Norwegian"), QLocale::NorwegianBokmal, "norwegian", true},
};

// The languages of the limited editions.
const int kLimitedLangIds[] = {0, 1, 2, 6, 7, 9, 10, 11, 13, 18, 19};

CWyString translated(const char* name)
{
  // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or the untranslated
  // name comes back.
  return CWyString(QCoreApplication::translate("CWyLanguageManager", name));
}

CWyString separator()
{
  return CWyString(QString(QDir::separator()));
}

int hostLanguageId()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  // Without services or a host, the choice is left to the system language.
  return pHost ? pHost->GetLanguageId() : CWyLanguageManager::kSystemLangId;
}
} // namespace

// With "/" as separator, the folder "german" gives "/german", "/german/" and ":/license/german/".
// The license path is built from m_sSubDir, so that member has to be declared, and thereby
// initialized, before it.
CWyLanguageInfo::CWyLanguageInfo(int id, const CWyString& name, const QLocale::Language& language,
                                 const CWyString& folder, bool supported)
  : m_nLangId(id), m_sName(name), m_sFolder(folder), m_eLanguage(language), m_bSupported(supported),
    m_sSubPath(separator() + folder), m_sSubDir(separator() + folder + separator()),
    m_sLicensePath(CWyString(QDir::toNativeSeparators(QString(":/license") +
                                                      static_cast<const QString&>(m_sSubDir))))
{
}

CWyLanguageManager::CWyLanguageManager()
  : m_defaultInfo(kEnglishLangId, translated("English"), QLocale::English, CWyString(), true)
{
  // Names are translated with the translators installed at this moment; after a change of
  // translator the entries need another reload, which leaves the default's name as it was.
  ReloadLanguages();
}

void CWyLanguageManager::ReloadLanguages()
{
  // The old entries are released here, so plain pointers from earlier lookups must not be used
  // after a reload.
  m_localeMap.clear();
  m_idMap.clear();
  for (const LanguageRow& row : kLanguages)
    AddInfo(new CWyLanguageInfo(row.id, translated(row.name), row.language,
                                CWyString(QString::fromLatin1(row.folder)),
                                row.supported));
  // Runs after all rows are added because it walks the id map. Flags start afresh, so a limit set
  // by UpdateLanguageSupport has to be applied again after a reload.
  ResolveLanguages();
}

void CWyLanguageManager::AddInfo(CWyLanguageInfo* pInfo)
{
  // Both maps share this one owner; a separate shared pointer for each would delete the object
  // twice. A flag changed through one map is therefore seen through the other.
  const QSharedPointer<CWyLanguageInfo> pShared(pInfo);
  // Both Chinese rows have the same language key, so a lookup by it finds the one added later,
  // Simplified Chinese.
  m_localeMap.insert(pInfo->m_eLanguage, pShared);
  m_idMap.insert(pInfo->m_nLangId, pShared);
}

void CWyLanguageManager::ResolveLanguages()
{
  // An application in "/app/bin" looks for German in "/app/bin/../Resources/messages/german"; the
  // separator before the last part comes from m_sSubPath.
  const QString base = static_cast<const QString&>(CWyUtilsServices::applicationDirPath()) +
                       QDir::separator() + QString::fromLocal8Bit("../Resources/messages");
  for (const QSharedPointer<CWyLanguageInfo>& pInfo : m_idMap)
  {
    if (pInfo->m_nLangId == kSystemLangId || pInfo->m_nLangId == kEnglishLangId)
      continue;
    // The folder decides in both directions: Hungarian, false in the table, becomes supported if
    // its folder exists, and Polish loses support if its folder is missing.
    pInfo->m_bSupported = QDir(base + static_cast<const QString&>(pInfo->m_sSubPath)).exists();
  }
}

CWyLanguageInfo* CWyLanguageManager::GetInfoByLangId(int id) const
{
  const QSharedPointer<CWyLanguageInfo> pInfo = m_idMap.value(id);
  // An unknown id such as 99 yields a null shared pointer and so the default. The plain pointer
  // stays valid after this local one goes, because the map still holds the object.
  return pInfo ? pInfo.data() : defaultInfo();
}

CWyLanguageInfo* CWyLanguageManager::GetInfoByLocaleLang(QLocale::Language language) const
{
  // The language value alone cannot tell the two Chinese scripts apart, so these tests come first;
  // when one is true, the argument is not looked at.
  if (CWyUtilsServices::isChineseTraditional())
    return GetInfoByLangId(kTraditionalChineseLangId);
  if (CWyUtilsServices::isChineseSimplified())
    return GetInfoByLangId(kSimplifiedChineseLangId);
  const QSharedPointer<CWyLanguageInfo> pInfo = m_localeMap.value(language);
  return pInfo ? pInfo.data() : defaultInfo();
}

int CWyLanguageManager::GetSystemLangId() const
{
  if (CWyTestUtils::IsATFMode())
    return GetInfoByLocaleLang(QLocale(QLocale::English, QLocale::AnyCountry).language())->m_nLangId;
  const QStringList languages = wyPreferredLanguages();
  // A system that names no language gets the default.
  if (languages.isEmpty())
    return kEnglishLangId;
  // Only the first preference counts: with Finnish before German, Finnish is not in the table and
  // the result is the default, not German.
  return GetInfoByLocaleLang(QLocale(languages.first()).language())->m_nLangId;
}

CWyLanguageInfo* CWyLanguageManager::GetCurrentLangInfo() const
{
  // In this mode the result is English whatever the host has set.
  if (CWyTestUtils::IsATFMode())
    return GetInfoByLangId(kEnglishLangId);
  int id = hostLanguageId();
  // The system id stands for a choice still to be made; without this step the System entry itself
  // would be returned.
  if (id == kSystemLangId)
    id = CWyUtilsServices::GetLanguageManager()->GetSystemLangId();
  return GetInfoByLangId(id);
}

void CWyLanguageManager::UpdateLanguageSupport(bool limit)
{
  // False does not lift an earlier limit; ReloadLanguages does.
  if (!limit)
    return;
  for (const QSharedPointer<CWyLanguageInfo>& pInfo : m_idMap)
  {
    // Flags are only cleared, never set: Polish (5) is not listed and loses support, while
    // Japanese (6) keeps whatever the folder check found.
    if (std::find(std::begin(kLimitedLangIds), std::end(kLimitedLangIds), pInfo->m_nLangId) ==
        std::end(kLimitedLangIds))
      pInfo->m_bSupported = false;
  }
}

namespace
{
// "zh-Hant-TW": a language tag whose second part names the script.
bool namesScript(const QString& tag)
{
  const QStringList parts = tag.split(QChar('-'));
  // Script codes have four letters: "zh-Hant-TW" passes, while "zh-TW" and "zh" do not.
  return parts.size() > 1 && parts[1].size() == 4;
}
} // namespace

// Qt lists each preferred language in several forms ("zh-TW", "zh",
// "zh-Hant-TW"); the platform's list names each language once, with its
// script, as the system's own preferences do.
QStringList wyPreferredLanguages()
{
  QStringList preferred;
  QLocale::Language current = QLocale::AnyLanguage;
  for (const QString& tag : QLocale::system().uiLanguages())
  {
    const QLocale::Language language = QLocale(tag).language();
    // From "zh-TW", "zh", "zh-Hant-TW", "en-US", "en" the result is "zh-Hant-TW", "en-US": the
    // third tag replaces the first because it names a script, and "en" adds nothing. The empty
    // test comes first so that last() is not reached on an empty list.
    if (preferred.isEmpty() || language != current)
      preferred.append(tag);
    else if (namesScript(tag) && !namesScript(preferred.last()))
      preferred.last() = tag;
    // Only neighbours are compared, so a language that returns after a different one is listed
    // again.
    current = language;
  }
  return preferred;
}
