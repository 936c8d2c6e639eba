// The DXF mapper of hatches: the plane, the fill, the boundary loops
// with their edges and the pattern lines, in the order files have them.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "db/core/DbFinitePrivate.h"
#include "db/dxf/DbDxfMapperParts.h"
#include "db/entities/DbHatch.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeNurbCurve2d.h"

using namespace OdDbDxfParts;

namespace
{
constexpr double kTurn = 2.0 * 3.14159265358979323846;

// The groups of a record read one after the other; the structured parts of
// a HATCH (loops, edges, pattern lines, seeds) come in a fixed order.
struct Cursor
{
  // Held by reference, so the record must outlive the cursor.
  const OdDxfRecord& groups;
  // Index of the next unread group; the readers only move it forward.
  std::size_t at;

  bool is(int code, std::size_t ahead = 0) const
  {
    // Past the end this is false for every code, which is what ends the readers' loops on a record
    // that stops early.
    return at + ahead < groups.size() && groups[at + ahead].code == code;
  }
  double real(int code, double otherwise = 0.0)
  {
    // The group is consumed only when its code matches. Otherwise the cursor stays put and the
    // fallback is returned, so an optional group may be missing without shifting the ones behind
    // it.
    return is(code) ? odDbDxfToDouble(groups[at++]) : otherwise;
  }
  long long integer(int code, long long otherwise = 0)
  {
    return is(code) ? odDbDxfToInt(groups[at++]) : otherwise;
  }
  // x and y of a point group pair (10, 20), or of two codes in a row (43, 44).
  OdGePoint2d point(int code, int yStep = 10)
  {
    // x is read in a statement of its own because C++ does not fix the order in which function
    // arguments are evaluated, and y must be read second.
    const double x = real(code);
    return OdGePoint2d(x, real(code + yStep));
  }
  OdGePoint2d point2(int code) { return point(code, 1); }
};

// The value near `near` of an angle known up to whole turns.
double nearTurn(double angle, double near)
{
  // Adds the whole number of turns that brings the angle closest to `near`: -90 degrees near 270
  // gives round(360 / 360) = 1 turn, so 270.
  return angle + kTurn * std::round((near - angle) / kTurn);
}

// Ellipse edges give geometric angles, the arc its parameters.
double paramOfAngle(double angle, double ratio)
{
  // With ratio 0.5 an angle of 45 degrees becomes atan2(1.414, 0.707), about 63.4 degrees. atan2
  // alone would bring 360 back to 0 and a full ellipse would lose its sweep; nearTurn keeps it at
  // 360. The ratio must not be zero, which readEllipseEdge checks first.
  return nearTurn(std::atan2(std::sin(angle) / ratio, std::cos(angle)), angle);
}

double angleOfParam(double param, double ratio)
{
  // The inverse of paramOfAngle: 63.4 degrees at ratio 0.5 gives 45 again, in the same turn as the
  // parameter.
  return nearTurn(std::atan2(std::sin(param) * ratio, std::cos(param)), param);
}

// Arc and ellipse edges: 50 and 51 in degrees, 73 set for a counter-clockwise
// sweep; a clockwise one has its angles mirrored, as the arc's own
// parameters run.
OdGeCurve2d* readArcEdge(Cursor& in)
{
  // The reads follow the file's order and must keep it, since the cursor matches only the group it
  // stands on.
  const OdGePoint2d center = in.point(10);
  const double radius = in.real(40);
  const double start = in.real(50) * kDegree, end = in.real(51) * kDegree;
  const bool ccw = in.integer(73, 1) != 0;
  // The angles are passed on as read, measured from the X axis; the last argument makes them run
  // clockwise. The caller takes over the new curve.
  return new OdGeCircArc2d(center, radius, start, end, OdGeVector2d::kXAxis, !ccw);
}

OdGeCurve2d* readEllipseEdge(Cursor& in, const OdDbDxfFormat& format)
{
  const OdGePoint2d center = in.point(10);
  // Group 11 holds the end of the major axis relative to the center, so it is taken as a vector
  // and its length is the major radius.
  const OdGeVector2d major = in.point(11) - OdGePoint2d::kOrigin;
  const double ratio = in.real(40, 1.0);
  const double start = in.real(50) * kDegree, end = in.real(51) * kDegree;
  const bool ccw = in.integer(73, 1) != 0;
  // Written as a negation so that a ratio that is not a number is caught too. All the edge's
  // groups have been consumed by now, so the next edge is still read from its proper place.
  if (major.isZeroLength() || !(ratio > 0.0))
  {
    format.repair(L"a hatch's ellipse edge has no major axis or no ratio; a line to its center is taken");
    return new OdGeLineSeg2d(center, center);
  }
  const OdGeVector2d unit = major.normal();
  // The minor axis is the major one turned a quarter left, or right for a clockwise edge: (1, 0)
  // gives (0, 1) or (0, -1). Growing parameters then follow the sweep in both cases.
  const OdGeVector2d minor = ccw ? OdGeVector2d(-unit.y, unit.x) : OdGeVector2d(unit.y, -unit.x);
  const double length = major.length();
  return new OdGeEllipArc2d(center, unit, minor, length, length * ratio, paramOfAngle(start, ratio),
                            paramOfAngle(end, ratio));
}

// 94 degree, 73 rational, 74 periodic, the knots 40, the control points
// 10/20 each with its weight 42, then the fit points 11/21 after their count
// 97 and the tangents 12/22, 13/23. A 97 is the spline's when more of the
// spline or another edge follows it, else the loop's count of boundary objects.
OdGeCurve2d* readSplineEdge(Cursor& in)
{
  const int degree = int(in.integer(94, 3));
  // The rational flag is only stepped over; whether the curve gets weights is decided below by how
  // many were read.
  in.integer(73);
  const bool periodic = in.integer(74) != 0;
  // The knot and control point counts are stepped over as well: each list runs for as long as its
  // code goes on.
  in.integer(95);
  in.integer(96);
  OdGeDoubleArray knots, weights;
  while (in.is(40))
    knots.append(in.real(40));
  OdGePoint2dArray controlPoints, fitPoints;
  while (in.is(10))
  {
    controlPoints.append(in.point(10));
    if (in.is(42))
      weights.append(in.real(42));
  }
  // Followed by a 330, the 97 is the loop's and stays for readLoop. Two 97 in a row are the
  // spline's count and then the loop's, as when a last spline edge has no fit points.
  if (in.is(97) && (in.is(11, 1) || in.is(12, 1) || in.is(13, 1) || in.is(97, 1) || in.is(72, 1)))
    in.integer(97);
  while (in.is(11))
    fitPoints.append(in.point(11));
  // Both tangents are looked for before either is consumed. A start tangent takes two groups, 12
  // and 22, so the 13 is then two ahead.
  const bool startGiven = in.is(12), endGiven = in.is(13, startGiven ? 2 : 0);
  const OdGeVector2d startTangent = startGiven ? in.point(12) - OdGePoint2d::kOrigin : OdGeVector2d();
  const OdGeVector2d endTangent = endGiven ? in.point(13) - OdGePoint2d::kOrigin : OdGeVector2d();
  OdGeNurbCurve2d* pSpline = new OdGeNurbCurve2d();
  // Weights count only when there is one for each control point; four points with three weights
  // make a curve without weights. With no control points the definition is not set at all.
  if (!controlPoints.isEmpty())
    pSpline->set(degree, OdGeKnotVector(knots), controlPoints,
                 weights.size() == controlPoints.size() ? weights : OdGeDoubleArray(), periodic);
  // A tangent without any fit points is enough for fit data to be set.
  if (!fitPoints.isEmpty() || startGiven || endGiven)
    pSpline->setFitData(fitPoints, startTangent, endTangent, OdGeContext::gTol);
  return pSpline;
}

OdGeCurve2d* readEdge(Cursor& in, const OdDbDxfFormat& format)
{
  // Consumes the 72 that readLoop has just seen. Each case leaves the cursor behind its edge and
  // returns a new curve for the loop to hold.
  switch (in.integer(72))
  {
  case OdDbHatch::kLine:
  {
    const OdGePoint2d start = in.point(10);
    return new OdGeLineSeg2d(start, in.point(11));
  }
  case OdDbHatch::kCirArc: return readArcEdge(in);
  case OdDbHatch::kEllArc: return readEllipseEdge(in, format);
  case OdDbHatch::kSpline: return readSplineEdge(in);
  // How many groups belong to an edge depends on its type, so reading cannot go on past an unknown
  // one.
  default: throw OdError(eDxfSyntax, L"DXF HATCH: an edge of no known type (72)");
  }
}
} // namespace

