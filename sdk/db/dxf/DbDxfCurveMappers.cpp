// The DXF mappers of rays, xlines, leaders, multilines, splines and polylines.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/Db3dPolyline.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/core/DbDatabase.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbMline.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"

using namespace OdDbDxfParts;

// The mappers of the curves whose groups carry more than the public
// members show: the flags and tolerances a file wrote.
struct OdDbCurveDxf
{
  // These functions are static and share one signature, so the mapper tables at the end can hold
  // them as plain function pointers. Each body casts the object with an unchecked static_cast,
  // which holds only while the table row pairs the function with the class it casts to.
  static void readLwPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeLwPolyline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void read2dPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write2dPolyline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void read3dPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write3dPolyline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void read2dVertex(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write2dVertex(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void read3dVertex(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write3dVertex(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
  static void readSpline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void writeSpline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
};

namespace
{
// Base point and unit direction, which rays and xlines share.
template <class Line>
void readUnbounded(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  // Each group is offered to the common entity reader first, then to the base point, then to the
  // direction; the first one that accepts it ends the chain, and a group nobody accepts is passed
  // over.
  Line& line = static_cast<Line&>(object);
  Triple base, direction;
  // The direction starts as the x axis, so a record that leaves out 11, 21 and 31 reads as (1, 0,
  // 0).
  direction.v[0] = 1.0;
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(line, group, format) && !base.take(group, 10))
      direction.take(group, 11);
  // A vector of zero length has no unit vector, so a record whose 11, 21 and 31 are all 0 is
  // refused here, before unitOf and setUnitDir see it.
  if (direction.vector().isZeroLength())
    throw OdError(eDxfSyntax, L"DXF: a ray or xline without a direction");
  line.setBasePoint(base.point());
  line.setUnitDir(unitOf(direction, format, 11));
}

// Marker is the subclass name. As a template argument it lets one body serve both entities while
// each instance keeps the plain signature that the mapper table needs.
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

// The dimension style 3, the vertices in world coordinates, each 10
// starting one; 71 0 for no arrowhead, 72 1 for a splined path, as files
// write them only then. The count 76 follows from the vertices.
void readLeader(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbLeader& leader = static_cast<OdDbLeader&>(object);
  // Vertices are gathered here and appended after the loop, because the coordinates of one vertex
  // arrive as separate groups and a point is complete only when the next 10 or the end is reached.
  std::vector<Triple> vertices;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(leader, group, format))
      continue;
    // A 10 opens a vertex and is then taken by it like the 20 and 30 that follow. So 10 1, 20 2,
    // 30 0, 10 5, 20 2, 30 0 gives (1, 2, 0) and (5, 2, 0). A 20 or 30 ahead of the first 10 finds
    // no vertex and is passed over.
    if (group.code == 10)
      vertices.emplace_back();
    if (!vertices.empty() && vertices.back().take(group, 10))
      continue;
    // The name is looked up in the dimension style table of the leader's own database, so a leader
    // that belongs to none keeps the style it already has.
    if (group.code == 3 && leader.database())
    {
      const OdDbSymbolTablePtr pStyles = leader.database()->getDimStyleTableId().safeOpenObject();
      leader.setDimensionStyle(pStyles->getAt(format.decode(group.value)));
    }
    else if (group.code == 71)
      odDbDxfToInt(group) == 0 ? leader.disableArrowHead() : leader.enableArrowHead();
    else if (group.code == 72)
      leader.setSplined(odDbDxfToInt(group) == 1);
  }
  // appendVertex turns down a point by returning false; that becomes a syntax error here, so a
  // leader is not left with a vertex silently dropped.
  for (const Triple& vertex : vertices)
    if (!leader.appendVertex(vertex.point()))
      throw OdError(eDxfSyntax, L"DXF: a leader vertex that is not finite");
}

void writeLeader(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbLeader& leader = static_cast<const OdDbLeader&>(object);
  writeEntityPart(leader, groups, format);
  putMarker(groups, format, "AcDbLeader");
  // The cast yields null when the style can't be opened or is not a table record. Group 3 is then
  // left out rather than written without a name.
  const OdDbSymbolTableRecordPtr pStyle = OdDbSymbolTableRecord::cast(leader.dimensionStyle().openObject());
  if (!pStyle.isNull())
    put(groups, 3, format.encode(pStyle->getName()));
  // The two flags are written only where they differ from a leader with an arrowhead and straight
  // segments, matching the reader, which changes neither setting when the group is absent.
  if (!leader.hasArrowHead())
    put(groups, 71, "0");
  if (leader.isSplined())
    put(groups, 72, "1");
  put(groups, 76, std::to_string(leader.numVertices()));
  for (int i = 0; i < leader.numVertices(); ++i)
  {
    const OdGePoint3d p = leader.vertexAt(i);
    putPoint(groups, format, 10, p.x, p.y, p.z);
  }
}

// A multiline's vertices as the file lists them: 11 starts a vertex, 12 and
// 13 are its segment and miter directions, 74 starts an element's
// parameters (41), 75 its fill parameters (42).
struct MlineVertexGroups
{
  Triple point, axis, miter;
  OdMLSegmentArray params;

  bool take(const OdDxfGroupView& group)
  {
    // The three coordinate families are tried before the parameter codes. None of the codes taken
    // here is a head code that readMline handles itself (2, 340, 40, 70, 71), so head groups still
    // get through after a vertex has begun.
    if (point.take(group, 11) || axis.take(group, 12) || miter.take(group, 13))
      return true;
    switch (group.code)
    {
    // The counts in 74 and 75 are not read: 74 just opens an element and the values that follow
    // decide the sizes. So 74 2, 41 0.5, 41 0, 75 0 gives one element with two segment parameters
    // and no fill parameters.
    case 74: params.append(OdMLSegment()); return true;
    case 41: current().m_segParams.append(odDbDxfToDouble(group)); return true;
    case 75: return true;
    case 42: current().m_areaFillParams.append(odDbDxfToDouble(group)); return true;
    default: return false;
    }
  }
  // The element opened by the latest 74. A 41 or 42 before any 74 has nowhere to go, and last() on
  // an empty array must not be reached, so this throws instead.
  OdMLSegment& current()
  {
    if (params.isEmpty())
      throw OdError(eDxfSyntax, L"DXF: a multiline parameter before its element");
    return params.last();
  }
};

void readMline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbMline& mline = static_cast<OdDbMline&>(object);
  // The normal defaults to (0, 0, 1), the value used when the record has no 210, 220 or 230.
  Triple normal;
  normal.v[2] = 1.0;
  std::vector<MlineVertexGroups> vertices;
  Triple start;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(mline, group, format) || normal.take(group, 210) || start.take(group, 10))
      continue;
    // From the first 11 on, each vertex gets first claim on a group and the switch below sees what
    // it declines. A later 11 starts the next vertex, so directions and parameters always go to
    // the latest one.
    if (group.code == 11)
      vertices.emplace_back();
    if (!vertices.empty() && vertices.back().take(group))
      continue;
    switch (group.code)
    {
    case 2: mline.setStyleName(format.decode(group.value)); break;
    case 340:
      // The style is set through a callback because 340 names an object by handle, and multiline
      // styles live in the OBJECTS section, which a DXF file puts after its entities.
      linkLater(mline, group, format, [](OdDbObject& from, const OdDbObjectId& to) {
        static_cast<OdDbMline&>(from).setStyle(to);
      });
      break;
    case 40: mline.setScale(odDbDxfToDouble(group)); break;
    case 70: mline.setJustification(OdDbMline::MlineJustification(odDbDxfToInt(group))); break;
    case 71: mline.setFlags(OdUInt16(odDbDxfToInt(group))); break;
    default: break;
    }
  }
  mline.setNormal(unitOf(normal, format, 210));
  // The flags are saved before the vertices are appended and put back afterwards, so the multiline
  // ends with the file's 71 whatever appendVertex does to them.
  const OdUInt16 flags = mline.flags();
  // Appending waits until every group is seen, so scale, justification and normal are in place
  // whatever their order in the record. An error from appendVertex is rethrown as a syntax error
  // that tells the reader of the file what is wrong with its vertex.
  for (const MlineVertexGroups& vertex : vertices)
    try
    {
      mline.appendVertex(vertex.point.point(), vertex.axis.vector(), vertex.miter.vector(), vertex.params);
    }
    catch (const OdError&)
    {
      throw OdError(eDxfSyntax, L"DXF: a multiline vertex that is not finite or has another element count");
    }
  mline.setFlags(flags);
}

