// Icons from resource paths: the application's icon handler renders them,
// except PNG files in the light theme, which are scaled by the screen's
// resolution.
#include <gtest/gtest.h>

#include <cmath>

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QScreen>

#include "snap/WyUtils.h"
#include "host/FakeHost.h"
#include "host/FakeIconHandler.h"

namespace
{
// An icon without sizes gives 0, a fully transparent pixel, so an empty icon shows up as a wrong
// colour and does not break the test.
QRgb firstPixel(const QIcon& icon)
{
  const QList<QSize> sizes = icon.availableSizes();
  return sizes.isEmpty() ? 0 : icon.pixmap(sizes.first()).toImage().pixel(0, 0);
}

TEST(WyUtilsIcons, TheHandlerRendersEverythingButLightPngs)
{
  CWyFakeHost host;
  CWyFakeIconHandler handler;
  const QRgb kHandlerColour = CWyFakeIconHandler::kColour;
  EXPECT_EQ(firstPixel(CWyUtils::LoadIconFromResource(":/a/folder.svg", 16, false)), kHandlerColour);
  // With theme 2 a PNG path goes to the handler like the SVG before it.
  host.services.m_theme = 2;
  EXPECT_EQ(firstPixel(CWyUtils::LoadIconFromResource(":/a/missing.png", 24, false)), kHandlerColour);
  EXPECT_EQ(handler.asked(), std::vector<std::string>({"icon :/a/folder.svg 16", "icon :/a/missing.png 24"}));
  // Inverted: the colours of the handler's pixmap.
  handler.requests.clear();
  const QIcon inverted = CWyUtils::LoadIconFromResource(":/a/more.svg", 8, true);
  EXPECT_EQ(handler.asked(), std::vector<std::string>({"pixmap :/a/more.svg 8"}));
  // Each colour channel is 255 minus its counterpart, for instance 0xDF from 0x20, while alpha
  // stays at 0xFF.
  EXPECT_EQ(firstPixel(inverted), qRgba(0xDF, 0x7F, 0x0F, 0xFF));
}

TEST(WyUtilsIcons, ALightPngIsScaledByTheScreenResolution)
{
  CWyFakeHost host;
  CWyFakeIconHandler handler;
  QTemporaryDir folder;
  const QString path = folder.path() + "/picture.png";
  QImage picture(6, 3, QImage::Format_ARGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(path));
  const QScreen* pScreen = QGuiApplication::primaryScreen();
  // Without a screen the resolution falls back to 72, at which the picture keeps its size.
  const int dpi = pScreen ? int(std::lround(pScreen->logicalDotsPerInchX())) : 72;
  EXPECT_EQ(CWyUtils::defaultDpiX(), dpi);
  const QIcon icon = CWyUtils::LoadIconFromResource(path, 99, true);
  // At 96 dots per inch the 6 by 3 picture becomes 6 * 96 / 72 = 8 by 4, with fractions cut off.
  // The size 99 passed in has no influence here.
  EXPECT_EQ(icon.availableSizes(), QList<QSize>({QSize(int(6 * dpi / 72.0), int(3 * dpi / 72.0))}));
  EXPECT_TRUE(handler.requests.empty());
  EXPECT_TRUE(CWyUtils::LoadIconFromResource(folder.path() + "/none.png", 16, false).isNull());
  // Without a handler a rendered picture is empty.
  SetWyIconHandler(nullptr);
  EXPECT_TRUE(CWyUtils::LoadIconFromResource(":/a/folder.svg", 16, false).isNull());
}
} // namespace
