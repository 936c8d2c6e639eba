// What the mappers of DbDxfMappers.cpp share with the mappers of other files:
// the groups of an entity's common part, numbers, points and markers.
#pragma once
#include "db/DbDxfMapperParts.h"

namespace OdDbDxfParts
{
// Degrees of an angle in radians, without the last-bit noise of the unit change.
double degreesOf(double radians);

// Values that read the same: equal text, or numbers equal but for the last
// bits a round trip through other units (degrees) leaves.
bool sameValue(const OdDxfGroup& kept, const OdDxfGroup& present);
} // namespace OdDbDxfParts

namespace OdDbDxfKit = OdDbDxfParts;