void writeMline(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbMline& mline = static_cast<const OdDbMline&>(object);
  writeEntityPart(mline, groups, format);
  putMarker(groups, format, "AcDbMline");
  put(groups, 2, format.encode(mline.styleName()));
  // The style goes out twice, by name in 2 and by handle in 340; a null style leaves only the
  // name.
  if (!mline.style().isNull())
    putId(groups, 340, mline.style());
  putNumber(groups, format, 40, mline.scale());
  put(groups, 70, std::to_string(int(mline.justification())));
  put(groups, 71, std::to_string(mline.flags()));
  put(groups, 72, std::to_string(mline.numVertices()));
  put(groups, 73, std::to_string(mline.numElements()));
  // Group 10 repeats the first vertex, and a multiline without vertices writes the origin so that
  // the group is still present.
  const OdGePoint3d start = mline.numVertices() > 0 ? mline.vertexAt(0) : OdGePoint3d::kOrigin;
  putPoint(groups, format, 10, start.x, start.y, start.z);
  const OdGeVector3d normal = mline.normal();
  putPoint(groups, format, 210, normal.x, normal.y, normal.z);
  for (int i = 0; i < mline.numVertices(); ++i)
  {
    const OdGePoint3d p = mline.vertexAt(i);
    const OdGeVector3d axis = mline.axisAt(i), miter = mline.miterAt(i);
    putPoint(groups, format, 11, p.x, p.y, p.z);
    putPoint(groups, format, 12, axis.x, axis.y, axis.z);
    putPoint(groups, format, 13, miter.x, miter.y, miter.z);
    OdMLSegmentArray params;
    mline.getParametersAt(i, params);
    // Both counts are written even when they are 0. The 74 is what makes take() open an element,
    // so leaving out an empty one would give the vertex fewer elements when it is read back.
    for (const OdMLSegment& element : params)
    {
      put(groups, 74, std::to_string(element.m_segParams.size()));
      for (const double value : element.m_segParams)
        putNumber(groups, format, 41, value);
      put(groups, 75, std::to_string(element.m_areaFillParams.size()));
      for (const double value : element.m_areaFillParams)
        putNumber(groups, format, 42, value);
    }
  }
}