// Gathers the steps that work on the hatch's fields directly, such as m_loops and m_solidFill; the
// free functions around it handle single edges, points and links.
struct OdDbHatchDxf
{
  static void readLoop(OdDbHatch& hatch, Cursor& in, const OdDbDxfFormat& format);
  static void writeLoop(const OdDbHatch::Loop& loop, Groups& groups, const OdDbDxfFormat& format);
  static void read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  static void write(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format);
};

namespace
{
// The boundary objects of the loops are linked in file order: each fills
// the first place a loop keeps for one.
void linkBoundaryObject(OdDbObject& from, const OdDbObjectId& to)
{
  // A null id marks a place still to be filled. With two handles in the first loop and one in the
  // second, three calls fill places 0 and 1 of the first loop, then place 0 of the second.
  OdDbHatch& hatch = static_cast<OdDbHatch&>(from);
  for (int i = 0; i < hatch.numLoops(); ++i)
  {
    OdDbObjectIdArray ids;
    hatch.getAssocObjIdsAt(i, ids);
    for (OdDbObjectId& id : ids)
      if (id.isNull())
      {
        id = to;
        // The id was changed in a local array, so the array has to be handed back to the hatch.
        hatch.setAssocObjIdsAt(i, ids);
        return;
      }
  }
}
} // namespace

