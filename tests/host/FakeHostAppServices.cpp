/*
 * Supplies databases, system variable names and file reads from values a test sets, and records
 * what was asked. The const methods can record because their logs are mutable.
 */
#include "FakeHostAppServices.h"

#include <algorithm>

#include "FakeDatabase.h"
#include "core/WyString.h"

OdDbDatabasePtr CWyFakeHostAppServices::createDatabase(bool createDefaultDrawing,
                                                       OdDb::MeasurementValue) const
{
  // The measurement argument is not used. The list holds a smart pointer too, so a database stays
  // alive after the caller drops its own.
  m_createdDatabases.push_back(CWyFakeDatabase::create(createDefaultDrawing));
  return m_createdDatabases.back();
}

bool CWyFakeHostAppServices::IsSystemVariableName(const OdString& name, bool bInteractive) const
{
  m_systemVariableInteractive.push_back(bInteractive);
  return std::find(m_systemVariables.begin(), m_systemVariables.end(), name) != m_systemVariables.end();
}

namespace
{
OdString mapped(const std::map<OdString, OdString>& map, const OdString& name)
{
  // A name without an entry maps to itself.
  const auto it = map.find(name);
  return it == map.end() ? name : it->second;
}
} // namespace

void CWyFakeHostAppServices::GetSystemVariableName(const OdString& typed, OdString& name) const
{
  // With "FOO" mapped to "Bar", typing "foo" gives "Bar"; without the entry it gives "FOO", not
  // the typed spelling.
  name = mapped(m_variableNames, CWyString(typed).makeUpper());
}

void CWyFakeHostAppServices::GetSystemVariableKey(const OdString& name, OdString& key) const
{
  key = mapped(m_variableKeys, name);
}

OdDbDatabasePtr CWyFakeHostAppServices::readFile(const OdString& fileName, bool allowCPConversion,
                                                 bool partialLoad, int shareMode, const OdString& password)
{
  // Recorded before the throw, so failed reads are also in m_reads.
  m_reads.push_back({fileName, allowCPConversion, partialLoad, shareMode, password, m_runtimeFlags});
  if (m_readError != eOk)
    throw OdError(m_readError);
  if (!m_bReadFiles)
    return m_pReadResult;
  return CWyHostAppServices::readFile(fileName, allowCPConversion, partialLoad, shareMode, password);
}