// These are named arrays because a string literal can't be a template argument; writeUnbounded
// takes them as its Marker.
constexpr char kRayMarker[] = "AcDbRay";
constexpr char kXlineMarker[] = "AcDbXline";
constexpr int kClosed = 1, kPlinegen = 128;

} // namespace

void OdDbCurveDxf::readLwPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbPolyline& polyline = static_cast<OdDbPolyline&>(object);
  Triple normal;
  normal.v[2] = 1.0;
  // Flags are collected in the loop and applied after it, so it does not matter whether 70 comes
  // before or after the vertices. For example 129 is 1 + 128: closed, with linetype generation on.
  int flags = 0;
  // Tells whether the current vertex has already named a width of its own; each 10 resets it.
  bool widthGiven = false;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(polyline, group, format) || normal.take(group, 210))
      continue;
    // With no vertices yet this unsigned subtraction wraps round to the largest value. The cases
    // that use it are all behind the numVerts() check below, and a new case that uses it must be
    // too.
    const unsigned int last = polyline.numVerts() - 1;
    switch (group.code)
    {
    case 70: flags = int(odDbDxfToInt(group)); break;
    // That the file gave a 43 is remembered apart from its value, since a width of 0 alone could
    // not tell writeLwPolyline whether to write the group.
    case 43:
      polyline.setConstantWidth(odDbDxfToDouble(group));
      polyline.m_constantWidthGiven = true;
      break;
    case 38: polyline.setElevation(odDbDxfToDouble(group)); break;
    case 39: polyline.setThickness(odDbDxfToDouble(group)); break;
    // The vertex is added as soon as its x is known, with y at 0; the 20 that follows fills in y
    // and keeps x.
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
        // The stored widths are fetched first so that a second width keeps the first. With 40 0.5
        // and then 41 0.2, the first pass stores (0.5, 0) and the second (0.5, 0.2). The code
        // minus 40 picks the slot, 0 for start and 1 for end.
        polyline.getWidthsAt(last, widths[0], widths[1]);
        // A vertex that names one width has zero for the other.
        if (!widthGiven)
          widths[0] = widths[1] = 0.0;
        widths[group.code - 40] = odDbDxfToDouble(group);
        widthGiven = true;
        polyline.setWidthsAt(last, widths[0], widths[1]);
      }
      break;
    default: break;
    }
  }
  polyline.setClosed((flags & kClosed) != 0);
  polyline.setPlinegen((flags & kPlinegen) != 0);
  polyline.setNormal(unitOf(normal, format, 210));
}

void OdDbCurveDxf::writeLwPolyline(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbPolyline& polyline = static_cast<const OdDbPolyline&>(object);
  writeEntityPart(polyline, groups, format);
  putMarker(groups, format, "AcDbPolyline");
  put(groups, 90, std::to_string(polyline.numVerts()));
  put(groups, 70, std::to_string((polyline.isClosed() ? kClosed : 0) | (polyline.hasPlinegen() ? kPlinegen : 0)));
  // A negative constant width stands for widths that vary by vertex. In that case 43 is left out
  // and the loop below writes 40 and 41; with 0 or more, the vertices write no widths.
  const double constantWidth = polyline.getConstantWidth();
  // A file's "43 0.0" is written again.
  if (constantWidth > 0.0 || (constantWidth == 0.0 && polyline.m_constantWidthGiven))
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
    // The two widths go out as a pair when either is not 0, so a vertex tapering from 0.5 to 0
    // writes both 40 0.5 and 41 0.
    if (constantWidth < 0.0 && (startWidth != 0.0 || endWidth != 0.0))
    {
      putNumber(groups, format, 40, startWidth);
      putNumber(groups, format, 41, endWidth);
    }
    if (polyline.getBulgeAt(i) != 0.0)
      putNumber(groups, format, 42, polyline.getBulgeAt(i));
  }
  const OdGeVector3d normal = polyline.normal();
  // The z axis is what the reader assumes without a 210, so leaving it out loses nothing.
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

