// Native windows of widgets: the dialog registry, window levels, attached
// sheets and image conversions. A widget without a native window makes each
// of them do nothing.
//
// CWyUtilsMacNative takes these functions from this family, as CWyUtils
// takes its own from CWyUtilsCore.
#pragma once
#include "HaldemorExport.h"

class QImage;
class QPixmap;
class QString;
class QWidget;

class HALDEMOR_EXPORT CWyUtilsMacNativeWindows
{
public:
  // Lists the widget's window with the registry (twice when added twice) and
  // applies its level and the stacking order of all.
  static void AddDialogWindow(QWidget* widget);
  // Removes every occurrence of the widget's window.
  static void RemoveDialogWindow(QWidget* widget);
  static void UpdateDialogWindows();

  // Makes the window lay itself out again: its height grows by one and goes
  // back.
  static void UpdateMainWindow(QWidget* widget);

  // Sets only whether the window hides when the application is deactivated:
  // from level 5 up it does.
  static void SetWindowLevel(QWidget* widget, unsigned int level);
  // 3 (floating) for a window that stays on top, else 0; -1 without a
  // window.
  static int GetWindowLevel(QWidget* widget);
  // Whether the window hides when the application is deactivated.
  static bool HidesOnDeactivate(QWidget* widget);

  // A visible window-modal dialog stands on the window, as a sheet would.
  static bool WindowHasActiveSheet(QWidget* widget);

  static void EnableDockMenuQuitItem(bool enable);
  static bool IsDockMenuQuitItemEnabled();

  // A new image, owned by the caller, of the pixmap's pixel size with the
  // pixmap at its origin; null for a null pixmap.
  static QImage* nsimage_from_pixmap(const QPixmap& pixmap);
  // Loads the file into out, an empty image when it cannot be read; always
  // true.
  static bool qimage_from_file(QString path, QImage& out);
};
