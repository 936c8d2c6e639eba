/*
 * Stores the two unit counts separately and divides them only when getScale is called, so either
 * can be set first; 1 and 4 give 0.25.
 */
#include "db/objects/DbAnnotationScale.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbAnnotationScale, OdDbObjectContext)

OdSmartPtr<OdDbAnnotationScale> OdDbAnnotationScale::createObject()
{
  return OdRxObjectImpl<OdDbAnnotationScale>::createObject();
}

OdString OdDbAnnotationScale::collectionName() const
{
  return ODDB_ANNOTATIONSCALES_COLLECTION;
}

double OdDbAnnotationScale::getPaperUnits() const
{
  return m_paperUnits;
}

double OdDbAnnotationScale::getDrawingUnits() const
{
  return m_drawingUnits;
}

void OdDbAnnotationScale::setPaperUnits(double units)
{
  m_paperUnits = units;
}

void OdDbAnnotationScale::setDrawingUnits(double units)
{
  m_drawingUnits = units;
}

OdResult OdDbAnnotationScale::getScale(double& scale) const
{
  // Zero is refused here, not in the setter. On failure scale keeps its old value, so test the
  // result before using it.
  if (m_drawingUnits == 0.0)
    return eInvalidInput;
  scale = m_paperUnits / m_drawingUnits;
  return eOk;
}
