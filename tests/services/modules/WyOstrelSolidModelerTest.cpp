// The solid operations of the "Wy3DSolid" module on small bodies: their
// known topology (a box's 6 faces, 12 edges, 8 vertices, each edge between 2
// faces, 3 faces and 3 edges at each corner; the seam and pole edges of
// periodic faces), the kinds of their faces, and volumes and centroids
// against the closed forms sympy computed (data/text/solid_volumes.txt,
// tests/sdk/oracles/solid_volume_oracle.py). The dummy module's solid
// operations fail. Edges handed out as new curves add up to the bodies'
// edge lengths (a box 4 (10 + 10 + 5), a cylinder 2 (2 pi r) + h), boxes of
// faces are the faces' closed-form boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolveOptions.h"
#include "ostrel_modeler/OstrelSolidModeler.h"
#include "regions/WyRegion.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"

namespace
{
// One row of the closed-form table. The centroid is read as three numbers, and a NaN among them
// marks a coordinate that the tests leave uncompared.
struct Expected
{
  std::string name;
  double volume, centroid[3], area;
};

// Finds the row by exact name, so the name of a body in kBodies has to match its row in the table
// letter for letter. A missing name is reported with the name itself.
const Expected& expectedFor(const std::string& name)
{
  // Read on the first call and kept for the whole run, which is why a reference into it can be
  // handed out.
  static const std::vector<Expected> s_rows = oracleTableOf<Expected>(
      "solid_volumes.txt", &Expected::name, &Expected::volume, &Expected::centroid, &Expected::area);
  const auto at = std::find_if(s_rows.begin(), s_rows.end(), [&](const Expected& e) { return e.name == name; });
  EXPECT_NE(at, s_rows.end()) << name;
  return *at;
}

// Turns one closed curve into a region, the profile that extrude needs. One closed curve bounds
// one region, so the first result is taken.
OdDbRegionPtr regionOf(const OdRxObjectPtr& pCurve)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(pCurve);
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return OdDbRegion::cast(regions[0].get());
}

OdDbCirclePtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

// Runs a build step on a new solid and checks its result code. The check does not stop the test:
// the solid is returned even when the build reported an error.
OdDb3dSolidPtr solidOf(const std::function<OdResult(OdDb3dSolid&)>& build)
{
  const OdDb3dSolidPtr p = OdDb3dSolid::createObject();
  EXPECT_EQ(build(*p), eOk);
  return p;
}

// The box with a corner at the origin, reaching to (10, 10, 5). The third number of each profile
// point is the bulge of the segment that starts there, not a height; 0 makes it straight.
OdDb3dSolidPtr prism()
{
  return solidOf([](OdDb3dSolid& s) {
    return s.extrude(regionOf(OdRxObjectPtr(DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}},
                                                                 true)))
                         .get(),
                     5.0);
  });
}

// The arguments are height, the two base radii and the top radius along x. Equal radii give a
// cylinder; a top radius of 0 gives the cone in kBodies.
OdDb3dSolidPtr cylinder()
{
  return solidOf([](OdDb3dSolid& s) { return s.createFrustum(4, 1.5, 1.5, 1.5); });
}

OdDb3dSolidPtr sphere()
{
  return solidOf([](OdDb3dSolid& s) { return s.createSphere(2); });
}

// A test body with what its topology must be. The piece counts are also the highest valid piece
// numbers, as numbering starts at 1. The face kinds must be listed in ascending order, because the
// test sorts what it finds before comparing.
struct Body
{
  const char* name;
  std::function<OdDb3dSolidPtr()> make;
  int faces, edges, vertices;
  std::vector<int> kinds;
};

