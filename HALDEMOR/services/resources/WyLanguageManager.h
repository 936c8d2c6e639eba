// The languages of the user interface: which have translations installed,
// which one the operating system asks for and which one is in use.
#pragma once
#include <QtCore/QLocale>
#include <QtCore/QMap>
#include <QtCore/QSharedPointer>

#include "HaldemorExport.h"
#include "core/WyString.h"

class HALDEMOR_EXPORT CWyLanguageInfo
{
public:
  CWyLanguageInfo(int id, const CWyString& name, const QLocale::Language& language,
                  const CWyString& folder, bool supported);

  int m_nLangId;
  CWyString m_sName;
  // May hold a "/", as "chinese/traditional"; empty for the default record.
  CWyString m_sFolder;
  QLocale::Language m_eLanguage;
  bool m_bSupported;
  // "/german", "/german/" and the folder under the ":/license" resource.
  CWyString m_sSubPath;
  CWyString m_sSubDir;
  CWyString m_sLicensePath;
};

class HALDEMOR_EXPORT CWyLanguageManager
{
public:
  enum
  {
    kSystemLangId = 0,
    kEnglishLangId = 2,
    kTraditionalChineseLangId = 8,
    kSimplifiedChineseLangId = 9
  };

  CWyLanguageManager();

  // Makes the 25 records anew (earlier record pointers become invalid) and
  // tests their folders.
  void ReloadLanguages();
  // Takes ownership; replaces a record under the same language or id.
  void AddInfo(CWyLanguageInfo* pInfo);
  // A language other than System and English is supported when its folder
  // exists under "../Resources/messages" beside the application.
  void ResolveLanguages();

  // The default record (English) for an unknown id or language.
  CWyLanguageInfo* GetInfoByLangId(int id) const;
  CWyLanguageInfo* GetInfoByLocaleLang(QLocale::Language language) const;
  int GetLangCount() const { return m_idMap.size(); }
  int GetSystemLangId() const;
  CWyLanguageInfo* GetCurrentLangInfo() const;
  // Narrows the choosable languages to those of the limited editions.
  void UpdateLanguageSupport(bool limit);

private:
  CWyLanguageInfo* defaultInfo() const { return const_cast<CWyLanguageInfo*>(&m_defaultInfo); }

  CWyLanguageInfo m_defaultInfo;
  QMap<QLocale::Language, QSharedPointer<CWyLanguageInfo>> m_localeMap;
  QMap<int, QSharedPointer<CWyLanguageInfo>> m_idMap;
};

// The user's preferred languages, most preferred first ("de-CH", "pt-BR");
// on Linux the LANGUAGE list, else the message locale.
HALDEMOR_EXPORT QStringList wyPreferredLanguages();
