// The arc aperture test against a brute-force oracle. The oracle samples the
// arc densely, takes every point onto the view plane along the view
// direction and into device pixels with the view's own mapping, and asks
// whether the curve has points both inside and outside the square of whole
// pixels around the pick point; an end of the arc taken onto the plane along
// the pick ray and landing in the square is inside as well. Random arcs and
// apertures in parallel and perspective views, from the top and tilted, and
// arcs built to pass a hair inside or outside an edge or a corner.
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include <QtCore/QPointF>

#include <gtest/gtest.h>

#include "snap/WyUtils.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "host/FakeView.h"
#include "support/GeConstants.h"

namespace
{
// Nearer the border than this (in pixels) the oracle does not decide.
const double kUnclear = 1e-7;

struct ViewCase
{
  const char* name;
  OdGePoint3d target;
  OdGeVector3d toCamera;
  OdGeVector3d upHint;
  double distance;
  // The distance of the perspective eye from the target; 0 for a parallel view.
  double eye;
  double fieldWidth;
  double pixelWidth;
};

const ViewCase kViews[] = {
  {"top, parallel", OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0), 10.0, 0.0, 100.0, 100.0},
  {"top, perspective", OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0), 10.0, 20.0, 100.0,
   100.0},
  {"tilted, parallel", OdGePoint3d(3, -2, 1), OdGeVector3d(1, -2, 2), OdGeVector3d(0, 0, 1), 12.0, 0.0, 80.0, 200.0},
  {"tilted, perspective", OdGePoint3d(3, -2, 1), OdGeVector3d(1, -2, 2), OdGeVector3d(0, 0, 1), 12.0, 30.0, 80.0,
   200.0},
};

// A fake view with the camera of the case; its up vector is square to the
// view direction, so that the view plane is the plane through the camera
// square to the direction.
class OracleView
{
public:
  explicit OracleView(const ViewCase& c)
  {
    const OdGeVector3d toCamera = c.toCamera.normal();
    m_view.m_target = c.target;
    m_view.m_position = c.target + toCamera * c.distance;
    m_view.m_upVector = (c.upHint - toCamera * c.upHint.dotProduct(toCamera)).normal();
    m_view.m_dFieldWidth = c.fieldWidth;
    m_view.m_dFieldHeight = c.fieldWidth / 2;
    m_view.m_dPixelWidth = c.pixelWidth;
    m_view.m_dPixelHeight = c.pixelWidth / 2;
    m_view.m_bPerspective = c.eye > 0.0;
    m_view.m_dLensLength = c.eye * std::hypot(m_view.m_dFieldWidth, m_view.m_dFieldHeight);
  }

  const CWyFakeView& View() const { return m_view; }
  OdGeVector3d ToCamera() const { return m_view.GetViewDirection(); }
  OdGePlane Plane() const { return OdGePlane(m_view.position(), ToCamera()); }

  // The point onto the view plane along the direction.
  OdGePoint3d OntoPlane(const OdGePoint3d& point, const OdGeVector3d& along) const
  {
    const OdGeVector3d n = ToCamera();
    return point - along * ((point - m_view.position()).dotProduct(n) / along.dotProduct(n));
  }

  QPointF Pixel(const OdGePoint3d& point) const
  {
    QPointF pixel;
    m_view.WorldToPixel(point, pixel);
    return pixel;
  }

  // The fractional device point on the view plane.
  OdGePoint3d OnPlane(double x, double y) const
  {
    OdGePoint3d world;
    EXPECT_EQ(m_view.DeviceToWorld(OdGePoint2d(x, y), Plane(), world), WyResult::kOk);
    return world;
  }

  // The eye of a perspective view, where its rays meet.
  OdGePoint3d Eye() const { return m_view.target() + ToCamera() * m_view.GetLensRatio(); }

private:
  CWyViewClassRegistration m_registration;
  CWyFakeView m_view;
};

// The square of whole device pixels around the pick point, truncated toward
// zero as the test does.
struct PixelSquare
{
  double left;
  double right;
  double low;
  double high;

  // Negative inside, zero on the border, positive outside.
  double Outside(const QPointF& p) const
  {
    return std::max(std::max(left - p.x(), p.x() - right), std::max(low - p.y(), p.y() - high));
  }
  QPointF Center() const { return QPointF((left + right) / 2, (low + high) / 2); }
};

PixelSquare squareAround(const OracleView& view, const OdGePoint3d& pick, double aperture)
{
  OdGsDCPoint center;
  view.View().WorldToDevice(pick, center);
  const auto whole = [](double value) { return double(static_cast<long>(value)); };
  const double x = double(center.x);
  const double y = double(center.y);
  return {whole(x - aperture - 0.5), whole(x + aperture + 0.5), whole(y - aperture - 0.5), whole(y + aperture + 0.5)};
}

