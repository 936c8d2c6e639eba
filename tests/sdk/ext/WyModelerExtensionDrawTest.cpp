// The modeler extension's drawing and flat shot, checked against the
// closed forms of boxes, spheres and cylinders: face areas and radii,
// edge lengths, silhouettes on the great circle or the generators, the
// projected cube's edge lengths and which of them hide.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

#include "db/entities/Db3dSolid.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbLine.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeMatrix3d.h"
#include "ge/sisl/SislAbort.h"
#include "gi/GiRecordingDraw.h"

namespace
{
const double kPi = 3.14159265358979323846;

OdDb3dSolidPtr box(double x, double y, double z, const OdGeVector3d& shift = OdGeVector3d::kIdentity)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  EXPECT_EQ(pSolid->createBox(x, y, z), eOk);
  EXPECT_EQ(pSolid->transformBy(OdGeMatrix3d::translation(shift)), eOk);
  return pSolid;
}

OdDb3dSolidPtr sphere(double radius)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  EXPECT_EQ(pSolid->createSphere(radius), eOk);
  return pSolid;
}

// Axis along z, centred on the origin.
OdDb3dSolidPtr cylinder(double height, double radius)
{
  const OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  EXPECT_EQ(pSolid->createFrustum(height, radius, radius, radius), eOk);
  return pSolid;
}

// A viewport draw looking along the direction with one deviation for all.
struct View
{
  OdGiRecordingViewportDraw draw;
  View(const OdGeVector3d& direction, double deviation)
  {
    draw.fixedViewport().setCamera(OdGePoint3d::kOrigin, direction, OdGeVector3d::kZAxis.perpVector());
    draw.setDeviation(deviation);
  }
  const std::vector<OdGiRecordedPrimitive>& primitives() const { return draw.primitives(); }
};

double triangleArea(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c)
{
  return 0.5 * (b - a).crossProduct(c - a).length();
}

// The shells' area and the farthest and nearest vertex from the origin.
struct ShellSums
{
  double area = 0.0, nearest = 1e300, farthest = 0.0;
  std::size_t triangles = 0;
};

ShellSums sumsOf(const std::vector<OdGiRecordedPrimitive>& shells)
{
  ShellSums sums;
  for (const OdGiRecordedPrimitive& p : shells)
  {
    EXPECT_EQ(p.kind, OdGiRecordedPrimitive::kShell);
    for (unsigned int i = 0; i + 3 < p.faces.size(); i += 4)
    {
      EXPECT_EQ(p.faces[i], 3);
      sums.area += triangleArea(p.points[p.faces[i + 1]], p.points[p.faces[i + 2]], p.points[p.faces[i + 3]]);
      ++sums.triangles;
    }
    for (const OdGePoint3d& q : p.points)
    {
      sums.nearest = std::min(sums.nearest, q.distanceTo(OdGePoint3d::kOrigin));
      sums.farthest = std::max(sums.farthest, q.distanceTo(OdGePoint3d::kOrigin));
    }
  }
  return sums;
}

int stopNow()
{
  return 1;
}

// Asks to stop from the fourth question on.
int g_questions = 0;
int stopLater()
{
  return ++g_questions > 3 ? 1 : 0;
}

// Every answer of NeedDraw, and the one to give.
struct Callback : CWySilhouetteVisiblityCallback
{
  bool answer = true;
  std::vector<std::vector<bool>> asked;
  bool NeedDraw(bool visible, bool backFacing, bool grazing) override
  {
    asked.push_back({visible, backFacing, grazing});
    return answer;
  }
};
} // namespace

