// The object snaps of entities: the query goes to the grip-points extension
// registered on the entity's class, else to the entity's own snaps, worked
// out kind by kind in the entity's coordinates.
#include <cmath>
#include <functional>

#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbConicFrame.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbEntityKindPrivate.h"
#include "db/entities/DbGripPointsPE.h"
#include "db/entities/DbLeader.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/entities/DbXline.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"

namespace
{
constexpr double kHalfPi = 1.5707963267948966192313216916398;
constexpr double kPi = 3.1415926535897932384626433832795;
// Parameters closer than this to an end of a range are on it.
constexpr double kParamTol = 1e-12;
// Sign changes are looked for between this many samples of a span.
constexpr int kSamplesPerSpan = 64;
// A snap function that comes this close to zero, against its size, touches
// it: a double root.
constexpr double kTouchTol = 1e-9;

bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool isFinite(const OdGeMatrix3d& m)
{
  for (unsigned int i = 0; i < 4; ++i)
    for (unsigned int j = 0; j < 4; ++j)
      if (!std::isfinite(m(i, j)))
        return false;
  return true;
}

// One query in the entity's coordinates; the view direction is the eye's Z
// axis, zero when the matrix has no inverse. A marker n from 1 up picks the
// n-th piece of a chain.
struct OsnapQuery
{
  OdDb::OsnapMode mode;
  OdGsMarker marker;
  OdGePoint3d pick;
  OdGePoint3d last;
  OdGeVector3d viewDir;
};

OdGeVector3d viewDirectionOf(const OdGeMatrix3d& worldToEye)
{
  try
  {
    const OdGeVector3d dir = worldToEye.inverse() * OdGeVector3d::kZAxis;
    return dir.isZeroLength() ? OdGeVector3d() : dir.normal();
  }
  catch (const OdError&)
  {
    return OdGeVector3d();
  }
}

// Appends the points of one query, each once.
class SnapSink
{
public:
  explicit SnapSink(OdGePoint3dArray& points) : m_points(points), m_first(points.size()) {}

  void add(const OdGePoint3d& point)
  {
    if (!isFinite(point))
      return;
    for (unsigned int k = m_first; k < m_points.size(); ++k)
      if (m_points[k].isEqualTo(point))
        return;
    m_points.append(point);
  }

private:
  OdGePoint3dArray& m_points;
  unsigned int m_first;
};

// The last point moved onto the plane along the view, or straight down
// when the view runs along the plane.
OdGePoint3d lastOnPlane(const OsnapQuery& q, const OdGePoint3d& origin, const OdGeVector3d& normal)
{
  const double along = q.viewDir.dotProduct(normal);
  const OdGeVector3d dir = std::fabs(along) > 1e-12 ? q.viewDir : normal;
  const double t = (origin - q.last).dotProduct(normal) / dir.dotProduct(normal);
  return q.last + dir * t;
}

// A snap function at a curve parameter: its value, its derivative, and the
// size the value is measured against: a root is where the value is within
// kTouchTol of that size.
struct RootSample
{
  double value, slope, size;