// A loop: 92 its type; a polyline loop 72 (bulges given), 73 (closed), 93
// and the vertices 10/20 with their bulges 42; an edge loop 93 and the
// edges, each after its type 72; then 97 and the boundary objects 330.
void OdDbHatchDxf::readLoop(OdDbHatch& hatch, Cursor& in, const OdDbDxfFormat& format)
{
  OdDbHatch::Loop loop;
  loop.type = OdInt32(in.integer(92));
  if (loop.type & OdDbHatch::kPolyline)
  {
    // Kept apart from the bulges themselves, so that a loop whose file sets the flag over bulges
    // that are all zero is written with the flag again.
    loop.bulgesGiven = in.integer(72) != 0;
    loop.closed = in.integer(73, 1) != 0;
    in.integer(93);
    while (in.is(10))
    {
      loop.vertices.append(in.point(10));
      // A vertex without a 42 gets bulge 0, which keeps both arrays equally long; writeLoop uses
      // one index for the two.
      loop.bulges.append(in.real(42));
    }
    odDbRequireFinite(loop.vertices, loop.bulges);
  }
  else
  {
    in.integer(93);
    // Works only if each edge reader stops exactly behind its own groups: the next group is then
    // another 72 or the loop's 97.
    while (in.is(72))
      loop.edges.emplace_back(readEdge(in, format));
  }
  in.integer(97);
  for (; in.is(330); ++in.at)
  {
    // The place is added as a null id before the link is queued, because linkBoundaryObject looks
    // for such places once the objects are in.
    loop.assocIds.append(OdDbObjectId());
    if (const OdUInt64 handle = odDbDxfToHandle(in.groups[in.at].value))
      format.links.push_back({hatch.objectId(), handle, &linkBoundaryObject});
  }
  hatch.m_loops.push_back(std::move(loop));
}