// Faces come as one shell a face with the face's number as its marker; a
// box's are its 12 triangles with the area 2(ab + bc + ca), a sphere's lie
// on it and, closed and convex, hold between the areas of the spheres of
// radius r − deviation and r.
TEST(WyModelerExtension, FacesAreShellsOfTheFacetsWithinTheDeviation)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  View view(OdGeVector3d(1, 1, 1), 0.01);
  ASSERT_EQ(pExtension->DrawFaces(&view.draw, box(2, 3, 4)), eOk);
  ASSERT_EQ(view.primitives().size(), 6u);
  for (std::size_t f = 0; f < 6; ++f)
    EXPECT_EQ(view.primitives()[f].traits.marker, OdInt64(f + 1));
  const ShellSums boxSums = sumsOf(view.primitives());
  EXPECT_EQ(boxSums.triangles, 12u);
  EXPECT_NEAR(boxSums.area, 2.0 * (6 + 8 + 12), 1e-9);

  for (const double deviation : {0.05, 0.01, 0.002})
  {
    View fine(OdGeVector3d(0, 0, 1), deviation);
    ASSERT_EQ(pExtension->DrawFaces(&fine.draw, sphere(2.0)), eOk);
    const ShellSums sums = sumsOf(fine.primitives());
    EXPECT_NEAR(sums.nearest, 2.0, 1e-7) << deviation;
    EXPECT_NEAR(sums.farthest, 2.0, 1e-7) << deviation;
    EXPECT_LE(sums.area, 4.0 * kPi * 4.0) << deviation;
    EXPECT_GE(sums.area, 4.0 * kPi * (2.0 - deviation) * (2.0 - deviation)) << deviation;
  }
}

// Edges come as curves of their kind, the edge's number the marker: a
// box's 12 segments of the lengths a, b, c four times each, a cylinder's
// two circles (the seam is no edge a viewer sees), a sphere none.
TEST(WyModelerExtension, EdgesAreCurvesWithoutSeams)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  View boxView(OdGeVector3d(1, 1, 1), 0.01);
  ASSERT_EQ(pExtension->DrawEdges(&boxView.draw, box(2, 3, 4)), eOk);
  ASSERT_EQ(boxView.primitives().size(), 12u);
  std::map<long, int> lengths;
  for (const OdGiRecordedPrimitive& p : boxView.primitives())
  {
    ASSERT_EQ(p.kind, OdGiRecordedPrimitive::kPolyline);
    ASSERT_EQ(p.points.size(), 2u);
    ++lengths[std::lround(p.points[0].distanceTo(p.points[1]) * 1e6)];
  }
  EXPECT_EQ(lengths, (std::map<long, int>{{2000000, 4}, {3000000, 4}, {4000000, 4}}));

  View cylinderView(OdGeVector3d(1, 0, 0), 0.01);
  ASSERT_EQ(pExtension->DrawEdges(&cylinderView.draw, cylinder(4.0, 1.5)), eOk);
  ASSERT_EQ(cylinderView.primitives().size(), 2u);
  std::vector<double> heights;
  for (const OdGiRecordedPrimitive& p : cylinderView.primitives())
  {
    ASSERT_EQ(p.kind, OdGiRecordedPrimitive::kCircle);
    EXPECT_NEAR(p.radius, 1.5, 1e-9);
    EXPECT_NEAR(std::abs(p.normal.normal().z), 1.0, 1e-12);
    heights.push_back(p.center.z);
  }
  std::sort(heights.begin(), heights.end());
  EXPECT_NEAR(heights[0], -2.0, 1e-9);
  EXPECT_NEAR(heights[1], 2.0, 1e-9);

  View sphereView(OdGeVector3d(1, 0, 0), 0.01);
  ASSERT_EQ(pExtension->DrawEdges(&sphereView.draw, sphere(1.0)), eOk);
  EXPECT_TRUE(sphereView.primitives().empty());
}

