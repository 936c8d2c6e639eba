/*
 * Decides whether points, linear elements and arcs, as a view shows them, touch the square
 * aperture around a pick point. Most tests project the element onto the view plane with an
 * ApertureProjector, map the square's corners onto the same plane and compare in plane
 * coordinates; IsPointInsidePointViewAperture compares in device coordinates instead. The linear
 * overloads meet in isLinearInside. Both arc overloads meet in isArcInside, which goes from the
 * end points to a closed-form test and then to the toolkit. Nothing is kept between calls.
 */
#include <algorithm>
#include <cfloat>
#include <cmath>

#include <QtCore/QPointF>

#include "documents/utils/WyApertureScreen.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "documents/utils/WyUtilsApertureArc.h"
#include "documents/utils/WyUtilsAperturePrivate.h"
#include "documents/utils/WyUtilsViewPlanePrivate.h"
#include "documents/utils/WyViewPlaneGeometry.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay3d.h"
#include "ge/GeTol.h"
#include "views/WyView.h"

using WyViewPlaneGeometry::LinearKind;
using namespace WyApertureSquare;

namespace
{
OdGeExtents2d boxOf(const OdGePoint2d& first, const OdGePoint2d& second)
{
  // Growing an empty box point by point lets the two corners come in any order, so it does not
  // matter how the view turns the square.
  OdGeExtents2d box;
  box.addPoint(first);
  box.addPoint(second);
  return box;
}

bool insideBox(const OdGeExtents2d& box, const OdGePoint2d& point)
{
  // The edges count as inside, but no tolerance is added here; near misses are left to the
  // intersection tests that follow.
  return box.minPoint().x <= point.x && point.x <= box.maxPoint().x && box.minPoint().y <= point.y &&
         point.y <= box.maxPoint().y;
}

// Writes the status once, on every way out.
class StatusWriter
{
public:
  explicit StatusWriter(int* pStatus) : m_pStatus(pStatus) {}
  // Writing in the destructor covers early returns as well: a projection that fails leaves
  // "undecided" in the caller's variable. A null pointer means that nobody asked.
  ~StatusWriter()
  {
    if (m_pStatus)
      *m_pStatus = m_status;
  }
  // A copy would write its own status a second time when it is destroyed, so copying is ruled out.
  StatusWriter(const StatusWriter&) = delete;
  StatusWriter& operator=(const StatusWriter&) = delete;

  void Set(int status) { m_status = status; }

private:
  int* m_pStatus;
  int m_status = CWyUtilsDocuments::kApertureUndecided;
};

// Whether the candidate lies in the aperture around the projected view point.
bool apertureStatus(const CWyView* pView, const CWyViewFrame& frame, const OdGePoint3d& viewPoint,
                    const OdGePoint3d& candidate, double aperture, bool box, StatusWriter& status)
{
  // Both values lift the limit, so each candidate that could be projected counts as inside.
  if (aperture == 0.0 || aperture == DBL_MAX)
  {
    status.Set(CWyUtilsDocuments::kApertureInside);
    return true;
  }
  QPointF center;
  pView->WorldToPixel(viewPoint, center);
  OdGePoint2d square[4];
  squareCorners(center.x(), center.y(), aperture, square);
  OdGePoint3d first;
  OdGePoint3d second;
  // Corners 0 and 2 lie diagonally opposite, which is enough to span the box on the view plane.
  if (pView->DeviceToWorld(square[0], frame.m_plane, first) != WyResult::kOk ||
      pView->DeviceToWorld(square[2], frame.m_plane, second) != WyResult::kOk)
    return false;
  const OdGePoint2d corner = frame.ToPlane(first);
  const OdGePoint2d opposite = frame.ToPlane(second);
  const OdGePoint2d point = frame.ToPlane(candidate);
  const OdGeExtents2d apertureBox = boxOf(corner, opposite);
  // The tolerance follows the size of the aperture on the plane, so the same test serves views at
  // very different zooms.
  const OdGeTol tol = WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, apertureBox);
  bool inside = false;
  if (box)
    inside = WyViewPlaneGeometry::IntersectExtentsPoint(apertureBox, point, tol) != 0;
  else
  {
    // The circle through the corners of the box.
    OdGePoint2d middle;
    WyViewPlaneGeometry::CalculatePointOnLine(corner, opposite, middle, 1, 2);
    // The circle reaches beyond the box edges. For the box (0, 0) to (6, 8) the middle is (3, 4)
    // and the radius 5, so (3, -0.5) at distance 4.5 is inside the circle but outside the box.
    inside = middle.distanceTo(point) <= middle.distanceTo(corner) + tol.equalPoint();
  }
  status.Set(inside ? CWyUtilsDocuments::kApertureInside : CWyUtilsDocuments::kApertureOutside);
  // True says that a decision was made, not that the point is inside; that is in the status.
  return true;
}

