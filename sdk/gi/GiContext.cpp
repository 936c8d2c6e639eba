/*
 * Gives the default answers of a context, no plot and a null drawable, and stores the database
 * pointer.
 */
#include "gi/GiContext.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiContext, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiContextForDbDatabase, OdGiContext)

bool OdGiContext::isPlotGeneration() const
{
  return false;
}

OdGiDrawablePtr OdGiContext::openDrawable(OdDbStub*)
{
  return OdGiDrawablePtr();
}

void OdGiContextForDbDatabase::setDatabase(OdDbDatabase* pDatabase, bool)
{
  m_pDatabase = pDatabase;
}
