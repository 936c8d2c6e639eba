#include "services/widgets/WyDialog.h"

#include <algorithm>
#include <cstdarg>
#include <utility>

#include <QtGui/QMouseEvent>
#include <QtGui/QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <QtWidgets/QApplication>
#include <QtWidgets/QShortcut>

#include "db/filer/ResBuf.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WyProfileManager.h"
#include "services/accessors/WySystemServices.h"
#include "services/utils/WyUtilsServices.h"
#include "services/widgets/WyEventHelperInfo.h"
#include "snap/WyInputPointManager.h"

const char* const CWyDialog::kIgnoreStaticDialogProperty = "WY-IGNORE-STATIC-DIALOG";

namespace
{
const OdUInt32 kDarkInterfaceBit = 0x200000;
const int kByteChunkType = 310;
const wchar_t kGeometryKey[] = L"geometry";

WyDialogHelpOpener& helpOpener()
{
  static WyDialogHelpOpener s_opener = nullptr;
  return s_opener;
}

WyDialogWelcomeOpener& welcomeOpener()
{
  static WyDialogWelcomeOpener s_opener = nullptr;
  return s_opener;
}

WyDialogPlatform& platform()
{
  static WyDialogPlatform s_platform;
  return s_platform;
}

std::vector<CWyDialog*>& activeDialogs()
{
  static std::vector<CWyDialog*> s_apActiveDialogs;
  return s_apActiveDialogs;
}

OdUInt32 hostUIFlags()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost ? pHost->GetInterfaceFlags() : 0;
}

QWidget* drawingArea(CWyDocument* pDocument)
{
  return pDocument ? pDocument->GetWidget() : nullptr;
}

CWyModalBoxNotifier* modalBoxNotifier(CWyDocument* pDocument)
{
  CWyInputPointManager* pManager = pDocument ? pDocument->GetInputPointManager() : nullptr;
  return pManager ? pManager->GetModalBoxNotifier() : nullptr;
}

void notifyDialogClosed(bool accepted)
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  if (CWyDatabase* pDb = pDocument ? pDocument->GetDatabase() : nullptr)
    pDb->setDIASTAT(accepted);
}

CWyString geometryGroup(const CWyString& name)
{
  return CWyDialog::GetGroupName() + name;
}

QByteArray savedGeometry(const CWyString& name)
{
  CWySettingsStore* pStore = WyCurrentSettingsStore();
  const OdSmartPtr<OdResBuf> pValue =
    pStore ? pStore->get(geometryGroup(name), CWyString(kGeometryKey), 5) : OdSmartPtr<OdResBuf>();
  return pValue.isNull() ? QByteArray() : CWyUtilsServices::ConvertToByteArray(pValue->getBinaryChunk());
}
} // namespace

CWyDialog::CWyDialog(QWidget* pParent, bool staticDialog, Qt::WindowFlags flags)
  : QDialog(WyParentOrMainWindow(pParent), flags), m_bStaticDialog(staticDialog)
{
  setSizeGripEnabled(false);
  auto* pShortcut = new QShortcut(QKeySequence::HelpContents, this);
  pShortcut->setContext(Qt::WindowShortcut);
  connect(pShortcut, &QShortcut::activated, this, &CWyDialog::Help);
  setAttribute(Qt::WA_QuitOnClose, false);
  CWyUtilsServices::SetStyleSheet(this, objectName());
}

void CWyDialog::show()
{
  CWyUtilsServices::SetStyleSheet(this, objectName());
  restoreSavedGeometry(CWyString(objectName()));
  QWidget::show();
}