// The line tests once the element is two points and a kind.
bool isLinearInside(const CWyView* pView, const OdGePoint3d& first, const OdGePoint3d& second, LinearKind kind,
                    const OdGePoint3d& pickPoint, double aperture)
{
  ApertureProjector projector;
  OdGePoint3d projectedFirst;
  OdGePoint3d projectedSecond;
  // A failed projection gives the same answer as a miss, so callers cannot tell the two apart.
  if (!projector.Init(pView, pickPoint) || !projector.Project(first, projectedFirst) ||
      !projector.Project(second, projectedSecond))
    return false;
  const CWyViewFrame& frame = projector.Frame();
  OdGePoint3d corners[2];
  if (!mapWholeCorners(pView, frame, pickPoint, aperture, {0, 2}, corners))
    return false;
  const OdGePoint2d start = frame.ToPlane(projectedFirst);
  const OdGePoint2d end = frame.ToPlane(projectedSecond);
  const OdGePoint2d corner = frame.ToPlane(corners[0]);
  const OdGePoint2d opposite = frame.ToPlane(corners[1]);
  const OdGeExtents2d box = boxOf(corner, opposite);
  // Testing one point is enough, because the clipping below finds a segment that merely ends in
  // the box. For an element seen end-on this is the deciding test, as its start is the point it
  // shows.
  if (insideBox(box, start))
    return true;
  // The origin is included so that the tolerance grows with the distance of the coordinates from
  // it, not just with the size of the box and the element.
  OdGeExtents2d measured = box;
  measured.addPoint(OdGePoint2d(0.0, 0.0));
  measured.addPoint(start);
  measured.addPoint(end);
  const double scaled = WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, measured).equalPoint();
  const OdGeTol tol(scaled, scaled);
  // A line or ray seen end-on is the point it shows.
  if (kind != LinearKind::kSegment && start.isEqualTo(end, tol))
    kind = LinearKind::kSegment;
  // An element the engine cannot decide (seen as a point) is outside: its
  // point was tested against the box above.
  OdGePoint2d clipped[2];
  // The call answers with a number of hits, and one is enough.
  return WyViewPlaneGeometry::IntersectExtentsLine(box, start, end, kind, clipped, tol) > 0;
}

// The projection of an arc onto the view plane, and whether it meets a
// segment there.
struct ProjectedArc
{
  // Tells which of the three geometry members holds the projection; Meets reads that one and
  // ignores the others.
  enum Shape
  {
    kCircle,
    kEllipse,
    kSegment
  };

  // False when the toolkit refuses the projection.
  bool Project(const OdGeCircArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               const OdGeTol& tol)
  {
    // Starting from the failure value means that a call which leaves the kind unset is refused by
    // the range check below.
    int kind = WyViewPlaneGeometry::kProjectedFailed;
    const int answer = WyViewPlaneGeometry::ProjectArc(arc, plane, direction, m_circle, m_ellipse, m_segment, tol,
                                                       kind);
    // Here 3 stands for an ellipse and 4 for a segment. An answer of 0 also falls to the circle,
    // but the return below rejects it, so Meets may be called only after Project has returned
    // true.
    m_shape = answer == 3 ? kEllipse : answer == 4 ? kSegment : kCircle;
    return answer != 0 && kind >= 0 && kind <= 2;
  }

  bool Project(const OdGeEllipArc3d& arc, const OdGePlane& plane, const OdGeVector3d& direction,
               const OdGeTol& tol)
  {
    int kind = WyViewPlaneGeometry::kProjectedFailed;
    const int answer = WyViewPlaneGeometry::ProjectArc(arc, plane, direction, m_ellipse, m_segment, tol, kind);
    // This overload numbers its answers differently: 2 is the segment. There is no circle output,
    // so any other image stays in the ellipse.
    m_shape = answer == 2 ? kSegment : kEllipse;
    return answer != 0 && kind >= 0 && kind <= 2;
  }

  bool Meets(const OdGeLineSeg3d& edge, const OdGeTol& tol) const
  {
    switch (m_shape)
    {
    case kCircle:
      return WyViewPlaneGeometry::IntersectLineArc(edge, m_circle, tol);
    case kEllipse:
      return WyViewPlaneGeometry::IntersectLineArc(edge, m_ellipse, tol);
    default:
      // An arc seen edge-on has collapsed to a segment, so two segments are compared.
      return WyViewPlaneGeometry::IntersectLineLine(edge, m_segment, tol);
    }
  }

