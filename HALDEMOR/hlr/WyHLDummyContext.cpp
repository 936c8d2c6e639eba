/*
 * Looks up the database at each call, so the fallback follows whichever document is active at that
 * moment.
 */
#include "hlr/WyHLDummyContext.h"

#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"

namespace WyHLR
{
OdStaticRxObject<CWyDummyContext> g_dummyContext;

OdDbDatabase* CWyDummyContext::database() const
{
  if (m_pDb)
    return m_pDb;
  CWyDocument* pDocument = ACTIVE_DOCUMENT();
  return pDocument ? pDocument->GetDatabase() : nullptr;
}
} // namespace WyHLR