void OdDbHatchDxf::read(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format)
{
  OdDbHatch& hatch = static_cast<OdDbHatch&>(object);
  Cursor in{groups, 0};
  // Groups ahead of the AcDbHatch marker belong to the entity part. The marker itself is not
  // consumed here; the switch below passes over it by its default case.
  while (in.at < groups.size() && !(groups[in.at].code == 100 && groups[in.at].value == "AcDbHatch"))
    readEntityGroup(hatch, groups[in.at++], format);
  Triple elevation, normal{{0.0, 0.0, 1.0}};
  OdString name;
  int solid = 0;
  OdHatchPattern pattern;
  double scaleOrSpace = 1.0;
  // Header values are dispatched one group at a time. The cases 91, 78 and 98 start runs that move
  // the cursor themselves, so they continue past the step at the end of the loop.
  while (in.at < groups.size())
  {
    const OdDxfGroupView& group = groups[in.at];
    // Loop vertices and seed points use code 10 as well. The runs behind 91 and 98 consume theirs,
    // so that they do not overwrite the elevation taken here.
    if (elevation.take(group, 10) || normal.take(group, 210))
    {
      ++in.at;
      continue;
    }
    switch (group.code)
    {
    case 2: name = format.decode(group.value); break;
    case 70: solid = int(odDbDxfToInt(group)); break;
    case 71: hatch.setAssociative(odDbDxfToInt(group) != 0); break;
    case 91:
      ++in.at;
      while (in.is(92))
        readLoop(hatch, in, format);
      continue;
    // Clamped before the cast so that the enumeration stays within 0 to 2: a 7 is read as 2 and a
    // -1 as 0.
    case 75: hatch.m_style = OdDbHatch::HatchStyle(std::clamp<long long>(odDbDxfToInt(group), 0, 2)); break;
    case 76:
      hatch.m_patternType = OdDbHatch::HatchPatternType(std::clamp<long long>(odDbDxfToInt(group), 0, 2));
      break;
    case 52: hatch.setPatternAngle(odDbDxfToDouble(group) * kDegree); break;
    // Whether this is a scale or a line spacing depends on the pattern type, so it is held back
    // until all groups are read.
    case 41: scaleOrSpace = odDbDxfToDouble(group); break;
    case 77: hatch.setPatternDouble(odDbDxfToInt(group) != 0); break;
    case 78:
      ++in.at;
      while (in.is(53))
      {
        OdHatchPatternLine line;
        line.m_dLineAngle = in.real(53) * kDegree;
        // These pairs have adjacent codes, 43 with 44 and 45 with 46, hence point2 and not point.
        line.m_basePoint = in.point2(43);
        line.m_patternOffset = in.point2(45) - OdGePoint2d::kOrigin;
        in.integer(79);
        while (in.is(49))
          line.m_dashes.append(in.real(49));
        pattern.append(line);
      }
      continue;
    case 98:
      ++in.at;
      while (in.is(10))
        hatch.appendSeedPoint(in.point(10));
      continue;
    case 450:
      hatch.setHatchObjectType(odDbDxfToInt(group) != 0 ? OdDbHatch::kGradientObject : OdDbHatch::kHatchObject);
      break;
    case 470: hatch.setGradientName(format.decode(group.value)); break;
    default: break;
    }
    ++in.at;
  }
  hatch.setNormal(unitOf(normal, format, 210));
  // Only z of the elevation point is used; write puts zeros for its x and y.
  hatch.setElevation(elevation.v[2]);
  // Waits for the end of the record because type, name and pattern lines arrive in separate
  // groups. It must also come before the fill flag is set, so that the file's flag has the last
  // word.
  hatch.setPattern(hatch.m_patternType, name, pattern);
  // A file's solid flag stands for the fill whatever the name.
  hatch.m_solidFill = solid != 0;
  // A scale of zero or less is ignored and the hatch keeps the value it has; with no 41 at all,
  // 1.0 is set.
  if (scaleOrSpace > 0.0)
    hatch.m_patternType == OdDbHatch::kUserDefined ? hatch.setPatternSpace(scaleOrSpace)
                                                   : hatch.setPatternScale(scaleOrSpace);
  hatch.changed();
}

