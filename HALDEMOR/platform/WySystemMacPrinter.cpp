/*
 * Answers printer questions from Qt's list of available printers, which is fetched anew on each
 * call, so nothing is cached between calls. The static functions pass that list to the lookups in
 * WySystemPrinters, which work on any list given to them; the default paper is read from Qt's
 * printer records directly.
 */
#include "platform/WySystemMacPrinter.h"

#include <QtCore/QStringList>
#include <QtGui/QPageSize>
#include <QtPrintSupport/QPrinterInfo>

#include "platform/WySystemMacPrinterPrivate.h"

namespace WySystemPrinters
{
QList<Printer> List()
{
  QList<Printer> printers;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
  {
    const QString name = info.description().isEmpty() ? info.printerName() : info.description();
    printers.append({info.printerName(), name});
  }
  return printers;
}

namespace
{
// The two member pointers let one loop serve both directions: key is the field compared, field the
// one copied out. It runs on after a match, which is what makes the last one win.
void lastMatch(const QList<Printer>& printers, QString Printer::*key, QString Printer::*field,
               const QString& wanted, QString& out)
{
  for (const Printer& printer : printers)
  {
    if (printer.*key == wanted)
      out = printer.*field;
  }
}
} // namespace

void NameFromId(const QList<Printer>& printers, const QString& id, QString& name)
{
  lastMatch(printers, &Printer::id, &Printer::name, id, name);
}

void IdFromName(const QList<Printer>& printers, const QString& name, QString& id)
{
  lastMatch(printers, &Printer::name, &Printer::id, name, id);
}
} // namespace WySystemPrinters

int CWySystemMacPrinter::CreateSystemPrintersList(QStringList& names)
{
  for (const WySystemPrinters::Printer& printer : WySystemPrinters::List())
    names.append(printer.name);
  return 0;
}

int CWySystemMacPrinter::GetSystemPrinterNameFromId(QString id, QString& name)
{
  WySystemPrinters::NameFromId(WySystemPrinters::List(), id, name);
  return 0;
}

int CWySystemMacPrinter::GetSystemPrinterIdFromName(QString name, QString& id)
{
  WySystemPrinters::IdFromName(WySystemPrinters::List(), name, id);
  return 0;
}

int CWySystemMacPrinter::GetDefaultPaperForPrinterId(QString id, QString& paperId,
                                                     QString& paperName)
{
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
  {
    // Compares with printerName because that is what List() uses as the identifier.
    if (info.printerName() != id)
      continue;
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
    {
      paperId = paper.key();
      paperName = paper.name();
    }
    // The search ends at the first printer with the identifier even if its paper was invalid, and
    // the outputs then keep their values.
    break;
  }
  return 0;
}