// A sphere's silhouette is its great circle square to the view, in
// polylines of two points on it whose chords stay within the deviation
// and leave no gap; the callback is asked once for the face.
TEST(WyModelerExtension, ASpheresSilhouetteIsItsGreatCircleInTwoPointPieces)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  const double r = 2.0;
  for (const OdGeVector3d& direction : {OdGeVector3d(1, 1, 1), OdGeVector3d(0, 0, 1), OdGeVector3d(0.3, -1, 0.2)})
    for (const double deviation : {0.01, 1e-3})
    {
      View view(direction, deviation);
      Callback callback;
      ASSERT_EQ(pExtension->DrawSilhouettes(&view.draw, sphere(r), &callback), eOk);
      EXPECT_EQ(callback.asked, (std::vector<std::vector<bool>>{{true, false, false}}));
      const OdGeVector3d d = direction.normal();
      const OdGeVector3d x = d.perpVector().normal(), y = d.crossProduct(x);
      std::vector<double> angles;
      double length = 0.0;
      for (const OdGiRecordedPrimitive& p : view.primitives())
      {
        ASSERT_EQ(p.kind, OdGiRecordedPrimitive::kPolyline);
        ASSERT_EQ(p.points.size(), 2u);
        for (const OdGePoint3d& q : p.points)
        {
          const OdGeVector3d v = q.asVector();
          EXPECT_NEAR(v.length(), r, 1e-9);
          EXPECT_NEAR(v.dotProduct(d), 0.0, 1e-7);
          angles.push_back(std::atan2(v.dotProduct(y), v.dotProduct(x)));
        }
        const OdGePoint3d middle = p.points[0] + (p.points[1] - p.points[0]) * 0.5;
        EXPECT_LE(r - middle.asVector().length(), deviation);
        length += p.points[0].distanceTo(p.points[1]);
      }
      std::sort(angles.begin(), angles.end());
      double widest = angles.front() + 2.0 * kPi - angles.back();
      for (std::size_t i = 1; i < angles.size(); ++i)
        widest = std::max(widest, angles[i] - angles[i - 1]);
      EXPECT_LE(widest, 2.0 * std::acos(1.0 - deviation / r) + 1e-9) << deviation;
      EXPECT_NEAR(length, 2.0 * kPi * r, 2.0 * kPi * deviation) << deviation;
    }
}

// A sphere bored through along z, seen along x: the sphere's silhouette is
// the great circle x = 0 without the arcs inside the bore (|y| < b), of
// length 2πr − 4r·asin(b/r); chords across the bore's rim are kept or
// dropped by their middles, so the ends stay within a chord of it. The
// bore's own silhouettes are its generators at y = ±b, each 2√(r² − b²).
TEST(WyModelerExtension, SilhouettesStopAtTheHolesOfTheirFace)
{
  const double r = 2.0, bore = 0.5, deviation = 1e-3;
  const OdDb3dSolidPtr pBall = sphere(r), pBore = cylinder(10.0, bore);
  ASSERT_EQ(pBall->booleanOper(OdDb::kBoolSubtract, pBore.get()), eOk);
  View view(OdGeVector3d(1, 0, 0), deviation);
  ASSERT_EQ(GetWyModelerExtension()->DrawSilhouettes(&view.draw, pBall, nullptr), eOk);
  // The faces by marker: the sphere's is the one with a point off the bore.
  OdInt64 sphereFace = 0;
  for (const OdGiRecordedPrimitive& p : view.primitives())
    for (const OdGePoint3d& q : p.points)
      if (std::abs(std::abs(q.y) - bore) > 1e-3)
        sphereFace = p.traits.marker;
  double sphereLength = 0.0, boreLength = 0.0, longest = 0.0, nearestAxis = r;
  for (const OdGiRecordedPrimitive& p : view.primitives())
  {
    ASSERT_EQ(p.points.size(), 2u);
    const bool onSphere = p.traits.marker == sphereFace;
    for (const OdGePoint3d& q : p.points)
    {
      EXPECT_NEAR(q.x, 0.0, 1e-7);
      if (onSphere)
      {
        EXPECT_NEAR(q.asVector().length(), r, 1e-9);
        nearestAxis = std::min(nearestAxis, std::abs(q.y));
      }
      else
      {
        EXPECT_NEAR(std::abs(q.y), bore, 1e-7);
        EXPECT_LE(std::abs(q.z), std::sqrt(r * r - bore * bore) + 1e-9);
      }
    }
    const double chord = p.points[0].distanceTo(p.points[1]);
    (onSphere ? sphereLength : boreLength) += chord;
    longest = std::max(longest, onSphere ? chord : 0.0);
  }
  EXPECT_GE(nearestAxis, bore - longest);
  EXPECT_NEAR(sphereLength, 2.0 * kPi * r - 4.0 * r * std::asin(bore / r), 4.0 * longest);
  EXPECT_NEAR(boreLength, 4.0 * std::sqrt(r * r - bore * bore), 1e-6);
}

