#include "commands/WyCommandContext.h"

#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyCommandContext, OdDbCommandContext)

OdEdFunctionIO* CWyCommandContext::funcIO()
{
  return nullptr;
}

void CWyCommandContext::setArbitraryData(const OdString&, OdRxObject*) {}

OdRxObjectPtr CWyCommandContext::arbitraryData(const OdString&) const
{
  return OdRxObjectPtr();
}

OdDbDatabase* CWyCommandContext::database()
{
  CWyDocument* pDocument = GetWyDocument();
  return pDocument ? pDocument->GetDatabase() : nullptr;
}

OdSelectionSetPtr CWyCommandContext::selectionSet() const
{
  return OdSelectionSetPtr();
}
