/*
 * Gives the box shape its destructor and a clone that outlives the original.
 */
#include "si/SiBoxShape.h"

OdSiBoxShape::~OdSiBoxShape() = default;

OdSiShape* OdSiBoxShape::clone() const
{
  return new OdSiBoxShape(*this);
}
