/*
 * Shows message boxes in the application's style and reports the chosen standard button. The
 * static shorthands go through showMessageBox, which builds a box, settles its default button,
 * runs exec and turns the click into a result. With the GUI disabled, exec and showMessageBox open
 * no window: the text goes to the command line and the default button is the answer. In a modal
 * state, showEvent and hideEvent also involve the active drawing area, linked by m_savedCursor.
 */
#include "views/ui/WyMessageBox.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QPushButton>

#include "commands/WyUserIO.h"
#include "core/WyString.h"
#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "platform/WyUtilsMacNative.h"
#include "services/accessors/WySystemServices.h"
#include "services/diagnostics/WyTestUtils.h"
#include "services/utils/WyUtilsServices.h"
#include "services/widgets/WyDialog.h"
#include "views/ui/WyUiTheme.h"

namespace
{
const Qt::WindowFlags kBoxFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;
const unsigned int kFirstStandardButton = QMessageBox::FirstButton;
const unsigned int kLastStandardButton = QMessageBox::LastButton;
// A box shown without exec in test mode closes by itself after this.
const int kTestModeCloseMs = 50;

int& beeps()
{
  static int s_beeps = 0;
  return s_beeps;
}

// Boxes without a window write "title:\ntext" to the command line.
void writeToCommandLine(const QString& title, const QString& text)
{
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  // With no active document or no output the message is dropped. Both texts go into one arg call,
  // so a %2 inside the title is not replaced by the text.
  if (CWyUserIO* pOutput = pDocument ? pDocument->GetUserIO() : nullptr)
    pOutput->Write(CWyString(QString("%1:\n%2").arg(title, text)));
}

// The drawing area and the input-point manager take part only while the
// application reports a modal state.
bool inModalState()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyDocumentManager* pManager = pServices ? pServices->GetDocumentManager() : nullptr;
  // Missing services or a missing document manager count as not modal.
  return pManager && pManager->GetModalState() != 0;
}

QMessageBox::StandardButton resultOf(const QMessageBox& box, int execResult)
{
  // A result of -1 is taken as Cancel. Otherwise the clicked button is looked up, which gives
  // NoButton when there is none or it is not a standard one.
  return execResult == -1 ? QMessageBox::Cancel : box.standardButton(box.clickedButton());
}
} // namespace

CWyMessageBox::CWyMessageBox(QWidget* parent) : QMessageBox(WyParentOrMainWindow(parent))
{
  commonSetUp();
}

CWyMessageBox::CWyMessageBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                             QMessageBox::StandardButtons buttons, QWidget* parent, Qt::WindowFlags flags)
  : QMessageBox(icon, title, text, buttons, WyParentOrMainWindow(parent), flags)
{
  // The base constructor has added the buttons already; going through this class's setter gives
  // the No button its object name.
  setStandardButtons(buttons, QMessageBox::NoButton);
  commonSetUp();
}

CWyMessageBox::CWyMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon, int button0,
                             int button1, int button2, QWidget* parent, Qt::WindowFlags flags)
  : QMessageBox(title, text, icon, button0, button1, button2, WyParentOrMainWindow(parent), flags)
{
  commonSetUp();
}

void CWyMessageBox::commonSetUp()
{
  // Without this, closing the box as the last visible window could end the application.
  setAttribute(Qt::WA_QuitOnClose, false);
  setSizeGripEnabled(false);
  CWyUtilsServices::SetStyleSheet(this, QString());
}

void CWyMessageBox::setStandardButtons(QMessageBox::StandardButtons buttons,
                                       QMessageBox::StandardButton defaultButton)
{
  QMessageBox::setStandardButtons(buttons);
  // A default outside the set is ignored here, unlike in showMessageBox, which adds it.
  if (defaultButton != QMessageBox::NoButton && (buttons & defaultButton))
    setDefaultButton(defaultButton);
  // The object name lets a style sheet pick out the No button.
  if (QAbstractButton* pNo = (buttons & QMessageBox::No) ? button(QMessageBox::No) : nullptr)
    pNo->setObjectName("nobtn");
}

void CWyMessageBox::addButton(QAbstractButton* button, QMessageBox::ButtonRole role)
{
  QMessageBox::addButton(button, role);
}

QPushButton* CWyMessageBox::addButton(const QString& text, QMessageBox::ButtonRole role)
{
  return QMessageBox::addButton(text, role);
}

QPushButton* CWyMessageBox::addButton(QMessageBox::StandardButton button)
{
  return QMessageBox::addButton(button);
}

void CWyMessageBox::applyDarkIcon()
{
  if (WyUiTheme::hostDarkInterface())
    setIconPixmap(QPixmap(getdarkIconResourcePath(icon())));
}

int CWyMessageBox::exec()
{
  if (!CWyTestUtils::IsGUIEnabled())
  {
    writeToCommandLine(windowTitle(), text());
    // The default button stands in for the user's choice, or NoButton if none was set, so the
    // caller is not blocked.
    return defaultButton() ? standardButton(defaultButton()) : QMessageBox::NoButton;
  }
  const QMessageBox::Icon shown = icon();
  // Question boxes and those without a standard icon open without the beep.
  if (shown == QMessageBox::Information || shown == QMessageBox::Warning || shown == QMessageBox::Critical)
  {
    ++beeps();
    QApplication::beep();
  }
  return QMessageBox::exec();
}

