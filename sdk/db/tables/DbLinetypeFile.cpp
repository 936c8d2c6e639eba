// Linetypes from .lin files.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "db/core/DbDatabase.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/core/DbSystemServices.h"
#include "root/OdStreamBuf.h"

namespace
{
struct LinetypeDefinition
{
  OdString name;
  OdString description;
  std::vector<double> dashes;
  // False for a pattern with a number that is not finite ("nan", "inf").
  bool finite = true;
};

std::string fileText(const OdString& fileName)
{
  const OdStreamBufPtr pFile =
    odSystemServices()->createFile(fileName, Oda::kFileRead, Oda::kShareDenyNo, Oda::kOpenExisting);
  std::string text(std::size_t(pFile->length()), '\0');
  if (!text.empty())
    pFile->getBytes(&text[0], OdUInt32(text.size()));
  return text;
}

OdString odText(const QString& text)
{
  return OdString(text.toStdWString().c_str());
}

// The elements of a pattern line, split at commas outside brackets; the
// alignment field "A" comes first.
QStringList patternElements(const QString& line)
{
  QStringList elements;
  QString element;
  int depth = 0;
  for (const QChar c : line)
  {
    if (c == QLatin1Char('['))
      ++depth;
    else if (c == QLatin1Char(']'))
      --depth;
    if (c == QLatin1Char(',') && depth == 0)
      elements.append(std::exchange(element, QString()).trimmed());
    else
      element += c;
  }
  elements.append(element.trimmed());
  return elements;
}

// Simple dashes only: text and shape elements in brackets are passed over.
void readDashes(const QString& pattern, LinetypeDefinition& definition)
{
  definition.dashes.clear();
  definition.finite = true;
  for (const QString& element : patternElements(pattern))
  {
    bool isNumber = false;
    const double length = element.toDouble(&isNumber);
    if (isNumber)
      definition.dashes.push_back(length);
    definition.finite = definition.finite && !(isNumber && !std::isfinite(length));
  }
}

std::vector<LinetypeDefinition> definitionsOf(const std::string& bytes)
{
  std::vector<LinetypeDefinition> definitions;
  QString pending;
  for (QString line : QString::fromUtf8(bytes.data(), int(bytes.size())).split(QLatin1Char('\n')))
  {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1String(";;")))
      continue;
    if (line.startsWith(QLatin1Char('*')))
    {
      const int comma = line.indexOf(QLatin1Char(','));
      definitions.push_back({odText(line.mid(1, comma < 0 ? -1 : comma - 1).trimmed()),
                             odText(comma < 0 ? QString() : line.mid(comma + 1).trimmed()), {}});
      pending.clear();
      continue;
    }
    if (definitions.empty())
      continue;
    // A pattern may go on over lines that end in a comma.
    pending += line;
    if (!pending.endsWith(QLatin1Char(',')))
      readDashes(std::exchange(pending, QString()), definitions.back());
  }
  return definitions;
}

// Throws OdError(eInvalidInput) for a definition whose numbers are not all
// finite or whose pattern length is not.
OdDbLinetypeTableRecordPtr recordOf(const LinetypeDefinition& definition)
{
  if (!definition.finite)
    throw OdError(eInvalidInput, L"The linetype " + definition.name + L" has a number that is not finite");
  const OdDbLinetypeTableRecordPtr pRecord = OdDbLinetypeTableRecord::createObject();
  pRecord->setName(definition.name);
  pRecord->setComments(definition.description);
  pRecord->setNumDashes(int(definition.dashes.size()));
  double length = 0.0;
  for (std::size_t i = 0; i < definition.dashes.size(); ++i)
  {
    pRecord->setDashLengthAt(int(i), definition.dashes[i]);
    length += definition.dashes[i] < 0.0 ? -definition.dashes[i] : definition.dashes[i];
  }
  pRecord->setPatternLength(length);
  return pRecord;
}

void loadDefinition(OdDbSymbolTable& table, const LinetypeDefinition& definition,
                    OdDb::DuplicateLinetypeLoading dlt)
{
  const OdDbLinetypeTableRecordPtr pOld =
    OdDbLinetypeTableRecord::cast(table.getAt(definition.name, OdDb::kForWrite));
  if (pOld.isNull())
    table.add(recordOf(definition));
  else if (dlt == OdDb::kDltReplace)
  {
    const OdDbLinetypeTableRecordPtr pNew = recordOf(definition);
    pOld->setComments(pNew->comments());
    pOld->setNumDashes(pNew->numDashes());
    for (int i = 0; i < pNew->numDashes(); ++i)
      pOld->setDashLengthAt(i, pNew->dashLengthAt(i));
    pOld->setPatternLength(pNew->patternLength());
  }
}
} // namespace

OdResult OdDbDatabase::loadLineTypeFile(const OdString& ltName, const OdString& fileName,
                                        OdDb::DuplicateLinetypeLoading dlt, OdDb::TextFileEncoding)
{
  const std::vector<LinetypeDefinition> definitions = definitionsOf(fileText(fileName));
  const OdDbSymbolTablePtr pTable = getLinetypeTableId().safeOpenObject(OdDb::kForWrite);
  const bool all = ltName == OdString(L"*");
  bool found = false;
  OdResult refused = eOk;
  for (const LinetypeDefinition& definition : definitions)
  {
    if (!all && definition.name.iCompare(ltName) != 0)
      continue;
    found = true;
    // A definition the table cannot take (no name, a number that is not
    // finite) is left out and its reason answered; the others load.
    try
    {
      loadDefinition(*pTable, definition, dlt);
    }
    catch (const OdError& error)
    {
      refused = refused == eOk ? error.code() : refused;
    }
  }
  if (refused != eOk)
    return refused;
  return found ? eOk : eKeyNotFound;
}
