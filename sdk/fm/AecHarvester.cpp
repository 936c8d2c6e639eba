// Flattening drawn primitives into FacetModeler geometry (D-26, D-484).
#include "fm/AecHarvester.h"

#include <cmath>
#include <memory>

#include "ge/GeCurve3d.h"
#include "ge/GeInterval.h"

namespace AECGe
{
namespace
{
constexpr int kSamples = 128;
constexpr double kTwoPi = 6.283185307179586476925286766559;
constexpr double kRelativeTol = 1e-9;

// A world point of the primitive in the plane, and a world vector.
struct Flattener
{
  OdGeMatrix3d toPlane;

  OdGePoint2d point(const OdGePoint3d& p) const
  {
    const OdGePoint3d q = toPlane * p;
    return OdGePoint2d(q.x, q.y);
  }
  OdGeVector2d vector(const OdGeVector3d& v) const
  {
    const OdGeVector3d w = toPlane * v;
    return OdGeVector2d(w.x, w.y);
  }
};

// The images of two perpendicular radii of equal length: whether they stay
// a circle, and which way it turns (+1 counter-clockwise).
bool staysCircular(const OdGeVector2d& u, const OdGeVector2d& v, double& turn)
{
  const double size = std::fmax(u.length(), v.length());
  turn = u.crossProduct(v) >= 0.0 ? 1.0 : -1.0;
  return size > 0.0 && std::fabs(u.length() - v.length()) <= kRelativeTol * size &&
         std::fabs(u.dotProduct(v)) <= kRelativeTol * size * size;
}

// A circle or arc of the centre, the start radius s and the radius a quarter
// turn on (n x s), over the sweep.
void addArc(const Flattener& f, const OdGePoint3d& center, const OdGeVector3d& s, const OdGeVector3d& q,
            double sweep, FacetModeler::Contour2D& contour)
{
  const bool full = std::fabs(sweep) >= kTwoPi - 1e-12;
  const OdGePoint2d c = f.point(center);
  const OdGeVector2d u = f.vector(s), v = f.vector(q);
  double turn = 1.0;
  if (staysCircular(u, v, turn))
  {
    if (full)
    {
      contour.appendVertex(c + u, turn);
      contour.appendVertex(c - u, turn);
      contour.setClosed(true);
      return;
    }
    contour.appendVertex(c + u, turn * std::tan(sweep / 4.0));
    contour.appendVertex(c + u * std::cos(sweep) + v * std::sin(sweep));
    return;
  }
  const int n = full ? kSamples : kSamples + 1;
  for (int k = 0; k < n; ++k)
  {
    const double t = sweep * k / kSamples;
    contour.appendVertex(c + u * std::cos(t) + v * std::sin(t));
  }
  contour.setClosed(full);
}

void addSampled(const Flattener& f, const OdGeCurve3d& curve, FacetModeler::Contour2D& contour)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  const double a = interval.lowerBound(), b = interval.upperBound();
  const bool closed = curve.evalPoint(a).isEqualTo(curve.evalPoint(b));
  for (int k = 0; k <= kSamples - (closed ? 1 : 0); ++k)
    contour.appendVertex(f.point(curve.evalPoint(a + (b - a) * k / kSamples)));
  contour.setClosed(closed);
}

// A pline's vertices with bulges; its arcs sampled when the projection does
// not keep them circular.
void addPline(const Flattener& f, const OdGiRecordedPrimitive& p, FacetModeler::Contour2D& contour)
{
  const OdGeMatrix3d ocs = OdGeMatrix3d::planeToWorld(p.normal);
  double turn = 1.0;
  const bool circular = staysCircular(f.vector(ocs * OdGeVector3d::kXAxis), f.vector(ocs * OdGeVector3d::kYAxis), turn);
  const unsigned int segments = p.bulges.size();
  for (unsigned int i = 0; i < segments; ++i)
  {
    const double bulge = p.bulges[i];
    if (circular || bulge == 0.0)
    {
      contour.appendVertex(f.point(p.points[i]), turn * bulge);
      continue;
    }
    // The arc of the bulge in the pline's plane, as samples.
    const OdGePoint3d a = p.points[i], b = p.points[i + 1];
    const OdGeVector3d chord = b - a;
    const OdGeVector3d left = p.normal.crossProduct(chord);
    const OdGePoint3d center = a + chord * 0.5 + left * ((1.0 - bulge * bulge) / (4.0 * bulge));
    const double sweep = 4.0 * std::atan(bulge);
    const OdGeVector3d s = a - center;
    const OdGeVector3d q = p.normal.crossProduct(s);
    for (int k = 0; k < kSamples; ++k)
    {
      const double t = sweep * k / kSamples;
      contour.appendVertex(f.point(center + s * std::cos(t) + q * std::sin(t)));
    }
  }
  if (p.closed)
    contour.setClosed(true);
  else if (!p.points.isEmpty())
    contour.appendVertex(f.point(p.points[p.points.size() - 1]));
}
} // namespace

HarvesterOverall::HarvesterOverall(const OdDbDatabase* pDb, const OdGeMatrix3d& worldToPlane)
  : Harvester(worldToPlane)
{
  m_context.setDatabase(const_cast<OdDbDatabase*>(pDb));
  setContext(&m_context);
}

void HarvesterOverall::processGeometry(FacetModeler::Segment2D&) const {}

void HarvesterOverall::processGeometry(FacetModeler::Contour2D&) const {}

void HarvesterOverall::processGeometry(FacetModeler::Profile2D&) const {}

void HarvesterOverall::processPrimitive(const OdGiRecordedPrimitive& p)
{
  const Flattener f{m_worldToPlane * p.transform};
  FacetModeler::Contour2D contour;
  switch (p.kind)
  {
  case OdGiRecordedPrimitive::kPolyline:
    for (unsigned int i = 0; i + 1 < p.points.size(); ++i)
    {
      FacetModeler::Segment2D segment(f.point(p.points[i]), f.point(p.points[i + 1]));
      if (!segment.startPt().isEqualTo(segment.endPt()))
        processGeometry(segment);
    }
    return;
  case OdGiRecordedPrimitive::kPolygon:
  {
    FacetModeler::Profile2D profile;
    FacetModeler::Contour2D& boundary = profile.push_back();
    for (const OdGePoint3d& point : p.points)
      boundary.appendVertex(f.point(point));
    boundary.setClosed(true);
    processGeometry(profile);
    return;
  }
  case OdGiRecordedPrimitive::kCircle:
  {
    const OdGeVector3d s = p.normal.perpVector().normal() * p.radius;
    addArc(f, p.center, s, p.normal.normal().crossProduct(s), kTwoPi, contour);
    break;
  }
  case OdGiRecordedPrimitive::kCircularArc:
  {
    const OdGeVector3d s = p.startVector.normal() * p.radius;
    addArc(f, p.center, s, p.normal.normal().crossProduct(s), p.sweep, contour);
    break;
  }
  case OdGiRecordedPrimitive::kPline:
    addPline(f, p, contour);
    break;
  case OdGiRecordedPrimitive::kEllipArc:
  case OdGiRecordedPrimitive::kNurbs:
    if (!p.pCurve)
      return;
    addSampled(f, *p.pCurve, contour);
    break;
  default:
    return;
  }
  if (!contour.isEmpty())
    processGeometry(contour);
}
} // namespace AECGe
