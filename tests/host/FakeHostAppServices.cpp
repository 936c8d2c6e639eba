#include "FakeHostAppServices.h"

#include <algorithm>

#include "FakeDatabase.h"

OdDbDatabasePtr CWyFakeHostAppServices::createDatabase(bool createDefaultDrawing,
                                                       OdDb::MeasurementValue) const
{
  m_createdDatabases.push_back(CWyFakeDatabase::create(createDefaultDrawing));
  return m_createdDatabases.back();
}

bool CWyFakeHostAppServices::IsSystemVariable(const OdString& name, bool) const
{
  return std::find(m_systemVariables.begin(), m_systemVariables.end(), name) != m_systemVariables.end();
}

OdDbDatabasePtr CWyFakeHostAppServices::readFile(const OdString& fileName, bool allowCPConversion,
                                                 bool partialLoad, int shareMode, const OdString& password)
{
  m_reads.push_back({fileName, allowCPConversion, partialLoad, shareMode, password, m_runtimeFlags});
  if (m_readError != eOk)
    throw OdError(m_readError);
  if (!m_bReadFiles)
    return m_pReadResult;
  return CWyHostAppServices::readFile(fileName, allowCPConversion, partialLoad, shareMode, password);
}