  Shape m_shape = kCircle;
  OdGeCircArc3d m_circle;
  OdGeEllipArc3d m_ellipse;
  OdGeLineSeg3d m_segment;
};

// An arc as centre + p cos t + q sin t, with the directions (cos t, sin t)
// of its ends, worked out once for its end points and for the quick
// decision.
struct ConicArc
{
  template <class Arc>
  explicit ConicArc(const Arc& arc)
    : center(arc.center()), startDir(std::cos(arc.startAng()), std::sin(arc.startAng())),
      endDir(std::cos(arc.endAng()), std::sin(arc.endAng())), sweep(arc.endAng() - arc.startAng())
  {
    // The overloads of Axes hide the difference between circle and ellipse; code that uses the
    // finished object needs no template.
    Axes(arc);
  }

  // Takes a (cos t, sin t) pair instead of an angle, so the trigonometry is not repeated. For a
  // circle of radius 2 at the origin with p = (2, 0, 0) and q = (0, 2, 0), the direction (0, 1)
  // gives (0, 2, 0).
  OdGePoint3d At(const OdGeVector2d& dir) const { return center + p * dir.x + q * dir.y; }

  OdGePoint3d center;
  OdGeVector3d p;
  OdGeVector3d q;
  OdGeVector2d startDir;
  OdGeVector2d endDir;
  double sweep;
  // The smaller radius of the arc itself.
  double smallest = 0.0;

private:
  void Axes(const OdGeCircArc3d& arc)
  {
    p = arc.refVec() * arc.radius();
    // The normal crossed with the reference vector points a quarter turn ahead, so t grows in the
    // arc's own sense.
    q = arc.normal().crossProduct(arc.refVec()) * arc.radius();
    smallest = arc.radius();
  }
  void Axes(const OdGeEllipArc3d& arc)
  {
    p = arc.majorAxis() * arc.majorRadius();
    q = arc.minorAxis() * arc.minorRadius();
    smallest = std::min(arc.majorRadius(), arc.minorRadius());
  }
};

// How far above the toolkit's tolerances the quick decision keeps clear,
// so that what it settles the toolkit would settle alike.
const double kMarginOverTolerance = 1e3;

// The margin for the arc and the square: the toolkit's tolerances, the
// global one scaled to boxes within the box of the whole curve, the
// corners and the camera, plus the rounding of coordinates that far from
// the origin.
double quickMargin(const CWyViewFrame& frame, const ConicArc& arc, const OdGePoint3d (&corners)[4])
{
  // Both corners start at the centre, so the box is valid before anything is added to it.
  OdGePoint3d low = arc.center;
  OdGePoint3d high = arc.center;
  for (unsigned int i = 0; i < 3; ++i)
  {
    // The largest value of p cos t + q sin t along one axis is the root of the summed squares:
    // components 3 and 4 reach 5 either side of the centre. The whole curve is covered, whatever
    // its ends.
    const double reach = std::sqrt(arc.p[i] * arc.p[i] + arc.q[i] * arc.q[i]);
    low[i] -= reach;
    high[i] += reach;
  }
  const auto add = [&](const OdGePoint3d& point) {
    for (unsigned int i = 0; i < 3; ++i)
    {
      low[i] = std::min(low[i], point[i]);
      high[i] = std::max(high[i], point[i]);
    }
  };
  for (const OdGePoint3d& corner : corners)
    add(corner);
  add(frame.m_camera);
  // The toolkit path measures its box with the same two camera points, so this margin has to take
  // them in too.
  add(frame.m_camera - frame.m_direction);
  const OdGeExtents3d everything(low, high);
  const double tolerance = WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, everything).equalPoint();
  double farthest = 0.0;
  for (unsigned int i = 0; i < 3; ++i)
    farthest = std::max({farthest, std::fabs(low[i]), std::fabs(high[i])});
  // The second term covers rounding: at a coordinate of 1e6 it is about 1.4e-8, which the factor
  // raises to about 1.4e-5. Lowering the margin would let the quick test settle cases that the
  // toolkit might answer otherwise.
  return kMarginOverTolerance * (tolerance + 64.0 * DBL_EPSILON * farthest);
}

