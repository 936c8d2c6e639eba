/*
 * Checks the process-wide holder of print settings, which hands out one object and keeps what is
 * stored in it, and the adapter that wraps a dialog.
 */
#include "platform/WyPrinterProperties.h"

#include <gtest/gtest.h>

#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

#include "platform/WyMacNativeDialog.h"

namespace
{
// One holder for the process: the first look sees the initial values, and
// what is stored stays for the next look. No other case touches the holder.
TEST(WyPrinterPropertiesTest, HolderStartsEmptyAndKeepsWhatIsStored)
{
  CWyPrinterProperties* properties = CWyPrinterProperties::instance();
  EXPECT_EQ(properties, CWyPrinterProperties::instance());
  EXPECT_EQ(properties->widgetPaint(), nullptr);
  EXPECT_EQ(properties->printerName(), QString());
  EXPECT_TRUE(properties->previewRendering());
  EXPECT_EQ(properties->DPI(), 0.0);
  EXPECT_EQ(properties->copies(), 0);
  // This is the value of a default-built QSize; isValid() is false for it, which tells "no paper
  // chosen" from a real size.
  EXPECT_EQ(properties->paperSize(), QSize(-1, -1));
  EXPECT_FALSE(properties->paperSize().isValid());

  QWidget panel;
  properties->setWidgetPaint(&panel);
  properties->setPrinterName("Office Laser");
  properties->setPreviewRendering(false);
  properties->setDPI(600.5);
  properties->setCopies(3);
  properties->setPaperSize(QSize(210, 297));

  CWyPrinterProperties* again = CWyPrinterProperties::instance();
  EXPECT_EQ(again->widgetPaint(), &panel);
  EXPECT_EQ(again->printerName(), "Office Laser");
  EXPECT_FALSE(again->previewRendering());
  EXPECT_EQ(again->DPI(), 600.5);
  EXPECT_EQ(again->copies(), 3);
  EXPECT_EQ(again->paperSize(), QSize(210, 297));
  // The holder outlives this case while panel is a local widget, so the pointer is taken out
  // before panel is destroyed.
  properties->setWidgetPaint(nullptr);
}

TEST(WyPrinterPropertiesTest, NativeDialogHoldsItsDialog)
{
  QDialog dialog;
  CWyMacNativeDialog adapter(&dialog);
  // Neither value of the flag shows the dialog or replaces it.
  adapter.init(true);
  adapter.init(false);
  EXPECT_EQ(adapter.dialog(), &dialog);
  EXPECT_FALSE(dialog.isVisible());
}
} // namespace
