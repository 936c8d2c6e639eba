// The lookups of the system printers over a list of them, apart from where
// the list comes from.
#pragma once
#include <QtCore/QList>
#include <QtCore/QString>

#include "HaldemorExport.h"

namespace WySystemPrinters
{
struct Printer
{
  QString id;
  QString name;
};

// The local print server's printers, in its order: the queue name is the
// identifier, the description the name (the queue name when it has none).
QList<Printer> List();

// The name of the last printer with the identifier, and the identifier of
// the last printer with the name (exact comparison); the output stays as it
// was when no printer matches.
HALDEMOR_EXPORT void NameFromId(const QList<Printer>& printers, const QString& id, QString& name);
HALDEMOR_EXPORT void IdFromName(const QList<Printer>& printers, const QString& name, QString& id);
} // namespace WySystemPrinters