// Some counts worked out: the cylinder has two circles and a seam, so 3 edges, and one vertex on
// each circle. The torus closes both ways, leaving two seams that cross in 1 vertex. The hole adds
// the same 3 edges and 2 vertices to the box's 12 and 8, giving 15 and 10.
const Body kBodies[] = {
  {"prism 10x10x5", prism, 6, 12, 8, {1, 1, 1, 1, 1, 1}},
  {"cylinder r1.5 h4", cylinder, 3, 3, 2, {1, 1, 3}},
  {"cone h3 R2", [] { return solidOf([](OdDb3dSolid& s) { return s.createFrustum(3, 2, 2, 0); }); }, 2, 3, 2, {1, 2}},
  {"sphere r2", sphere, 1, 3, 2, {4}},
  {"torus R3 r1",
   [] {
     return solidOf([](OdDb3dSolid& s) {
       OdDbRevolveOptions options;
       // The circle lies between x = 2 and x = 4, clear of the y axis it turns about. The full
       // turn closes the tube on itself, so there are no end caps and a single face remains.
       return s.createRevolvedSolid(circle(OdGePoint3d(3, 0, 0), 1).get(), OdGePoint3d::kOrigin,
                                    OdGeVector3d::kYAxis, kTwoPi, 0.0, options);
     });
   },
   1, 2, 1, {6}},
  {"box with a cylindrical hole",
   [] {
     return solidOf([](OdDb3dSolid& s) {
       const OdDb3dSolidPtr pHole = OdDb3dSolid::createObject();
       // The height of 20 is more than the box's 10, so the cylinder passes right through and
       // leaves no bottom in the hole.
       pHole->createFrustum(20, 2, 2, 2);
       // The box has to exist before the subtraction, which changes this solid in place.
       s.createBox(10, 10, 10);
       return s.booleanOper(OdDb::kBoolSubtract, pHole.get());
     });
   },
   7, 15, 10, {1, 1, 1, 1, 1, 1, 3}},
  {"box with filleted vertical edges",
   [] {
     return solidOf([](OdDb3dSolid& s) {
       // A bulge is the tangent of a quarter of the arc's angle: for the 90 degree corners that is
       // tan(22.5 degrees), about 0.414.
       const double b = std::tan(kPi / 8);
       // A 10 x 6 rectangle with corners of radius 1. The eight segments alternate between
       // straight and arc, so the extrusion has 4 flat and 4 cylindrical sides plus two flat caps:
       // 10 faces, 8 x 3 = 24 edges and 8 x 2 = 16 vertices.
       return s.extrude(regionOf(OdRxObjectPtr(DbTest::lightweight({{1, 0, 0},
                                                                     {9, 0, b},
                                                                     {10, 1, 0},
                                                                     {10, 5, b},
                                                                     {9, 6, 0},
                                                                     {1, 6, b},
                                                                     {0, 5, 0},
                                                                     {0, 1, b}},
                                                                    true)))
                            .get(),
                        2.0);
     });
   },
   10, 24, 16, {1, 1, 1, 1, 1, 1, 3, 3, 3, 3}},
  {"elliptic frustum h2 a2 b1 top1",
   [] { return solidOf([](OdDb3dSolid& s) { return s.createFrustum(2, 2, 1, 1); }); }, 3, 3, 2, {1, 1, 5}},
};

OdDbSubentId face(int i)
{
  return OdDbSubentId(OdDb::kFaceSubentType, i);
}

OdDbSubentId edge(int i)
{
  return OdDbSubentId(OdDb::kEdgeSubentType, i);
}

OdDbSubentId vertex(int i)
{
  return OdDbSubentId(OdDb::kVertexSubentType, i);
}

// The numbers of the paths' pieces, each path checked to be of the type.
std::vector<OdInt64> numbersOf(const OdArray<OdDbFullSubentPath>& paths, OdDb::SubentType type)
{
  std::vector<OdInt64> numbers;
  for (const OdDbFullSubentPath& path : paths)
  {
    EXPECT_EQ(path.subentId().type(), type);
    numbers.push_back(path.subentId().index());
  }
  return numbers;
}

