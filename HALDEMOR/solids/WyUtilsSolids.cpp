/*
 * Turns one line, arc or circle of a path into the faces and frames of a Wy::Db3dSolid. The public
 * method packs its inputs into a Request for build, which clears the solid, rejects unusable
 * numbers, sets up the Frame and lets check test the curve against the plane. The widths then
 * choose the route: a segment with width goes to buildWideLine or buildWideArc, one without goes
 * to buildPlain. Failures travel back as status codes, and a curve that check refuses never
 * reaches a builder.
 */
#include "solids/WyUtilsSolids.h"

#include <cmath>
#include <initializer_list>

#include "curves/classify/WyCurvesConvert.h"
#include "curves/classify/WyCurvesPredicatesDirection.h"
#include "curves/geometry/WyCurvesArcPoints.h"
#include "curves/geometry/WyCurvesExtents.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "curves/geometry/WyCurvesTolerance.h"
#include "db/entities/DbCircle.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeExtents3d.h"
#include "solids/WySolidsSegmentPrivate.h"

namespace WySolidsSegment
{
namespace
{
// These values leave through the status of CreateSolidByCurveSegment, so renumbering them changes
// what callers receive.
constexpr int kOffPlane = 2;
constexpr int kUnsupportedCurve = 3;
constexpr int kNotFinite = 5;

bool isOnPlane(const OdGePlane& plane, const OdGeTol& tol, std::initializer_list<OdGePoint3d> points)
{
  for (const OdGePoint3d& p : points)
    if (!plane.isOn(p, tol))
      return false;
  return true;
}

bool normalsParallel(const Frame& frame, const OdGeVector3d& curveNormal, double radius)
{
  // Scaling both normals by the radius makes a tilt count by how far it moves the rim: a tilt of
  // 0.000001 radians shifts it by about 0.000001 at radius 1, but by 0.001 at radius 1000.
  return WyCurvesHelper::IsParallelSymmetricTo(frame.normal * radius, curveNormal * radius, frame.eps, frame.eps);
}

// The arc's ends, and its tangents there at the global tolerance scaled to
// its size: the start's against the arc's sense, the end's along it.
int readArc(const OdGePlane& plane, const Frame& frame, const OdDbArc* pArc, ArcEnds& arc)
{
  // Set before anything can fail, and only here: build later reads pArc to tell an arc from a
  // circle. A failed read leaves the rest half filled, which does no harm because build returns
  // before using it.
  arc.pArc = pArc;
  arc.center = pArc->center();
  arc.radius = pArc->radius();
  if (pArc->getStartPoint(arc.start) != eOk || pArc->getEndPoint(arc.end) != eOk)
    return kUnavailable;
  // Three points alone would not fix the arc's plane when they are collinear, as in a half circle,
  // so the normal is compared as well.
  if (!isOnPlane(plane, frame.tol, {arc.center, arc.start, arc.end}) ||
      !normalsParallel(frame, pArc->normal(), arc.radius))
    return kOffPlane;
  OdGeCircArc3d geArc;
  OdGeExtents3d extents;
  if (!WyCurvesHelper::ConvertToGeObject(pArc, geArc) || !WyCurvesHelper::GetGeObjectExtents(geArc, extents, true))
    return kUnavailable;
  const double tol = WyCurvesHelper::NormalizeGeometricTolerance(OdGeContext::gTol, extents).equalVector();
  OdGeNormal3d startTangent, endTangent;
  if (!WyCurvesHelper::GetTangent(geArc, arc.start, startTangent, true, tol, nullptr) ||
      !WyCurvesHelper::GetTangent(geArc, arc.end, endTangent, false, tol, nullptr))
    return kUnavailable;
  arc.startTangent = startTangent;
  arc.endTangent = endTangent;
  return kBuilt;
}

// Frames of one line p[k] -> p[k] lifted, k from 1 to last.
void appendRisers(Wy::Db3dSolid& solid, const Frame& frame, const OdGePoint3dArray& p, int last)
{
  // p[0] never gets a riser, and last sets where the run stops. For five points the circle passes
  // 4 and gets risers at 1 to 4, while the arc passes 3 and leaves out both of its ends. An empty
  // p makes last negative, so nothing is added.
  for (int k = 1; k <= last; ++k)
  {
    OdGePoint3dArray start, end;
    start.append(p[k]);
    end.append(frame.lifted(p[k]));
    appendFrame(solid, start, end);
  }
}

void buildPlainLine(const Frame& frame, const OdDbLine* pLine, Wy::Db3dSolid& solid)
{
  const OdGePoint3d start = pLine->startPoint(), end = pLine->endPoint();
  // Type 1 has neither width nor thickness, so a single face holding a copy of the line is the
  // whole result.
  if (solid.m_nType == 1)
  {
    solid.m_faces.resize(1);
    setFace(solid.m_faces[0], copyOf(pLine), 2, start, frame.uAxis, frame.vAxis);
    return;
  }
  // The same across vector serves both ends, since a line without width has no mitre to work out.
  const OdGeVector3d across = acrossLine(frame, end - start);
  setLineFaces(frame, start, end, {2, 2, 2, 2}, across, across, solid);
}

void buildFlatCurve(const Frame& frame, const OdDbCurve* pCurve, const OdGePoint3d& center,
                    const OdGePoint3dArray& p, Wy::Db3dSolid& solid)
{
  solid.m_faces.resize(1);
  setFace(solid.m_faces[0], copyOf(pCurve), 1, center, frame.uAxis, frame.vAxis);
  appendChain(solid.m_faces[0], p, true, OdGeVector3d::kIdentity);
}

void buildThickArc(const Frame& frame, const ArcEnds& arc, const OdGePoint3dArray& p, Wy::Db3dSolid& solid)
{
  // This has to come before the chains, which index faces 0 and 2. Face 0 takes the chords in the
  // curve's own plane, face 2 the same chords moved by frame.ext.
  setArcFaces(frame, arc, 2, 2, solid);
  appendChain(solid.m_faces[0], p, false, OdGeVector3d::kIdentity);
  appendChain(solid.m_faces[2], p, true, frame.ext);
  appendRisers(solid, frame, p, int(p.length()) - 2);
}

void buildThickCircle(const Frame& frame, const OdDbCircle* pCircle, const OdGePoint3dArray& p, Wy::Db3dSolid& solid)
{
  const OdGePoint3d center = pCircle->center();
  // Sized first because setFace and appendChain write into the elements by index: 0 is the circle
  // where it lies, 1 its copy at the lifted centre.
  solid.m_faces.resize(2);
  setFace(solid.m_faces[0], copyOf(pCircle), 1, center, frame.uAxis, frame.vAxis);
  setFace(solid.m_faces[1], copyAbout(pCircle, frame.lifted(center)), 1, frame.lifted(center), frame.uAxis,
          frame.vAxis);
  appendChain(solid.m_faces[0], p, true, OdGeVector3d::kIdentity);
  appendChain(solid.m_faces[1], p, true, frame.ext);
  appendRisers(solid, frame, p, int(p.length()) - 1);
}

// Bundles the arguments for the length of one call. The segment and plane are references to the
// caller's objects, so a Request must not outlive them; the pointers may be null.
struct Request
{
  const CWyView* pView;
  const WyCurvesHelper::DbCurveSegment& segment;
  const WyCurvesHelper::DbCurveSegment* pPrevious;
  const WyCurvesHelper::DbCurveSegment* pNext;
  const OdGePlane& plane;
};

// The checks in their order; the curve's class and data on success.
int check(const Request& request, Frame& frame, ArcEnds& arc)
{
  const OdDbCurve* pCurve = request.segment.m_pCurve.get();
  if (!pCurve)
    return kUnsupportedCurve;
  if (pCurve->isKindOf(OdDbLine::desc()))
  {
    const OdDbLine* pLine = static_cast<const OdDbLine*>(pCurve);
    // Degeneracy is tested before position here and in the branches below, so a degenerate curve
    // that is also off the plane reports kDegenerate.
    if (WyCurvesHelper::IsDbObjectDegenerated(pLine, frame.tol))
      return kDegenerate;
    return isOnPlane(request.plane, frame.tol, {pLine->startPoint(), pLine->endPoint()}) ? kBuilt : kOffPlane;
  }
  if (pCurve->isKindOf(OdDbArc::desc()))
    return WyCurvesHelper::IsDbObjectDegenerated(pCurve, frame.tol)
             ? kDegenerate
             : readArc(request.plane, frame, static_cast<const OdDbArc*>(pCurve), arc);
  if (pCurve->isKindOf(OdDbCircle::desc()))
  {
    const OdDbCircle* pCircle = static_cast<const OdDbCircle*>(pCurve);
    if (WyCurvesHelper::IsDbObjectDegenerated(pCurve, frame.tol))
      return kDegenerate;
    // The centre and the normal are enough for a circle: if both agree with the plane, the whole
    // rim does too.
    return isOnPlane(request.plane, frame.tol, {pCircle->center()}) &&
               normalsParallel(frame, pCircle->normal(), pCircle->radius())
             ? kBuilt
             : kOffPlane;
  }
  return kUnsupportedCurve;
}

int buildPlain(const Request& request, const Frame& frame, const ArcEnds& arc, Wy::Db3dSolid& solid)
{
  const OdDbCurve* pCurve = request.segment.m_pCurve.get();
  if (const OdDbLine* pLine = OdDbLine::cast(pCurve).get())
  {
    buildPlainLine(frame, pLine, solid);
    return kBuilt;
  }
  const OdDbCircle* pCircle = OdDbCircle::cast(pCurve).get();
  const OdGePoint3d center = pCircle ? pCircle->center() : arc.center;
  const double radius = pCircle ? pCircle->radius() : arc.radius;
  // Meaningful for an arc only; for a circle chordPoints gets a null pointer in place of these
  // ends.
  const OdGePoint3d ends[2] = {arc.start, arc.end};
  OdGePoint3dArray p;
  if (!chordPoints(request.pView, pCurve, center, radius, pCircle ? nullptr : ends, p))
    return kUnavailable;
  // build has left only types 1 and 3 at this point, so anything that is not flat here is thick.
  if (solid.m_nType == 1)
    buildFlatCurve(frame, pCurve, center, p, solid);
  else if (pCircle)
    buildThickCircle(frame, pCircle, p, solid);
  else
    buildThickArc(frame, arc, p, solid);
  return kBuilt;
}

int build(const Request& request, Wy::Db3dSolid& solid, double thickness, const OdGeTol& tol)
{
  // Cleared ahead of every check, so that an early return cannot leave faces from an earlier call
  // in the solid.
  solid.clear();
  // Written as a negated comparison so that a NaN tolerance is refused along with zero and
  // negative ones.
  if (!(tol.equalPoint() > 0.0))
    return kUnavailable;
  const WyCurvesHelper::DbCurveSegment& segment = request.segment;
  // Must precede the zero tests and the extrusion vector below, which would otherwise carry a NaN
  // or an infinity into the geometry.
  if (!std::isfinite(segment.m_startWidth) || !std::isfinite(segment.m_endWidth) || !std::isfinite(thickness))
    return kNotFinite;
  Frame frame;
  OdGePoint3d origin;
  request.plane.getCoordSystem(origin, frame.uAxis, frame.vAxis);
  frame.normal = request.plane.normal();
  frame.tol = tol;
  frame.eps = tol.equalVector();
  ArcEnds arc;
  const int checked = check(request, frame, arc);
  if (checked != kBuilt)
    return checked;
  frame.w1 = segment.m_startWidth;
  frame.w2 = segment.m_endWidth;
  frame.t = thickness;
  // A zero thickness still gets a vector of unit length, because a zero vector would have no
  // direction. A thickness of -3 gives a vector of length 3 pointing against the plane's normal.
  frame.ext = frame.normal * (frame.isZero(thickness) ? 1.0 : thickness);
  const OdDbCurve* pCurve = segment.m_pCurve.get();
  // One non-zero width is enough to count as wide. Widths 0 and 5 with no thickness give type 2,
  // and with thickness 10 type 4; widths 0 and 0 give type 1 or 3 in the same way.
  if (!frame.zeroW1() || !frame.zeroW2())
  {
    solid.m_nType = frame.isZero(thickness) ? 2 : 4;
    // The neighbouring segments matter on this route alone; no other builder receives them.
    if (const OdDbLine* pLine = OdDbLine::cast(pCurve).get())
      return buildWideLine(frame, pLine, request.pPrevious, request.pNext, solid);
    // A circle passes check but never sets arc.pArc, so a circle with width ends here as
    // kUnavailable.
    return arc.pArc ? buildWideArc(request.pView, frame, arc, solid) : kUnavailable;
  }
  solid.m_nType = frame.isZero(thickness) ? 1 : 3;
  return buildPlain(request, frame, arc, solid);
}
} // namespace
} // namespace WySolidsSegment

bool CWyUtilsSolids::CreateSolidByCurveSegment(const CWyView* view, const WyCurvesHelper::DbCurveSegment& segment,
                                               const WyCurvesHelper::DbCurveSegment* previous,
                                               const WyCurvesHelper::DbCurveSegment* next, const OdGePlane& plane,
                                               Wy::Db3dSolid& solid, double thickness, const OdGeTol& tol,
                                               int* status)
{
  const WySolidsSegment::Request request{view, segment, previous, next, plane};
  const int code = WySolidsSegment::build(request, solid, thickness, tol);
  if (status)
    *status = code;
  return code == WySolidsSegment::kBuilt;
}