enum class Truth
{
  kInside,
  kOutside,
  kUnclear
};

const char* nameOf(Truth truth)
{
  return truth == Truth::kInside ? "inside" : truth == Truth::kOutside ? "outside" : "unclear";
}

// The least of f over [from, to]: dense samples, then a golden-section
// search about the best of them.
double leastOf(const std::function<double(double)>& f, double from, double to)
{
  const int samples = 4096;
  const double step = (to - from) / samples;
  int best = 0;
  double least = f(from);
  for (int i = 1; i <= samples; ++i)
  {
    const double value = f(from + step * i);
    if (value < least)
    {
      least = value;
      best = i;
    }
  }
  double a = from + step * std::max(0, best - 1);
  double b = from + step * std::min(samples, best + 1);
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  for (int i = 0; i < 200; ++i)
  {
    const double c = b - (b - a) * ratio;
    const double d = a + (b - a) * ratio;
    if (f(c) < f(d))
      b = d;
    else
      a = c;
  }
  return std::min(least, f((a + b) / 2));
}

template <class Arc>
Truth oracle(const OracleView& view, const Arc& arc, const OdGePoint3d& pick, double aperture)
{
  const PixelSquare square = squareAround(view, pick, aperture);
  const OdGeVector3d toCamera = view.ToCamera();
  const OdGeVector3d ray = view.View().isPerspective() ? pick - view.Eye() : toCamera;
  bool unclear = false;
  for (const OdGePoint3d& end : {arc.startPoint(), arc.endPoint()})
  {
    const double outside = square.Outside(view.Pixel(view.OntoPlane(end, ray)));
    if (outside < -kUnclear)
      return Truth::kInside;
    unclear = unclear || std::fabs(outside) <= kUnclear;
  }
  const auto outside = [&](double t) {
    return square.Outside(view.Pixel(view.OntoPlane(arc.evalPoint(t), toCamera)));
  };
  const double least = leastOf(outside, arc.startAng(), arc.endAng());
  const double most = -leastOf([&](double t) { return -outside(t); }, arc.startAng(), arc.endAng());
  if (unclear || std::fabs(least) <= kUnclear || std::fabs(most) <= kUnclear)
    return Truth::kUnclear;
  return least < 0.0 && most > 0.0 ? Truth::kInside : Truth::kOutside;
}

std::string describe(const OdGeCircArc3d& arc)
{
  std::ostringstream text;
  text.precision(17);
  text << "circular arc about (" << arc.center().x << ", " << arc.center().y << ", " << arc.center().z
       << "), normal (" << arc.normal().x << ", " << arc.normal().y << ", " << arc.normal().z << "), radius "
       << arc.radius() << ", angles " << arc.startAng() << " to " << arc.endAng();
  return text.str();
}

std::string describe(const OdGeEllipArc3d& arc)
{
  std::ostringstream text;
  text.precision(17);
  text << "elliptical arc about (" << arc.center().x << ", " << arc.center().y << ", " << arc.center().z
       << "), radii " << arc.majorRadius() << " and " << arc.minorRadius() << ", angles " << arc.startAng()
       << " to " << arc.endAng();
  return text.str();
}

// The answers seen, so that a run can tell that it tested something.
struct Tally
{
  int inside = 0;
  int outside = 0;
  int unclear = 0;
};

template <class Arc>
void expectAsOracle(const OracleView& view, const Arc& arc, const OdGePoint3d& pick, double aperture,
                    const std::string& what, Tally& tally)
{
  const Truth truth = oracle(view, arc, pick, aperture);
  if (truth == Truth::kUnclear)
  {
    ++tally.unclear;
    return;
  }
  ++(truth == Truth::kInside ? tally.inside : tally.outside);
  EXPECT_EQ(CWyUtils::IsArcInsidePointViewAperture(&view.View(), arc, pick, aperture), truth == Truth::kInside)
    << what << ": " << describe(arc) << ", pick (" << pick.x << ", " << pick.y << ", " << pick.z
    << "), aperture " << aperture << ", oracle " << nameOf(truth);
}

// The view-plane frame at the pick point: its device point, the world
// vectors of one pixel right and one pixel down on the plane.
struct PlaneFrame
{
  OdGePoint3d origin;
  OdGeVector3d pixelX;
  OdGeVector3d pixelY;
};

PlaneFrame planeFrame(const OracleView& view, const QPointF& at)
{
  const OdGePoint3d origin = view.OnPlane(at.x(), at.y());
  return {origin, view.OnPlane(at.x() + 1, at.y()) - origin, view.OnPlane(at.x(), at.y() + 1) - origin};
}