// A cylinder seen from the side has its two generators square to the
// view as silhouettes, each the cylinder's height long, a cone its two
// generators to the apex; a cylinder seen along its
// axis, or a box from anywhere, none. A callback answering false draws
// nothing.
TEST(WyModelerExtension, ACylindersSilhouettesAreItsTwoGenerators)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  View side(OdGeVector3d(1, 0, 0), 1e-3);
  ASSERT_EQ(pExtension->DrawSilhouettes(&side.draw, cylinder(4.0, 1.5), nullptr), eOk);
  double left = 0.0, right = 0.0;
  for (const OdGiRecordedPrimitive& p : side.primitives())
  {
    ASSERT_EQ(p.points.size(), 2u);
    for (const OdGePoint3d& q : p.points)
    {
      EXPECT_NEAR(q.x, 0.0, 1e-9);
      EXPECT_NEAR(std::abs(q.y), 1.5, 1e-9);
      EXPECT_LE(std::abs(q.z), 2.0 + 1e-9);
    }
    (p.points[0].y > 0 ? right : left) += p.points[0].distanceTo(p.points[1]);
  }
  EXPECT_NEAR(left, 4.0, 1e-9);
  EXPECT_NEAR(right, 4.0, 1e-9);

  // A cone (base radius 1.5 at z = −2, apex at z = 2) from the side: the
  // generators through (0, ±1.5, −2) and the apex, √(1.5² + 4²) long.
  const OdDb3dSolidPtr pCone = OdDb3dSolid::createObject();
  ASSERT_EQ(pCone->createFrustum(4.0, 1.5, 1.5, 0.0), eOk);
  View coneSide(OdGeVector3d(1, 0, 0), 1e-3);
  ASSERT_EQ(pExtension->DrawSilhouettes(&coneSide.draw, pCone, nullptr), eOk);
  double coneLength = 0.0;
  for (const OdGiRecordedPrimitive& p : coneSide.primitives())
  {
    ASSERT_EQ(p.points.size(), 2u);
    for (const OdGePoint3d& q : p.points)
    {
      EXPECT_NEAR(q.x, 0.0, 1e-7);
      EXPECT_NEAR(std::abs(q.y), 1.5 * (2.0 - q.z) / 4.0, 1e-7);
    }
    coneLength += p.points[0].distanceTo(p.points[1]);
  }
  EXPECT_NEAR(coneLength, 2.0 * std::sqrt(1.5 * 1.5 + 16.0), 1e-6);

  View along(OdGeVector3d(0, 0, 1), 1e-3);
  ASSERT_EQ(pExtension->DrawSilhouettes(&along.draw, cylinder(4.0, 1.5), nullptr), eOk);
  EXPECT_TRUE(along.primitives().empty());
  View boxView(OdGeVector3d(1, 2, 3), 1e-3);
  ASSERT_EQ(pExtension->DrawSilhouettes(&boxView.draw, box(1, 2, 3), nullptr), eOk);
  EXPECT_TRUE(boxView.primitives().empty());

  View refused(OdGeVector3d(1, 0, 0), 1e-3);
  Callback no;
  no.answer = false;
  ASSERT_EQ(pExtension->DrawSilhouettes(&refused.draw, cylinder(4.0, 1.5), &no), eOk);
  EXPECT_EQ(no.asked.size(), 1u);
  EXPECT_TRUE(refused.primitives().empty());
}