TEST(WyOstrelSolidModeler, CountsKindsVolumesAndCentroidsOfTheTestBodies)
{
  CWyOstrelSolidModeler modeler;
  // The test of each kind 1 to 6, asked by name.
  const auto kindTest = [&modeler](int k, const OdDb3dSolidPtr& pSolid, const OdDbSubentId& id) {
    // The case numbers are the codes that GetFaceType returns, so the loop below can hold the
    // named tests against that code.
    switch (k)
    {
    case 1: return modeler.IsPlanarSolidFace(pSolid, id);
    case 2: return modeler.IsConeSolidFace(pSolid, id);
    case 3: return modeler.IsCylinderSolidFace(pSolid, id);
    case 4: return modeler.IsSphereSolidFace(pSolid, id);
    case 5: return modeler.IsSplineSolidFace(pSolid, id);
    default: return modeler.IsTorusSolidFace(pSolid, id);
    }
  };
  for (const Body& body : kBodies)
  {
    SCOPED_TRACE(body.name);
    const Expected& e = expectedFor(body.name);
    const OdDb3dSolidPtr pSolid = body.make();
    EXPECT_EQ(modeler.CountLumps(pSolid), 1);
    EXPECT_EQ(modeler.CountShells(pSolid), 1);
    // The tolerance grows with the body: for the prism's volume of 500 it is 5e-5.
    EXPECT_NEAR(modeler.GetVolume(pSolid), e.volume, 1e-7 * e.volume);
    bool ok = false;
    const OdGePoint3d centroid = modeler.GetCentroid(pSolid, ok);
    EXPECT_TRUE(ok);
    const double at[3] = {centroid.x, centroid.y, centroid.z};
    for (int k = 0; k < 3; ++k)
      EXPECT_TRUE(std::isnan(e.centroid[k]) || std::fabs(at[k] - e.centroid[k]) < 1e-7) << k << ": " << at[k];

    std::vector<int> kinds;
    for (int i = 1; i <= body.faces; ++i)
    {
      const int kind = modeler.GetFaceType(pSolid, face(i));
      kinds.push_back(kind);
      // All six tests are asked about the face, and the one that matches its code must be the only
      // one to say yes.
      for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(kindTest(k, pSolid, face(i)), k == kind) << "face " << i << " test " << k;
      // Kind 5, the spline face, is the one kind that is not analytic; here it is the side of the
      // elliptic frustum.
      EXPECT_EQ(modeler.IsAnalyticSolidFace(pSolid, face(i)), kind != 5) << "face " << i;
    }
    // The order in which the modeler numbers the faces is not part of what is checked.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, body.kinds);
    // One past the last piece, and a piece of another type, name no face.
    EXPECT_EQ(modeler.GetFaceType(pSolid, face(body.faces + 1)), 0);
    EXPECT_EQ(modeler.GetFaceType(pSolid, edge(1)), 0);
    // Numbers start at 1, so 0 names no face either.
    EXPECT_FALSE(modeler.IsAnalyticSolidFace(pSolid, face(0)));

    // Starts with one point already in the list, to tell appending from replacing: the prism must
    // end with 9 points, not 8.
    std::vector<OdGePoint3d> points(1);
    ASSERT_TRUE(modeler.GetVertexPoints(pSolid, points));
    EXPECT_EQ(int(points.size()), body.vertices + 1) << "appended to what was there";
    OdGePoint3d start, end;
    // The last edge number answers and the next one does not, which pins the edge count without
    // asking for it.
    EXPECT_TRUE(modeler.GetEdgeEndpoints(pSolid, edge(body.edges), start, end));
    EXPECT_FALSE(modeler.GetEdgeEndpoints(pSolid, edge(body.edges + 1), start, end));
  }
}

