#include "documents/WyDatabase.h"

#include <memory>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "documents/files/WyAuditInfo.h"
#include "documents/WyHostAppServices.h"
#include "db/core/DbSystemServices.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/diagnostics/WyIncrementalTimer.h"
#include "services/widgets/WyDlgEncoding.h"

namespace
{
// Windows message-box flags and answers.
constexpr int kOkOnly = 0;
constexpr int kYesNoInformation = 0x44;
constexpr int kYes = 6;
constexpr int kDialogAccepted = 1;

CWyHostAppServices* hostAppServicesOf(CWySystemServices* pServices)
{
  return pServices ? pServices->GetHostAppServices() : nullptr;
}

// The current user profile's code-page mode; 0 when a link is missing.
OdUInt16 codePageMode()
{
  CWyUserProfile* pProfile = WyCurrentProfile();
  CWyProfileOptions* pOptions = pProfile ? pProfile->GetOptions() : nullptr;
  CWyOpenSaveOptions* pOpenSave = pOptions ? pOptions->GetOpenSaveOptions() : nullptr;
  return pOpenSave ? pOpenSave->GetCodePageMode() : 0;
}

// A forced code page for the time of a read: drawings answer it and it is
// the system code page. Both go back on every way out, a throw included.
class ForcedCodePage
{
public:
  ForcedCodePage(CWySystemServices& services, OdCodePageId* pCodePage)
    : m_services(services), m_pCodePage(pCodePage), m_systemCodePage(services.GetCodePage())
  {
    g_pCodepageOverride = pCodePage;
    if (pCodePage)
      services.SetCodePage(*pCodePage);
  }
  ~ForcedCodePage()
  {
    g_pCodepageOverride = nullptr;
    if (m_pCodePage)
      m_services.SetCodePage(m_systemCodePage);
  }
  ForcedCodePage(const ForcedCodePage&) = delete;
  ForcedCodePage& operator=(const ForcedCodePage&) = delete;

  bool isForced() const { return m_pCodePage != nullptr; }
  // The forced page becomes the drawing's own.
  void applyTo(CWyDatabase* pDb) const
  {
    if (m_pCodePage && pDb)
      odDbSetDWGCODEPAGE(*pDb, *m_pCodePage);
  }

private:
  CWySystemServices& m_services;
  OdCodePageId* m_pCodePage;
  OdCodePageId m_systemCodePage;
};

// Lets the user pick the code page of a drawing whose own differs from the
// system's; nothing changes unless the user says yes and accepts a page.
void askForCodePage(CWySystemServices& services, CWyHostAppServices& host, CWyDatabase& db,
                    const CWyString& fileName)
{
  const CWyString question = QCoreApplication::translate(
    "CWyDatabase",
    "Opening file codepage does not match to system codepage.\nDo you want to choose codepage manually?");
  if (services.MessageBox(question, host.program(), kYesNoInformation) != kYes)
    return;
  CWyMainFrame* pFrame = services.GetMainFrame();
  CWyDlgEncoding dialog(pFrame ? pFrame->GetMainWindow() : nullptr, fileName);
  if (dialog.exec() == kDialogAccepted)
    odDbSetDWGCODEPAGE(db, OdCodePageId(CWyDlgEncoding::GetCodepage()));
}

// The code page of a drawing read without a forced one, by the profile's
// mode: the system's for every drawing, or the user's choice on a mismatch.
void settleCodePage(CWySystemServices& services, CWyHostAppServices& host, CWyDatabase& db,
                    OdUInt16 mode, const CWyString& fileName)
{
  if (mode & CWyOpenSaveOptions::kUseSystemCodePage)
    odDbSetDWGCODEPAGE(db, services.GetCodePage());
  else if ((mode & CWyOpenSaveOptions::kAskOnMismatch) && db.getDWGCODEPAGE() != services.GetCodePage())
    askForCodePage(services, host, db, fileName);
}

void reportLoadError(CWySystemServices& services, const OdError& error)
{
  services.Write(QCoreApplication::translate("CWyDatabase", "Unable to load file. Error %1")
                   .arg(QString(CWyString(error.description()))),
                 0, 0);
}

// "<folder>/<name without its last suffix>.adt", opened empty for writing as
// text; null when it cannot be.
std::unique_ptr<QFile> openAuditReport(const CWyString& fileName)
{
  const QFileInfo drawing(fileName);
  auto pReport = std::make_unique<QFile>(drawing.absolutePath() + QDir::separator() +
                                         drawing.completeBaseName() + QStringLiteral(".adt"));
  if (!pReport->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    return nullptr;
  return pReport;
}

} // namespace

CWyDatabasePtr CWyDatabase::LoadFile(const CWyString& fileName, OdCodePageId* pCodePage,
                                     const OdString& password)
{
  const CWyIncrementalTimerHelper timer(L"CWyDatabase::LoadFile", true, true, true);
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = hostAppServicesOf(pServices);
  if (!pHost)
    return CWyDatabasePtr();
  const OdUInt16 mode = codePageMode();
  const ForcedCodePage forced(*pServices, pCodePage);
  try
  {
    // A database of another class throws here, naming both classes.
    CWyDatabasePtr pDb = pHost->readFile(fileName, mode != 0 || forced.isForced(), false,
                                         Oda::kShareDenyWrite, password);
    if (forced.isForced())
      forced.applyTo(pDb.get());
    else if (!pDb.isNull())
      settleCodePage(*pServices, *pHost, *pDb, mode, fileName);
    return pDb;
  }
  catch (const OdError& error)
  {
    reportLoadError(*pServices, error);
    return CWyDatabasePtr();
  }
}

CWyDatabasePtr CWyDatabase::RecoverFile(const CWyString& fileName, OdCodePageId* pCodePage,
                                        const OdString& password)
{
  const CWyIncrementalTimerHelper timer(L"CWyDatabase::RecoverFile", true, true, false);
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = hostAppServicesOf(pServices);
  if (!pHost)
    return CWyDatabasePtr();
  const ForcedCodePage forced(*pServices, pCodePage);
  // Closed and deleted on every way out.
  std::unique_ptr<QFile> pReport;
  try
  {
    OdDbSystemServices* pFiles = pServices->GetSystemServices();
    if (!pFiles)
      throw OdError(eNotInitializedYet, L"no system services to open files with");
    const OdStreamBufPtr pStream =
      pFiles->createFile(fileName, Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting);
    if (pHost->GetAuditReportMode() != 0)
      pReport = openAuditReport(fileName);
    CWyAuditInfoToFile audit(pReport.get());
    CWyDatabasePtr pDb = pHost->recoverFile(pStream, &audit, password);
    if (pDb.isNull())
      pServices->MessageBox(QCoreApplication::translate("CWyDatabase", "Unable to recover drawing file"),
                            QCoreApplication::translate("CWyDatabase", "Recover Drawing"), kOkOnly);
    pReport.reset();
    CWyString summary;
    pServices->GetRecoverReport(&audit, summary);
    pServices->Write(summary, 0, 0);
    forced.applyTo(pDb.get());
    return pDb;
  }
  catch (const OdError& error)
  {
    reportLoadError(*pServices, error);
    return CWyDatabasePtr();
  }
}