// A normal whose cosine with the view direction is lean (or its negative).
OdGeVector3d unitNormal(std::mt19937& random, const OdGeVector3d& toCamera, double lean)
{
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  OdGeVector3d side;
  do
    side.set(unit(random), unit(random), unit(random));
  while (side.crossProduct(toCamera).length() < 0.1);
  side = (side - toCamera * side.dotProduct(toCamera)).normal();
  return (toCamera * lean + side * std::sqrt(1 - lean * lean)) * (unit(random) < 0 ? -1.0 : 1.0);
}

OdGeVector3d squareTo(std::mt19937& random, const OdGeVector3d& normal)
{
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  OdGeVector3d v;
  do
    v.set(unit(random), unit(random), unit(random));
  while (v.crossProduct(normal).length() < 0.1);
  return (v - normal * v.dotProduct(normal)).normal();
}

// Random arcs about the square, of its size to many times it, in every
// view; lean gives the cosine of their normals with the view direction.
void expectRandomArcsAsOracle(unsigned int seed, const std::function<double(std::mt19937&)>& lean, int atLeastEach)
{
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (const ViewCase& c : kViews)
  {
    const OracleView view(c);
    const OdGeVector3d toCamera = view.ToCamera();
    Tally tally;
    for (int i = 0; i < 160; ++i)
    {
      const double aperture = 8.0 * share(random);
      const QPointF pickPixel(c.pixelWidth * (0.3 + 0.4 * share(random)),
                              c.pixelWidth / 2 * (0.3 + 0.4 * share(random)));
      const PlaneFrame frame = planeFrame(view, pickPixel);
      const OdGePoint3d pick = frame.origin + toCamera * (4.0 * unit(random));
      const double size = frame.pixelX.length() * (aperture + 0.5);
      const OdGePoint3d center = frame.origin + frame.pixelX.normal() * (6 * size * unit(random)) +
                                 frame.pixelY.normal() * (6 * size * unit(random)) + toCamera * (5.0 * unit(random));
      const double radius = size * (0.3 + 7.7 * share(random));
      const OdGeVector3d normal = unitNormal(random, toCamera, lean(random));
      const OdGeVector3d reference = squareTo(random, normal);
      const bool full = share(random) < 0.3;
      const double start = kTwoPi * share(random);
      const double end = full ? start + kTwoPi : start + 0.2 + 5.8 * share(random);
      std::ostringstream what;
      what << c.name << ", case " << i;
      if (i % 3 == 2)
      {
        const double minor = radius * (0.2 + 0.8 * share(random));
        expectAsOracle(view,
                       OdGeEllipArc3d(center, reference, normal.crossProduct(reference), radius, minor, start, end),
                       pick, aperture, what.str(), tally);
      }
      else
        expectAsOracle(view, OdGeCircArc3d(center, normal, reference, radius, start, end), pick, aperture,
                       what.str(), tally);
    }
    // Enough of either answer to mean something, and the oracle undecided
    // only by chance.
    EXPECT_GE(tally.inside, atLeastEach) << c.name;
    EXPECT_GE(tally.outside, atLeastEach) << c.name;
    EXPECT_LE(tally.unclear, 2) << c.name;
  }
}

TEST(WyUtilsApertureOracle, RandomArcsAgreeWithDenseSampling)
{
  // Tilted at most so far that the image keeps a sixth of its width.
  expectRandomArcsAsOracle(
    31415, [](std::mt19937& random) { return std::uniform_real_distribution<double>(0.15, 1.0)(random); }, 20);
}

TEST(WyUtilsApertureOracle, NearlyEdgeOnArcsAgreeWithDenseSampling)
{
  // Images from 1e-11 to 1e-5 of their length wide: thinner than the
  // toolkit's tolerance, as thin as it, and wider.
  expectRandomArcsAsOracle(
    16180,
    [](std::mt19937& random) { return std::pow(10.0, std::uniform_real_distribution<double>(-11.0, -5.0)(random)); },
    10);
}

struct HairCase
{
  const char* name;
  // Where the curve comes nearest the square: the middle of an edge (x, y
  // in -1, 0, 1 of the half-size) and the way out of the square there.
  double atX;
  double atY;
};

const HairCase kHairs[] = {
  {"left edge", -1, 0}, {"right edge", 1, 0},       {"top edge", 0, -1},        {"bottom edge", 0, 1},
  {"upper left corner", -1, -1}, {"lower right corner", 1, 1},
};

// The middle of the edge or the corner of the case.
QPointF pointOnSquare(const PixelSquare& square, const HairCase& hair)
{
  const double half = (square.right - square.left) / 2;
  return square.Center() + QPointF(hair.atX, hair.atY) * half;
}