TEST(WyOstrelSolidModeler, NeighboursOfTheBoxPieces)
{
  CWyOstrelSolidModeler modeler;
  const OdDb3dSolidPtr pSolid = prism();
  std::vector<OdGePoint3d> points;
  ASSERT_TRUE(modeler.GetVertexPoints(pSolid, points));
  ASSERT_EQ(points.size(), 8u);
  for (int v = 1; v <= 8; ++v)
  {
    SCOPED_TRACE(v);
    OdArray<OdDbFullSubentPath> faces, edges;
    ASSERT_TRUE(modeler.GetFacesOfVertex(pSolid, vertex(v), faces));
    ASSERT_TRUE(modeler.GetEdgesOfVertex(pSolid, vertex(v), edges));
    EXPECT_EQ(faces.size(), 3u);
    // Fatal, unlike the check on the faces, because three lengths are read by index below.
    ASSERT_EQ(edges.size(), 3u);
    // Each edge at the corner ends there and runs along one axis by a side
    // of the prism: 10, 10 and 5, one each way.
    std::vector<double> lengths;
    for (const OdInt64 e : numbersOf(edges, OdDb::kEdgeSubentType))
    {
      OdGePoint3d start, end;
      ASSERT_TRUE(modeler.GetEdgeEndpoints(pSolid, edge(int(e)), start, end));
      // Vertex number v must be the point at index v - 1, so this also ties the order of
      // GetVertexPoints to the vertex numbers.
      EXPECT_TRUE(start.isEqualTo(points[v - 1]) || end.isEqualTo(points[v - 1]));
      lengths.push_back(start.distanceTo(end));
    }
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 5, 1e-9);
    EXPECT_NEAR(lengths[1], 10, 1e-9);
    EXPECT_NEAR(lengths[2], 10, 1e-9);
  }
  // Every edge lies between two faces, and each face of a box meets four
  // others: 24 edge-face uses, each face in 4.
  std::vector<int> uses(7, 0);
  for (int e = 1; e <= 12; ++e)
  {
    OdArray<OdDbFullSubentPath> faces;
    ASSERT_TRUE(modeler.GetFacesOfEdge(pSolid, edge(e), faces));
    const std::vector<OdInt64> numbers = numbersOf(faces, OdDb::kFaceSubentType);
    ASSERT_EQ(numbers.size(), 2u) << e;
    EXPECT_LT(numbers[0], numbers[1]) << "ascending, each once";
    for (const OdInt64 f : numbers)
      ++uses[std::size_t(f)];
  }
  EXPECT_EQ(std::vector<int>(uses.begin() + 1, uses.end()), std::vector<int>(6, 4));

  // Shared by the failing calls below and still empty after them: a call that fails must not
  // append anything.
  OdArray<OdDbFullSubentPath> none;
  EXPECT_FALSE(modeler.GetFacesOfEdge(pSolid, edge(13), none));
  // A face number where an edge is asked for must be refused, although an edge 1 exists too.
  EXPECT_FALSE(modeler.GetFacesOfEdge(pSolid, face(1), none));
  EXPECT_FALSE(modeler.GetEdgesOfVertex(pSolid, vertex(0), none));
  EXPECT_FALSE(modeler.GetFacesOfVertex(OdDb3dSolid::createObject(), vertex(1), none));
  EXPECT_TRUE(none.isEmpty());
}