namespace
{
// The bits of group 70 of a spline, used by both readSpline and writeSpline.
constexpr int kSplineClosed = 1, kSplinePeriodic = 2, kSplineRational = 4, kSplinePlanar = 8, kSplineLinear = 16;
constexpr double kDefaultSplineTol = 1e-10;
// The tolerance groups 42 (knots), 43 (control points), 44 (fit points).
constexpr int kToleranceCodes[] = {42, 43, 44};

// The points of one group family in file order; a y or z before its x is
// out of place.
void takePoint(std::vector<OdGePoint3d>& points, const OdDxfGroupView& group, int code)
{
  // The tens above the family's first code give the axis. For code 11: 11 gives 0 and starts a
  // point, 21 gives 1 and sets y, 31 gives 2 and sets z of the latest point.
  const int axis = (group.code - code) / 10;
  if (axis == 0)
    points.emplace_back(odDbDxfToDouble(group), 0.0, 0.0);
  else if (points.empty())
    throw OdError(eDxfSyntax, L"DXF SPLINE: a coordinate before its point");
  else
    (axis == 1 ? points.back().y : points.back().z) = odDbDxfToDouble(group);
}

void putPoints(Groups& groups, const OdDbDxfFormat& format, int code, const std::vector<OdGePoint3d>& points)
{
  for (const OdGePoint3d& p : points)
    putPoint(groups, format, code, p.x, p.y, p.z);
}

// Copies a standard vector into the array type that the spline's setters take, keeping the order;
// an empty vector gives an empty array.
template <class T>
OdArray<T, OdMemoryAllocator<T>> arrayOf(const std::vector<T>& values)
{
  OdArray<T, OdMemoryAllocator<T>> array;
  for (const T& value : values)
    array.append(value);
  return array;
}
} // namespace

void OdDbCurveDxf::readSpline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbSpline& spline = static_cast<OdDbSpline&>(object);
  Triple normal, startTangent, endTangent;
  bool normalGiven = false;
  int flags = 0, degree = 3;
  // The slots are in the order of kToleranceCodes: knots, control points, fit points. Each keeps
  // the default unless its group comes, and the bit of the same index in tolerancesGiven records
  // that it came: 43 sets slot 1 and bit value 2.
  double tolerances[3] = {kDefaultSplineTol, kDefaultSplineTol, kDefaultSplineTol};
  unsigned int tolerancesGiven = 0;
  std::vector<double> knots, weights;
  std::vector<OdGePoint3d> controlPoints, fitPoints;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(spline, group, format) || startTangent.take(group, 12) || endTangent.take(group, 13))
      continue;
    if (normal.take(group, 210))
    {
      normalGiven = true;
      continue;
    }
    switch (group.code)
    {
    case 70: flags = int(odDbDxfToInt(group)); break;
    case 71: degree = int(odDbDxfToInt(group)); break;
    case 42:
    case 43:
    case 44:
      tolerances[group.code - 42] = odDbDxfToDouble(group);
      tolerancesGiven |= 1u << (group.code - 42);
      break;
    case 40: knots.push_back(odDbDxfToDouble(group)); break;
    case 41: weights.push_back(odDbDxfToDouble(group)); break;
    case 10:
    case 20:
    case 30: takePoint(controlPoints, group, 10); break;
    case 11:
    case 21:
    case 31: takePoint(fitPoints, group, 11); break;
    default: break;
    }
  }
  // The rational flag counts only together with weights; a record that sets it but has no 41 is
  // read as non-rational.
  const bool rational = (flags & kSplineRational) != 0 && !weights.empty();
  // Control points make the curve directly. The control point tolerance is passed before the knot
  // tolerance, the reverse of their slots. Without control points, setNurbsData is not called, so
  // the closed and periodic flags are stored by hand.
  if (!controlPoints.empty())
    spline.setNurbsData(degree, rational, (flags & kSplineClosed) != 0, (flags & kSplinePeriodic) != 0,
                        arrayOf(controlPoints), arrayOf(knots), arrayOf(weights), tolerances[1], tolerances[0]);
  else
  {
    spline.m_closed = (flags & kSplineClosed) != 0;
    spline.m_periodic = (flags & kSplinePeriodic) != 0;
  }
  if (!fitPoints.empty())
  {
    // Fit points beside a control frame are kept as they are; alone they
    // make it.
    if (controlPoints.empty())
      spline.setFitData(arrayOf(fitPoints), degree, tolerances[2], startTangent.vector(), endTangent.vector());
    // These are assigned after setFitData, so the file's points, tangents and tolerance stand
    // exactly as read, whether the frame came from the file or was made from them.
    spline.m_fitPoints = fitPoints;
    spline.m_startTangent = startTangent.vector();
    spline.m_endTangent = endTangent.vector();
    spline.m_fitTol = tolerances[2];
  }
  // A frame made from the fit points has its own degree.
  if (!controlPoints.empty() || fitPoints.empty())
    spline.m_degree = degree;
  spline.m_knotTol = tolerances[0];
  spline.m_controlPtTol = tolerances[1];
  spline.m_tolerancesGiven = tolerancesGiven;
  // Only the planar and linear bits are kept: 11 (8 + 2 + 1) leaves 8. The other bits are held in
  // the closed and periodic members or answered by isRational(). Storing 0 also matters, as
  // writeSpline treats only a negative value as unknown.
  spline.m_shapeFlags = flags & (kSplinePlanar | kSplineLinear);
  // A zero vector records that the file gave no normal, and makes writeSpline leave out 210.
  spline.m_normal = normalGiven ? normal.vector() : OdGeVector3d();
}