// What the drawing operations refuse, and the abort hook ending each.
TEST(WyModelerExtension, DrawingRefusalsAndTheAbortHook)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  struct Case
  {
    const char* name;
    OdGiViewportDraw* pDraw;
    OdDbEntityPtr pEntity;
    int faces, edges, silhouettes;
  };
  View good(OdGeVector3d(1, 1, 1), 0.01), still(OdGeVector3d::kIdentity, 0.01), flat(OdGeVector3d(1, 1, 1), 0.0);
  const Case cases[] = {
      {"no draw", nullptr, sphere(1), eInvalidInput, eInvalidInput, eInvalidInput},
      {"no entity", &good.draw, OdDbEntityPtr(), eNotApplicable, eNotApplicable, eNotApplicable},
      {"a line", &good.draw, pLine, eNotApplicable, eNotApplicable, eNotApplicable},
      {"no body", &good.draw, OdDb3dSolid::createObject(), eNotApplicable, eNotApplicable, eNotApplicable},
      {"no direction", &still.draw, sphere(1), eOk, eOk, eInvalidInput},
      {"no deviation", &flat.draw, sphere(1), eInvalidInput, eOk, eInvalidInput},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(pExtension->DrawFaces(c.pDraw, c.pEntity), c.faces) << c.name;
    EXPECT_EQ(pExtension->DrawEdges(c.pDraw, c.pEntity), c.edges) << c.name;
    EXPECT_EQ(pExtension->DrawSilhouettes(c.pDraw, c.pEntity, nullptr), c.silhouettes) << c.name;
  }

  View stopped(OdGeVector3d(1, 1, 1), 0.01);
  OdArray<CWyModelerExtension::HLData> results;
  results.resize(2);
  OdArray<OdDbEntityPtr> entities;
  entities.append(sphere(1));
  const OdDb3dSolidPtr pBall = sphere(1), pCube = box(1, 1, 1);
  initRegenAbort(&stopNow);
  const int faces = pExtension->DrawFaces(&stopped.draw, pBall);
  const int edges = pExtension->DrawEdges(&stopped.draw, pCube);
  const int silhouettes = pExtension->DrawSilhouettes(&stopped.draw, pBall, nullptr);
  const int shot = pExtension->ComputeFlatShot(entities, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1), true, results);
  initRegenAbort(nullptr);
  EXPECT_EQ(faces, eUserBreakTiling);
  EXPECT_EQ(edges, eUserBreakTiling);
  EXPECT_EQ(silhouettes, eUserBreakTiling);
  EXPECT_EQ(shot, eUserBreakTiling);
  EXPECT_TRUE(stopped.primitives().empty());
  EXPECT_EQ(results.size(), 2u);

  // Asked again while they run, the hook ends them part way: fewer
  // primitives than a whole run draws.
  const OdDb3dSolidPtr pTall = cylinder(4.0, 1.0), pBox = box(2, 3, 4);
  const auto run = [&](int which, View& view) {
    return which == 0   ? pExtension->DrawFaces(&view.draw, pBox)
           : which == 1 ? pExtension->DrawEdges(&view.draw, pBox)
                        : pExtension->DrawSilhouettes(&view.draw, pTall, nullptr);
  };
  for (const int which : {0, 1, 2})
  {
    View whole(OdGeVector3d(1, 0, 0), 1e-3), later(OdGeVector3d(1, 0, 0), 1e-3);
    ASSERT_EQ(run(which, whole), eOk);
    g_questions = 0;
    initRegenAbort(&stopLater);
    const int status = run(which, later);
    initRegenAbort(nullptr);
    EXPECT_EQ(status, eUserBreakTiling) << which;
    EXPECT_LT(later.primitives().size(), whole.primitives().size()) << which;
    EXPECT_GT(g_questions, 3) << which;
  }
}

namespace
{
struct Shot
{
  int status = -1;
  OdArray<CWyModelerExtension::HLData> records;
};

Shot flatShot(const std::vector<OdDbEntityPtr>& entities, const OdGePoint3d& target, const OdGePoint3d& eye,
              bool withHidden)
{
  OdArray<OdDbEntityPtr> list;
  for (const OdDbEntityPtr& p : entities)
    list.append(p);
  Shot shot;
  shot.status = GetWyModelerExtension()->ComputeFlatShot(list, target, eye, withHidden, shot.records);
  return shot;
}

// Points along a record's curve, both ends included.
std::vector<OdGePoint3d> pointsOf(const CWyModelerExtension::HLData& record, int count = 16)
{
  std::vector<OdGePoint3d> points;
  const OdDbCurvePtr pCurve = OdDbCurve::cast(record.entity.get());
  EXPECT_FALSE(pCurve.isNull());
  double start = 0.0, end = 0.0;
  pCurve->getStartParam(start);
  pCurve->getEndParam(end);
  for (int i = 0; i <= count; ++i)
  {
    OdGePoint3d p;
    EXPECT_EQ(pCurve->getPointAtParam(start + (end - start) * i / count, p), eOk);
    points.push_back(p);
  }
  return points;
}
} // namespace