  bool vanishes() const { return std::fabs(value) <= kTouchTol * size; }
};
using RootFunction = std::function<RootSample(double)>;

// The root of f in [lo, hi], where f changes sign, by bisection.
double bisect(const std::function<double(double)>& f, double lo, double hi)
{
  const bool lowNegative = f(lo) < 0.0;
  for (int i = 0; i < 200; ++i)
  {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi)
      break;
    const double fm = f(mid);
    if (fm == 0.0)
      return mid;
    ((fm < 0.0) == lowNegative ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

bool changesSign(double a, double b)
{
  return a != 0.0 && b != 0.0 && (a < 0.0) != (b < 0.0);
}

// Neighbouring roots between which g stays within the tolerance of zero are
// one multiple root, split by rounding: the one where g is flattest stays.
std::vector<double> mergedRoots(const RootFunction& g, const std::vector<double>& roots)
{
  std::vector<double> merged;
  for (double t : roots)
  {
    if (merged.empty() || !g(0.5 * (merged.back() + t)).vanishes())
      merged.push_back(t);
    else if (std::fabs(g(t).slope) < std::fabs(g(merged.back()).slope))
      merged.back() = t;
  }
  return merged;
}

// The parameters in [t0, t1] where g vanishes: sign changes between samples
// refined by bisection; between samples without one, the extreme of g where
// its derivative changes sign, kept when g touches zero there or refined
// into the two roots when g crosses zero there; the ends when g vanishes on
// them. Roots that rounding split are merged.
std::vector<double> rootsOf(const RootFunction& g, double t0, double t1, int samples)
{
  const std::function<double(double)> value = [&g](double t) { return g(t).value; };
  const std::function<double(double)> slope = [&g](double t) { return g(t).slope; };
  std::vector<double> roots;
  const RootSample first = g(t0);
  if (first.vanishes())
    roots.push_back(t0);
  double a = t0, ga = first.value, sa = first.slope;
  for (int k = 1; k <= samples; ++k)
  {
    const double b = t0 + (t1 - t0) * k / samples;
    const RootSample atB = g(b);
    const double gb = atB.value, sb = atB.slope;
    if (ga == 0.0 && a != t0)
      roots.push_back(a);
    else if (changesSign(ga, gb))
      roots.push_back(bisect(value, a, b));
    else if (ga != 0.0 && gb != 0.0 && changesSign(sa, sb))
    {
      const double m = bisect(slope, a, b);
      const RootSample atM = g(m);
      if (atM.vanishes())
        roots.push_back(m);
      else if (changesSign(ga, atM.value))
      {
        roots.push_back(bisect(value, a, m));
        roots.push_back(bisect(value, m, b));
      }
    }
    a = b;
    ga = gb;
    sa = sb;
  }
  if (g(t1).vanishes())
    roots.push_back(t1);
  return mergedRoots(g, roots);
}

// A curve as its point and first and second derivatives over a parameter
// range.
struct ParamCurve
{
  std::function<void(double, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&)> eval;
  double t0, t1;
  int samples;
};

// Perpendicular feet (8) and tangent points (9) from the last point where
// the kind has no closed form: the roots of (P - L).P' and of
// ((P - L) x P').n, measured against |P - L| |P'|.
void numericFeet(const ParamCurve& curve, const OsnapQuery& q, const OdGePoint3d& origin,
                 const OdGeVector3d& normal, bool planar, SnapSink& sink)
{
  RootFunction g;
  if (q.mode == OdDb::kOsModePerp)
    g = [&](double t) {
      OdGePoint3d p;
      OdGeVector3d d, dd;
      curve.eval(t, p, d, dd);
      return RootSample{(p - q.last).dotProduct(d), d.dotProduct(d) + (p - q.last).dotProduct(dd),
                        (p - q.last).length() * d.length()};
    };
  else if (q.mode == OdDb::kOsModeTan && planar)
  {
    const OdGePoint3d last = lastOnPlane(q, origin, normal);
    g = [&curve, last, normal](double t) {
      OdGePoint3d p;
      OdGeVector3d d, dd;
      curve.eval(t, p, d, dd);
      return RootSample{(p - last).crossProduct(d).dotProduct(normal), (p - last).crossProduct(dd).dotProduct(normal),
                        (p - last).length() * d.length()};
    };
  }
  else
    return;
  for (double t : rootsOf(g, curve.t0, curve.t1, curve.samples))
  {
    OdGePoint3d p;
    OdGeVector3d d, dd;
    curve.eval(t, p, d, dd);
    sink.add(p);
  }
}

// A circle, circular arc or elliptical arc: the frame over [t0, t1].
struct ConicArc
{
  OdDbConicFrame frame;
  double t0, t1;
  bool full;

  // The parameter of the range that is t up to whole turns, if any.
  bool inRange(double t, double& out) const
  {
    double k = OdDbAngle::wrap(t - t0);
    if (k > OdDbAngle::kTwoPi - kParamTol)
      k = 0.0;
    out = t0 + k;
    return full || out <= t1 + kParamTol;
  }
  void addAt(double t, SnapSink& sink) const
  {
    double inside = 0.0;
    if (inRange(t, inside))
      sink.add(frame.pointAt(inside));
  }
};

// Feet and tangent points of a circular frame in closed form.
void circularFeet(const ConicArc& arc, const OsnapQuery& q, SnapSink& sink)
{
  const OdGePoint3d& c = arc.frame.center();
  const OdGeVector3d a = arc.frame.pointAt(0.0) - c;
  const OdGeVector3d b = arc.frame.pointAt(kHalfPi) - c;
  const double r = a.length();
  const OdGePoint3d from = q.mode == OdDb::kOsModeTan ? lastOnPlane(q, c, arc.frame.normal()) : q.last;
  const OdGeVector3d d = from - c;
  const double da = d.dotProduct(a) / r, db = d.dotProduct(b) / r;
  const double dist = std::hypot(da, db);
  if (dist <= OdGeContext::gTol.equalPoint())
    return;
  const double phi = std::atan2(db, da);
  if (q.mode == OdDb::kOsModePerp)
  {
    arc.addAt(phi, sink);
    arc.addAt(phi + kPi, sink);
    return;
  }
  if (std::fabs(dist - r) <= OdGeContext::gTol.equalPoint())
    arc.addAt(phi, sink);
  else if (dist > r)
  {
    const double alpha = std::acos(r / dist);
    arc.addAt(phi - alpha, sink);
    arc.addAt(phi + alpha, sink);
  }
}

void conicSnaps(const ConicArc& arc, const OsnapQuery& q, SnapSink& sink)
{
  const OdDbConicFrame& frame = arc.frame;
  if (q.mode == OdDb::kOsModeCen)
  {
    sink.add(frame.center());
    return;
  }
  if (frame.isDegenerate())
    return;
  switch (q.mode)
  {
  case OdDb::kOsModeEnd:
    if (!arc.full)
    {
      sink.add(frame.pointAt(arc.t0));
      sink.add(frame.pointAt(arc.t1));
    }
    return;
  case OdDb::kOsModeQuad:
    for (int k = 0; k < 4; ++k)
      arc.addAt(k * kHalfPi, sink);
    return;
  case OdDb::kOsModePerp:
  case OdDb::kOsModeTan:
    break;
  default:
    return;
  }
  if (frame.isCircular())
  {
    circularFeet(arc, q, sink);
    return;
  }
  const ParamCurve curve{[&frame](double t, OdGePoint3d& p, OdGeVector3d& d, OdGeVector3d& dd) {
                           p = frame.pointAt(t);
                           frame.derivsAt(t, d, dd);
                         },
                         arc.t0, arc.t1, kSamplesPerSpan};
  numericFeet(curve, q, frame.center(), frame.normal(), true, sink);
}

// The point halfway along a curve of finite length.
void midByLength(const OdDbCurve& curve, SnapSink& sink)
{
  double end = 0.0, length = 0.0, param = 0.0;
  OdGePoint3d point;
  if (curve.getEndParam(end) == eOk && curve.getDistAtParam(end, length) == eOk && std::isfinite(length) &&
      length > 0.0 && curve.getParamAtDist(0.5 * length, param) == eOk &&
      curve.getPointAtParam(param, point) == eOk)
    sink.add(point);
}

void addStartAndEnd(const OdDbCurve& curve, SnapSink& sink)
{
  OdGePoint3d point;
  if (curve.getStartPoint(point) == eOk)
    sink.add(point);
  if (curve.getEndPoint(point) == eOk)
    sink.add(point);
}

// Lines, rays and xlines: the foot on the part of the carrier they cover.
void linearSnaps(const OdGePoint3d& base, const OdGeVector3d& dir, double lo, double hi, const OsnapQuery& q,
                 SnapSink& sink)
{
  if (q.mode != OdDb::kOsModePerp || dir.isZeroLength())
    return;
  const double t = (q.last - base).dotProduct(dir) / dir.lengthSqrd();
  if (t >= lo - kParamTol && t <= hi + kParamTol)
    sink.add(base + dir * t);
}

void splineSnaps(const OdDbSpline& spline, const OsnapQuery& q, SnapSink& sink)
{
  OdGePlane plane;
  OdDb::Planarity planarity = OdDb::kNonPlanar;
  const bool planar = spline.getPlane(plane, planarity) == eOk && planarity == OdDb::kPlanar;
  double t0 = 0.0, t1 = 0.0;
  if (spline.getStartParam(t0) != eOk || spline.getEndParam(t1) != eOk)
    return;
  const ParamCurve curve{[&spline](double t, OdGePoint3d& p, OdGeVector3d& d, OdGeVector3d& dd) {
                           spline.getPointAtParam(t, p);
                           spline.getFirstDeriv(t, d);
                           spline.getSecondDeriv(t, dd);
                         },
                         t0, t1, kSamplesPerSpan * std::max(1, spline.numControlPoints())};
  numericFeet(curve, q, plane.pointOnPlane(), plane.normal(), planar, sink);
}

void ownSnaps(const OdDbEntity& entity, const OsnapQuery& q, SnapSink& sink);

// The straight or curved pieces of a leader or of what explodes into them
// (the polylines: segments of no length have none).
OdRxObjectPtrArray chainPieces(const OdDbCurve& curve)
{
  OdRxObjectPtrArray pieces;
  if (const OdDbLeader* pLeader = odDbKindOf<OdDbLeader>(curve))
    for (int i = 0; i + 1 < pLeader->numVertices(); ++i)
    {
      const OdDbLinePtr pSegment = OdDbLine::createObject();
      pSegment->setStartPoint(pLeader->vertexAt(i));
      pSegment->setEndPoint(pLeader->vertexAt(i + 1));
      pieces.append(pSegment);
    }
  else if (curve.explode(pieces) != eOk)
    pieces.clear();
  return pieces;
}

// A marker n from 1 to the count of pieces: that piece answers every mode
// as a curve of its own.
bool markedPieceSnaps(const OdDbCurve& curve, const OsnapQuery& q, SnapSink& sink)
{
  if (q.marker < 1)
    return false;
  const OdRxObjectPtrArray pieces = chainPieces(curve);
  if (q.marker > OdGsMarker(pieces.size()))
    return false;
  const OdRxObject* pPiece = pieces[unsigned(q.marker - 1)].get();
  if (pPiece && pPiece->isKindOf(OdDbCurve::desc()))
    ownSnaps(*static_cast<const OdDbCurve*>(pPiece), q, sink);
  return true;
}

// Polylines, leaders and other chains: the snaps of their pieces.
void pieceSnaps(const OdDbCurve& curve, const OsnapQuery& q, SnapSink& sink)
{
  for (const OdRxObjectPtr& pPiece : chainPieces(curve))
    if (pPiece.get() && pPiece->isKindOf(OdDbCurve::desc()))
      ownSnaps(*static_cast<const OdDbCurve*>(pPiece.get()), q, sink);
}

void curveSnaps(const OdDbCurve& curve, const OsnapQuery& q, SnapSink& sink)
{
  if (markedPieceSnaps(curve, q, sink))
    return;
  OdGePoint3d point;
  if (q.mode == OdDb::kOsModeNear)
  {
    const OdResult r = q.viewDir.isZeroLength() ? curve.getClosestPointTo(q.pick, point)
                                                : curve.getClosestPointTo(q.pick, q.viewDir, point);
    if (r == eOk)
      sink.add(point);
    return;
  }
  if (q.mode == OdDb::kOsModeStart)
  {
    if (curve.getStartPoint(point) == eOk)
      sink.add(point);
    return;
  }
  const bool mid = q.mode == OdDb::kOsModeMid;
  if (const OdDbLine* pLine = odDbKindOf<OdDbLine>(curve))
  {
    if (q.mode == OdDb::kOsModeEnd)
      addStartAndEnd(curve, sink);
    else if (mid)
      sink.add(pLine->startPoint() + (pLine->endPoint() - pLine->startPoint()) * 0.5);
    linearSnaps(pLine->startPoint(), pLine->endPoint() - pLine->startPoint(), 0.0, 1.0, q, sink);
  }
  else if (const OdDbRay* pRay = odDbKindOf<OdDbRay>(curve))
  {
    if (q.mode == OdDb::kOsModeEnd)
      sink.add(pRay->basePoint());
    linearSnaps(pRay->basePoint(), pRay->unitDir(), 0.0, HUGE_VAL, q, sink);
  }
  else if (const OdDbXline* pXline = odDbKindOf<OdDbXline>(curve))
    linearSnaps(pXline->basePoint(), pXline->unitDir(), -HUGE_VAL, HUGE_VAL, q, sink);
  else if (const OdDbCircle* pCircle = odDbKindOf<OdDbCircle>(curve))
    conicSnaps({OdDbConicFrame::circle(pCircle->center(), pCircle->normal(), pCircle->radius()), 0.0,
                OdDbAngle::kTwoPi, true},
               q, sink);
  else if (const OdDbArc* pArc = odDbKindOf<OdDbArc>(curve))
  {
    const double s = pArc->startAngle();
    const OdDbConicFrame frame = OdDbConicFrame::circle(pArc->center(), pArc->normal(), pArc->radius());
    if (mid && !frame.isDegenerate())
      midByLength(curve, sink);
    conicSnaps({frame, s, OdDbAngle::endAfter(s, pArc->endAngle()), false}, q, sink);
  }
  else if (const OdDbEllipse* pEllipse = odDbKindOf<OdDbEllipse>(curve))
  {
    double t0 = 0.0, t1 = 0.0;
    pEllipse->getStartParam(t0);
    pEllipse->getEndParam(t1);
    const bool closed = pEllipse->isClosed();
    if (mid && !closed)
      midByLength(curve, sink);
    conicSnaps({OdDbConicFrame(pEllipse->center(), pEllipse->majorAxis(), pEllipse->minorAxis()), t0, t1, closed}, q,
               sink);
  }
  else if (const OdDbSpline* pSpline = odDbKindOf<OdDbSpline>(curve))
  {
    if (q.mode == OdDb::kOsModeEnd)
      addStartAndEnd(curve, sink);
    else if (mid && !curve.isClosed())
      midByLength(curve, sink);
    splineSnaps(*pSpline, q, sink);
  }
  else
    pieceSnaps(curve, q, sink);
}

// The corners, edge middles and centre of a viewport's rectangle.
void viewportSnaps(const OdDbViewport& viewport, const OsnapQuery& q, SnapSink& sink)
{
  const OdGePoint3d c = viewport.centerPoint();
  const OdGeVector3d x(0.5 * viewport.width(), 0.0, 0.0), y(0.0, 0.5 * viewport.height(), 0.0);
  if (q.mode == OdDb::kOsModeCen)
    sink.add(c);
  else if (q.mode == OdDb::kOsModeEnd)
    for (const OdGePoint3d& p : {c - x - y, c + x - y, c + x + y, c - x + y})
      sink.add(p);
  else if (q.mode == OdDb::kOsModeMid)
    for (const OdGePoint3d& p : {c - y, c + x, c + y, c - x})
      sink.add(p);
}

void ownSnaps(const OdDbEntity& entity, const OsnapQuery& q, SnapSink& sink)
{
  const bool insertion = q.mode == OdDb::kOsModeIns;
  if (const OdDbCurve* pCurve = odDbKindOf<OdDbCurve>(entity))
    curveSnaps(*pCurve, q, sink);
  else if (const OdDbPoint* pPoint = odDbKindOf<OdDbPoint>(entity))
  {
    if (q.mode == OdDb::kOsModeNode || q.mode == OdDb::kOsModeNear)
      sink.add(pPoint->position());
  }
  else if (const OdDbBlockReference* pReference = odDbKindOf<OdDbBlockReference>(entity))
  {
    if (insertion)
      sink.add(pReference->position());
  }
  else if (const OdDbText* pText = odDbKindOf<OdDbText>(entity))
  {
    if (insertion)
      sink.add(pText->position());
  }
  else if (const OdDbMText* pMText = odDbKindOf<OdDbMText>(entity))
  {
    if (insertion)
      sink.add(pMText->location());
  }
  else if (const OdDbViewport* pViewport = odDbKindOf<OdDbViewport>(entity))
    viewportSnaps(*pViewport, q, sink);
}
} // namespace

OdResult OdDbEntity::getOsnapPoints(OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                                    const OdGePoint3d& pickPoint, const OdGePoint3d& lastPoint,
                                    const OdGeMatrix3d& worldToEyeXform, OdGePoint3dArray& snapPoints) const
{
  if (!isFinite(pickPoint) || !isFinite(lastPoint) || !isFinite(worldToEyeXform))
    return eInvalidInput;
  if (OdDbGripPointsPEPtr pExtension = OdDbGripPointsPE::cast(this))
    return pExtension->getOsnapPoints(this, osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform,
                                      snapPoints);
  return subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, worldToEyeXform, snapPoints);
}

OdResult OdDbEntity::subGetOsnapPoints(OdDb::OsnapMode osnapMode, OdGsMarker gsSelectionMark,
                                       const OdGePoint3d& pickPoint,
                                       const OdGePoint3d& lastPoint, const OdGeMatrix3d& worldToEyeXform,
                                       OdGePoint3dArray& snapPoints) const
{
  if (!isFinite(pickPoint) || !isFinite(lastPoint) || !isFinite(worldToEyeXform))
    return eInvalidInput;
  SnapSink sink(snapPoints);
  ownSnaps(*this, {osnapMode, gsSelectionMark, pickPoint, lastPoint, viewDirectionOf(worldToEyeXform)}, sink);
  return eOk;
}