// The arc against the edges of the square in closed form, on the view
// plane.
WyApertureArc::Verdict quickVerdict(const CWyViewFrame& frame, const ConicArc& arc, const OdGePoint3d (&corners)[4])
{
  // The size check that follows is written as a negated "greater than", so a NaN also counts as
  // undecided and goes to the toolkit.
  const double margin = quickMargin(frame, arc, corners);
  // The toolkit refuses arcs this small.
  if (!(2.0 * arc.smallest > margin))
    return WyApertureArc::Verdict::kUndecided;
  CWyViewPlaneMap map;
  // A view that cannot be mapped is no miss; leaving it undecided hands the arc to the toolkit.
  if (!map.Set(frame, frame.m_direction))
    return WyApertureArc::Verdict::kUndecided;
  // The image keeps the form centre + p cos t + q sin t with the same t. Just the centre and the
  // two vectors need mapping, while the end directions and the sweep carry over unchanged.
  CWyPlaneArc image;
  image.m_center = map.OfPoint(arc.center);
  image.m_p = map.OfVector(arc.p);
  image.m_q = map.OfVector(arc.q);
  image.m_startDir = arc.startDir;
  image.m_endDir = arc.endDir;
  image.m_sweep = arc.sweep;
  OdGePoint2d square[4];
  for (int i = 0; i < 4; ++i)
    square[i] = frame.ToPlane(corners[i]);
  return WyApertureArc::MeetsEdges(image, square, margin);
}

// The arc projected by the toolkit and intersected with each edge of the
// square in turn, for the close calls.
template <class Arc>
bool meetsByToolkit(const CWyViewFrame& frame, const Arc& arc, const OdGePoint3d (&corners)[4])
{
  OdGeExtents3d arcExtents;
  if (!WyViewPlaneGeometry::GetExtents(arc, arcExtents, true))
    return false;
  // The camera and the point one direction step behind it join the arc's box, so the projection's
  // tolerance reflects the distances involved and not the arc alone.
  OdGeExtents3d measured = arcExtents;
  measured.addPoint(frame.m_camera);
  measured.addPoint(frame.m_camera - frame.m_direction);
  ProjectedArc image;
  if (!image.Project(arc, frame.m_plane, frame.m_direction,
                     WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, measured)))
    return false;
  for (int i = 0; i < 4; ++i)
  {
    // The modulo closes the square: edge 3 runs from corner 3 back to corner 0.
    const OdGeLineSeg3d edge(corners[i], corners[(i + 1) % 4]);
    OdGeExtents3d edgeExtents;
    if (!WyViewPlaneGeometry::GetExtents(edge, edgeExtents))
      return false;
    // Each edge gets a tolerance from its own box joined with the arc's, so the tolerance can
    // differ from edge to edge.
    edgeExtents.addExt(arcExtents);
    if (image.Meets(edge, WyViewPlaneGeometry::ScaleTolerance(OdGeContext::gTol, edgeExtents)))
      return true;
  }
  return false;
}

template <class Arc>
bool isArcInside(const CWyView* pView, const Arc& arc, const OdGePoint3d& pickPoint, double aperture)
{
  const ConicArc conic(arc);
  ApertureProjector projector;
  OdGePoint3d projectedStart;
  OdGePoint3d projectedEnd;
  // The ends are projected first, both to stop early on a view that cannot be used and because the
  // box test below needs them.
  if (!projector.Init(pView, pickPoint) || !projector.Project(conic.At(conic.startDir), projectedStart) ||
      !projector.Project(conic.At(conic.endDir), projectedEnd))
    return false;
  const CWyViewFrame& frame = projector.Frame();
  OdGePoint3d corners[4];
  // All four corners are needed here, in order around the square, because the later steps walk its
  // edges.
  if (!mapWholeCorners(pView, frame, pickPoint, aperture, {0, 1, 2, 3}, corners))
    return false;
  const OdGeExtents2d box = boxOf(frame.ToPlane(corners[0]), frame.ToPlane(corners[2]));
  // This has to come before the edge tests: an arc lying wholly within the square crosses no edge.
  // Once both ends are known to be outside, the arc can enter the square only by crossing one.
  if (insideBox(box, frame.ToPlane(projectedStart)) || insideBox(box, frame.ToPlane(projectedEnd)))
    return true;
  // The closed form settles clear cases cheaply; those within its margin fall through to the
  // slower toolkit.
  switch (quickVerdict(frame, conic, corners))
  {
  case WyApertureArc::Verdict::kMeets:
    return true;
  case WyApertureArc::Verdict::kMisses:
    return false;
  default:
    return meetsByToolkit(frame, arc, corners);
  }
}

OdGePoint3d unitStep(const OdGeLinearEnt3d& line)
{
  // The second point fixes the direction; normalising keeps it one unit away however long the
  // stored vector is. A point (1, 2, 0) with direction (0, 5, 0) gives (1, 3, 0).
  return line.pointOnLine() + line.direction().normal();
}
} // namespace