// A cylinder's side is bounded by its seam twice and its two circles; a
// sphere's seam runs between the poles, where its two degenerate edges lie.
TEST(WyOstrelSolidModeler, SeamsPolesAndWhatSnapsUse)
{
  CWyOstrelSolidModeler modeler;
  const OdDb3dSolidPtr pCylinder = cylinder();
  const OdDb3dSolidPtr pSphere = sphere();
  std::vector<std::size_t> facesOfEdges;
  int snappableEdges = 0;
  for (int e = 1; e <= 3; ++e)
  {
    OdArray<OdDbFullSubentPath> faces;
    ASSERT_TRUE(modeler.GetFacesOfEdge(pCylinder, edge(e), faces));
    // The seam has the side face on both of its sides, and that face is listed once, so the seam
    // counts 1 face. The circles lie between the side and a cap and count 2.
    facesOfEdges.push_back(faces.size());
    snappableEdges += modeler.IsSnappableSubentity(pCylinder, edge(e));
  }
  std::sort(facesOfEdges.begin(), facesOfEdges.end());
  EXPECT_EQ(facesOfEdges, (std::vector<std::size_t>{1, 2, 2}));
  EXPECT_EQ(snappableEdges, 3);
  for (int v = 1; v <= 2; ++v)
  {
    OdArray<OdDbFullSubentPath> faces, edges;
    ASSERT_TRUE(modeler.GetFacesOfVertex(pCylinder, vertex(v), faces));
    ASSERT_TRUE(modeler.GetEdgesOfVertex(pCylinder, vertex(v), edges));
    // A vertex sits where the seam meets a circle: the cap and the side touch it, as do the circle
    // and the seam.
    EXPECT_EQ(faces.size(), 2u);
    EXPECT_EQ(edges.size(), 2u);
  }

  struct Snap
  {
    const char* name;
    OdDb3dSolidPtr solid;
    OdDbSubentId id;
    bool snappable;
  };
  // The side is looked up by its kind, since its number depends on how the modeler orders the
  // faces.
  int curved = 0;
  for (int f = 1; f <= 3; ++f)
    curved = modeler.IsCylinderSolidFace(pCylinder, face(f)) ? f : curved;
  // A pole edge has shrunk to a point, so its ends coincide, while the seam's ends are the two
  // poles, 4 apart. Of the two pole edges the later one is kept; either would do.
  int degenerate = 0, seam = 0;
  for (int e = 1; e <= 3; ++e)
  {
    OdGePoint3d start, end;
    ASSERT_TRUE(modeler.GetEdgeEndpoints(pSphere, edge(e), start, end));
    (start.isEqualTo(end) ? degenerate : seam) = e;
  }
  ASSERT_NE(curved, 0);
  ASSERT_NE(degenerate, 0);
  ASSERT_NE(seam, 0);
  // The expected rule: flat faces, vertices and edges with a real extent can be snapped to, while
  // curved faces, pole edges, numbers out of range and ids without a type cannot.
  const Snap snaps[] = {
    {"a box face", prism(), face(1), true},
    {"a box corner", prism(), vertex(8), true},
    {"a box edge", prism(), edge(12), true},
    {"a cylinder's side", pCylinder, face(curved), false},
    {"a sphere's pole edge", pSphere, edge(degenerate), false},
    {"a sphere's seam", pSphere, edge(seam), true},
    {"a sphere", pSphere, face(1), false},
    {"past the last vertex", prism(), vertex(9), false},
    {"no type", prism(), OdDbSubentId(OdDb::kNullSubentType, 1), false},
    {"a solid without a body", OdDb3dSolid::createObject(), face(1), false},
  };
  for (const Snap& s : snaps)
    EXPECT_EQ(modeler.IsSnappableSubentity(s.solid, s.id), s.snappable) << s.name;
}

