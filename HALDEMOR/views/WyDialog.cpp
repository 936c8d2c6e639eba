/*
 * Base dialog that finds itself a parent, ties the platform's help key to Help and steps aside
 * while an editor command runs. A derived dialog picks its help page through GetHelpId, which Help
 * reads on each request. BeginEditorCommand hides the window, and either CancelEditorCommand or
 * CompleteEditorCommand has to follow to bring it back.
 */
#include "views/WyDialog.h"

#include <QtWidgets/QShortcut>

#include "documents/WyUtils.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"
#include "views/WyHelp.h"

namespace
{
// The help pages of dialogs open with this value for the site's P.
const int kDialogHelpP = 16;

QWidget* parentOrMainWindow(QWidget* pParent)
{
  if (pParent)
    return pParent;
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  // May still be null, which gives a top-level dialog.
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
  // Closing this dialog as the last visible window must not end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  CWyUtils::SetStyleSheet(this, objectName());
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
  GetWyHelp()->Help(CWyString(), GetHelpId(), false, this, kDialogHelpP);
}