// The unit cube seen from (1, 1, 1): 9 edges in view and the 3 at the
// far corner hidden, each a line of the projected length √(2/3) in the
// plane through the target square to the view, the far corner on the
// target's projection; without hidden lines only the 9.
TEST(WyModelerExtension, TheUnitCubeFromACornerShowsNineEdgesAndHidesThree)
{
  const OdDb3dSolidPtr pCube = box(1, 1, 1, OdGeVector3d(0.5, 0.5, 0.5));
  const Shot shot = flatShot({pCube}, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1), true);
  ASSERT_EQ(shot.status, eOk);
  int visible = 0, hidden = 0;
  const OdGeVector3d d = OdGeVector3d(1, 1, 1).normal();
  for (const CWyModelerExtension::HLData& record : shot.records)
  {
    const OdDbLinePtr pLine = OdDbLine::cast(record.entity.get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_NEAR(pLine->startPoint().distanceTo(pLine->endPoint()), std::sqrt(2.0 / 3.0), 1e-9);
    EXPECT_NEAR(pLine->startPoint().asVector().dotProduct(d), 0.0, 1e-9);
    EXPECT_NEAR(pLine->endPoint().asVector().dotProduct(d), 0.0, 1e-9);
    ASSERT_EQ(record.sources.size(), 1u);
    EXPECT_EQ(record.sources[0].entity.get(), pCube.get());
    if (record.flags == CWyModelerExtension::kHidden)
    {
      ++hidden;
      const double nearest = std::min(pLine->startPoint().distanceTo(OdGePoint3d::kOrigin),
                                      pLine->endPoint().distanceTo(OdGePoint3d::kOrigin));
      EXPECT_NEAR(nearest, 0.0, 1e-9);
    }
    else
    {
      EXPECT_EQ(record.flags, 0);
      ++visible;
    }
  }
  EXPECT_EQ(visible, 9);
  EXPECT_EQ(hidden, 3);
  EXPECT_EQ(flatShot({pCube}, OdGePoint3d::kOrigin, OdGePoint3d(1, 1, 1), false).records.size(), 9u);
}

