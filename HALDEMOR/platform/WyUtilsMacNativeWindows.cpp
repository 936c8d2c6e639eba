/*
 * Carries widget-level window requests over to Qt windows. The calls that take a widget first
 * resolve it to the QWindow of its top-level widget and stop there when it has none. Dialog calls
 * hand that window to the shared WyDialogHelper registry, which applies levels and stacking order.
 * Whether a window hides on deactivation is kept as a dynamic property on the window itself,
 * written by SetWindowLevel and read back by HidesOnDeactivate.
 */
#include "platform/WyUtilsMacNativeWindows.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "platform/WyDialogHelper.h"

namespace
{
// The window a widget lives in, once the platform has made it.
QWindow* nativeWindow(QWidget* widget)
{
  // windowHandle() stays null until the top-level widget has a native window, so callers must
  // check the result even for a valid widget.
  return widget ? widget->window()->windowHandle() : nullptr;
}

// Linux has no hide-on-deactivate flag: the window carries it.
const char* const kHidesOnDeactivate = "WyHidesOnDeactivate";
const int kFloatingWindowLevel = 3;
const unsigned int kFirstHidingLevel = 5;
} // namespace

void CWyUtilsMacNativeWindows::AddDialogWindow(QWidget* widget)
{
  QWindow* window = nativeWindow(widget);
  if (!window)
    return;
  WyDialogHelper* helper = WyDialogHelper::instance();
  // Registered before the stacking pass, so that the pass takes in the new window too.
  helper->addWindow(window);
  helper->applyWindowLevel(window);
  helper->applyWindowStackingOrder();
}

void CWyUtilsMacNativeWindows::RemoveDialogWindow(QWidget* widget)
{
  if (QWindow* window = nativeWindow(widget))
    WyDialogHelper::instance()->removeWindow(window);
}

void CWyUtilsMacNativeWindows::UpdateDialogWindows()
{
  WyDialogHelper* helper = WyDialogHelper::instance();
  helper->applyWindowLevels();
  helper->applyWindowStackingOrder();
}

void CWyUtilsMacNativeWindows::UpdateMainWindow(QWidget* widget)
{
  QWindow* window = nativeWindow(widget);
  if (!window)
    return;
  const QRect frame = window->geometry();
  // Only the bottom edge moves: a height of 600 becomes 601 and then 600 again. Setting the
  // unchanged frame alone would be no change of geometry.
  window->setGeometry(frame.adjusted(0, 0, 0, 1));
  window->setGeometry(frame);
}

void CWyUtilsMacNativeWindows::SetWindowLevel(QWidget* widget, unsigned int level)
{
  // Level 5 stores true and level 4 stores false; the window flags that GetWindowLevel reads are
  // not touched.
  if (QWindow* window = nativeWindow(widget))
    window->setProperty(kHidesOnDeactivate, level >= kFirstHidingLevel);
}

int CWyUtilsMacNativeWindows::GetWindowLevel(QWidget* widget)
{
  QWindow* window = nativeWindow(widget);
  if (!window)
    return -1;
  return window->flags().testFlag(Qt::WindowStaysOnTopHint) ? kFloatingWindowLevel : 0;
}

bool CWyUtilsMacNativeWindows::HidesOnDeactivate(QWidget* widget)
{
  QWindow* window = nativeWindow(widget);
  // A window on which the property was never set yields an invalid variant, which reads as false.
  return window && window->property(kHidesOnDeactivate).toBool();
}

bool CWyUtilsMacNativeWindows::WindowHasActiveSheet(QWidget* widget)
{
  QWindow* window = nativeWindow(widget);
  if (!window)
    return false;
  const QWindowList windows = QGuiApplication::topLevelWindows();
  return std::any_of(windows.begin(), windows.end(), [window](QWindow* other) {
    return other->transientParent() == window && other->modality() == Qt::WindowModal &&
           other->isVisible();
  });
}

void CWyUtilsMacNativeWindows::EnableDockMenuQuitItem(bool) {}

bool CWyUtilsMacNativeWindows::IsDockMenuQuitItemEnabled()
{
  return false;
}

QImage* CWyUtilsMacNativeWindows::nsimage_from_pixmap(const QPixmap& pixmap)
{
  if (pixmap.isNull())
    return nullptr;
  return new QImage(pixmap.toImage());
}

bool CWyUtilsMacNativeWindows::qimage_from_file(QString path, QImage& out)
{
  // Old content of out is dropped on failure, so a caller recognises a failed load by a null
  // image, not by the result.
  if (!out.load(path))
    out = QImage();
  return true;
}