void OdDbCurveDxf::writeSpline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  const OdDbSpline& spline = static_cast<const OdDbSpline&>(object);
  writeEntityPart(spline, groups, format);
  putMarker(groups, format, "AcDbSpline");
  const OdGeVector3d& normal = spline.m_normal;
  if (!normal.isZeroLength())
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
  int shape = spline.m_shapeFlags;
  // A negative value means that no reader has set the shape, as for a spline not read from a file.
  // Planarity is then worked out from the geometry; the linear bit is not set in this case.
  if (shape < 0)
  {
    OdGePoint3d origin;
    OdGeVector3d planeNormal;
    shape = spline.planeOf(origin, planeNormal) ? kSplinePlanar : 0;
  }
  // The bits add up to the value of 70: a closed, rational, planar spline gives 1 + 4 + 8 = 13.
  const int flags = (spline.m_closed ? kSplineClosed : 0) | (spline.m_periodic ? kSplinePeriodic : 0) |
                    (spline.isRational() ? kSplineRational : 0) | shape;
  put(groups, 70, std::to_string(flags));
  put(groups, 71, std::to_string(spline.m_degree));
  // A frame made from the fit points is not the file's: it is left out.
  const bool frame = !spline.m_frameFromFit;
  // The counts must agree with what is written below, so both are 0 when the frame is left out,
  // while the fit points are counted and written either way.
  put(groups, 72, std::to_string(frame ? spline.m_knots.size() : 0));
  put(groups, 73, std::to_string(frame ? spline.m_controlPoints.size() : 0));
  put(groups, 74, std::to_string(spline.m_fitPoints.size()));
  const double tolerances[3] = {spline.m_knotTol, spline.m_controlPtTol, spline.m_fitTol};
  // A tolerance goes out when the file gave it or when it differs from the default, so a file's
  // own 43 of 1e-10 comes back and a new spline with default tolerances gets none of the three
  // groups.
  for (int i = 0; i < 3; ++i)
    if ((spline.m_tolerancesGiven & (1u << i)) != 0 || tolerances[i] != kDefaultSplineTol)
      putNumber(groups, format, kToleranceCodes[i], tolerances[i]);
  // The loop visits both members by address, and the address decides the code: 12 for the start,
  // 13 for the end. A zero tangent means none was given and is not written.
  for (const OdGeVector3d* pTangent : {&spline.m_startTangent, &spline.m_endTangent})
    if (!pTangent->isZeroLength())
      putPoint(groups, format, pTangent == &spline.m_startTangent ? 12 : 13, pTangent->x, pTangent->y,
               pTangent->z);
  if (frame)
  {
    for (double knot : spline.m_knots)
      putNumber(groups, format, 40, knot);
    for (double weight : spline.m_weights)
      putNumber(groups, format, 41, weight);
    putPoints(groups, format, 10, spline.m_controlPoints);
  }
  putPoints(groups, format, 11, spline.m_fitPoints);
}

namespace
{
// POLYLINE flags and curve kinds.
constexpr int kPolyClosed = 1, kPolyCurveFit = 2, kPolySplineFit = 4, kPoly3d = 8, kPolyMesh = 16,
              kPolyFaceMesh = 64, kPolyPlinegen = 128;
// The values of group 75 for a spline-fit polyline, 2D and 3D alike.
constexpr int kQuadratic = 5, kCubic = 6;
// VERTEX flags.
constexpr int kVertexCurveFit = 1, kVertexTangent = 2, kVertexSplineFit = 8, kVertexControl = 16, kVertex3d = 32;
// The optional groups of a 2D polyline and a 2D vertex, as bits.
enum OptionalGroup : unsigned int
{
  // These bits are this code's own numbering, not DXF flags. They are combined in m_groupsGiven,
  // where each polyline or vertex has its own mask, so both can use the bits for 40 and 41.
  kStartWidth = 1,
  kEndWidth = 2,
  kThickness = 4,
  kCurveType = 8,
  kBulge = 16,
  kTangent = 32
};

// Codes that are not optional give 0, so the readers can OR in the result for every group without
// testing it first.
unsigned int optionalBit(int code)
{
  switch (code)
  {
  case 40: return kStartWidth;
  case 41: return kEndWidth;
  case 39: return kThickness;
  case 75: return kCurveType;
  case 42: return kBulge;
  case 50: return kTangent;
  default: return 0;
  }
}

// An optional group when a file gave it or its value is not the default.
void putOptional(Groups& groups, const OdDbDxfFormat& format, int code, double value, unsigned int given)
{
  if (value != 0.0 || (given & optionalBit(code)) != 0)
    putNumber(groups, format, code, value);
}

// The head both kinds of POLYLINE share: 66 and the point whose z is the
// elevation are written for new records; a file's are kept as read.
void putPolylineHead(Groups& groups, const OdDbDxfFormat& format, const char* marker, double elevation,
                     int flags)
{
  // The 66 and the zero x and y are the same for any polyline; only marker, elevation and flags
  // vary. A 3D polyline passes 0 as its elevation.
  putMarker(groups, format, marker);
  put(groups, 66, "1");
  putPoint(groups, format, 10, 0.0, 0.0, elevation);
  put(groups, 70, std::to_string(flags));
}

// The first 75 decides, and 0 stands for none. It scans the record by itself, so the callers can
// settle the type after their loop, when the flags are known too.
int curveTypeOf(const OdDxfRecord& groups)
{
  for (const OdDxfGroupView& group : groups)
    if (group.code == 75)
      return int(odDbDxfToInt(group));
  return 0;
}
} // namespace

