#include "views/WyHelp.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "documents/WyHostAppServices.h"
#include "documents/WyUtils.h"
#include "services/accessors/WySystemServices.h"
#include "services/resources/WyLanguageManager.h"
#include "services/widgets/WyDialog.h"

namespace
{
const char kAddressFormat[] = "%1?V=20%2&L=%3&P=%4&I=0";
const char kContextFormat[] = "%1?V=20%2&L=%3&P=%4&C=KestrixZB&I=%5";
const char kIdFormat[] = "%1?V=20%2&L=%3&P=%5&I=%4";
const int kPortugueseLangId = 19;
// The help pages of dialogs open with this value for the site's P.
const int kDialogHelpP = 16;

// The language manager's traditional and simplified Chinese are named the
// other way round on the help site.
CWyString languageName(int langId)
{
  switch (langId)
  {
  case CWyLanguageManager::kTraditionalChineseLangId:
    return CWyString(L"Chinese-simplified");
  case CWyLanguageManager::kSimplifiedChineseLangId:
    return CWyString(L"Chinese");
  case kPortugueseLangId:
    return CWyString(L"Portuguese-brazilian");
  default:
    return CWyUtils::GetLanguageManager()->GetInfoByLangId(langId)->m_sFolder;
  }
}

void openDialogHelp(int helpId, QWidget* pDialog)
{
  GetWyHelp()->Help(CWyString(), helpId, false, pDialog, kDialogHelpP);
}

[[maybe_unused]] const bool kDialogHelpInstalled = (SetWyDialogHelpOpener(&openDialogHelp), true);

// A web address given by the caller or built here, parsed tolerantly.
void openAddress(const QString& address)
{
  QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

// This platform has no help book to open; native help shows nothing.
void openNativeWelcome() {}

void openNativeId(int, bool) {}
} // namespace

bool CWyHelp::IsWebHelpEnable() const
{
  return false;
}

void CWyHelp::GetWebHelpProperties(int& version, CWyString& language, CWyString& base) const
{
  CWySystemServices* pServices = GetWySystemServices();
  int unused[3] = {0, 0, 0};
  pServices->GetWebHelpProperties(version, &unused[0], &unused[1], &unused[2]);
  int langId = pServices->GetHostAppServices()->GetLanguageId();
  if (langId == CWyLanguageManager::kSystemLangId)
    langId = CWyUtils::GetLanguageManager()->GetSystemLangId();
  language = languageName(langId);
  base = CWyString();
}

void CWyHelp::OpenHelp(const CWyString& address, bool web, QWidget*, int p)
{
  if (!web)
  {
    openNativeWelcome();
    return;
  }
  int version = 0;
  CWyString language, base;
  GetWebHelpProperties(version, language, base);
  QString target = address;
  if (target.isEmpty())
    target = QString(kAddressFormat).arg(QString(base)).arg(version).arg(QString(language)).arg(p);
  openAddress(target);
}

void CWyHelp::Help(const CWyString&, int helpId, bool web, QWidget*, int p)
{
  const int contextBits = kContextBit1 | kContextBit2;
  const int effectiveId = helpId & ~contextBits;
  if (!web)
  {
    openNativeId(effectiveId, true);
    return;
  }
  int version = 0;
  CWyString language, base;
  GetWebHelpProperties(version, language, base);
  const QString prefix = QString(helpId & contextBits ? kContextFormat : kIdFormat)
                           .arg(QString(base))
                           .arg(version)
                           .arg(QString(language));
  // Both formats put the caller's value in P and the id in I.
  openAddress(helpId & contextBits ? prefix.arg(p).arg(effectiveId) : prefix.arg(effectiveId).arg(p));
}

CWyHelp* GetWyHelp()
{
  static CWyHelp s_help;
  return &s_help;
}
