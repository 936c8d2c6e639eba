#include "ext/WyDbExtension.h"

#include <utility>

OdDbUndoController* CWyDbExtension::GetWyUndoController(OdDbDatabase* pDatabase)
{
  return m_pFactory ? m_pFactory->undoController(pDatabase) : nullptr;
}

OdDbUndoController* CWyDbExtension::GetWyRedoController(OdDbDatabase* pDatabase)
{
  return m_pFactory ? m_pFactory->redoController(pDatabase) : nullptr;
}

CWyUndoControllerFactory* CWyDbExtension::SetUndoControllerFactory(CWyUndoControllerFactory* pFactory)
{
  return std::exchange(m_pFactory, pFactory);
}

CWyDbExtension* GetWyDbExtension()
{
  static CWyDbExtension s_extension;
  return &s_extension;
}