void OdDbCurveDxf::read2dPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDb2dPolyline& polyline = static_cast<OdDb2dPolyline&>(object);
  Triple normal;
  normal.v[2] = 1.0;
  int flags = 0;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(polyline, group, format) || normal.take(group, 210))
      continue;
    // Marks the group as given even when its value equals the default, so that write2dPolyline
    // writes an explicit 40 0.0 again.
    polyline.m_groupsGiven |= optionalBit(group.code);
    switch (group.code)
    {
    // The elevation is the z of the head point; its x and y, groups 10 and 20, match no case and
    // are passed over.
    case 30: polyline.setElevation(odDbDxfToDouble(group)); break;
    case 70: flags = int(odDbDxfToInt(group)); break;
    case 40: polyline.setDefaultStartWidth(odDbDxfToDouble(group)); break;
    case 41: polyline.setDefaultEndWidth(odDbDxfToDouble(group)); break;
    case 39: polyline.setThickness(odDbDxfToDouble(group)); break;
    default: break;
    }
  }
  const int curve = curveTypeOf(groups);
  // The spline bit is tested before the curve-fit bit, so flags with both (6) read as a spline.
  // Within splines only 75 5 is quadratic; a 75 of 6, another value or none reads as cubic.
  polyline.setPolyType((flags & kPolySplineFit) != 0
                         ? (curve == kQuadratic ? OdDb::k2dQuadSplinePoly : OdDb::k2dCubicSplinePoly)
                         : (flags & kPolyCurveFit) != 0 ? OdDb::k2dFitCurvePoly : OdDb::k2dSimplePoly);
  if ((flags & kPolyClosed) != 0)
    polyline.makeClosed();
  if ((flags & kPolyPlinegen) != 0)
    polyline.setLinetypeGenerationOn();
  polyline.setNormal(unitOf(normal, format, 210));
}

void OdDbCurveDxf::write2dPolyline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  const OdDb2dPolyline& polyline = static_cast<const OdDb2dPolyline&>(object);
  writeEntityPart(polyline, groups, format);
  const OdDb::Poly2dType type = polyline.polyType();
  const bool spline = type == OdDb::k2dQuadSplinePoly || type == OdDb::k2dCubicSplinePoly;
  // A closed quadratic spline with linetype generation on gives 1 + 4 + 128 = 133; its degree is
  // not in the flags but in the 75 below.
  const int flags = (polyline.isClosed() ? kPolyClosed : 0) | (type == OdDb::k2dFitCurvePoly ? kPolyCurveFit : 0) |
                    (spline ? kPolySplineFit : 0) | (polyline.isLinetypeGenerationOn() ? kPolyPlinegen : 0);
  putPolylineHead(groups, format, "AcDb2dPolyline", polyline.elevation(), flags);
  const unsigned int given = polyline.m_groupsGiven;
  putOptional(groups, format, 40, polyline.defaultStartWidth(), given);
  putOptional(groups, format, 41, polyline.defaultEndWidth(), given);
  // A spline must write 75, since the flags can't tell quadratic from cubic. Other polylines write
  // 75 0 only when the file had the group.
  if (spline || (given & kCurveType) != 0)
    put(groups, 75, std::to_string(!spline ? 0 : type == OdDb::k2dQuadSplinePoly ? kQuadratic : kCubic));
  putOptional(groups, format, 39, polyline.thickness(), given);
  const OdGeVector3d normal = polyline.normal();
  if (!isZAxis(normal))
    putPoint(groups, format, 210, normal.x, normal.y, normal.z);
}

void OdDbCurveDxf::read3dPolyline(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDb3dPolyline& polyline = static_cast<OdDb3dPolyline&>(object);
  int flags = 0;
  // The curve type is left to curveTypeOf below. The 3D bit needs no test, as
  // odDbDxfPolylineMapperOf has already used it to choose this reader.
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(polyline, group, format) && group.code == 70)
      flags = int(odDbDxfToInt(group));
  const int curve = curveTypeOf(groups);
  polyline.setPolyType((flags & kPolySplineFit) == 0 ? OdDb::k3dSimplePoly
                       : curve == kQuadratic         ? OdDb::k3dQuadSplinePoly
                                                     : OdDb::k3dCubicSplinePoly);
  if ((flags & kPolyClosed) != 0)
    polyline.makeClosed();
}

void OdDbCurveDxf::write3dPolyline(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  const OdDb3dPolyline& polyline = static_cast<const OdDb3dPolyline&>(object);
  writeEntityPart(polyline, groups, format);
  const OdDb::Poly3dType type = polyline.polyType();
  const bool spline = type != OdDb::k3dSimplePoly;
  // The 3D bit is written without condition: it is what makes odDbDxfPolylineMapperOf choose this
  // class when the record is read again.
  putPolylineHead(groups, format, "AcDb3dPolyline", 0.0,
                  kPoly3d | (polyline.isClosed() ? kPolyClosed : 0) | (spline ? kPolySplineFit : 0));
  if (spline)
    put(groups, 75, std::to_string(type == OdDb::k3dQuadSplinePoly ? kQuadratic : kCubic));
}

