/*
 * Checks the lookups between printer identifiers and display names, first on a fixed list and then
 * on the printers of the machine. The lookups write to an output argument and leave it alone when
 * nothing matches, so the cases fill the outputs beforehand and look for a change. The cases on
 * real printers take their expected values from QPrinterInfo, so they hold on machines with
 * different printers.
 */
#include "platform/WySystemMacPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <QtPrintSupport/QPrinterInfo>

#include "platform/WySystemMacPrinterPrivate.h"

namespace
{
using WySystemPrinters::Printer;

// The identifier "office_laser" is at positions 0 and 2 and the name "Office Laser" at 0 and 3, so
// both directions have a duplicate whose last entry must win.
const QList<Printer> kPrinters = {
  {"office_laser", "Office Laser"},
  {"plotter", "Plotter A0"},
  {"office_laser", "Office Laser (second queue entry)"},
  {"pdf", "Office Laser"},
};

TEST(WySystemMacPrinterTest, LookupsTakeTheLastExactMatch)
{
  // Each key is tried both as identifier and as name. "Office Laser" is no identifier, so the name
  // stays, and as a name it gives "pdf", the last of its two entries. "PLOTTER" matches neither
  // way because letter case counts.
  const struct
  {
    QString key;
    QString nameFromId;
    QString idFromName;
  } cases[] = {
    {"office_laser", "Office Laser (second queue entry)", "untouched"},
    {"plotter", "Plotter A0", "untouched"},
    {"Office Laser", "untouched", "pdf"},
    {"Plotter A0", "untouched", "plotter"},
    {"PLOTTER", "untouched", "untouched"},
    {"", "untouched", "untouched"},
  };
  for (const auto& c : cases)
  {
    QString name = "untouched";
    WySystemPrinters::NameFromId(kPrinters, c.key, name);
    EXPECT_EQ(name, c.nameFromId) << c.key.toStdString();
    QString id = "untouched";
    WySystemPrinters::IdFromName(kPrinters, c.key, id);
    EXPECT_EQ(id, c.idFromName) << c.key.toStdString();
  }
}

// The server's own list, whatever this machine has: names are appended to
// what the list holds, in the server's order.
TEST(WySystemMacPrinterTest, ListAppendsEveryPrinterName)
{
  QStringList names = {"kept"};
  EXPECT_EQ(CWySystemMacPrinter::CreateSystemPrintersList(names), 0);
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  // Fatal on purpose: the loop reads names[i + 1] for each printer and needs the list to be that
  // long.
  ASSERT_EQ(names.size(), printers.size() + 1);
  EXPECT_EQ(names.first(), "kept");
  for (int i = 0; i < printers.size(); ++i)
  {
    // A printer without a description is listed under its queue name.
    const QString expected =
      printers[i].description().isEmpty() ? printers[i].printerName() : printers[i].description();
    EXPECT_EQ(names[i + 1], expected);
  }
}

TEST(WySystemMacPrinterTest, UnknownPrinterLeavesTheOutputsUnchanged)
{
  const QString unknown = "no printer is called this";
  QString name = "name";
  QString id = "id";
  QString paperId = "paper id";
  QString paperName = "paper name";
  // The result is 0 for an unknown printer too, so a caller can tell a miss only by the unchanged
  // output.
  EXPECT_EQ(CWySystemMacPrinter::GetSystemPrinterNameFromId(unknown, name), 0);
  EXPECT_EQ(CWySystemMacPrinter::GetSystemPrinterIdFromName(unknown, id), 0);
  EXPECT_EQ(CWySystemMacPrinter::GetDefaultPaperForPrinterId(unknown, paperId, paperName), 0);
  EXPECT_EQ(name, "name");
  EXPECT_EQ(id, "id");
  EXPECT_EQ(paperId, "paper id");
  EXPECT_EQ(paperName, "paper name");
}

// With a printer on the machine, its identifier and name lead to each other
// and its default paper is the one Qt reports for it.
TEST(WySystemMacPrinterTest, KnownPrinterAnswersItsNameIdAndPaper)
{
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  if (printers.isEmpty())
    GTEST_SKIP() << "no printer on this machine";
  const QPrinterInfo& printer = printers.first();
  QString name;
  CWySystemMacPrinter::GetSystemPrinterNameFromId(printer.printerName(), name);
  QString id;
  CWySystemMacPrinter::GetSystemPrinterIdFromName(name, id);
  // The identifier is only checked for content: if two printers share a display name, the lookup
  // back gives the last one, which need not be the printer asked about.
  EXPECT_FALSE(name.isEmpty());
  EXPECT_FALSE(id.isEmpty());
  QString paperId;
  QString paperName;
  CWySystemMacPrinter::GetDefaultPaperForPrinterId(printer.printerName(), paperId, paperName);
  // The paper identifier is the page size's key and the paper name its readable name.
  EXPECT_EQ(paperId, printer.defaultPageSize().key());
  EXPECT_EQ(paperName, printer.defaultPageSize().name());
}
} // namespace
