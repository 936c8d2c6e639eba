/*
 * Supplies the geometry of a straight or circular piece given by two end points and a bulge, the
 * tangent of a quarter of the arc's sweep. Everything is derived on demand from the virtual end
 * points and bulge, so nothing is cached that could go stale. type() decides the case first, and
 * the arc branches then get centre, radius, start angle and signed sweep from arcOf. Parameters
 * run from 0 at the start to 1 at the end, and new geometry is written through set(). Intersection
 * and deviation are handed to a temporary Segment2D.
 */
#include "fm/FMBulgeSeg2D.h"

#include <cmath>

#include "fm/FMPiecesPrivate.h"
#include "fm/FMSegment2D.h"

namespace FacetModeler
{
namespace
{
const double kTwoPi = 6.283185307179586;

struct Arc
{
  OdGePoint2d center;
  double radius, startAngle, sweep;
};

// The circle of a piece whose type is kArc.
Arc arcOf(const IBulgeSeg2D& seg)
{
  // For (0, 0) to (2, 0) with b = 0.4142 the factor is 0.5, so the centre is (1, 1), the radius
  // 1.4142 and the sweep a quarter turn. A negative b puts the centre on the other side and makes
  // the sweep negative.
  const OdGeVector2d chord = seg.getDir();
  const double b = seg.bulge();
  // The centre lies (1 - b^2) / (4 b) chords to the left of the midpoint.
  const OdGePoint2d center =
    seg.startPt() + chord * 0.5 + OdGeVector2d(-chord.y, chord.x) * ((1.0 - b * b) / (4.0 * b));
  const OdGeVector2d toStart = seg.startPt() - center;
  return {center, toStart.length(), std::atan2(toStart.y, toStart.x), 4.0 * std::atan(b)};
}

Segment2D segmentOf(const IBulgeSeg2D& seg)
{
  return Segment2D(seg.startPt(), seg.endPt(), seg.bulge(), seg.attributes());
}

bool isFinite(const OdGePoint2d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y);
}
} // namespace

IBulgeSeg2D::~IBulgeSeg2D() = default;

IBulgeSeg2D::SegmentType IBulgeSeg2D::type() const
{
  // Tested before the bulge, so a piece with coincident ends is never an arc, whatever its bulge.
  // This keeps zero-length chords and a zero bulge, which arcOf would divide by, out of the arc
  // branches.
  if (startPt().isEqualTo(endPt(), FMGeGbl::gTol))
    return kCoincident;
  return bulge() != 0.0 ? kArc : kLinear;
}

double IBulgeSeg2D::deviation() const
{
  return segmentOf(*this).deviation();
}

double IBulgeSeg2D::length() const
{
  if (type() != kArc)
    return dirLength();
  const Arc arc = arcOf(*this);
  return arc.radius * std::fabs(arc.sweep);
}

double IBulgeSeg2D::dirLength() const
{
  return getDir().length();
}

OdGeVector2d IBulgeSeg2D::getDir() const
{
  return endPt() - startPt();
}

Result IBulgeSeg2D::arcCenter(OdGePoint2d& center) const
{
  if (type() != kArc)
    return erParamBounds;
  center = arcOf(*this).center;
  return erOk;
}

Result IBulgeSeg2D::getArcSeg(OdGeCircArc2d& arc) const
{
  if (type() != kArc)
    return erParamBounds;
  arc.set(startPt(), getPoint(0.5), endPt());
  return erOk;
}

OdGePoint2d IBulgeSeg2D::getPoint(double t) const
{
  // t is not clamped: values outside 0 to 1 continue along the line or around the circle.
  if (type() != kArc)
    return startPt() + getDir() * t;
  const Arc arc = arcOf(*this);
  const double angle = arc.startAngle + t * arc.sweep;
  return arc.center + OdGeVector2d(std::cos(angle), std::sin(angle)) * arc.radius;
}

OdGeVector2d IBulgeSeg2D::getTangent(double t) const
{
  if (type() != kArc)
  {
    const double length = dirLength();
    return length > 0.0 ? getDir() / length : OdGeVector2d();
  }
  const Arc arc = arcOf(*this);
  const double angle = arc.startAngle + t * arc.sweep;
  // The unit tangent for growing angles, turned round for a clockwise arc so that it points from
  // start to end.
  return OdGeVector2d(-std::sin(angle), std::cos(angle)) * (arc.sweep > 0.0 ? 1.0 : -1.0);
}

