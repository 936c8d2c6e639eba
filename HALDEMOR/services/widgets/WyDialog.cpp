#include "services/widgets/WyDialog.h"

#include <utility>

#include <QtWidgets/QShortcut>

#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"
#include "services/utils/WyUtilsServices.h"

namespace
{
WyDialogHelpOpener& helpOpener()
{
  static WyDialogHelpOpener s_opener = nullptr;
  return s_opener;
}

QWidget* parentOrMainWindow(QWidget* pParent)
{
  if (pParent)
    return pParent;
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetMainWindow() : nullptr;
}
} // namespace

CWyDialog::CWyDialog(QWidget* pParent, bool staticDialog, Qt::WindowFlags flags)
  : QDialog(parentOrMainWindow(pParent), flags), m_bStaticDialog(staticDialog)
{
  setSizeGripEnabled(false);
  auto* pShortcut = new QShortcut(QKeySequence::HelpContents, this);
  pShortcut->setContext(Qt::WindowShortcut);
  connect(pShortcut, &QShortcut::activated, this, &CWyDialog::Help);
  setAttribute(Qt::WA_QuitOnClose, false);
  CWyUtilsServices::SetStyleSheet(this, objectName());
}

int CWyDialog::GetHelpId() const
{
  return 0;
}

void CWyDialog::BeginEditorCommand()
{
  hide();
}

void CWyDialog::CancelEditorCommand()
{
  show();
}

void CWyDialog::CompleteEditorCommand()
{
  show();
}

void CWyDialog::Help()
{
  if (helpOpener())
    helpOpener()(GetHelpId(), this);
}

WyDialogHelpOpener SetWyDialogHelpOpener(WyDialogHelpOpener opener)
{
  return std::exchange(helpOpener(), opener);
}