namespace
{
void putPoint2d(Groups& groups, const OdDbDxfFormat& format, int code, const OdGePoint2d& point)
{
  // x takes the given code and y the one ten higher: 10 with 20, 11 with 21.
  putNumber(groups, format, code, point.x);
  putNumber(groups, format, code + 10, point.y);
}

void putVector2d(Groups& groups, const OdDbDxfFormat& format, int code, const OdGeVector2d& vector)
{
  putPoint2d(groups, format, code, OdGePoint2d::kOrigin + vector);
}

void writeArcEdge(const OdGeCircArc2d& arc, Groups& groups, const OdDbDxfFormat& format)
{
  // The arc measures its angles from its reference vector, the file from the X axis. With the
  // reference at 90 degrees, a start angle of 0 becomes 90 counter-clockwise, and -90 clockwise,
  // where angles are mirrored. readArcEdge builds the same arc from either.
  const double reference = std::atan2(arc.refVec().y, arc.refVec().x);
  const bool ccw = !arc.isClockWise();
  const double turn = ccw ? reference : -reference;
  putPoint2d(groups, format, 10, arc.center());
  putNumber(groups, format, 40, arc.radius());
  putNumber(groups, format, 50, degreesOf(arc.startAng() + turn));
  putNumber(groups, format, 51, degreesOf(arc.endAng() + turn));
  put(groups, 73, ccw ? "1" : "0");
}

void writeEllipseEdge(const OdGeEllipArc2d& ellipse, Groups& groups, const OdDbDxfFormat& format)
{
  const double ratio = ellipse.minorRadius() / ellipse.majorRadius();
  putPoint2d(groups, format, 10, ellipse.center());
  // The unit axis is scaled by the major radius, since the file has no group for that length and
  // the reader takes it from this vector.
  putVector2d(groups, format, 11, ellipse.majorAxis() * ellipse.majorRadius());
  putNumber(groups, format, 40, ratio);
  putNumber(groups, format, 50, degreesOf(angleOfParam(ellipse.startAng(), ratio)));
  putNumber(groups, format, 51, degreesOf(angleOfParam(ellipse.endAng(), ratio)));
  put(groups, 73, ellipse.isClockWise() ? "0" : "1");
}

// From R2010 on a spline edge without fit points has their count 0, as
// ezdxf writes it.
void writeSplineEdge(const OdGeNurbCurve2d& spline, Groups& groups, const OdDbDxfFormat& format)
{
  int degree = 0;
  bool rational = false, periodic = false;
  OdGeKnotVector knots;
  OdGePoint2dArray controlPoints, fitPoints;
  OdGeDoubleArray weights;
  spline.getDefinitionData(degree, rational, periodic, knots, controlPoints, weights);
  put(groups, 94, std::to_string(degree));
  put(groups, 73, rational ? "1" : "0");
  put(groups, 74, periodic ? "1" : "0");
  // The counts come from the arrays written below, never from stored numbers.
  put(groups, 95, std::to_string(knots.length()));
  put(groups, 96, std::to_string(controlPoints.size()));
  for (int i = 0; i < knots.length(); ++i)
    putNumber(groups, format, 40, knots[i]);
  for (unsigned int i = 0; i < controlPoints.size(); ++i)
  {
    putPoint2d(groups, format, 10, controlPoints[i]);
    // One weight directly behind each point, where readSplineEdge looks for it.
    if (rational)
      putNumber(groups, format, 42, weights[i]);
  }
  OdGeTol fitTol;
  bool tangentsExist = false;
  OdGeVector2d startTangent, endTangent;
  const bool fitGiven = spline.getFitData(fitPoints, fitTol, tangentsExist, startTangent, endTangent);
  // Without fit data, earlier versions get no 97 here, so the next 97 is the loop's own.
  if (fitGiven || format.version >= OdDb::vAC24)
    put(groups, 97, std::to_string(fitPoints.size()));
  for (const OdGePoint2d& point : fitPoints)
    putPoint2d(groups, format, 11, point);
  // A zero vector stands for a tangent that is not given, so no group is written for it;
  // readSplineEdge passes an empty vector in the same case.
  if (!startTangent.isZeroLength())
    putVector2d(groups, format, 12, startTangent);
  if (!endTangent.isZeroLength())
    putVector2d(groups, format, 13, endTangent);
}

void writeEdge(const OdGeCurve2d& edge, Groups& groups, const OdDbDxfFormat& format)
{
  // The last branch casts whatever is left to a NURBS curve, so edges must be of the four kinds
  // readEdge builds. A further kind needs its own test ahead of it.
  if (edge.isKindOf(OdGe::kLineSeg2d))
  {
    const OdGeLineSeg2d& line = static_cast<const OdGeLineSeg2d&>(edge);
    put(groups, 72, "1");
    putPoint2d(groups, format, 10, line.startPoint());
    putPoint2d(groups, format, 11, line.endPoint());
  }
  else if (edge.isKindOf(OdGe::kCircArc2d))
  {
    put(groups, 72, "2");
    writeArcEdge(static_cast<const OdGeCircArc2d&>(edge), groups, format);
  }
  else if (edge.isKindOf(OdGe::kEllipArc2d))
  {
    put(groups, 72, "3");
    writeEllipseEdge(static_cast<const OdGeEllipArc2d&>(edge), groups, format);
  }
  else
  {
    put(groups, 72, "4");
    writeSplineEdge(static_cast<const OdGeNurbCurve2d&>(edge), groups, format);
  }
}
} // namespace

void OdDbHatchDxf::writeLoop(const OdDbHatch::Loop& loop, Groups& groups, const OdDbDxfFormat& format)
{
  put(groups, 92, std::to_string(loop.type));
  if (loop.type & OdDbHatch::kPolyline)
  {
    // One bulge that is not zero is enough to set the flag, even if the loop's own flag is off:
    // bulges 0 and 0.5 give 72 = 1, and then both vertices get a 42.
    bool bulges = loop.bulgesGiven;
    for (const double bulge : loop.bulges)
      bulges = bulges || bulge != 0.0;
    put(groups, 72, bulges ? "1" : "0");
    put(groups, 73, loop.closed ? "1" : "0");
    put(groups, 93, std::to_string(loop.vertices.size()));
    for (unsigned int i = 0; i < loop.vertices.size(); ++i)
    {
      putPoint2d(groups, format, 10, loop.vertices[i]);
      if (bulges)
        putNumber(groups, format, 42, loop.bulges[i]);
    }
  }
  else
  {
    put(groups, 93, std::to_string(loop.edges.size()));
    for (const OdDbHatch::Edge& edge : loop.edges)
      writeEdge(*edge.curve, groups, format);
  }
  // Written even when it is 0. The reader tells a spline's count from the loop's by the 97 that
  // follows, so leaving it out would change how a last spline edge is read.
  put(groups, 97, std::to_string(loop.assocIds.size()));
  for (const OdDbObjectId& id : loop.assocIds)
    put(groups, 330, odDbDxfHandle(id.getHandle()));
}