bool CWyUtilsDocuments::GetPointOffsetFromViewPoint(const CWyView* pView, const OdGePoint3d& candidate,
                                           const OdGePoint3d& viewPoint, OdGeVector3d& offset,
                                           OdGePoint3d* pProjected, int* pStatus, double aperture, bool box)
{
  // Declared before the first return so that each way out reports a status.
  StatusWriter status(pStatus);
  ApertureProjector projector;
  OdGePoint3d projectedCandidate;
  OdGePoint3d projectedViewPoint;
  if (!projector.Init(pView, viewPoint) || !projector.Project(candidate, projectedCandidate) ||
      !projector.Project(viewPoint, projectedViewPoint))
    return false;
  // Offset and projected point are written before the aperture is looked at, so they hold good
  // values even when the status stays undecided.
  offset = projectedCandidate - projectedViewPoint;
  if (pProjected)
    *pProjected = projectedViewPoint;
  // Without a status pointer the aperture and the box flag have no effect.
  if (!pStatus)
    return true;
  return apertureStatus(pView, projector.Frame(), viewPoint, projectedCandidate, aperture, box, status);
}

bool CWyUtilsDocuments::IsPointInsidePointViewAperture(const CWyView* pView, const OdGePoint3d& center,
                                              const OdGePoint3d& point, double aperture, bool)
{
  // The view is dereferenced without a check, so it must not be null. The unnamed last parameter
  // has no influence.
  const OdGeMatrix3d toDevice = pView->worldToDeviceMatrix();
  const OdGePoint3d middle = toDevice * center;
  const OdGePoint3d tested = toDevice * point;
  const double tol = OdGeContext::gTol.equalPoint();
  // The aperture is the half side of the square, and depth is ignored. With the centre at (100,
  // 100) and an aperture of 5, (105, 97) is inside and (106, 100) is outside.
  return std::fabs(tested.x - middle.x) <= aperture + tol && std::fabs(tested.y - middle.y) <= aperture + tol;
}

bool CWyUtilsDocuments::IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLineSeg3d& segment,
                                             const OdGePoint3d& pickPoint, double aperture)
{
  return isLinearInside(pView, segment.startPoint(), segment.endPoint(), LinearKind::kSegment, pickPoint,
                        aperture);
}

bool CWyUtilsDocuments::IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLine3d& line,
                                             const OdGePoint3d& pickPoint, double aperture)
{
  // The two points merely define the line; the kind tells the clipping that it runs on past both
  // of them.
  return isLinearInside(pView, line.pointOnLine(), unitStep(line), LinearKind::kLine, pickPoint, aperture);
}

bool CWyUtilsDocuments::IsLineInsidePointViewAperture(const CWyView* pView, const OdGeRay3d& ray,
                                             const OdGePoint3d& pickPoint, double aperture)
{
  // The order of the points matters for a ray: it starts at the first and runs through the second.
  return isLinearInside(pView, ray.pointOnLine(), unitStep(ray), LinearKind::kRay, pickPoint, aperture);
}

bool CWyUtilsDocuments::IsLineInsidePointViewAperture(const CWyView* pView, const OdGeLinearEnt3d& line,
                                             const OdGePoint3d& pickPoint, double aperture)
{
  switch (line.type())
  {
  case OdGe::kLineSeg3d:
    // The cast selects the overload for the concrete type; passing the base reference on would
    // call this same function again without end.
    return IsLineInsidePointViewAperture(pView, static_cast<const OdGeLineSeg3d&>(line), pickPoint, aperture);
  case OdGe::kLine3d:
    return IsLineInsidePointViewAperture(pView, static_cast<const OdGeLine3d&>(line), pickPoint, aperture);
  case OdGe::kRay3d:
    return IsLineInsidePointViewAperture(pView, static_cast<const OdGeRay3d&>(line), pickPoint, aperture);
  // Linear entities of other types are reported as outside.
  default:
    return false;
  }
}

bool CWyUtilsDocuments::IsArcInsidePointViewAperture(const CWyView* pView, const OdGeCircArc3d& arc,
                                            const OdGePoint3d& pickPoint, double aperture)
{
  // The template picks the matching ConicArc axes and ProjectedArc projection from the arc's type.
  return isArcInside(pView, arc, pickPoint, aperture);
}

bool CWyUtilsDocuments::IsArcInsidePointViewAperture(const CWyView* pView, const OdGeEllipArc3d& arc,
                                            const OdGePoint3d& pickPoint, double aperture)
{
  return isArcInside(pView, arc, pickPoint, aperture);
}