// An arc ten pixels across that crosses the edge square to it at the
// point and ends gap pixels beyond the edge (outward positive), seen along
// the view direction.
OdGeCircArc3d arcEndingAtEdge(const OracleView& view, const PixelSquare& square, const QPointF& atEdge,
                              const QPointF& outward, double gap, const OdGeVector3d& depth)
{
  const PlaneFrame frame = planeFrame(view, atEdge);
  const OdGeVector3d alongEdge = frame.pixelY * outward.x() - frame.pixelX * outward.y();
  const OdGePoint3d center = frame.origin + alongEdge * 10.0 + depth;
  const OdGeVector3d normal = frame.pixelX.crossProduct(frame.pixelY).normal();
  const OdGeCircArc3d probe(center, normal, -alongEdge.normal(), 10.0 * alongEdge.length(), 0.0, 0.05);
  // The angle at which the arc runs into the square.
  const double inward =
    square.Outside(view.Pixel(view.OntoPlane(probe.endPoint(), view.ToCamera()))) < 0.0 ? 1.0 : -1.0;
  const double outer = -inward * 0.5;
  const double end = -inward * gap / 10.0;
  return OdGeCircArc3d(center, normal, -alongEdge.normal(), 10.0 * alongEdge.length(), std::min(outer, end),
                       std::max(outer, end));
}

// Gaps in pixels between the curve and the square, outward positive: far
// beyond any tolerance, near enough that only the toolkit decides, and in
// between.
const double kGaps[] = {-1e-2, -1e-4, -1e-6, 1e-6, 1e-4, 1e-2};

TEST(WyUtilsApertureOracle, ArcsAHairInsideOrOutsideTheSquare)
{
  std::mt19937 random(2718);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (const ViewCase& c : kViews)
  {
    const OracleView view(c);
    const OdGeVector3d toCamera = view.ToCamera();
    const double aperture = 3.0;
    const OdGePoint3d pick = view.OnPlane(c.pixelWidth * 0.45, c.pixelWidth / 2 * 0.55) + toCamera * 2.0;
    const PixelSquare square = squareAround(view, pick, aperture);
    Tally tally;
    for (const HairCase& hair : kHairs)
    {
      const double length = std::hypot(hair.atX, hair.atY);
      const QPointF outward(hair.atX / length, hair.atY / length);
      for (const double gap : kGaps)
      {
        // The nearest point of the curve, in device pixels; the curves lie
        // in planes square to the view direction, at some depth.
        const QPointF nearest = pointOnSquare(square, hair) + outward * gap;
        const PlaneFrame frame = planeFrame(view, nearest);
        const OdGeVector3d depth = toCamera * (3.0 * unit(random));
        const OdGeVector3d out = frame.pixelX * outward.x() + frame.pixelY * outward.y();
        std::ostringstream what;
        what << c.name << ", " << hair.name << ", gap " << gap;
        // A circle and an arc about the nearest point, ten pixels across.
        const OdGePoint3d center = frame.origin + out * 10.0 + depth;
        const OdGeVector3d normal = frame.pixelX.crossProduct(frame.pixelY).normal();
        const double radius = (frame.origin - center + depth).length();
        expectAsOracle(view, OdGeCircArc3d(center, normal, radius), pick, aperture, what.str() + ", circle", tally);
        expectAsOracle(view, OdGeCircArc3d(center, normal, -out.normal(), radius, -0.4, 0.4), pick, aperture,
                       what.str() + ", arc", tally);
        // An ellipse, 16 by 6 pixels, its long axis at 30 degrees, touching
        // from outside: its centre lies beyond the nearest point by the
        // offset of the ellipse's extreme point in the outward direction.
        const double angle = 0.5235987755982988;
        const OdGeVector3d major = frame.pixelX * std::cos(angle) + frame.pixelY * std::sin(angle);
        const OdGeVector3d minor = frame.pixelY * std::cos(angle) - frame.pixelX * std::sin(angle);
        const double a = 8.0;
        const double b = 3.0;
        const double alongMajor = outward.x() * std::cos(angle) + outward.y() * std::sin(angle);
        const double alongMinor = outward.y() * std::cos(angle) - outward.x() * std::sin(angle);
        const double reach = std::hypot(a * alongMajor, b * alongMinor);
        const OdGePoint3d ellipseCenter =
          frame.origin + major * (a * a * alongMajor / reach) + minor * (b * b * alongMinor / reach) + depth;
        expectAsOracle(view,
                       OdGeEllipArc3d(ellipseCenter, major.normal(), minor.normal(), a * major.length(),
                                      b * minor.length()),
                       pick, aperture, what.str() + ", ellipse", tally);
        if (hair.atX == 0 || hair.atY == 0)
          expectAsOracle(view, arcEndingAtEdge(view, square, pointOnSquare(square, hair), outward, gap, depth), pick,
                         aperture, what.str() + ", arc ending there", tally);
      }
    }
    EXPECT_EQ(tally.unclear, 0) << c.name;
    EXPECT_GE(tally.inside, 40) << c.name;
    EXPECT_GE(tally.outside, 40) << c.name;
  }
}
} // namespace