double IBulgeSeg2D::nearestParam(const OdGePoint2d& point) const
{
  switch (type())
  {
  case kCoincident: return 0.0;
  case kLinear: return (point - startPt()).dotProduct(getDir()) / getDir().lengthSqrd();
  default: break;
  }
  const Arc arc = arcOf(*this);
  const OdGeVector2d to = point - arc.center;
  // Measuring from the arc's middle and wrapping to half a turn either way puts the jump opposite
  // the middle, off the arc. With start angle pi and sweep pi, a point at angle 0 gives -3pi/2,
  // wrapped to pi/2, hence parameter 1.
  const double fromMiddle = std::remainder(std::atan2(to.y, to.x) - (arc.startAngle + arc.sweep * 0.5), kTwoPi);
  return 0.5 + fromMiddle / arc.sweep;
}

bool IBulgeSeg2D::isOn(const OdGePoint2d& point, const OdGeTol& tol) const
{
  FMPieces::Piece piece;
  if (type() == kCoincident || !FMPieces::makePiece(startPt(), endPt(), bulge(), 0.0, piece))
    return point.distanceTo(startPt()) <= tol.equalPoint();
  return FMPieces::distanceTo(piece, point) <= tol.equalPoint();
}

Result IBulgeSeg2D::getParallelSegment(double d, IBulgeSeg2D& out) const
{
  if (!std::isfinite(d))
    return erInvalidInput;
  switch (type())
  {
  case kCoincident: return erParamBounds;
  case kLinear:
  {
    const OdGeVector2d dir = getDir() / dirLength();
    const OdGeVector2d shift = OdGeVector2d(-dir.y, dir.x) * d;
    return out.set(startPt() + shift, endPt() + shift, 0.0);
  }
  default: break;
  }
  const Arc arc = arcOf(*this);
  // Left of a counter-clockwise arc is towards its centre.
  const double radius = arc.radius - (arc.sweep > 0.0 ? d : -d);
  // Refuses an offset that reaches or passes the centre; in this negated form a NaN radius is
  // refused too.
  if (!(radius > FMGeGbl::gTol.equalPoint()))
    return erParamBounds;
  // Scaling both ends about the centre keeps the sweep, so the bulge carries over unchanged.
  const double scale = radius / arc.radius;
  return out.set(arc.center + (startPt() - arc.center) * scale, arc.center + (endPt() - arc.center) * scale,
                 bulge());
}

Result IBulgeSeg2D::getSubSegment(double t0, double t1, IBulgeSeg2D& out) const
{
  if (!std::isfinite(t0) || !std::isfinite(t1))
    return erInvalidInput;
  if (type() != kArc)
    return out.set(getPoint(t0), getPoint(t1), 0.0);
  const double sweep = (t1 - t0) * arcOf(*this).sweep;
  // A bulge can't express a full turn, as the tangent of a quarter of it has no finite value.
  if (std::fabs(sweep) >= kTwoPi)
    return erParamBounds;
  // The first half of a semicircle sweeps pi/2 and gets bulge 0.4142. With t1 below t0 the sign
  // flips and the piece runs backwards.
  return out.set(getPoint(t0), getPoint(t1), std::tan(sweep / 4.0));
}

void IBulgeSeg2D::reverse()
{
  // Copied before set() overwrites the start. The negated bulge keeps the same arc, run the other
  // way.
  const OdGePoint2d start = startPt();
  set(endPt(), start, -bulge());
}

OdUInt32 IBulgeSeg2D::intersect(const IBulgeSeg2D& other, OdGePoint2d& p1, OdGePoint2d& p2,
                                const OdGeTol& tol) const
{
  Intersection first, second;
  const int count = segmentOf(*this).intersect(segmentOf(other), first, second, tol);
  if (count == 0)
    return 0;
  // Returns 0, 1 or 2 for the points found, or 3 for an overlap whose ends are p1 and p2. Points
  // that weren't found are left unwritten.
  p1 = first.pt;
  if (first.type == eiOverlap)
  {
    p2 = first.ptOverlapEnd;
    return 3;
  }
  if (count == 2)
    p2 = second.pt;
  return OdUInt32(count);
}

Result BulgeSeg2D::set(const OdGePoint2d& start, const OdGePoint2d& end, double bulge)
{
  // Checked before any member changes, so rejected input leaves the segment as it was.
  if (!isFinite(start) || !isFinite(end) || !std::isfinite(bulge))
    return erInvalidInput;
  m_start = start;
  m_end = end;
  m_bulge = bulge;
  return erOk;
}
} // namespace FacetModeler
