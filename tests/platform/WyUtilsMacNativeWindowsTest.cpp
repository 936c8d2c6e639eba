/*
 * Checks the window helpers by the Qt state they leave behind: entries in the window stack of
 * WyDialogHelper, window geometry, levels and pixel colours. Cases that need a native window
 * without showing the widget take one from widgetWithWindow, and listed counts its entries in the
 * stack. That stack belongs to a single shared helper, so a case either removes what it added or
 * compares with a size taken beforehand. Null widgets and widgets without a native window go
 * through the same calls and must leave the stack alone.
 */
#include "platform/WyUtilsMacNativeWindows.h"

#include <gtest/gtest.h>

#include <memory>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "platform/WyDialogHelper.h"

namespace
{
// A top-level widget whose native window the platform has made.
std::unique_ptr<QWidget> widgetWithWindow(Qt::WindowFlags flags = {})
{
  auto widget = std::make_unique<QWidget>(nullptr, flags);
  // Asking for the id makes Qt create the native window. Without it windowHandle() would stay
  // null, since the widget is not shown.
  widget->winId();
  return widget;
}

int listed(QWidget* widget)
{
  // The stack holds windows, not widgets, so a widget must have its native window before it can be
  // counted.
  return WyDialogHelper::instance()->windowStack().count(widget->windowHandle());
}

TEST(WyUtilsMacNativeWindowsTest, DialogAddedTwiceIsListedTwiceAndRemovedAtOnce)
{
  auto widget = widgetWithWindow();
  const QRect frame = widget->windowHandle()->geometry();
  CWyUtilsMacNativeWindows::AddDialogWindow(widget.get());
  CWyUtilsMacNativeWindows::AddDialogWindow(widget.get());
  EXPECT_EQ(listed(widget.get()), 2);
  // Updating and becoming active leave the windows as they are.
  CWyUtilsMacNativeWindows::UpdateDialogWindows();
  WyDialogHelper::instance()->applicationDidBecomeActive();
  EXPECT_EQ(widget->windowHandle()->geometry(), frame);
  EXPECT_EQ(listed(widget.get()), 2);
  // One removal has to take out both entries, so the count goes from 2 to 0, not to 1.
  CWyUtilsMacNativeWindows::RemoveDialogWindow(widget.get());
  EXPECT_EQ(listed(widget.get()), 0);
}

TEST(WyUtilsMacNativeWindowsTest, WidgetsWithoutNativeWindowAreIgnored)
{
  QWidget plain;
  ASSERT_EQ(plain.windowHandle(), nullptr);
  const int before = WyDialogHelper::instance()->windowStack().size();
  CWyUtilsMacNativeWindows::AddDialogWindow(&plain);
  CWyUtilsMacNativeWindows::AddDialogWindow(nullptr);
  EXPECT_EQ(WyDialogHelper::instance()->windowStack().size(), before);
  CWyUtilsMacNativeWindows::RemoveDialogWindow(nullptr);
  CWyUtilsMacNativeWindows::UpdateMainWindow(nullptr);
  CWyUtilsMacNativeWindows::SetWindowLevel(nullptr, 5);
  // -1 stands for "no native window" and differs from 0, the level of an ordinary window.
  EXPECT_EQ(CWyUtilsMacNativeWindows::GetWindowLevel(&plain), -1);
  EXPECT_EQ(CWyUtilsMacNativeWindows::GetWindowLevel(nullptr), -1);
  EXPECT_FALSE(CWyUtilsMacNativeWindows::WindowHasActiveSheet(&plain));
  EXPECT_FALSE(CWyUtilsMacNativeWindows::HidesOnDeactivate(&plain));
}

TEST(WyUtilsMacNativeWindowsTest, LevelsFromFiveHideOnDeactivation)
{
  auto widget = widgetWithWindow();
  // The last row goes back from 8 to 4, which shows that a lower level clears the hiding again.
  const struct
  {
    unsigned int level;
    bool hides;
  } cases[] = {{0, false}, {4, false}, {5, true}, {8, true}, {4, false}};
  for (const auto& c : cases)
  {
    CWyUtilsMacNativeWindows::SetWindowLevel(widget.get(), c.level);
    EXPECT_EQ(CWyUtilsMacNativeWindows::HidesOnDeactivate(widget.get()), c.hides) << c.level;
    // Only the hiding changes, never the level.
    EXPECT_EQ(CWyUtilsMacNativeWindows::GetWindowLevel(widget.get()), 0) << c.level;
  }
  auto floating = widgetWithWindow(Qt::Tool | Qt::WindowStaysOnTopHint);
  // No SetWindowLevel comes before this: the 3 follows from the flags the widget was made with.
  EXPECT_EQ(CWyUtilsMacNativeWindows::GetWindowLevel(floating.get()), 3);
}

TEST(WyUtilsMacNativeWindowsTest, VisibleWindowModalDialogIsASheet)
{
  QWidget parent;
  parent.show();
  QDialog sheet(&parent);
  sheet.setWindowModality(Qt::WindowModal);
  // Being window modal is not enough: the dialog counts as a sheet only while it is visible.
  EXPECT_FALSE(CWyUtilsMacNativeWindows::WindowHasActiveSheet(&parent));
  sheet.show();
  EXPECT_TRUE(CWyUtilsMacNativeWindows::WindowHasActiveSheet(&parent));
  sheet.hide();
  EXPECT_FALSE(CWyUtilsMacNativeWindows::WindowHasActiveSheet(&parent));

  QDialog modeless(&parent);
  modeless.show();
  EXPECT_FALSE(CWyUtilsMacNativeWindows::WindowHasActiveSheet(&parent));
}

TEST(WyUtilsMacNativeWindowsTest, UpdateMainWindowKeepsTheFrame)
{
  QWidget widget;
  widget.resize(320, 200);
  widget.show();
  const QRect frame = widget.windowHandle()->geometry();
  CWyUtilsMacNativeWindows::UpdateMainWindow(&widget);
  EXPECT_EQ(widget.windowHandle()->geometry(), frame);
}

TEST(WyUtilsMacNativeWindowsTest, DockMenuQuitItemIsNeverEnabled)
{
  CWyUtilsMacNativeWindows::EnableDockMenuQuitItem(true);
  EXPECT_FALSE(CWyUtilsMacNativeWindows::IsDockMenuQuitItemEnabled());
}

TEST(WyUtilsMacNativeWindowsTest, PixmapBecomesAnImageOfItsPixelSize)
{
  QPixmap pixmap(7, 5);
  pixmap.fill(QColor(200, 10, 30));
  // The caller owns the returned image, so it goes straight into a unique_ptr.
  std::unique_ptr<QImage> image(CWyUtilsMacNativeWindows::nsimage_from_pixmap(pixmap));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->size(), QSize(7, 5));
  EXPECT_EQ(image->pixelColor(0, 0), QColor(200, 10, 30));
  EXPECT_EQ(image->pixelColor(6, 4), QColor(200, 10, 30));
  EXPECT_EQ(CWyUtilsMacNativeWindows::nsimage_from_pixmap(QPixmap()), nullptr);
}

TEST(WyUtilsMacNativeWindowsTest, ImageFromFileIsEmptyWhenUnreadable)
{
  QTemporaryDir dir;
  QImage written(4, 3, QImage::Format_RGB32);
  written.fill(QColor(1, 2, 3));
  const QString path = dir.filePath("picture.png");
  ASSERT_TRUE(written.save(path));

  QImage read;
  EXPECT_TRUE(CWyUtilsMacNativeWindows::qimage_from_file(path, read));
  EXPECT_EQ(read.size(), QSize(4, 3));
  EXPECT_EQ(read.pixelColor(3, 2), QColor(1, 2, 3));

  // A missing file also returns true. The null image is the only sign of it, and the picture read
  // before must be gone.
  EXPECT_TRUE(CWyUtilsMacNativeWindows::qimage_from_file(dir.filePath("missing.png"), read));
  EXPECT_TRUE(read.isNull());
}
} // namespace
