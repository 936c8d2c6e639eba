// The printers that the local print server knows: their names, identifiers
// and default paper. Every function answers 0; an identifier or name that no
// printer has leaves the outputs as they were.
#pragma once
#include "HaldemorExport.h"

class QString;
class QStringList;

class HALDEMOR_EXPORT CWySystemMacPrinter
{
public:
  // Appends the name of every printer in the server's order.
  static int CreateSystemPrintersList(QStringList& names);
  // The name of the printer with the identifier; of several, the last.
  static int GetSystemPrinterNameFromId(QString id, QString& name);
  // The identifier of the printer with the name; of several, the last.
  static int GetSystemPrinterIdFromName(QString name, QString& id);
  // The identifier and the printer's own name of the default paper of the
  // first printer with the identifier.
  static int GetDefaultPaperForPrinterId(QString id, QString& paperId, QString& paperName);
};
