// The pieces the DXF mappers build their groups from, shared by the mapper
// tables of DbDxfMappers.cpp and the other mapper files.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "SdkExport.h"
#include "db/dxf/DbDxfMappers.h"
#include "db/entities/DbEntity.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

namespace OdDbDxfParts
{
typedef OdDxfGroups Groups;

SDK_EXPORT void put(Groups& groups, int code, std::string value);
// Empty while the format is after the codes only.
SDK_EXPORT void putNumber(Groups& groups, const OdDbDxfFormat& format, int code, double value);
SDK_EXPORT void putPoint(Groups& groups, const OdDbDxfFormat& format, int code, double x, double y, double z);
SDK_EXPORT void putMarker(Groups& groups, const OdDbDxfFormat& format, const char* marker);
// The groups of an entity's linetype, linetype scale, lineweight,
// transparency and plot-style name.
constexpr int kEntityStyleCodes[] = {6, 48, 370, 440, 380, 390};
// The layer, colour, line, transparency and plot-style groups; false for any
// other.
SDK_EXPORT bool readEntityGroup(OdDbEntity& entity, const OdDxfGroupView& group, const OdDbDxfFormat& format);
SDK_EXPORT void writeEntityPart(const OdDbEntity& entity, Groups& groups, const OdDbDxfFormat& format);
SDK_EXPORT bool isZAxis(const OdGeVector3d& v);

constexpr double kDegree = 3.14159265358979323846 / 180.0;
// The value on the grid of 1e-9 when it is off it only in its last bits,
// which a change of units or frames leaves.
SDK_EXPORT double withoutLastBitNoise(double value);
// Degrees of an angle in radians, without the last-bit noise of the unit change.
SDK_EXPORT double degreesOf(double radians);
// A point a file gives in the plane of a normal (its OCS), in world coordinates.
SDK_EXPORT OdGePoint3d worldPointOfOcs(const OdGeVector3d& normal, const OdGePoint3d& ocsPoint);
// A world point in the plane of a normal, as a file has it; the frame change
// leaves noise in the last bits, which would creep on every save.
SDK_EXPORT OdGePoint3d ocsPointOfWorld(const OdGeVector3d& normal, const OdGePoint3d& worldPoint);
// Values that read the same: equal text, or numbers equal but for the last
// bits a round trip through other units (degrees) leaves.
SDK_EXPORT bool sameValue(const OdDxfGroup& kept, const OdDxfGroup& present);

// x, y, z of a point or vector group family (10, 20, 30).
struct SDK_EXPORT Triple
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

// A unit vector (a normal 210, a direction) as the file gives it: one of
// zero length becomes ifZero and one off unit length is scaled to it, each
// a repair the format is told of.
SDK_EXPORT OdGeVector3d unitOf(const Triple& given, const OdDbDxfFormat& format, int code,
                               const OdGeVector3d& ifZero = OdGeVector3d::kZAxis);
} // namespace OdDbDxfParts

// The mappers of DbDxfCurveMappers.cpp, or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfCurveMapperOfName(std::string_view dxfName);
SDK_EXPORT const OdDbDxfMapper* odDbDxfCurveMapperOfClass(const OdRxClass* pClass);
// The mappers of DbDxfBodyMappers.cpp (regions, 3D faces), or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfBodyMapperOfName(std::string_view dxfName);
SDK_EXPORT const OdDbDxfMapper* odDbDxfBodyMapperOfClass(const OdRxClass* pClass);
// The mapper of a POLYLINE record by its flags; null for the meshes.
SDK_EXPORT const OdDbDxfMapper* odDbDxfPolylineMapperOf(const OdDxfRecord& record);
// The mapper of the VERTEX records of a 2D or 3D polyline; null for others.
SDK_EXPORT const OdDbDxfMapper* odDbDxfVertexMapperOf(const OdDbObject& polyline);

// The mappers of layouts and their viewports (DbDxfLayoutMappers.cpp).
SDK_EXPORT const OdDbDxfMapper* odDbDxfLayoutMappers(std::size_t& count);

// The mappers of DbDxfTextMappers.cpp, or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfTextMapperOfName(std::string_view dxfName);
SDK_EXPORT const OdDbDxfMapper* odDbDxfTextMapperOfClass(const OdRxClass* pClass);

// The mappers of groups and plot-style placeholders (DbDxfGroupMappers.cpp).
SDK_EXPORT const OdDbDxfMapper* odDbDxfGroupMappers(std::size_t& count);
// The mapper of hatches (DbDxfHatchMappers.cpp).
SDK_EXPORT const OdDbDxfMapper* odDbDxfHatchMappers(std::size_t& count);