void OdDbCurveDxf::read2dVertex(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDb2dVertex& vertex = static_cast<OdDb2dVertex&>(object);
  Triple position;
  int flags = 0;
  for (const OdDxfGroupView& group : groups)
  {
    if (readEntityGroup(vertex, group, format) || position.take(group, 10))
      continue;
    vertex.m_groupsGiven |= optionalBit(group.code);
    switch (group.code)
    {
    case 40: vertex.setStartWidth(odDbDxfToDouble(group)); break;
    case 41: vertex.setEndWidth(odDbDxfToDouble(group)); break;
    case 42: vertex.setBulge(odDbDxfToDouble(group)); break;
    // The file holds degrees and the vertex holds radians: 90 is stored as about 1.5708.
    // write2dVertex applies the inverse factor.
    case 50: vertex.setTangent(odDbDxfToDouble(group) * (3.14159265358979323846 / 180.0)); break;
    case 70: flags = int(odDbDxfToInt(group)); break;
    default: break;
    }
  }
  vertex.setPosition(position.point());
  // The bits are tested in a fixed order, control point first, so a vertex with several of them
  // gets one type: 24 (16 + 8) is a control vertex.
  vertex.setVertexType((flags & kVertexControl) != 0     ? OdDb::k2dSplineCtlVertex
                       : (flags & kVertexSplineFit) != 0 ? OdDb::k2dSplineFitVertex
                       : (flags & kVertexCurveFit) != 0  ? OdDb::k2dCurveFitVertex
                                                         : OdDb::k2dVertex);
  // Whether the tangent is in use is a separate matter from its value; a file may give a 50
  // without this bit, and the angle is stored all the same.
  if ((flags & kVertexTangent) != 0)
    vertex.useTangent();
}

void OdDbCurveDxf::write2dVertex(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  const OdDb2dVertex& vertex = static_cast<const OdDb2dVertex&>(object);
  writeEntityPart(vertex, groups, format);
  putMarker(groups, format, "AcDbVertex");
  putMarker(groups, format, "AcDb2dVertex");
  const OdGePoint3d p = vertex.position();
  putPoint(groups, format, 10, p.x, p.y, p.z);
  const unsigned int given = vertex.m_groupsGiven;
  putOptional(groups, format, 40, vertex.startWidth(), given);
  putOptional(groups, format, 41, vertex.endWidth(), given);
  putOptional(groups, format, 42, vertex.bulge(), given);
  // Indexed by the numeric value of the vertex type, so the order must follow the enum: plain,
  // control, spline fit, curve fit. It reverses the choice made in read2dVertex.
  static const int kTypeFlags[] = {0, kVertexControl, kVertexSplineFit, kVertexCurveFit};
  put(groups, 70, std::to_string(kTypeFlags[vertex.vertexType()] | (vertex.isTangentUsed() ? kVertexTangent : 0)));
  // A tangent in use is written even at 0 degrees, and one not in use only when the file had given
  // the group.
  if (vertex.isTangentUsed() || (given & kTangent) != 0)
    putNumber(groups, format, 50, vertex.tangent() * (180.0 / 3.14159265358979323846));
}

void OdDbCurveDxf::read3dVertex(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDb3dPolylineVertex& vertex = static_cast<OdDb3dPolylineVertex&>(object);
  Triple position;
  int flags = 0;
  // 3D vertices have no optional groups to remember, so just the position and the flags matter;
  // the rest is passed over.
  for (const OdDxfGroupView& group : groups)
    if (!readEntityGroup(vertex, group, format) && !position.take(group, 10) && group.code == 70)
      flags = int(odDbDxfToInt(group));
  vertex.setPosition(position.point());
  vertex.setVertexType((flags & kVertexControl) != 0     ? OdDb::k3dControlVertex
                       : (flags & kVertexSplineFit) != 0 ? OdDb::k3dFitVertex
                                                         : OdDb::k3dSimpleVertex);
}

void OdDbCurveDxf::write3dVertex(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format)
{
  const OdDb3dPolylineVertex& vertex = static_cast<const OdDb3dPolylineVertex&>(object);
  writeEntityPart(vertex, groups, format);
  putMarker(groups, format, "AcDbVertex");
  putMarker(groups, format, "AcDb3dPolylineVertex");
  const OdGePoint3d p = vertex.position();
  putPoint(groups, format, 10, p.x, p.y, p.z);
  // Indexed by the type's numeric value like the table in write2dVertex. The 3D bit is added to
  // each, so a control vertex writes 32 + 16 = 48.
  static const int kTypeFlags[] = {0, kVertexControl, kVertexSplineFit};
  put(groups, 70, std::to_string(kVertex3d | kTypeFlags[vertex.vertexType()]));
}

