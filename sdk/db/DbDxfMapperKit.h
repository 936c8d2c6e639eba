// What the mappers of DbDxfMappers.cpp share with the mappers of other files:
// the groups of an entity's common part, numbers, points and markers.
#pragma once
#include <cstddef>
#include <string>

#include "db/DbDxfMappers.h"
#include "db/DbEntity.h"

// Internal to the library: calls from within stay direct, and inline where
// the definitions are.
#pragma GCC visibility push(hidden)
namespace OdDbDxfKit
{
typedef OdDxfGroups Groups;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

void put(Groups& groups, int code, std::string value);
void putNumber(Groups& groups, const OdDbDxfFormat& format, int code, double value);
void putPoint(Groups& groups, const OdDbDxfFormat& format, int code, double x, double y, double z);
// The subclass marker, from R13 on.
void putMarker(Groups& groups, const OdDbDxfFormat& format, const char* marker);

// x, y, z of a point or vector group family (10, 20, 30).
struct Triple
{
  double v[3] = {0.0, 0.0, 0.0};

  bool take(const OdDxfGroupView& group, int code)
  {
    for (int i = 0; i < 3; ++i)
      if (group.code == code + 10 * i)
      {
        v[i] = odDbDxfToDouble(group);
        return true;
      }
    return false;
  }
  OdGePoint3d point() const { return OdGePoint3d(v[0], v[1], v[2]); }
  OdGeVector3d vector() const { return OdGeVector3d(v[0], v[1], v[2]); }
};

// The entity part every entity has: layer, colour; the groups it takes.
bool readEntityGroup(OdDbEntity& entity, const OdDxfGroupView& group, const OdDbDxfFormat& format);
void writeEntityPart(const OdDbEntity& entity, Groups& groups, const OdDbDxfFormat& format);
// Degrees of an angle in radians, without the last-bit noise of the unit change.
double degreesOf(double radians);

// Values that read the same: equal text, or numbers equal but for the last
// bits a round trip through other units (degrees) leaves.
bool sameValue(const OdDxfGroup& kept, const OdDxfGroup& present);
} // namespace OdDbDxfKit
#pragma GCC visibility pop

// The mappers of layouts and their viewports (DbDxfLayoutMappers.cpp).
const OdDbDxfMapper* odDbDxfLayoutMappers(std::size_t& count);
