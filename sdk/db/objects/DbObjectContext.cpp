/*
 * Stores a context's name; derived classes supply the collection it belongs to.
 */
#include "db/objects/DbObjectContext.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbObjectContext, OdRxObject)

OdString OdDbObjectContext::getName() const
{
  return m_name;
}

void OdDbObjectContext::setName(const OdString& name)
{
  m_name = name;
}
