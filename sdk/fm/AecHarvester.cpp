// Flattening drawn primitives into FacetModeler geometry.
#include "fm/AecHarvester.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include "ge/GeCircArc3d.h"
#include "ge/GeCurve3d.h"
#include "ge/GeInterval.h"

namespace AECGe
{
namespace
{
// Sampled curves keep their chords within this of the curve in the plane,
// starting from kFirstSteps equal steps each halved at most kMaxHalvings
// times.
constexpr double kDeviation = 1e-6;
constexpr int kFirstSteps = 16;
constexpr int kMaxHalvings = 11;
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

using PlaneCurve = std::function<OdGePoint2d(double)>;

double distanceToChord(const OdGePoint2d& p, const OdGePoint2d& a, const OdGePoint2d& b)
{
  const OdGeVector2d chord = b - a;
  const double length = chord.length();
  return length > 0.0 ? std::fabs(chord.crossProduct(p - a)) / length : p.distanceTo(a);
}

// The vertices from a (at ta) on to b, b left out: halves the step while
// the curve's middle lies farther than the deviation from the chord.
void addHalving(const PlaneCurve& curve, double ta, double tb, const OdGePoint2d& a, const OdGePoint2d& b,
                int halvings, FacetModeler::Contour2D& contour)
{
  const double tm = 0.5 * (ta + tb);
  const OdGePoint2d m = curve(tm);
  if (halvings < kMaxHalvings && distanceToChord(m, a, b) > kDeviation)
  {
    addHalving(curve, ta, tm, a, m, halvings + 1, contour);
    addHalving(curve, tm, tb, m, b, halvings + 1, contour);
    return;
  }
  contour.appendVertex(a);
}

// The curve over [t0, t1] by deviation; the end vertex is left to the
// caller (a closed contour has none).
void addByDeviation(const PlaneCurve& curve, double t0, double t1, FacetModeler::Contour2D& contour)
{
  OdGePoint2d a = curve(t0);
  for (int k = 1; k <= kFirstSteps; ++k)
  {
    const double ta = t0 + (t1 - t0) * (k - 1) / kFirstSteps, tb = t0 + (t1 - t0) * k / kFirstSteps;
    const OdGePoint2d b = curve(tb);
    addHalving(curve, ta, tb, a, b, 0, contour);
    a = b;
  }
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
  const PlaneCurve ellipse = [&](double t) { return c + u * std::cos(t) + v * std::sin(t); };
  addByDeviation(ellipse, 0.0, sweep, contour);
  if (!full)
    contour.appendVertex(ellipse(sweep));
  contour.setClosed(full);
}

void addSampled(const Flattener& f, const OdGeCurve3d& curve, FacetModeler::Contour2D& contour)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  const double a = interval.lowerBound(), b = interval.upperBound();
  const bool closed = curve.evalPoint(a).isEqualTo(curve.evalPoint(b));
  const PlaneCurve flat = [&](double t) { return f.point(curve.evalPoint(t)); };
  addByDeviation(flat, a, b, contour);
  if (!closed)
    contour.appendVertex(flat(b));
  contour.setClosed(closed);
}

// The circle or arc from the first point through the second to the third;
// false for points on one line.
bool addThreePointArc(const Flattener& f, const OdGePoint3dArray& points, bool full,
                      FacetModeler::Contour2D& contour)
{
  OdGe::ErrorCondition status = OdGe::kOk;
  const OdGeCircArc3d arc(points[0], points[1], points[2], status);
  if (status != OdGe::kOk)
    return false;
  const OdGeVector3d s = arc.refVec() * arc.radius();
  addArc(f, arc.center(), s, arc.normal().crossProduct(s), full ? kTwoPi : arc.endAng() - arc.startAng(), contour);
  return true;
}

// The loop of the vertices of the indices as a closed contour.
void addLoop(const Flattener& f, const OdGePoint3dArray& points, const OdInt32* indices, OdInt32 count,
             FacetModeler::Contour2D& contour)
{
  for (OdInt32 k = 0; k < count; ++k)
    if (indices[k] >= 0 && OdUInt32(indices[k]) < points.size())
      contour.appendVertex(f.point(points[OdUInt32(indices[k])]));
  contour.setClosed(true);
}

// A shell's faces, each a profile: its loop, then the holes that follow it
// (loops of negative count).
void shellFaces(const Flattener& f, const OdGiRecordedPrimitive& p, const HarvesterOverall& harvester)
{
  FacetModeler::Profile2D profile;
  const OdInt32* list = p.faces.getPtr();
  const OdInt32 size = OdInt32(p.faces.size());
  for (OdInt32 at = 0; at < size;)
  {
    const OdInt32 count = std::min(std::abs(list[at]), size - at - 1);
    if (list[at] > 0 && !profile.empty())
    {
      harvester.processGeometry(profile);
      profile.clear();
    }
    if (list[at] > 0 || !profile.empty())
      addLoop(f, p.points, list + at + 1, count, profile.push_back());
    at += count + 1;
  }
  if (!profile.empty())
    harvester.processGeometry(profile);
}

// A mesh's quadrilaterals, each a profile.
void meshFaces(const Flattener& f, const OdGiRecordedPrimitive& p, const HarvesterOverall& harvester)
{
  if (p.faces.size() < 2)
    return;
  const OdInt32 rows = p.faces[0], columns = p.faces[1];
  for (OdInt32 i = 0; i + 1 < rows; ++i)
    for (OdInt32 j = 0; j + 1 < columns; ++j)
    {
      const OdInt32 quad[] = {i * columns + j, i * columns + j + 1, (i + 1) * columns + j + 1, (i + 1) * columns + j};
      FacetModeler::Profile2D profile;
      addLoop(f, p.points, quad, 4, profile.push_back());
      harvester.processGeometry(profile);
    }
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
    addByDeviation([&](double t) { return f.point(center + s * std::cos(t) + q * std::sin(t)); }, 0.0, sweep,
                   contour);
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
  case OdGiRecordedPrimitive::kCircle3Points:
  case OdGiRecordedPrimitive::kCircularArc3Points:
    if (!addThreePointArc(f, p.points, p.kind == OdGiRecordedPrimitive::kCircle3Points, contour))
      return;
    break;
  case OdGiRecordedPrimitive::kPline:
    addPline(f, p, contour);
    break;
  case OdGiRecordedPrimitive::kMesh:
    meshFaces(f, p, *this);
    return;
  case OdGiRecordedPrimitive::kShell:
    shellFaces(f, p, *this);
    return;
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
