/*
 * Plane arcs that borrow their geometry from the 3D arc: points, vectors and lines are lifted into
 * the XY plane, the 3D arc does the work, and the answer is dropped back to 2D. Both arcs share
 * the same radius, angles and parameters; the clockwise flag turns into a normal along -Z and
 * back. Setters, length and reversal work on the members directly. Angles set through setAngles
 * are stored with the end not below the start, which the other methods count on.
 */
#include "ge/GeCircArc2d.h"

#include <cmath>

#include "ge/GeArcSweep.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLiftPrivate.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeRay2d.h"
#include "ge/GeRay3d.h"
#include "root/OdError.h"

// Rays and segments keep their kind, because the 3D intersection drops points that are not on the
// line it was given; lifted as an unbounded line, a segment would report hits beyond its ends.
// Other kinds become an unbounded line.
std::unique_ptr<OdGeLinearEnt3d> OdGeLift::up(const OdGeLinearEnt2d& line)
{
  const OdGePoint3d p = up(line.pointOnLine());
  const OdGeVector3d d = up(line.direction());
  switch (line.type())
  {
  case OdGe::kRay2d:
    return std::make_unique<OdGeRay3d>(p, d);
  case OdGe::kLineSeg2d:
    return std::make_unique<OdGeLineSeg3d>(p, d);
  default:
    return std::make_unique<OdGeLine3d>(p, d);
  }
}

namespace
{
// The 2D arc of a 3D arc in the XY plane.
void assign(OdGeCircArc2d& arc, const OdGeCircArc3d& lifted)
{
  // The sense is read from the sign of the normal's z, so the lifted arc must lie parallel to the
  // XY plane. The angles carry over unchanged, as they run about that normal.
  arc.set(OdGeLift::down(lifted.center()), lifted.radius(), lifted.startAng(), lifted.endAng(),
          OdGeLift::down(lifted.refVec()), lifted.normal().z < 0.0);
}
} // namespace

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius) : OdGeCircArc2d()
{
  set(center, radius);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& center, double radius, double startAng,
                             double endAng, const OdGeVector2d& refVec, bool isClockWise)
  : OdGeCircArc2d()
{
  set(center, radius, startAng, endAng, refVec, isClockWise);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                             const OdGePoint2d& endPoint)
  : OdGeCircArc2d()
{
  set(startPoint, point, endPoint);
}