// A sphere's flat shot is one visible outline, its circle of radius r
// about the centre's projection; a cylinder from the side shows its two
// generators as outlines of its height; a box in front of a box hides it
// in part and each record names its own entity.
TEST(WyModelerExtension, FlatShotsOfSpheresCylindersAndTwoBoxes)
{
  const OdGePoint3d target(0, 0, -3);
  const Shot round = flatShot({sphere(1.5)}, target, OdGePoint3d(0, 0, 5), true);
  ASSERT_EQ(round.status, eOk);
  ASSERT_FALSE(round.records.isEmpty());
  double around = 0.0;
  for (const CWyModelerExtension::HLData& record : round.records)
  {
    EXPECT_EQ(record.flags, CWyModelerExtension::kOutline);
    const std::vector<OdGePoint3d> points = pointsOf(record, 256);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
      EXPECT_NEAR(points[i].z, -3.0, 1e-9);
      EXPECT_NEAR(OdGePoint3d(points[i].x, points[i].y, 0).distanceTo(OdGePoint3d::kOrigin), 1.5, 1e-6);
      if (i > 0)
        around += points[i].distanceTo(points[i - 1]);
    }
  }
  EXPECT_NEAR(around, 2.0 * kPi * 1.5, 1e-3);

  const Shot side = flatShot({cylinder(4.0, 1.5)}, OdGePoint3d::kOrigin, OdGePoint3d(5, 0, 0), false);
  ASSERT_EQ(side.status, eOk);
  std::vector<double> outlineYs;
  for (const CWyModelerExtension::HLData& record : side.records)
  {
    if (!(record.flags & CWyModelerExtension::kOutline))
      continue;
    const OdDbLinePtr pLine = OdDbLine::cast(record.entity.get());
    ASSERT_FALSE(pLine.isNull());
    EXPECT_NEAR(pLine->startPoint().distanceTo(pLine->endPoint()), 4.0, 1e-9);
    EXPECT_NEAR(pLine->startPoint().x, 0.0, 1e-9);
    outlineYs.push_back(pLine->startPoint().y);
  }
  std::sort(outlineYs.begin(), outlineYs.end());
  ASSERT_EQ(outlineYs.size(), 2u);
  EXPECT_NEAR(outlineYs[0], -1.5, 1e-9);
  EXPECT_NEAR(outlineYs[1], 1.5, 1e-9);

  // A 2 × 2 × 2 box at the origin in front of a 4 × 4 × 1 slab below it,
  // seen from above: the slab's outline is visible and the front box's top
  // square too; no edge of the slab lies under the front box except hidden.
  const OdDb3dSolidPtr pFront = box(2, 2, 2), pBack = box(4, 4, 1, OdGeVector3d(0, 0, -3));
  const Shot pair = flatShot({pFront, pBack, OdDbLine::createObject()}, OdGePoint3d::kOrigin,
                             OdGePoint3d(0, 0, 10), true);
  ASSERT_EQ(pair.status, eOk);
  double frontVisible = 0.0, backVisible = 0.0, backHidden = 0.0;
  for (const CWyModelerExtension::HLData& record : pair.records)
  {
    const OdDbLinePtr pLine = OdDbLine::cast(record.entity.get());
    ASSERT_FALSE(pLine.isNull());
    const double length = pLine->startPoint().distanceTo(pLine->endPoint());
    ASSERT_EQ(record.sources.size(), 1u);
    if (record.sources[0].entity.get() == pFront.get())
      frontVisible += record.flags == 0 ? length : 0.0;
    else
    {
      EXPECT_EQ(record.sources[0].entity.get(), pBack.get());
      (record.flags == 0 ? backVisible : backHidden) += length;
    }
  }
  // Top squares of perimeter 8 and 16; the slab's lower square lies under
  // its upper one, so it is hidden, and nothing of the slab's top square is
  // under the front box.
  EXPECT_NEAR(frontVisible, 8.0, 1e-9);
  EXPECT_NEAR(backVisible, 16.0, 1e-9);
  EXPECT_NEAR(backHidden, 16.0, 1e-9);
}

// A bar 4 × 0.5 across the top of a unit sphere below it, seen from
// above: where |y| < 0.25 the sphere's outline is hidden, 4·asin(0.25) of
// its length, the rest visible; the pieces lie on the outline circle.
TEST(WyModelerExtension, AFlatShotHidesTheOutlinePartsBehindABar)
{
  const OdDb3dSolidPtr pBall = sphere(1.0), pBar = box(4.0, 0.5, 0.5, OdGeVector3d(0, 0, 3));
  const Shot shot = flatShot({pBall, pBar}, OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 10), true);
  ASSERT_EQ(shot.status, eOk);
  double visible = 0.0, hidden = 0.0;
  for (const CWyModelerExtension::HLData& record : shot.records)
  {
    if (record.sources[0].entity.get() != pBall.get())
      continue;
    ASSERT_TRUE(record.flags & CWyModelerExtension::kOutline);
    const std::vector<OdGePoint3d> points = pointsOf(record, 256);
    double length = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
      EXPECT_NEAR(OdGePoint3d(points[i].x, points[i].y, 0).distanceTo(OdGePoint3d::kOrigin), 1.0, 1e-6);
      EXPECT_NEAR(points[i].z, 0.0, 1e-9);
      if (record.flags & CWyModelerExtension::kHidden)
        EXPECT_LE(std::abs(points[i].y), 0.25 + 1e-6);
      else
        EXPECT_GE(std::abs(points[i].y), 0.25 - 1e-6);
      if (i > 0)
        length += points[i].distanceTo(points[i - 1]);
    }
    (record.flags & CWyModelerExtension::kHidden ? hidden : visible) += length;
  }
  EXPECT_NEAR(hidden, 4.0 * std::asin(0.25), 1e-4);
  EXPECT_NEAR(visible, 2.0 * kPi - 4.0 * std::asin(0.25), 1e-3);
}

