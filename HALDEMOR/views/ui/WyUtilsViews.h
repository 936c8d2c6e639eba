// CWyUtilsViews: the families of CWyUtils that the views layer defines, the
// pictures and sizes of the shared user interface; see
// documents/utils/WyUtilsDocuments.h for the chain of families.
#pragma once

#include <QtCore/QMap>
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "root/OdTypes.h"

class QIcon;
class QWidget;

class HALDEMOR_EXPORT CWyUtilsViews : public CWyUtilsDocuments
{
public:
  // ---- Icons (views/ui/WyUtilsIcons.cpp)

  // The pictures of the shared user interface by number, 0 to 154, each in a
  // dark and a light set.
  enum IconID : OdInt32
  {
    kFirstIcon = 0,
    kLastIcon = 154
  };
  // The picture in the set in force at the pixel size; an empty icon for a
  // number outside the table. With hostFlagOnly the host's dark-interface
  // flag alone picks the set, else a dark theme does too.
  static QIcon GetIcon(IconID id, int size, bool hostFlagOnly = false);
  // Through the icon handler, with the colours inverted on request; in a
  // light theme a ".png" loads directly, scaled by dpiFactor().
  static QIcon LoadIconFromResource(const QString& path, int size, bool invert);
  // The resource path of the picture in the dark or the light set; empty for
  // a number outside the table.
  static QString GetIconPath(IconID id, bool dark);

  // ---- Interface sizes, resolution and pinned entries (views/ui/WyUtilsTheme.cpp)

  // Sends a polish event to the widget, then to its widget children, depth
  // first; nothing for null.
  static void PolishWidget(QWidget* w);
  // Pixel sizes from the current profile's interface sizes; 20, 20 and 32
  // without them.
  static int GetToolbarsIconSize();
  static int GetRibbonSmallButtonSize();
  static int GetRibbonBigButtonSize();
  // The main window's screen (the primary screen without one) in whole
  // logical dots per inch; 72 without a screen.
  static int defaultDpiX();
  // 1.0 with Qt's high-DPI scaling, else defaultDpiX() / 72.
  static double dpiFactor();
  static double dpiScaled(double v);
  // The device pixel ratio of the screen the widget shows on.
  static double GetDpiForMonitor(QWidget* w);
  // The application's pinned entries, held for it.
  static void SetPinnedList(QMap<QString, bool> list);
  static void clearPinnedList();
  static QMap<QString, bool> GetPinnedList();
  static QMap<QString, bool> m_PinnedList;
};