namespace
{
// The braces list the codes a mapper models. Counts such as 76, 90 or a spline's 72 to 74 are
// listed although the readers skip them, because the writers derive them afresh. A code that a
// reader or writer gains here belongs in its row as well.
const OdDbDxfMapper kCurveMappers[] = {
  {"RAY", &OdDbRay::desc, true, {8, 62, 10, 20, 30, 11, 21, 31}, &readUnbounded<OdDbRay>,
   &writeUnbounded<OdDbRay, kRayMarker>},
  {"XLINE", &OdDbXline::desc, true, {8, 62, 10, 20, 30, 11, 21, 31}, &readUnbounded<OdDbXline>,
   &writeUnbounded<OdDbXline, kXlineMarker>},
  {"LEADER", &OdDbLeader::desc, true, {8, 62, 3, 71, 72, 76, 10, 20, 30}, &readLeader, &writeLeader},
  {"MLINE", &OdDbMline::desc, true, {8, 62, 2, 340, 40, 70, 71, 72, 73, 10, 20, 30, 210, 220, 230, 11, 21, 31, 12,
   22, 32, 13, 23, 33, 74, 41, 75, 42}, &readMline, &writeMline},
  {"LWPOLYLINE", &OdDbPolyline::desc, true, {8, 62, 90, 70, 43, 38, 39, 10, 20, 40, 41, 42, 210, 220, 230},
   &OdDbCurveDxf::readLwPolyline, &OdDbCurveDxf::writeLwPolyline},
  {"SPLINE", &OdDbSpline::desc, true, {8, 62, 210, 220, 230, 70, 71, 72, 73, 74, 42, 43, 44, 12, 22, 32, 13, 23, 33,
   40, 41, 10, 20, 30, 11, 21, 31}, &OdDbCurveDxf::readSpline, &OdDbCurveDxf::writeSpline},
};

// Found by class only: a POLYLINE's kind is in its flags, a VERTEX's in
// its polyline's. 66 and the x and y of 10 are written but not modelled, so
// that a file's are kept as read.
const OdDbDxfMapper kPolylineMappers[] = {
  {"POLYLINE", &OdDb2dPolyline::desc, true, {8, 62, 30, 70, 40, 41, 75, 39, 210, 220, 230},
   &OdDbCurveDxf::read2dPolyline, &OdDbCurveDxf::write2dPolyline},
  {"POLYLINE", &OdDb3dPolyline::desc, true, {8, 62, 70, 75}, &OdDbCurveDxf::read3dPolyline,
   &OdDbCurveDxf::write3dPolyline},
  {"VERTEX", &OdDb2dVertex::desc, true, {8, 62, 10, 20, 30, 40, 41, 42, 70, 50}, &OdDbCurveDxf::read2dVertex,
   &OdDbCurveDxf::write2dVertex},
  {"VERTEX", &OdDb3dPolylineVertex::desc, true, {8, 62, 10, 20, 30, 70}, &OdDbCurveDxf::read3dVertex,
   &OdDbCurveDxf::write3dVertex},
};
} // namespace

// POLYLINE and VERTEX are not found in this table, since one name stands for several classes; they
// go on to the body lookup like any other unknown name.
const OdDbDxfMapper* odDbDxfCurveMapperOfName(std::string_view dxfName)
{
  for (const OdDbDxfMapper& mapper : kCurveMappers)
    if (dxfName == mapper.dxfName)
      return &mapper;
  return odDbDxfBodyMapperOfName(dxfName);
}

// Class descriptions are compared by address, so a derived class does not match its base's row.
// Both tables are searched before the body mappers are asked.
const OdDbDxfMapper* odDbDxfCurveMapperOfClass(const OdRxClass* pClass)
{
  for (const OdDbDxfMapper& mapper : kCurveMappers)
    if (pClass == mapper.desc())
      return &mapper;
  for (const OdDbDxfMapper& mapper : kPolylineMappers)
    if (pClass == mapper.desc())
      return &mapper;
  return odDbDxfBodyMapperOfClass(pClass);
}

// Chooses the class for a POLYLINE record before an object exists, from the first 70 alone;
// without one the flags are 0 and the record is a 2D polyline.
const OdDbDxfMapper* odDbDxfPolylineMapperOf(const OdDxfRecord& record)
{
  int flags = 0;
  for (const OdDxfGroupView& group : record)
    if (group.code == 70)
    {
      // A bad number is the mapper's to report.
      const std::string text(group.value);
      // atoi needs a terminated string, hence the copy, and returns 0 for text that is no number.
      // Such a record goes to the 2D mapper, whose own reading of 70 then deals with the bad text.
      flags = std::atoi(text.c_str());
      break;
    }
  // Polygon meshes (16) and polyface meshes (64) have no mapper here; the null result must be
  // checked by the caller.
  if ((flags & (kPolyMesh | kPolyFaceMesh)) != 0)
    return nullptr;
  return odDbDxfCurveMapperOfClass((flags & kPoly3d) != 0 ? OdDb3dPolyline::desc() : OdDb2dPolyline::desc());
}

// The owner decides the vertex class, so the polyline has to exist before its vertices are mapped.
// An owner of any other class gives null.
const OdDbDxfMapper* odDbDxfVertexMapperOf(const OdDbObject& polyline)
{
  if (polyline.isKindOf(OdDb2dPolyline::desc()))
    return odDbDxfCurveMapperOfClass(OdDb2dVertex::desc());
  if (polyline.isKindOf(OdDb3dPolyline::desc()))
    return odDbDxfCurveMapperOfClass(OdDb3dPolylineVertex::desc());
  return nullptr;
}
