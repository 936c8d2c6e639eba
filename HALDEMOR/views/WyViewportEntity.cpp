#include "views/WyViewportEntity.h"

bool WyGetViewportPlacement(const OdDbViewport&, double&, OdGePoint3d&)
{
  return false;
}

bool WyGetViewportNumber(const OdDbViewport&, OdInt16&)
{
  return false;
}

OdDbObjectId WyGetLayoutOfBlock(const OdDbObjectId&)
{
  return OdDbObjectId::kNull;
}