// The pattern groups follow the loops for a fill that is not solid; a
// gradient's type and name close the record, its colours, angle, shift and
// tint are the file's.
void OdDbHatchDxf::write(const OdDbObject& object, Groups& groups, const OdDbDxfFormat& format)
{
  const OdDbHatch& hatch = static_cast<const OdDbHatch&>(object);
  // The entity part has to come before the marker, because read splits the record there.
  writeEntityPart(hatch, groups, format);
  putMarker(groups, format, "AcDbHatch");
  putPoint(groups, format, 10, 0.0, 0.0, hatch.elevation());
  const OdGeVector3d normal = hatch.normal();
  putPoint(groups, format, 210, normal.x, normal.y, normal.z);
  put(groups, 2, format.encode(hatch.patternName()));
  put(groups, 70, hatch.isSolidFill() ? "1" : "0");
  put(groups, 71, hatch.associative() ? "1" : "0");
  put(groups, 91, std::to_string(hatch.m_loops.size()));
  for (const OdDbHatch::Loop& loop : hatch.m_loops)
    writeLoop(loop, groups, format);
  put(groups, 75, std::to_string(int(hatch.hatchStyle())));
  put(groups, 76, std::to_string(int(hatch.patternType())));
  // A solid fill gets none of the pattern groups from 52 to 78.
  if (!hatch.isSolidFill())
  {
    putNumber(groups, format, 52, degreesOf(hatch.patternAngle()));
    // The same choice as in read: one code holds the spacing of a user-defined pattern and the
    // scale of the others.
    putNumber(groups, format, 41,
              hatch.patternType() == OdDbHatch::kUserDefined ? hatch.patternSpace() : hatch.patternScale());
    put(groups, 77, hatch.patternDouble() ? "1" : "0");
    put(groups, 78, std::to_string(hatch.m_pattern.size()));
    for (const OdHatchPatternLine& line : hatch.m_pattern)
    {
      putNumber(groups, format, 53, degreesOf(line.m_dLineAngle));
      // Written singly because putPoint2d would give y the code 53, which starts a new pattern
      // line.
      putNumber(groups, format, 43, line.m_basePoint.x);
      putNumber(groups, format, 44, line.m_basePoint.y);
      putNumber(groups, format, 45, line.m_patternOffset.x);
      putNumber(groups, format, 46, line.m_patternOffset.y);
      put(groups, 79, std::to_string(line.m_dashes.size()));
      for (const double dash : line.m_dashes)
        putNumber(groups, format, 49, dash);
    }
  }
  // The count is written even for no seeds; read starts its run of seed points at this group.
  put(groups, 98, std::to_string(hatch.numSeedPoints()));
  for (const OdGePoint2d& seed : hatch.m_seeds)
    putPoint2d(groups, format, 10, seed);
  if (hatch.isGradient())
  {
    put(groups, 450, "1");
    put(groups, 470, format.encode(hatch.gradientName()));
  }
}

namespace
{
// The code list covers the nested groups of loops, edges, pattern lines and seeds along with the
// header's, so it has to be kept in step with read and write.
const OdDbDxfMapper kMappers[] = {
  {"HATCH", &OdDbHatch::desc, true, {8, 62, 10, 20, 30, 210, 220, 230, 2, 70, 71, 91, 92, 72, 73, 93, 11, 21, 40, 50,
   51, 94, 74, 95, 96, 42, 97, 12, 22, 13, 23, 330, 75, 76, 52, 41, 77, 78, 53, 43, 44, 45, 46, 79, 49, 98, 450, 470},
   &OdDbHatchDxf::read, &OdDbHatchDxf::write},
};
} // namespace

const OdDbDxfMapper* odDbDxfHatchMappers(std::size_t& count)
{
  count = std::size(kMappers);
  return kMappers;
}
