#include "views/WyHelp.h"

#include <cmath>

#include <QtCore/QDir>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "documents/WyHostAppServices.h"
#include "views/ui/WyUtilsViews.h"
#include "platform/WyHelpMacNative.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/resources/WyLanguageManager.h"
#include "services/widgets/WyDialog.h"
#include "views/ui/WyScreenMetrics.h"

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
    return CWyUtilsViews::GetLanguageManager()->GetInfoByLangId(langId)->m_sFolder;
  }
}

// The help text of the current profile, which dialogs pass to help; empty
// without a profile or its help options.
CWyString profileHelpString()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyHelpOptions* pOptions = pProfile ? pProfile->GetHelpOptions() : nullptr;
  return pOptions ? pOptions->GetDefaultHelpFile() : CWyString();
}

void openDialogHelp(int helpId, QWidget* pDialog)
{
  GetWyHelp()->Help(profileHelpString(), helpId, false, pDialog, kDialogHelpP);
}

void openDialogWelcome()
{
  GetWyHelp()->OpenHelp(profileHelpString(), false, nullptr, kDialogHelpP);
}

[[maybe_unused]] const bool kDialogHelpInstalled =
  (SetWyDialogHelpOpener(&openDialogHelp), SetWyDialogWelcomeOpener(&openDialogWelcome), true);

// A web address given by the caller or built here, parsed tolerantly, opens
// only on the web or inside the help book, so that an address from an
// add-in or a drawing cannot start a local program or another scheme's
// handler.
void openAddress(const QString& address)
{
  const QUrl url(address, QUrl::TolerantMode);
  if (CWyHelp::IsOpenableAddress(url))
    QDesktopServices::openUrl(url);
}
} // namespace

bool CWyHelp::IsOpenableAddress(const QUrl& url)
{
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    return true;
  // The built addresses without a base are a query alone.
  if (scheme.isEmpty() && url.path().isEmpty() && url.host().isEmpty())
    return true;
  const QString root = NWyHelpMacNative::helpBookRoot();
  if (scheme != QLatin1String("file") || root.isEmpty())
    return false;
  const QString path = QDir::cleanPath(url.toLocalFile());
  return path.startsWith(QDir::cleanPath(root) + QLatin1Char('/'));
}

double CWyHelp::htmlHelpDefaultDpiX()
{
  const QScreen* pScreen = WyScreenMetrics::primaryScreen();
  return pScreen ? std::round(WyScreenMetrics::logicalDpiX(pScreen)) / 96.0 : 1.0;
}

void CWyHelp::GetPremiumHelp(CWyString&) {}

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
    langId = CWyUtilsViews::GetLanguageManager()->GetSystemLangId();
  language = languageName(langId);
  base = CWyString();
}

void CWyHelp::OpenHelp(const CWyString& address, bool web, QWidget*, int p)
{
  if (!web)
  {
    NWyHelpMacNative::help_open_welcome();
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
    NWyHelpMacNative::help_open_id(effectiveId, true);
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
