// The DXF mappers of rays, xlines and lightweight polylines.
#include <cmath>

#include "db/DbDxfMapperParts.h"
#include "db/DbPolyline.h"
#include "db/DbRay.h"
#include "db/DbXline.h"

using namespace OdDbDxfParts;

namespace
{
// Base point and unit direction, which rays and xlines share.
template <class Line>
void readUnbounded(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  // The cast is unchecked, so the caller must pass an object of the class that the mapper's row
  // names.
  Line& line = static_cast<Line&>(object);
  Triple base, direction;
  // A record without any group 11, 21 or 31 keeps this x of 1 and passes the zero test below; one
  // that gives 0 for all three throws.
  direction.v[0] = 1.0;
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(line, group, format) && !base.take(group, 10))
      direction.take(group, 11);
  if (direction.vector().isZeroLength())
    throw OdError(eDxfSyntax, L"DXF: a ray or xline without a direction");
  line.setBasePoint(base.point());
  line.setUnitDir(direction.vector());
}

// Marker is a template argument so that each instance fits the plain function pointer of the
// mapper table. A string literal cannot be such an argument, hence the named arrays below.
template <class Line, const char* Marker>
void writeUnbounded(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const Line& line = static_cast<const Line&>(object);
  writeEntityPart(line, groups, format);
  putMarker(groups, format, Marker);
  const OdGePoint3d base = line.basePoint();
  const OdGeVector3d direction = line.unitDir();
  putPoint(groups, format, 10, base.x, base.y, base.z);
  putPoint(groups, format, 11, direction.x, direction.y, direction.z);
}

constexpr char kRayMarker[] = "AcDbRay";
constexpr char kXlineMarker[] = "AcDbXline";
// Bits of group 70: a closed polyline with plinegen set is written as 129.
constexpr int kClosed = 1, kPlinegen = 128;

// Builds vertices as the groups arrive: a 10 appends one with y 0, and the 20, 40, 41 and 42 that
// follow amend the last one.
void readPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbPolyline& polyline = static_cast<OdDbPolyline&>(object);
  Triple normal;
  normal.v[2] = 1.0;
  int flags = 0;
  // Whether the newest vertex has named a width yet; each 10 clears it.
  bool widthGiven = false;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(polyline, group, format) || normal.take(group, 210))
      continue;
    // Wraps round to the largest unsigned value while there are no vertices; the cases that use it
    // first check that there is one.
    const unsigned int last = polyline.numVerts() - 1;
    switch (group.code)
    {
    case 70: flags = int(odDbDxfToInt(group)); break;
    case 43: polyline.setConstantWidth(odDbDxfToDouble(group)); break;
    case 38: polyline.setElevation(odDbDxfToDouble(group)); break;
    case 39: polyline.setThickness(odDbDxfToDouble(group)); break;
    case 10:
      polyline.addVertexAt(polyline.numVerts(), OdGePoint2d(odDbDxfToDouble(group), 0.0));
      widthGiven = false;
      break;
    case 20:
    case 40:
    case 41:
    case 42:
      if (polyline.numVerts() == 0)
        throw OdError(eDxfSyntax, L"DXF LWPOLYLINE: vertex data before the first vertex");
      if (group.code == 20)
      {
        OdGePoint2d point;
        polyline.getPointAt(last, point);
        polyline.setPointAt(last, OdGePoint2d(point.x, odDbDxfToDouble(group)));
      }
      else if (group.code == 42)
        polyline.setBulgeAt(last, odDbDxfToDouble(group));
      else
      {
        double widths[2];
        polyline.getWidthsAt(last, widths[0], widths[1]);
        // A vertex that names one width has zero for the other.
        if (!widthGiven)
          widths[0] = widths[1] = 0.0;
        // Code 40 goes to index 0 and 41 to index 1. A 40 of 0.5 gives widths (0.5, 0), and a
        // following 41 of 0.2 makes them (0.5, 0.2).
        widths[group.code - 40] = odDbDxfToDouble(group);
        widthGiven = true;
        polyline.setWidthsAt(last, widths[0], widths[1]);
      }
      break;
    // The count in group 90 ends up here: the vertices are counted by their 10 groups.
    default: break;
    }
  }
  polyline.setClosed((flags & kClosed) != 0);
  polyline.setPlinegen((flags & kPlinegen) != 0);
  polyline.setNormal(normal.vector());
}

void writePolyline(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbPolyline& polyline = static_cast<const OdDbPolyline&>(object);
  writeEntityPart(polyline, groups, format);
  putMarker(groups, format, "AcDbPolyline");
  put(groups, 90, std::to_string(polyline.numVerts()));
  put(groups, 70, std::to_string((polyline.isClosed() ? kClosed : 0) | (polyline.hasPlinegen() ? kPlinegen : 0)));
  // Three cases: a positive width is written once as 43, zero writes no width, and a negative one
  // lets the vertices write their own 40 and 41.
  const double constantWidth = polyline.getConstantWidth();
  if (constantWidth > 0.0)
    putNumber(groups, format, 43, constantWidth);
  if (polyline.elevation() != 0.0)
    putNumber(groups, format, 38, polyline.elevation());
  if (polyline.thickness() != 0.0)
    putNumber(groups, format, 39, polyline.thickness());
  for (unsigned int i = 0; i < polyline.numVerts(); ++i)
  {
    OdGePoint2d point;
    polyline.getPointAt(i, point);
    putNumber(groups, format, 10, point.x);
    putNumber(groups, format, 20, point.y);
    double startWidth = 0.0, endWidth = 0.0;
    polyline.getWidthsAt(i, startWidth, endWidth);
    if (constantWidth < 0.0 && (startWidth != 0.0 || endWidth != 0.0))
    {
      putNumber(groups, format, 40, startWidth);
      putNumber(groups, format, 41, endWidth);
    }
    if (polyline.getBulgeAt(i) != 0.0)
      putNumber(groups, format, 42, polyline.getBulgeAt(i));
  }
  const OdGeVector3d normal = polyline.normal();
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

// The code lists tell the writer which groups of a kept record to refresh. A code that a write
// function puts out but its list lacks keeps the file's old value, so the two must change
// together.
const OdDbDxfMapper kCurveMappers[] = {
  {"RAY", &OdDbRay::desc, true, {8, 62, 10, 20, 30, 11, 21, 31}, &readUnbounded<OdDbRay>,
   &writeUnbounded<OdDbRay, kRayMarker>},
  {"XLINE", &OdDbXline::desc, true, {8, 62, 10, 20, 30, 11, 21, 31}, &readUnbounded<OdDbXline>,
   &writeUnbounded<OdDbXline, kXlineMarker>},
  {"LWPOLYLINE", &OdDbPolyline::desc, true, {8, 62, 90, 70, 43, 38, 39, 10, 20, 40, 41, 42, 210, 220, 230},
   &readPolyline, &writePolyline},
};
} // namespace

// The name must match exactly, case included. Null means that this table has no such row.
const OdDbDxfMapper* odDbDxfCurveMapperOfName(std::string_view dxfName)
{
  for (const OdDbDxfMapper& mapper : kCurveMappers)
    if (dxfName == mapper.dxfName)
      return &mapper;
  return nullptr;
}

// Compares the class itself, so an object of a class derived from one of these finds no row here.
const OdDbDxfMapper* odDbDxfCurveMapperOfClass(const OdRxClass* pClass)
{
  for (const OdDbDxfMapper& mapper : kCurveMappers)
    if (pClass == mapper.desc())
      return &mapper;
  return nullptr;
}