// What the flat shot refuses, leaving results as they were; entities
// without a body and an empty list give an empty answer.
TEST(WyModelerExtension, FlatShotRefusalsLeaveTheResults)
{
  const double nan = std::nan("");
  struct Case
  {
    const char* name;
    OdGePoint3d target, eye;
    int status;
  };
  const Case cases[] = {
      {"same points", OdGePoint3d(1, 2, 3), OdGePoint3d(1, 2, 3), eInvalidInput},
      {"target not finite", OdGePoint3d(nan, 0, 0), OdGePoint3d(1, 1, 1), eInvalidInput},
      {"eye not finite", OdGePoint3d::kOrigin, OdGePoint3d(0, 0, HUGE_VAL), eInvalidInput},
  };
  OdArray<OdDbEntityPtr> entities;
  entities.append(sphere(1));
  for (const Case& c : cases)
  {
    OdArray<CWyModelerExtension::HLData> results;
    results.resize(3);
    EXPECT_EQ(GetWyModelerExtension()->ComputeFlatShot(entities, c.target, c.eye, true, results), c.status)
        << c.name;
    EXPECT_EQ(results.size(), 3u) << c.name;
  }
  for (const std::vector<OdDbEntityPtr>& none :
       {std::vector<OdDbEntityPtr>{}, std::vector<OdDbEntityPtr>{OdDbLine::createObject(), OdDbEntityPtr()}})
  {
    OdArray<OdDbEntityPtr> list;
    for (const OdDbEntityPtr& p : none)
      list.append(p);
    OdArray<CWyModelerExtension::HLData> results;
    results.resize(3);
    EXPECT_EQ(GetWyModelerExtension()->ComputeFlatShot(list, OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 1), true,
                                                      results),
              eOk);
    EXPECT_TRUE(results.isEmpty());
  }
}

// Worker threads draw the same bodies and take flat shots of them at once
// and get what one thread gets: the bodies are only read.
TEST(WyModelerExtension, ThreadsDrawTheSameBodiesAlike)
{
  const CWyModelerExtension* pExtension = GetWyModelerExtension();
  const OdDb3dSolidPtr pBall = sphere(1.0), pTube = cylinder(2.0, 0.5);
  // What a draw gives, as the count of primitives and points.
  const auto drawn = [&](int which) {
    View view(OdGeVector3d(1, 2, 3), 5e-3);
    const OdDbEntityPtr pEntity = which % 2 ? OdDbEntityPtr(pBall) : OdDbEntityPtr(pTube);
    const int status = which < 2   ? pExtension->DrawFaces(&view.draw, pEntity)
                       : which < 4 ? pExtension->DrawSilhouettes(&view.draw, pEntity, nullptr)
                                   : pExtension->DrawEdges(&view.draw, pEntity);
    std::size_t points = 0;
    for (const OdGiRecordedPrimitive& p : view.primitives())
      points += p.points.size();
    return std::vector<std::size_t>{std::size_t(status), view.primitives().size(), points};
  };
  const auto shot = [&]() {
    const Shot s = flatShot({pBall, pTube}, OdGePoint3d::kOrigin, OdGePoint3d(1, 2, 3), true);
    return std::vector<std::size_t>{std::size_t(s.status), s.records.size()};
  };
  std::vector<std::vector<std::size_t>> alone;
  for (int which = 0; which < 6; ++which)
    alone.push_back(drawn(which));
  alone.push_back(shot());
  std::vector<std::vector<std::vector<std::size_t>>> together(4);
  std::vector<std::thread> workers;
  for (std::size_t t = 0; t < together.size(); ++t)
    workers.emplace_back([&, t] {
      for (int which = 0; which < 6; ++which)
        together[t].push_back(drawn(int(which + t) % 6));
      together[t].push_back(shot());
    });
  for (std::thread& worker : workers)
    worker.join();
  for (std::size_t t = 0; t < together.size(); ++t)
  {
    for (int which = 0; which < 6; ++which)
      EXPECT_EQ(together[t][which], alone[std::size_t(which + t) % 6]) << t << " " << which;
    EXPECT_EQ(together[t][6], alone[6]) << t;
  }
}