int CWyDialog::exec()
{
  CWyUtilsServices::SetStyleSheet(this, objectName());
  if (hostUIFlags() & kDarkInterfaceBit)
    setWindowTitle(QString("%1 [%2]").arg(windowTitle(), objectName()));
  if (CWyEventHelperInfo::Get()->IsPaintEvent())
  {
    // A modal loop inside a paint event would repaint into itself.
    reject();
    return 0;
  }
  const CWyString name(objectName());
  if (!m_bGeometryRestored)
  {
    restoreSavedGeometry(name);
    m_bGeometryRestored = true;
  }
  if (platform().enableDockMenuQuitItem)
    platform().enableDockMenuQuitItem(false);
  if (platform().addDialogWindow)
    platform().addDialogWindow(this);

  // Nested runs each put back the list they found.
  const std::vector<CWyDialog*> outer = activeDialogs();
  activeDialogs().push_back(this);
  const int result = QDialog::exec();
  activeDialogs() = outer;

  if (!QApplication::activeWindow())
    if (QWidget* pArea = drawingArea(ACTIVE_DOCUMENT()))
      pArea->activateWindow();
  if (result == -1)
    return result;
  m_bGeometryRestored = false;
  saveGeometryToProfile(name);
  return result;
}

void CWyDialog::saveGeometryToProfile(const CWyString& name)
{
  CWySettingsStore* pStore = WyCurrentSettingsStore();
  if (name.isEmpty() || !pStore)
    return;
  setWindowState(windowState() & ~Qt::WindowMaximized);
  OdSmartPtr<OdResBuf> pValue = OdResBuf::newRb(kByteChunkType);
  pValue->setBinaryChunk(CWyUtilsServices::ConvertToBinaryData(saveGeometry()));
  pStore->set(geometryGroup(name), CWyString(kGeometryKey), pValue);
}

void CWyDialog::restoreSavedGeometry(const CWyString& name)
{
  if (name.isEmpty())
    return;
  const QByteArray fallback = saveGeometry();
  const QByteArray saved = savedGeometry(name);
  if (saved.isEmpty())
  {
    adjustPosition(parentWidget());
    return;
  }
  const QRect frame = frameGeometry();
  const QSize designed(frame.right() + 1 - frame.left(), frame.bottom() + 1 - frame.top());
  restoreGeometry(saved);
  if (!CWyUtilsServices::isPointOnVisibleScreen(pos()))
  {
    restoreGeometry(fallback);
    adjustPosition(parentWidget());
    return;
  }
  if (!m_bStaticDialog)
    return;
  resize(designed);
  if (!ignoresStaticDialog())
  {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
}

void CWyDialog::setCurrentSizeToMinMax()
{
  setMinimumSize(size());
  setMaximumSize(size());
}

CWyString CWyDialog::GetGroupName()
{
  return CWyString(L"dialog_data/");
}

bool CWyDialog::IsDialogRunning()
{
  const std::vector<CWyDialog*>& dialogs = activeDialogs();
  return std::any_of(dialogs.begin(), dialogs.end(), [](const CWyDialog* p) { return p->isVisible(); });
}

const std::vector<CWyDialog*>& CWyDialog::GetActiveDialogs()
{
  return activeDialogs();
}

void CWyDialog::applySubtitleWidgetStyle(QWidget* pFirst, ...)
{
  if (!pFirst)
    return;
  QFont font = pFirst->font();
  font.setPointSizeF(font.pointSizeF() * 1.125);
  font.setWeight(QFont::Bold);
  va_list widgets;
  va_start(widgets, pFirst);
  while (QWidget* pWidget = va_arg(widgets, QWidget*))
    pWidget->setFont(font);
  va_end(widgets);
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

void CWyDialog::OpenHelp()
{
  if (welcomeOpener())
    welcomeOpener()();
}

void CWyDialog::done(int result)
{
  notifyDialogClosed(result != 0);
  QDialog::done(result);
}

void CWyDialog::accept()
{
  notifyDialogClosed(true);
  QDialog::accept();
}

void CWyDialog::reject()
{
  notifyDialogClosed(false);
  QDialog::reject();
}

bool CWyDialog::ignoresStaticDialog() const
{
  return property(kIgnoreStaticDialogProperty).toBool();
}

void CWyDialog::fixSize()
{
  setCurrentSizeToMinMax();
  if (platform().initNativeDialog)
    platform().initNativeDialog(this, m_bStaticDialog);
}

bool CWyDialog::event(QEvent* pEvent)
{
  if (pEvent->type() == QEvent::Close)
  {
    if (!ignoresStaticDialog() && platform().removeDialogWindow)
      platform().removeDialogWindow(this);
    if (platform().enableDockMenuQuitItem)
      platform().enableDockMenuQuitItem(true);
    // Closing from the title bar rejects, as it does for any dialog.
    return QDialog::event(pEvent);
  }
  if (pEvent->type() == kFixSizeEvent)
  {
    if (isVisible())
      fixSize();
    else
      QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kFixSizeEvent)), Qt::LowEventPriority);
    return true;
  }
  return QDialog::event(pEvent);
}