TEST(WyOstrelSolidModeler, NoBodyAndTheDummyModelerAnswerNothing)
{
  CWyOstrelSolidModeler modeler;
  CWyOstrelRegionModeler dummy;
  const OdDb3dSolidPtr pEmpty = OdDb3dSolid::createObject();
  const OdDb3dSolidPtr pBox = prism();
  // Three ways to have no answer: a solid without a body, a null pointer, and a real box given to
  // the modeler that has no solid operations.
  const std::pair<CWyOstrelModelerExtension*, OdDb3dSolidPtr> cases[] = {
    {&modeler, pEmpty}, {&modeler, OdDb3dSolidPtr()}, {&dummy, pBox}};
  for (const auto& [pModeler, pSolid] : cases)
  {
    // Starts as true, so a call that returns without setting the flag is caught.
    bool ok = true;
    pModeler->GetCentroid(pSolid, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(pModeler->GetVolume(pSolid), 0.0);
    EXPECT_EQ(pModeler->CountLumps(pSolid), 0);
    EXPECT_EQ(pModeler->CountShells(pSolid), 0);
    EXPECT_EQ(pModeler->GetFaceType(pSolid, face(1)), 0);
    EXPECT_FALSE(pModeler->IsPlanarSolidFace(pSolid, face(1)));
    EXPECT_FALSE(pModeler->IsSnappableSubentity(pSolid, vertex(1)));
    std::vector<OdGePoint3d> points;
    EXPECT_FALSE(pModeler->GetVertexPoints(pSolid, points));
    OdArray<OdDbFullSubentPath> paths;
    EXPECT_FALSE(pModeler->GetEdgesOfVertex(pSolid, vertex(1), paths));
  }
  // A line is no solid.
  EXPECT_EQ(modeler.GetVolume(OdDbLine::createObject()), 0.0);
}

// The total length of the curves, each checked to be a line (with the
// normal when one is given) or a circle, and released.
double lengthOf(std::vector<OdDbCurve*>& curves, const OdGeVector3d* pNormal = nullptr)
{
  double length = 0.0;
  for (OdDbCurve* pCurve : curves)
  {
    double end = 0.0, distance = 0.0;
    // For a line and a full circle the distance at the end parameter is the whole length: the
    // circle of radius 1.5 ends at 2 pi and measures 3 pi.
    pCurve->getEndParam(end);
    EXPECT_EQ(pCurve->getDistAtParam(end, distance), eOk);
    length += distance;
    const OdDbLinePtr pLine = OdDbLine::cast(pCurve);
    EXPECT_TRUE(!pLine.isNull() || !OdDbCircle::cast(pCurve).isNull());
    if (pNormal && !pLine.isNull())
    {
      EXPECT_EQ(pLine->normal(), *pNormal);
    }
    // The list holds raw pointers with a reference owned by the caller. Clearing the list
    // afterwards keeps dead pointers out of it and lets the next extraction start from empty.
    pCurve->release();
  }
  curves.clear();
  return length;
}

TEST(WyOstrelSolidModeler, EdgesAsCurvesAndBoxesOfFaces)
{
  CWyOstrelSolidModeler modeler;
  const OdDb3dSolidPtr pBox = prism();
  std::vector<OdDbCurve*> curves;
  ASSERT_EQ(modeler.ExtractEdges(pBox, curves), eOk);
  EXPECT_EQ(curves.size(), 12u);
  EXPECT_NEAR(lengthOf(curves), 4 * (10 + 10 + 5), 1e-9);
  ASSERT_EQ(modeler.ExtractEdges(cylinder(), curves), eOk);
  // The seam bounds the side twice but comes out as one curve, so the height is counted once: 6 pi
  // + 4, about 22.85.
  EXPECT_NEAR(lengthOf(curves), 2 * kTwoPi * 1.5 + 4, 1e-9);

  // Each face of the box is flat along one axis: two faces each way; their
  // loops run 40 (10 x 10) or 30 (10 x 5) long.
  OdGeVector3d normal(0, 0, -1);
  int flat[3] = {0, 0, 0};
  double perimeters = 0.0;
  // Gathers the boxes of the faces; together they must span the whole prism.
  OdGeExtents3d all;
  for (int f = 1; f <= 6; ++f)
  {
    OdGeExtents3d box;
    ASSERT_TRUE(modeler.GetFaceExtents(pBox, face(f), box));
    all.addExt(box);
    const OdGeVector3d size = box.maxPoint() - box.minPoint();
    const double sizes[3] = {size.x, size.y, size.z};
    for (int k = 0; k < 3; ++k)
      flat[k] += std::fabs(sizes[k]) < 1e-9;
    // Face 1 is given a normal of its own and the others none. The lines must carry the given
    // normal, or the z axis when there is none.
    ASSERT_EQ(modeler.ExtractFaceEdges(pBox, face(f), curves, f == 1 ? &normal : nullptr),
              eOk);
    EXPECT_EQ(curves.size(), 4u);
    perimeters += lengthOf(curves, f == 1 ? &normal : &OdGeVector3d::kZAxis);
  }
  EXPECT_EQ(std::vector<int>(flat, flat + 3), (std::vector<int>{2, 2, 2}));
  // An edge belongs to two faces, so the sum is twice the 100 of the edges alone: 80 + 120 = 200.
  EXPECT_NEAR(perimeters, 2 * 40 + 4 * 30, 1e-9);
  EXPECT_TRUE(all.minPoint().isEqualTo(OdGePoint3d(0, 0, 0), OdGeTol(1e-9)));
  EXPECT_TRUE(all.maxPoint().isEqualTo(OdGePoint3d(10, 10, 5), OdGeTol(1e-9)));
  for (int e = 1; e <= 12; ++e)
  {
    OdGeExtents3d box;
    ASSERT_TRUE(modeler.GetEdgeExtents(pBox, edge(e), box));
    // The edges run along the axes, so the diagonal of an edge's box is the edge's length.
    const double length = (box.maxPoint() - box.minPoint()).length();
    EXPECT_TRUE(std::fabs(length - 10) < 1e-9 || std::fabs(length - 5) < 1e-9) << e << ": " << length;
  }
  OdGeExtents3d sphereBox;
  ASSERT_TRUE(modeler.GetFaceExtents(sphere(), face(1), sphereBox));
  EXPECT_TRUE(sphereBox.minPoint().isEqualTo(OdGePoint3d(-2, -2, -2), OdGeTol(1e-6)));
  EXPECT_TRUE(sphereBox.maxPoint().isEqualTo(OdGePoint3d(2, 2, 2), OdGeTol(1e-6)));

  // The dummy modeler reads regions only; no face of that number.
  CWyOstrelRegionModeler dummy;
  OdGeExtents3d box;
  EXPECT_FALSE(dummy.GetFaceExtents(pBox, face(1), box));
  // The two failures differ: a modeler without the operation answers eNotApplicable, while a wrong
  // face number or a wrong piece type gives eInvalidInput.
  EXPECT_EQ(dummy.ExtractEdges(pBox, curves), eNotApplicable);
  EXPECT_EQ(modeler.ExtractFaceEdges(pBox, face(7), curves, nullptr), eInvalidInput);
  EXPECT_EQ(modeler.ExtractFaceEdges(pBox, edge(1), curves, nullptr), eInvalidInput);
  EXPECT_TRUE(curves.empty());
}

// The records of the planar faces of a box of side 10 with a hole of radius
// 2 through it: four sides of area 100, top and bottom of 100 - 4 pi with one
// hole; the hole's cylinder is no planar face.
TEST(WyOstrelSolidModeler, RecordsOfPlanarFaces)
{
  CWyOstrelSolidModeler modeler;
  const auto body = std::find_if(std::begin(kBodies), std::end(kBodies), [](const Body& b) {
    return std::string(b.name) == "box with a cylindrical hole";
  });
  ASSERT_NE(body, std::end(kBodies));
  const OdDb3dSolidPtr pSolid = body->make();
  std::vector<std::string> loops;
  double area = 0.0;
  for (int f = 1; f <= body->faces; ++f)
  {
    WyRegion record;
    const bool planar = modeler.FaceToRegion(pSolid, face(f), record);
    // A face becomes a region record exactly when its kind is 1, so the cylinder of the hole must
    // be refused.
    EXPECT_EQ(planar, modeler.GetFaceType(pSolid, face(f)) == 1) << f;
    if (!planar)
      continue;
    // Written as outer curves / holes: a side of the box gives "4/0", and its pierced top gives
    // "4/1".
    loops.push_back(std::to_string(record.outer.curves.size()) + "/" + std::to_string(record.holes.size()));
    OdDbRegionPtr region;
    // The record is built back into a region, so the area below tests the curves and holes it
    // holds and not just their number.
    ASSERT_TRUE(modeler.RegionFromWyRegion(record, region)) << f;
    OdGeVector3d normal;
    ASSERT_EQ(region->getNormal(normal), eOk);
    // Parallel also accepts the opposite direction, so the sign of the normal is left open.
    EXPECT_TRUE(normal.isParallelTo(record.normal)) << f;
    double faceArea = 0.0;
    ASSERT_EQ(region->getArea(faceArea), eOk);
    area += faceArea;
  }
  std::sort(loops.begin(), loops.end());
  EXPECT_EQ(loops, (std::vector<std::string>{"4/0", "4/0", "4/0", "4/0", "4/1", "4/1"}));
  // The hole takes 4 pi from each of two faces: 600 - 8 pi, about 574.87.
  EXPECT_NEAR(area, 6 * 100 - 2 * 4 * kPi, 1e-9);
  WyRegion none;
  EXPECT_FALSE(CWyOstrelRegionModeler().FaceToRegion(pSolid, face(1), none)) << "the dummy reads regions only";
}
} // namespace