OdGeCircArc2d::OdGeCircArc2d(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                             const OdGePoint2d& endPoint, OdGe::ErrorCondition& status)
  : OdGeCircArc2d()
{
  set(startPoint, point, endPoint, status);
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius)
{
  // The defaults of the longer overload apply, so an earlier reference vector or clockwise sense
  // is overwritten too.
  return set(center, radius, 0.0, OdGeArcSweep::kTwoPi);
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& center, double radius, double startAng,
                                  double endAng, const OdGeVector2d& refVec, bool isClockWise)
{
  // A reference of squared length exactly 1 is its own normal(), bit for bit.
  m_refVec = refVec.lengthSqrd() == 1.0 ? refVec : refVec.normal();
  m_center = center;
  m_radius = radius;
  m_clockWise = isClockWise;
  return setAngles(startAng, endAng);
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint)
{
  // Collinear or coinciding points make the 3D constructor throw before assign runs, so this arc
  // is then unchanged.
  assign(*this, OdGeCircArc3d(OdGeLift::up(startPoint), OdGeLift::up(point), OdGeLift::up(endPoint)));
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::set(const OdGePoint2d& startPoint, const OdGePoint2d& point,
                                  const OdGePoint2d& endPoint, OdGe::ErrorCondition& status)
{
  const OdGeCircArc3d lifted(OdGeLift::up(startPoint), OdGeLift::up(point), OdGeLift::up(endPoint),
                             status);
  // On degenerate points the arc keeps its former values; when called from the constructor, that
  // is the unit circle.
  if (status == OdGe::kOk)
    assign(*this, lifted);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setCenter(const OdGePoint2d& center)
{
  m_center = center;
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setRadius(double radius)
{
  m_radius = radius;
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setRefVec(const OdGeVector2d& refVec)
{
  // The angles are measured from this vector, so changing it turns the whole arc about its centre.
  m_refVec = refVec.normal();
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setAngles(double startAng, double endAng)
{
  m_startAng = startAng;
  // Start 3 and end 1 are stored as 3 and 1 + 2 pi, a sweep of about 4.28.
  m_endAng = OdGeArcSweep::endAfterStart(startAng, endAng);
  return *this;
}

OdGeCircArc2d& OdGeCircArc2d::setToComplement()
{
  // Angle a in one sense is angle -a in the other.
  m_clockWise = !m_clockWise;
  // A counter-clockwise arc from 0 to pi/2 becomes clockwise from 0 to -pi/2, which setAngles
  // raises to 3 pi/2: the other three quarters. A full turn becomes an arc of no sweep.
  return setAngles(-m_startAng, -m_endAng);
}

bool OdGeCircArc2d::isClosed(const OdGeTol& tol) const
{
  return OdGeArcSweep::isFullTurn(m_startAng, m_endAng, m_radius, tol);
}

namespace
{
bool keep(int numInt, const OdGePoint3d& q1, const OdGePoint3d& q2, int& outNum, OdGePoint2d& p1,
          OdGePoint2d& p2)
{
  // The count is written even when it is 0; p1 and p2 are touched only for hits that exist.
  outNum = numInt;
  if (numInt > 0)
    p1 = OdGeLift::down(q1);
  if (numInt > 1)
    p2 = OdGeLift::down(q2);
  return numInt > 0;
}
} // namespace

bool OdGeCircArc2d::intersectWith(const OdGeLinearEnt2d& line, int& numInt, OdGePoint2d& p1,
                                  OdGePoint2d& p2, const OdGeTol& tol) const
{
  OdGePoint3d q1, q2;
  int n = 0;
  // The call's own return value is not needed, as keep works it out from n.
  to3d().intersectWith(*OdGeLift::up(line), n, q1, q2, tol);
  return keep(n, q1, q2, numInt, p1, p2);
}

bool OdGeCircArc2d::intersectWith(const OdGeCircArc2d& arc, int& numInt, OdGePoint2d& p1,
                                  OdGePoint2d& p2, const OdGeTol& tol) const
{
  OdGePoint3d q1, q2;
  int n = 0;
  to3d().intersectWith(arc.to3d(), n, q1, q2, tol);
  return keep(n, q1, q2, numInt, p1, p2);
}

OdGeCircArc3d OdGeCircArc2d::to3d() const
{
  // About -Z the quarter turn from the X axis points to -Y, so angles grow clockwise and every
  // parameter keeps its point.
  return OdGeCircArc3d(OdGeLift::up(m_center), m_clockWise ? -OdGeVector3d::kZAxis : OdGeVector3d::kZAxis,
                       OdGeLift::up(m_refVec), m_radius, m_startAng, m_endAng);
}

bool OdGeCircArc2d::isKindOf(OdGe::EntityId entType) const
{
  return entType == OdGe::kCircArc2d || OdGeCurve2d::isKindOf(entType);
}

bool OdGeCircArc2d::isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol) const
{
  return OdGeLift::isEqualTo(*this, other, tol);
}

OdGeEntity2d& OdGeCircArc2d::transformBy(const OdGeMatrix2d& xfm)
{
  OdGeCircArc3d lifted = to3d();
  // A matrix that would make the circle an ellipse throws here, before assign changes this arc. A
  // mirror turns the lifted normal over, and assign reads that as the opposite sense.
  lifted.transformBy(OdGeLift::up(xfm));
  assign(*this, lifted);
  return *this;
}

void OdGeCircArc2d::getInterval(OdGeInterval& interval) const
{
  OdGeArcSweep::getInterval(*this, interval);
}

bool OdGeCircArc2d::setInterval(const OdGeInterval& interval)
{
  return OdGeArcSweep::setInterval(*this, interval);
}

OdGePoint2d OdGeCircArc2d::evalPoint(double param) const
{
  return OdGeLift::down(to3d().evalPoint(param));
}

OdGePoint2d OdGeCircArc2d::evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const
{
  return OdGeLift::evalPoint(*this, param, numDeriv, derivatives);
}

double OdGeCircArc2d::paramOf(const OdGePoint2d& point, const OdGeTol& tol) const
{
  return to3d().paramOf(OdGeLift::up(point), tol);
}

double OdGeCircArc2d::length(double fromParam, double toParam, double) const
{
  // Exact, so the tolerance is ignored. The result is signed: it is negative when toParam lies
  // below fromParam.
  return m_radius * (toParam - fromParam);
}

OdGeCurve2d& OdGeCircArc2d::reverseParam()
{
  m_clockWise = !m_clockWise;
  // Negating swaps the order of the ends, so the old end becomes the new start: 0 to pi/2 turns
  // into -pi/2 to 0 in the other sense, over the same points. Both values are taken before either
  // member is overwritten.
  const double start = -m_endAng;
  const double end = -m_startAng;
  m_startAng = start;
  m_endAng = end;
  return *this;
}