void CWyDialog::showEvent(QShowEvent* pEvent)
{
  WyTakeDrawingAreaForModalBox(ACTIVE_DOCUMENT(), m_savedCursor);
  if (m_bStaticDialog)
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(kFixSizeEvent)), Qt::NormalEventPriority);
  QDialog::showEvent(pEvent);
}

void CWyDialog::hideEvent(QHideEvent* pEvent)
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  WyNotifyModalBoxHidden(pDocument);
  if (QWidget* pArea = drawingArea(pDocument))
  {
    m_savedCursor.setShape(Qt::BlankCursor);
    pArea->setCursor(m_savedCursor);
    if (!parentWidget() || parentWidget() == WyMainWindow())
      pArea->activateWindow();
    QCoreApplication::postEvent(pArea, new QMouseEvent(QEvent::Type(kDrawingAreaUpdateEvent), QCursor::pos(),
                                                       Qt::NoButton, Qt::NoButton, Qt::NoModifier));
  }
  QDialog::hideEvent(pEvent);
}

CWyInputDialog::CWyInputDialog(QWidget* pParent, Qt::WindowFlags flags)
  : QInputDialog(WyParentOrMainWindow(pParent), flags)
{
  CWyUtilsServices::SetStyleSheet(this, objectName());
}

CWyAppModalLock::CWyAppModalLock(QWidget* pParent) : m_pDialog(new QDialog(nullptr, Qt::WindowFlags()))
{
  m_pDialog->setAttribute(Qt::WA_NoChildEventsForParent);
  // Qt weighs a modal window by its modality; an unset one blocks nothing.
  m_pDialog->setWindowModality(Qt::ApplicationModal);
  if (pParent)
    m_pDialog->setParent(pParent, Qt::Window);
  // Also with a parent: without a native window nothing would be blocked.
  m_pDialog->createWinId();
  if (QWindow* pWindow = m_pDialog->windowHandle())
    QGuiApplicationPrivate::showModalWindow(pWindow);
}

CWyAppModalLock::~CWyAppModalLock()
{
  unlock();
}

void CWyAppModalLock::unlock()
{
  if (!m_pDialog)
    return;
  if (QWindow* pWindow = m_pDialog->windowHandle())
    QGuiApplicationPrivate::hideModalWindow(pWindow);
  m_pDialog.reset();
}

WyDialogHelpOpener SetWyDialogHelpOpener(WyDialogHelpOpener opener)
{
  return std::exchange(helpOpener(), opener);
}

WyDialogWelcomeOpener SetWyDialogWelcomeOpener(WyDialogWelcomeOpener opener)
{
  return std::exchange(welcomeOpener(), opener);
}

void SetWyDialogPlatform(const WyDialogPlatform& value)
{
  platform() = value;
}

const WyDialogPlatform& GetWyDialogPlatform()
{
  return platform();
}

QWidget* WyMainWindow()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  return pFrame ? pFrame->GetMainWindow() : nullptr;
}

QWidget* WyParentOrMainWindow(QWidget* pParent)
{
  return pParent ? pParent : WyMainWindow();
}

void WyTakeDrawingAreaForModalBox(CWyDocument* pDocument, QCursor& savedCursor)
{
  if (QWidget* pArea = drawingArea(pDocument))
  {
    savedCursor = pArea->cursor();
    pArea->setCursor(Qt::ArrowCursor);
  }
  if (CWyModalBoxNotifier* pNotifier = modalBoxNotifier(pDocument))
    pNotifier->OnModalBoxShown();
}

void WyNotifyModalBoxHidden(CWyDocument* pDocument)
{
  if (CWyModalBoxNotifier* pNotifier = modalBoxNotifier(pDocument))
    pNotifier->OnModalBoxHidden();
}