QMessageBox::StandardButton CWyMessageBox::showMessageBox(QMessageBox::Icon icon, QString title, QString text,
                                                          QMessageBox::StandardButtons buttons,
                                                          QMessageBox::StandardButton defaultButton,
                                                          QWidget* parent)
{
  if (!CWyTestUtils::IsGUIEnabled())
  {
    writeToCommandLine(title, text);
    return defaultButton;
  }
  if (defaultButton != QMessageBox::NoButton && !(buttons & defaultButton))
  {
    // A default that is not among the buttons joins them.
    CWyMessageBox box(icon, title, text, buttons | defaultButton, parent, kBoxFlags);
    box.applyDarkIcon();
    // Works because the button joined at construction; Qt ignores a default that the box does not
    // hold. Yes and No with the default Cancel thus show three buttons.
    box.setDefaultButton(defaultButton);
    return resultOf(box, box.exec());
  }
  // Starts without buttons, so that the loop can add them one at a time and look at the role of
  // each.
  CWyMessageBox box(icon, title, text, QMessageBox::NoButton, parent, kBoxFlags);
  box.applyDarkIcon();
  const QDialogButtonBox* pButtonBox = box.findChild<QDialogButtonBox*>();
  // Each standard button is a single bit, so shifting visits them in ascending order of value.
  for (unsigned int bit = kFirstStandardButton; bit <= kLastStandardButton; bit <<= 1)
  {
    if (!(buttons & bit))
      continue;
    QPushButton* pButton = box.addButton(QMessageBox::StandardButton(bit));
    // Yes accepts as Ok does, though Qt gives it a role of its own.
    const QDialogButtonBox::ButtonRole role =
      pButtonBox ? pButtonBox->buttonRole(pButton) : QDialogButtonBox::InvalidRole;
    const bool accepts = role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole;
    // The first match stays the default. With no default asked for, Abort, Retry and Ignore give
    // Retry: Abort has a reject role, Retry is the first that accepts, and Ignore comes too late.
    // A requested default is matched by its bit alone, so an accepting button before it does not
    // take its place.
    if (!box.defaultButton() &&
        ((defaultButton == QMessageBox::NoButton && accepts) || bit == unsigned(defaultButton)))
      box.setDefaultButton(pButton);
  }
  return resultOf(box, box.exec());
}

// This and the three functions that follow differ only in the icon. They hide Qt's static
// functions of the same names, so a call through this class gets the command-line mode and the
// default rules of showMessageBox.
QMessageBox::StandardButton CWyMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                                       QMessageBox::StandardButtons buttons,
                                                       QMessageBox::StandardButton defaultButton)
{
  return showMessageBox(QMessageBox::Information, title, text, buttons, defaultButton, parent);
}

QMessageBox::StandardButton CWyMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
  return showMessageBox(QMessageBox::Question, title, text, buttons, defaultButton, parent);
}

QMessageBox::StandardButton CWyMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
  return showMessageBox(QMessageBox::Warning, title, text, buttons, defaultButton, parent);
}

QMessageBox::StandardButton CWyMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                                    QMessageBox::StandardButtons buttons,
                                                    QMessageBox::StandardButton defaultButton)
{
  return showMessageBox(QMessageBox::Critical, title, text, buttons, defaultButton, parent);
}

int CWyMessageBox::beepCount()
{
  return beeps();
}

void CWyMessageBox::showEvent(QShowEvent* event)
{
  // Concerns boxes opened with show, since exec returns early in this mode. The box is the timer's
  // context, so one destroyed sooner is not touched.
  if (!CWyTestUtils::IsGUIEnabled())
    QTimer::singleShot(kTestModeCloseMs, this, &QWidget::close);
  // hideEvent later sets m_savedCursor on the drawing area.
  if (inModalState())
    WyTakeDrawingAreaForModalBox(ACTIVE_DOCUMENT(), m_savedCursor);
  setFocus(Qt::OtherFocusReason);
  QMessageBox::showEvent(event);
  CWyUtilsMacNative::UpdateDialogWindows();
}

void CWyMessageBox::hideEvent(QHideEvent* event)
{
  if (inModalState())
  {
    CWyDocument* pDocument = ACTIVE_DOCUMENT();
    WyNotifyModalBoxHidden(pDocument);
    if (QWidget* pArea = pDocument ? pDocument->GetWidget() : nullptr)
      pArea->setCursor(m_savedCursor);
  }
  QMessageBox::hideEvent(event);
}

QString getdarkIconResourcePath(QMessageBox::Icon icon)
{
  switch (icon)
  {
  case QMessageBox::Information:
    return QStringLiteral(":/images/svg_icons/dark/messageBox/info.svg");
  case QMessageBox::Warning:
    return QStringLiteral(":/images/svg_icons/dark/messageBox/warning.svg");
  case QMessageBox::Critical:
    return QStringLiteral(":/images/svg_icons/dark/messageBox/critical.svg");
  case QMessageBox::Question:
    return QStringLiteral(":/images/svg_icons/dark/messageBox/question.svg");
  default:
    // NoIcon has no picture here; the empty path makes a null pixmap.
    return QString();
  }
}
