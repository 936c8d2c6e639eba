// The line and circle constructions against Open CASCADE's: its tangent
// lines through a point and to two circles (every qualifier), its lines
// tangent to a circle and square to a line, its projections of points onto
// lines and circles, and its circles tangent to three lines and to two lines
// with a radius. Each of its solutions,
// picked at its own points, must be the line ours delivers.
#include <gtest/gtest.h>

#include <GccAna_Lin2dTanPer.hxx>
#include <Geom2dGcc_Circ2d2TanRad.hxx>
#include <Geom2dGcc_Circ2d3Tan.hxx>
#include <Geom2d_Line.hxx>
#include <GccEnt_QualifiedCirc.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dGcc_Lin2d2Tan.hxx>
#include <Geom2dGcc_QualifiedCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <random>

#include "ConstructionFixtures.h"
#include "curves/constructions/WyConstructCircle.h"
#include "curves/constructions/WyConstructPerpendicular.h"
#include "curves/constructions/WyConstructTangent.h"
#include "curves/constructions/WyConstructTwoObjects.h"
#include "ge/GeLine2d.h"
#include "ge/GeLine3d.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;
using namespace ConstructionTest;

namespace
{
// Both masks go straight to the constructions. With kNone an operand counts as drawn, with kBoth a
// line may be met beyond either end.
const WyIntersect::ExtendPoint kNone = WyIntersect::kExtendNone;
const WyIntersect::ExtendPoint kBoth = WyIntersect::kExtendBoth;

OdGePoint2d Ours(const gp_Pnt2d& p)
{
  return OdGePoint2d(p.X(), p.Y());
}

// Carries over the centre and the radius and drops the sweep, so the peer sees a full circle even
// if an arc is passed. The axis (1, 0) just fixes where the curve parameter starts, which is
// harmless here because the tests compare points and not parameters.
gp_Circ2d Theirs(const OdGeCircArc2d& c)
{
  return gp_Circ2d(gp_Ax2d(gp_Pnt2d(c.center().x, c.center().y), gp_Dir2d(1, 0)), c.radius());
}

// The new circle goes into Open CASCADE's reference-counted handle, which the adaptor holds, so
// nothing has to be deleted here.
Geom2dAdaptor_Curve Adapted(const OdGeCircArc2d& c)
{
  return Geom2dAdaptor_Curve(new Geom2d_Circle(Theirs(c)));
}

// A line touches a circle when the centre lies one radius away from it. The distance is unsigned,
// so the side of the line plays no part, and the line is taken as infinite.
bool TouchesBoth(const gp_Lin2d& line, const OdGeCircArc2d& a, const OdGeCircArc2d& b)
{
  return std::fabs(line.Distance(gp_Pnt2d(a.center().x, a.center().y)) - a.radius()) < 1e-9 &&
         std::fabs(line.Distance(gp_Pnt2d(b.center().x, b.center().y)) - b.radius()) < 1e-9;
}

gp_Pnt2d FootOn(const gp_Lin2d& line, const OdGeCircArc2d& c)
{
  const gp_Pnt2d centre(c.center().x, c.center().y), o = line.Location();
  const gp_Dir2d d = line.Direction();
  // The direction has unit length, so the dot product is already the distance along the line. For
  // the line through (0, 0) along (1, 0) and a centre at (3, 5), t is 3 and the foot (3, 0).
  const double t = (centre.X() - o.X()) * d.X() + (centre.Y() - o.Y()) * d.Y();
  return gp_Pnt2d(o.X() + t * d.X(), o.Y() + t * d.Y());
}

// Source of the random input, seeded alike in each instance, so a test repeats its figures from
// run to run. The draws share one engine: an extra draw shifts all later figures. C++ leaves the
// order of evaluating the arguments open, so x and y may swap between compilers and no test may
// count on particular values.
class RandomFigures
{
public:
  OdGePoint2d Point() { return OdGePoint2d(m_coordinate(m_rng), m_coordinate(m_rng)); }
  OdGeCircArc2d Circle() { return OdGeCircArc2d(Point(), m_radius(m_rng)); }

private:
  std::mt19937 m_rng{75};
  std::uniform_real_distribution<double> m_coordinate{-50.0, 50.0}, m_radius{0.1, 20.0};
};

TEST(WyConstructPeers, TangentsThroughAPointAreOpenCascades)
{
  RandomFigures figures;
  int solutions = 0;
  for (int i = 0; i < 300; ++i)
  {
    const OdGeCircArc2d circle = figures.Circle();
    const OdGePoint2d p = figures.Point();
    // From inside the circle there is no tangent, and right at the circle the two merge into one.
    // The margin of 0.1 % of the radius keeps the demand for two solutions below valid.
    if (p.distanceTo(circle.center()) <= circle.radius() * 1.001)
      continue;
    const Geom2dGcc_Lin2d2Tan peer(Geom2dGcc_QualifiedCurve(Adapted(circle), GccEnt_unqualified),
                                   gp_Pnt2d(p.x, p.y), 1e-12);
    ASSERT_TRUE(peer.IsDone());
    EXPECT_EQ(peer.NbSolutions(), 2);
    // Open CASCADE numbers its solutions from 1, so the loop runs up to and including the count.
    for (int k = 1; k <= peer.NbSolutions(); ++k)
    {
      ++solutions;
      double parSol = 0.0, parArg = 0.0;
      gp_Pnt2d touch;
      peer.Tangency1(k, parSol, parArg, touch);
      OdGeLineSeg2d ours;
      // The peer's touching point serves as the pick, so the construction has to choose this
      // tangent of the two, and the next k asks for the other one.
      ASSERT_TRUE(CalculateLineTangentTo(p, circle, Ours(touch), kNone, ours, kTol));
      EXPECT_TRUE(RunsFromTo(ours, p, Ours(touch), 1e-9)) << i;
    }
  }
  // Each round adds two solutions or is skipped, 600 at most. The lower bound makes the test fail
  // if the skip ever swallows so many rounds that little is compared.
  EXPECT_GT(solutions, 400);
}

TEST(WyConstructPeers, CommonTangentsAreOpenCascadesForEveryQualifier)
{
  RandomFigures figures;
  const GccEnt_Position qualifiers[] = {GccEnt_unqualified, GccEnt_enclosing, GccEnt_outside};
  int solutions = 0, wrong = 0, wrongUnqualified = 0;
  for (int i = 0; i < 150; ++i)
  {
    const OdGeCircArc2d a = figures.Circle(), b = figures.Circle();
    // Overlapping circles stay in the test: radii 5 and 3 with centres 6 apart have the two outer
    // tangents. With the same radii, distances of 2 (touching inside) and 8 (touching outside) are
    // skipped.
    const double d = a.center().distanceTo(b.center());
    // Neither circle in the other and no touching pair (no line there).
    if (d <= std::fabs(a.radius() - b.radius()) + 1e-3 || std::fabs(d - a.radius() - b.radius()) < 1e-3)
      continue;
    for (GccEnt_Position q1 : qualifiers)
      for (GccEnt_Position q2 : qualifiers)
      {
        const Geom2dGcc_Lin2d2Tan peer(Geom2dGcc_QualifiedCurve(Adapted(a), q1),
                                       Geom2dGcc_QualifiedCurve(Adapted(b), q2), 1e-12);
        ASSERT_TRUE(peer.IsDone());
        for (int k = 1; k <= peer.NbSolutions(); ++k)
        {
          // Its tangent points are the feet of the centres on its line:
          // with qualifiers its own Tangency1 may name a point of another
          // of the four lines.
          const gp_Lin2d line = peer.ThisSolution(k);
          if (!TouchesBoth(line, a, b))
          {
            ++wrong;
            // The comparison yields 0 or 1, so this counts just the misses where both circles are
            // unqualified; wrong counts them for every pair of qualifiers.
            wrongUnqualified += q1 == GccEnt_unqualified && q2 == GccEnt_unqualified;
            continue;
          }
          ++solutions;
          // Since the line has passed TouchesBoth, the foot of each centre is one radius away from
          // it and is therefore the tangent point, whichever of the four lines this is.
          const gp_Pnt2d t1 = FootOn(line, a), t2 = FootOn(line, b);
          OdGeLineSeg2d ours;
          ASSERT_TRUE(CalculateLineTangentTangentTo(a, Ours(t1), kNone, b, Ours(t2), kNone, ours, kTol));
          EXPECT_TRUE(RunsFromTo(ours, Ours(t1), Ours(t2), 1e-9)) << i << " qualifiers " << q1 << ", " << q2;
        }
      }
  }
  EXPECT_GT(solutions, 1000);
  // With a qualifier its iterative solver may stop on a line that misses
  // a circle; unqualified, every solution touches both.
  EXPECT_EQ(wrongUnqualified, 0);
  EXPECT_LT(wrong, solutions / 10);
}

TEST(WyConstructPeers, PerpendicularTangentLinesAreOpenCascades)
{
  RandomFigures figures;
  int lines = 0;
  for (int i = 0; i < 200; ++i)
  {
    const OdGeCircArc2d circle = figures.Circle();
    const OdGePoint2d s = figures.Point(), e = figures.Point();
    // Two equal points would leave no direction to normalise for the line.
    if (s.distanceTo(e) < 1e-3)
      continue;
    const OdGeVector2d dir = (e - s).normal();
    const GccAna_Lin2dTanPer toLine(GccEnt_QualifiedCirc(Theirs(circle), GccEnt_unqualified),
                                    gp_Lin2d(gp_Pnt2d(s.x, s.y), gp_Dir2d(dir.x, dir.y)));
    ASSERT_TRUE(toLine.IsDone());
    // Our line is infinite like the peer's and is passed with kBoth. Its pick s has no bearing on
    // the foot; the pick at the tangent point decides between the two solutions on opposite sides
    // of the circle.
    const OdGeLine2d line(s, dir);
    for (int k = 1; k <= toLine.NbSolutions(); ++k)
    {
      ++lines;
      double parSol = 0.0, parArg = 0.0;
      gp_Pnt2d tangent, foot;
      toLine.Tangency1(k, parSol, parArg, tangent);
      // The second argument of the peer is the line, so this is the crossing of the solution with
      // it, that is the foot. The two parameters are overwritten and not used.
      toLine.Intersection2(k, parSol, parArg, foot);
      OdGeLineSeg2d ours;
      ASSERT_TRUE(CalculateLinePerpendicularTangentTo(line, s, kBoth, circle, Ours(tangent), kNone, ours, kTol));
      EXPECT_TRUE(RunsFromTo(ours, Ours(foot), Ours(tangent), 1e-9)) << i;
    }

  }
  EXPECT_GT(lines, 300);
}

TEST(WyConstructPeers, FeetAreOpenCascadesProjections)
{
  std::mt19937 rng(75);
  std::uniform_real_distribution<double> coordinate(-50.0, 50.0);
  auto point = [&] { return OdGePoint3d(coordinate(rng), coordinate(rng), coordinate(rng)); };
  for (int i = 0; i < 300; ++i)
  {
    const OdGePoint3d p = point(), s = point(), e = point();
    const OdGeVector3d dir = (e - s).normal();
    GeomAPI_ProjectPointOnCurve onLine(gp_Pnt(p.x, p.y, p.z),
                                       new Geom_Line(gp_Pnt(s.x, s.y, s.z), gp_Dir(dir.x, dir.y, dir.z)));
    // A point has exactly one projection onto an infinite line, so the first is the one to
    // compare.
    ASSERT_EQ(onLine.NbPoints(), 1);
    const gp_Pnt foot = onLine.Point(1);
    OdGeLineSeg3d ours;
    ASSERT_TRUE(CalculateLinePerpendicularTo(p, OdGeLine3d(s, dir), kNone, ours, kTol, kVectorCompositionCross));
    EXPECT_TRUE(RunsFromTo(ours, p, OdGePoint3d(foot.X(), foot.Y(), foot.Z()), 1e-9)) << i;

    // A point in the plane of a circle: the nearest and the farthest
    // projections are the two ends of the diameter through it.
    const OdGeCircArc2d circle(OdGePoint2d(coordinate(rng), coordinate(rng)), 1.0 + std::fabs(coordinate(rng)));
    const OdGePoint2d q(coordinate(rng), coordinate(rng));
    const OdGeCircArc3d lifted = kTilted(circle);
    // The axis system gets a centre and a normal but no X direction, which leaves the start of the
    // circle's parameter to the library. That does no harm, as just the projected points are read.
    GeomAPI_ProjectPointOnCurve onCircle(
      gp_Pnt(kTilted(q).x, kTilted(q).y, kTilted(q).z),
      new Geom_Circle(gp_Ax2(gp_Pnt(lifted.center().x, lifted.center().y, lifted.center().z),
                             gp_Dir(kTilted.z.x, kTilted.z.y, kTilted.z.z)),
                      circle.radius()));
    ASSERT_EQ(onCircle.NbPoints(), 2);
    for (int k = 1; k <= 2; ++k)
    {
      const gp_Pnt x = onCircle.Point(k);
      const OdGePoint3d end(x.X(), x.Y(), x.Z());
      // Handing the projection itself over as the pick selects the near end of the diameter in one
      // pass and the far end in the other.
      ASSERT_TRUE(CalculateLinePerpendicularTo(kTilted(q), lifted, end, kNone, ours, kTol, kVectorCompositionCross));
      EXPECT_TRUE(RunsFromTo(ours, kTilted(q), end, 1e-9)) << i;
    }
  }
}
// Sides of some length meeting at an angle of more than 6°: nearly
// parallel lines put the circles too far out for a fixed tolerance.
bool WellShaped(const OdGePoint2d& corner, const OdGePoint2d& p, const OdGePoint2d& q)
{
  const OdGeVector2d a = p - corner, b = q - corner;
  // The cross product over both lengths is the sine of the angle, so angles close to 180° are
  // refused as well. For (10, 0) and (10, 0.5) it is 5, below 0.1 · 10 · 10.01, and the corner is
  // rejected. Nothing is divided, so coinciding points simply yield false.
  return a.length() > 1.0 && b.length() > 1.0 && std::fabs(a.crossProduct(b)) > 0.1 * a.length() * b.length();
}

Geom2dGcc_QualifiedCurve Unqualified(const Geom2dAdaptor_Curve& curve)
{
  return Geom2dGcc_QualifiedCurve(curve, GccEnt_unqualified);
}

// The peer gets the infinite line through the segment. The segment needs a length for its
// direction; WellShaped has ensured more than 1 for those used below.
Geom2dAdaptor_Curve Adapted(const OdGeLineSeg2d& s)
{
  const OdGeVector2d d = (s.endPoint() - s.startPoint()).normal();
  return Geom2dAdaptor_Curve(new Geom2d_Line(gp_Pnt2d(s.startPoint().x, s.startPoint().y), gp_Dir2d(d.x, d.y)));
}

// Projects onto the infinite line, so the foot may lie past the segment: for (0, 0) to (10, 0) and
// the point (12, 5) it is (12, 0).
OdGePoint2d FootOn(const OdGeLineSeg2d& s, const OdGePoint2d& p)
{
  return OdGeLine2d(s.startPoint(), s.endPoint() - s.startPoint()).closestPointTo(p);
}

// Three lines in general position: all four of Open CASCADE's circles, each
// chosen by picks at its feet on the lines.
TEST(WyConstructPeers, CirclesTangentToThreeLinesAreOpenCascades)
{
  RandomFigures figures;
  int circles = 0;
  for (int i = 0; i < 200; ++i)
  {
    const OdGePoint2d a = figures.Point(), b = figures.Point(), c = figures.Point();
    if (!WellShaped(a, b, c) || !WellShaped(b, c, a) || !WellShaped(c, a, b))
      continue;
    const OdGeLineSeg2d lines[3] = {OdGeLineSeg2d(c, a), OdGeLineSeg2d(a, b), OdGeLineSeg2d(b, c)};
    const Geom2dGcc_Circ2d3Tan peer(Unqualified(Adapted(lines[0])), Unqualified(Adapted(lines[1])),
                                    Unqualified(Adapted(lines[2])), 1e-12, 0.0, 0.0, 0.0);
    ASSERT_TRUE(peer.IsDone());
    // The sides of a triangle, extended, have one inscribed circle and three escribed ones. The
    // escribed circles touch two of the lines beyond the corners, so those picks lie off their
    // segments and the construction must still succeed with kNone.
    EXPECT_EQ(peer.NbSolutions(), 4);
    for (int k = 1; k <= peer.NbSolutions(); ++k)
    {
      ++circles;
      const gp_Circ2d theirs = peer.ThisSolution(k);
      const OdGePoint2d centre(theirs.Location().X(), theirs.Location().Y());
      OdGeCircArc2d ours;
      ASSERT_TRUE(CalculateCircleTangentTangentTangentTo(
        lines[0], FootOn(lines[0], centre), kNone, lines[1], FootOn(lines[1], centre), kNone, lines[2],
        FootOn(lines[2], centre), kNone, ours, kTol, kVectorCompositionCross));
      // The allowance grows with the circle, because rounding moves a distant centre and a large
      // radius more: 1e-7 for a radius of 99.
      EXPECT_TRUE(IsNear(ours.center(), centre, 1e-9 * (1 + theirs.Radius()))) << i;
      EXPECT_NEAR(ours.radius(), theirs.Radius(), 1e-9 * (1 + theirs.Radius())) << i;
    }
  }
  EXPECT_GT(circles, 600);
}

// Two crossing lines and a radius: Open CASCADE's four circles, one in
// each angle, chosen by picks at their feet.
TEST(WyConstructPeers, CirclesTangentToTwoLinesWithARadiusAreOpenCascades)
{
  RandomFigures figures;
  int circles = 0;
  for (int i = 0; i < 300; ++i)
  {
    const OdGePoint2d a = figures.Point(), b = figures.Point(), c = figures.Point();
    if (!WellShaped(a, b, c))
      continue;
    const OdGeLineSeg2d first(a, b), second(a, c);
    // Draws a whole circle to get a radius between 0.1 and 20; the centre is thrown away but still
    // advances the engine.
    const double radius = figures.Circle().radius();
    const Geom2dGcc_Circ2d2TanRad peer(Unqualified(Adapted(first)), Unqualified(Adapted(second)), radius, 1e-12);
    ASSERT_TRUE(peer.IsDone());
    EXPECT_EQ(peer.NbSolutions(), 4);
    for (int k = 1; k <= peer.NbSolutions(); ++k)
    {
      ++circles;
      const gp_Circ2d theirs = peer.ThisSolution(k);
      const OdGePoint2d centre(theirs.Location().X(), theirs.Location().Y());
      OdGeCircArc2d ours;
      // At the sharpest admitted angle a radius of 20 puts the feet about 400 from the corner (20
      // / tan 2.9°), far past the segments' ends, and the circle must be delivered all the same.
      ASSERT_TRUE(CalculateCircleTangentTangentTo(first, FootOn(first, centre), kNone, second, FootOn(second, centre),
                                                  kNone, OdGeX::optional_value<const double>(radius), ours, kTol,
                                                  kVectorCompositionCross));
      EXPECT_TRUE(IsNear(ours.center(), centre, 1e-9 * (1 + radius))) << i;
      EXPECT_NEAR(ours.radius(), radius, 1e-9 * (1 + radius)) << i;
    }
  }
  EXPECT_GT(circles, 800);
}
} // namespace
