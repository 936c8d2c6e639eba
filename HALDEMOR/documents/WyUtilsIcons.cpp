/*
 * Loads icons either straight from a picture file, scaled to the screen's resolution, or through
 * the icon handler, depending on the theme and the file suffix. The resolution comes from the
 * screen that shows the main window.
 */
#include <cmath>

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

#include "core/WyString.h"
#include "documents/WyUtils.h"
#include "services/accessors/WyIconHandler.h"
#include "services/accessors/WyMainFrame.h"
#include "services/accessors/WySystemServices.h"

namespace
{
// Themes from this number on are dark.
const int kFirstDarkTheme = 2;
// The resolution that pictures are drawn for.
const int kReferenceDpi = 72;

bool IsDarkTheme()
{
  // Without system services the theme counts as light.
  CWySystemServices* pServices = GetWySystemServices();
  return pServices && pServices->GetTheme() >= kFirstDarkTheme;
}

QIcon HandlerIcon(const QString& path, int size, bool invert)
{
  CWyIconHandler* pHandler = GetWyIconHandler();
  if (!pHandler)
    return QIcon();
  if (!invert)
    return pHandler->GetIcon(CWyString(path), size, CWyString());
  QImage image = pHandler->GetPixmap(CWyString(path), size, CWyString()).toImage();
  // InvertRgb leaves the alpha channel alone, so transparent parts stay transparent.
  image.invertPixels(QImage::InvertRgb);
  return QIcon(QPixmap::fromImage(image));
}

QScreen* MainWindowScreen()
{
  CWySystemServices* pServices = GetWySystemServices();
  CWyMainFrame* pFrame = pServices ? pServices->GetMainFrame() : nullptr;
  QWidget* pWidget = pFrame ? pFrame->GetMainWindow() : nullptr;
  QWidget* pWindow = pWidget ? pWidget->window() : nullptr;
  // A widget has no window handle until its native window exists, so early calls get the primary
  // screen, which is itself null when there is no screen.
  QWindow* pHandle = pWindow ? pWindow->windowHandle() : nullptr;
  return pHandle ? pHandle->screen() : QGuiApplication::primaryScreen();
}
} // namespace

QIcon CWyUtils::LoadIconFromResource(const QString& path, int size, bool invert)
{
  // Only this branch uses size and invert; a .png in a light theme keeps its own size apart from
  // the factor below.
  if (IsDarkTheme() || !path.endsWith(QLatin1String(".png")))
    return HandlerIcon(path, size, invert);
  const QPixmap pixmap(path);
  if (pixmap.isNull())
    return QIcon();
  // With the attribute set, Qt does the scaling itself and a factor here would apply twice.
  // Otherwise 96 dpi gives 96 / 72, and a picture 24 wide becomes 32.
  const double factor = QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling)
                          ? 1.0
                          : double(defaultDpiX()) / kReferenceDpi;
  return QIcon(pixmap.scaled(int(pixmap.width() * factor), int(pixmap.height() * factor),
                             Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

int CWyUtils::defaultDpiX()
{
  const QScreen* pScreen = MainWindowScreen();
  return pScreen ? int(std::lround(pScreen->logicalDotsPerInchX())) : kReferenceDpi;
}
