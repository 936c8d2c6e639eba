// Face kinds, normals, planes, boxes and visibility of solid faces, and the
// region and planarity of 3D faces. Kinds are checked against Open
// CASCADE's own builds of the same shapes (BRepAdaptor_Surface types),
// normals at a point against the closed-form normal of a cylinder, areas
// of regions against the shoelace formula.
#include <gtest/gtest.h>

#include "solids/SolidsOcctReference.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "cm/CmColor.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbPlaneSurface.h"
#include "ostrel_modeler/OstrelSolidModeler.h"
#include "solids/SolidsFakePicker.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WyBBox.h"
#include "solids/WyFacesQueries.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsPrimitives.h"
#include "solids/WySolidsTopology.h"
#include "support/DbTestUtil.h"

using namespace SolidsTest;

namespace
{
// A modeler that reports one face kind for every face.
class OneKindModeler : public CWyOstrelSolidModeler
{
public:
  // Both overrides ignore their arguments and hand back m_kind, so a test can feed any kind code
  // to either overload of getFaceType, out-of-range codes included.
  int GetFaceType(OdSmartPtr<OdDbEntity>, const OdDbSubentId&) override { return m_kind; }
  int GetFaceTypeOfFace(OdSmartPtr<OdDbEntity>, FACE*) override { return m_kind; }
  int m_kind = 0;
};

// Keeps no state of its own: each test builds its solids afresh and uses them without adding them
// to a database.
class FacesQueries : public ModelerTest
{
protected:
  // The choice rests on isPlanar: a cylinder has two flat caps and one side, and the side is the
  // first face it denies. When no face is curved, the test is marked failed and a default id comes
  // back, so the caller still runs on.
  static OdDbSubentId firstCurvedFace(const OdDb3dSolidPtr& pSolid)
  {
    std::vector<OdDbSubentId> faces;
    WySolids::getFaces(pSolid, faces);
    for (const OdDbSubentId& face : faces)
      if (!WyFaces::isPlanar(OdDbEntityPtr(pSolid), face))
        return face;
    ADD_FAILURE() << "no curved face";
    return OdDbSubentId();
  }
};

// The corners go in as vertices 0 to 3 in the order given, which is the order round the outline.
// Equal corners are passed on as they are, which the region tests use to make triangles.
OdDbFacePtr face3d(const OdGePoint3d& a, const OdGePoint3d& b, const OdGePoint3d& c, const OdGePoint3d& d)
{
  const OdDbFacePtr pFace = OdDbFace::createObject();
  const OdGePoint3d corners[] = {a, b, c, d};
  for (OdUInt16 i = 0; i < 4; ++i)
    pFace->setVertexAt(i, corners[i]);
  return pFace;
}

// The area of a plane polygon of the XY plane (shoelace).
double shoelace(const std::vector<OdGePoint2d>& p)
{
  // The sum is twice the signed area. For (0,0), (4,0), (5,3), (0,2) the terms are 0, 12, 10 and
  // 0, so 22 in all and an area of 11.
  double twice = 0.0;
  for (std::size_t i = 0; i < p.size(); ++i)
    twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  // The sign only tells which way round the corners run, so dropping it lets the caller list them
  // either way.
  return std::fabs(twice) / 2;
}

// The face kinds Open CASCADE finds on its own build of a shape, as face
// type codes (0 plane, 1 cylinder, 2 cone, 3 sphere, 5 torus).
std::map<int, int> occtKinds(const TopoDS_Shape& shape)
{
  std::map<int, int> kinds;
  TopTools_IndexedMapOfShape faces;
  // The map holds each face once however often the shape refers to it, so a shared face is not
  // counted twice. Its indices start at 1, hence the loop from 1 up to and including Extent.
  TopExp::MapShapes(shape, TopAbs_FACE, faces);
  for (int i = 1; i <= faces.Extent(); ++i)
  {
    const GeomAbs_SurfaceType type = BRepAdaptor_Surface(TopoDS::Face(faces(i))).GetType();
    // Code 4 gathers every surface type not named here, which is where the spline test of WyFaces
    // has its place.
    const int code = type == GeomAbs_Plane      ? 0
                     : type == GeomAbs_Cylinder ? 1
                     : type == GeomAbs_Cone     ? 2
                     : type == GeomAbs_Sphere   ? 3
                     : type == GeomAbs_Torus    ? 5
                                                : 4;
    ++kinds[code];
  }
  return kinds;
}
} // namespace

TEST_F(FacesQueries, ModelerKindsRemappedToFaceTypes)
{
  OneKindModeler modeler;
  SetWyOstrelModelerExtension(&modeler);
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  // Each row is a modeler kind and the face type it must become. Most kinds just drop by one, but
  // 2 stays 2 and 3 becomes 1, so cone and cylinder come in the opposite order on the two sides.
  // Anything outside 1 to 7, zero and negatives included, gives -1.
  const std::pair<int, int> table[] = {{1, 0}, {2, 2}, {3, 1}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {0, -1}, {8, -1}, {-3, -1}};
  for (const auto& row : table)
  {
    modeler.m_kind = row.first;
    EXPECT_EQ(WyFaces::getFaceType(pBox, OdDbSubentId(OdDb::kFaceSubentType, 1)), row.second) << row.first;
    // The pointer is only a non-null mark and points at no face. That works because OneKindModeler
    // never looks at it; a modeler that read the face would crash here.
    EXPECT_EQ(WyFaces::getFaceType(pBox, reinterpret_cast<FACE*>(1)), row.second) << row.first;
  }
  EXPECT_EQ(WyFaces::getFaceType(OdDbEntityPtr(), reinterpret_cast<FACE*>(1)), -1);
  // The modeler lives on this test's stack, so the extension must let go of it before the test
  // returns. The checks above are EXPECT ones, which do not leave the test early, so this line is
  // reached even when a row fails.
  SetWyOstrelModelerExtension(nullptr);
}

TEST_F(FacesQueries, FaceKindsAsOpenCascadeFindsThem)
{
  struct Case
  {
    const char* name;
    OdDb3dSolidPtr solid;
    TopoDS_Shape reference;
  };
  const Case cases[] = {
    {"box", WySolids::MakeBox({0, 0, 0}, {3, 2, 1}), BRepPrimAPI_MakeBox(3, 2, 1).Shape()},
    {"cylinder", WySolids::MakeCylinder({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2),
     BRepPrimAPI_MakeCylinder(1, 2).Shape()},
    {"sphere", WySolids::MakeSphere({0, 0, 0}, 2), BRepPrimAPI_MakeSphere(2).Shape()},
  };
  using Test = bool (*)(OdSmartPtr<OdDbEntity>, const OdDbSubentId&);
  // Each test is paired with the face type code it stands for, so its counts can be compared key
  // by key with those of occtKinds.
  const std::pair<int, Test> tests[] = {{0, &WyFaces::isPlanar},          {1, &WyFaces::isCylindersurface},
                                        {2, &WyFaces::isConesurface},     {3, &WyFaces::isSpheresurface},
                                        {4, &WyFaces::isSplinesurface},   {5, &WyFaces::isTorussurface}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<OdDbSubentId> faces;
    WySolids::getFaces(c.solid, faces);
    std::map<int, int> byType, byTest;
    for (const OdDbSubentId& face : faces)
    {
      ++byType[WyFaces::getFaceType(c.solid, face)];
      // Every test runs on every face, so a face that answers to two kinds, or to none, makes
      // byTest differ from the reference even where getFaceType is right.
      for (const auto& t : tests)
        byTest[t.first] += t.second(c.solid, face) ? 1 : 0;
      EXPECT_TRUE(WyFaces::isAnalyticsurface(c.solid, face));
    }
    // Adding 0 still creates an entry, while occtKinds lists only kinds it found, and map equality
    // compares keys as well. For the cylinder, the zero counts of codes 2 to 5 go and {0: 2, 1: 1}
    // remains. The erase returns the next iterator, so the loop must not advance again after it.
    for (auto it = byTest.begin(); it != byTest.end();)
      it = it->second == 0 ? byTest.erase(it) : std::next(it);
    EXPECT_EQ(byType, occtKinds(c.reference));
    EXPECT_EQ(byTest, occtKinds(c.reference));
  }
}

TEST_F(FacesQueries, KindTestsOnOtherEntitiesAnswerFalse)
{
  const OdDbRegionPtr pRegion = regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1)));
  const OdDbSubentId face(OdDb::kFaceSubentType, 1);
  for (const OdDbEntityPtr& pEntity :
       {OdDbEntityPtr(pRegion), OdDbEntityPtr(face3d({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0})), OdDbEntityPtr()})
  {
    EXPECT_FALSE(WyFaces::isPlanar(pEntity, face));
    EXPECT_FALSE(WyFaces::isCylindersurface(pEntity, face));
    EXPECT_FALSE(WyFaces::isAnalyticsurface(pEntity, face));
    EXPECT_EQ(WyFaces::getFaceType(pEntity, face), -1);
  }
  // A planar surface face answers through the surface tests.
  const OdDbPlaneSurfacePtr pSurface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pSurface->createFromRegion(pRegion.get()), eOk);
  EXPECT_TRUE(WyFaces::isPlanar(OdDbEntityPtr(pSurface), face));
  // Kept to the end, since whatever follows in this test has to do without a modeler.
  removeModeler();
  EXPECT_FALSE(WyFaces::isPlanar(OdDbEntityPtr(WySolids::MakeBox({0, 0, 0}, {1, 1, 1})), face));
}

TEST_F(FacesQueries, RegionsOfThreeDFaces)
{
  struct Case
  {
    const char* name;
    OdGePoint3d corners[4];
    int edges;
    double area;
  };
  // Two neighbouring corners that coincide leave no edge between them, so four corners give a
  // triangle of three edges. The expected areas are 11, 6 and 2.
  const Case cases[] = {
    {"quadrilateral", {{0, 0, 0}, {4, 0, 0}, {5, 3, 0}, {0, 2, 0}}, 4,
     shoelace({{0, 0}, {4, 0}, {5, 3}, {0, 2}})},
    {"third and fourth corners equal", {{0, 0, 0}, {4, 0, 0}, {1, 3, 0}, {1, 3, 0}}, 3,
     shoelace({{0, 0}, {4, 0}, {1, 3}})},
    {"first and second corners equal", {{0, 0, 0}, {0, 0, 0}, {2, 2, 0}, {0, 2, 0}}, 3,
     shoelace({{0, 0}, {2, 2}, {0, 2}})},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbRegionPtr pRegion = WyFaces::face2region(face3d(c.corners[0], c.corners[1], c.corners[2], c.corners[3]));
    ASSERT_FALSE(pRegion.isNull());
    double area = 0;
    ASSERT_EQ(pRegion->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-9);
    OdRxObjectPtrArray curves;
    // Exploding the region gives one curve for each boundary edge, so a zero-length edge left in
    // the outline would show up as a fourth curve.
    ASSERT_EQ(pRegion->explode(curves), eOk);
    EXPECT_EQ(static_cast<int>(curves.size()), c.edges);
  }
  // Four equal corners enclose nothing, so the answer is a null region and not one of zero area.
  EXPECT_TRUE(WyFaces::face2region(face3d({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1})).isNull());
  EXPECT_TRUE(WyFaces::face2region(OdDbFacePtr()).isNull());
  const OdDbPlaneSurfacePtr pSurface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pSurface->createFromRegion(regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1))).get()), eOk);
  EXPECT_TRUE(WyFaces::face2region(OdDbSurfacePtr(pSurface), OdDbSubentId(OdDb::kFaceSubentType, 1)).isNull());
}

TEST_F(FacesQueries, PlanarityOfThreeDFaces)
{
  struct Case
  {
    const char* name;
    OdDbFacePtr face;
    bool planar, strictly;
  };
  // A null face passes both tests, so a true answer does not prove there is a face. Corners on one
  // line lie in many planes: isPlanar accepts them, insideUcsPlane does not. The twisted face has
  // its third corner 1 above the plane z = 0 of the other three.
  const Case cases[] = {
    {"null", OdDbFacePtr(), true, true},
    {"square", face3d({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), true, true},
    {"corners on a line", face3d({0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}), true, false},
    {"twisted", face3d({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}), false, false},
  };
  for (const Case& c : cases)
  {
    EXPECT_EQ(WyFaces::isPlanar(c.face), c.planar) << c.name;
    EXPECT_EQ(WyFaces::insideUcsPlane(c.face), c.strictly) << c.name;
  }
}

TEST_F(FacesQueries, BackFacesAndTheirTolerance)
{
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  const OdDbSubentId top = faceWithNormal(pBox, OdGeVector3d::kZAxis);
  struct Case
  {
    OdGeVector3d direction;
    bool visible;
  };
  // Against the top's normal (0, 0, 1) the dot products are -1, 1, -0.5, -0.4 and 0, and with
  // tolerance 0.5 only values down at -0.5 or below count as visible, the limit included. The
  // direction is taken at its own length: made unit, (0, 0, -0.4) would give -1 and pass.
  const Case cases[] = {{{0, 0, -1}, true}, {{0, 0, 1}, false}, {{0, 0, -0.5}, true}, {{0, 0, -0.4}, false},
                        {{1, 0, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(WyFaces::isPlanarFaceVisible(pBox, top, c.direction, 0.5), c.visible) << c.direction.z;
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2);
  // A curved face is reported visible from every direction, even those that hide the box's top,
  // because the test only rules out planar faces.
  for (const Case& c : cases)
    EXPECT_TRUE(WyFaces::isPlanarFaceVisible(pCylinder, firstCurvedFace(pCylinder), c.direction, 0.5));

  // A planar face of a surface answers by its own normal, without raising.
  const OdDbPlaneSurfacePtr pSurface = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pSurface->createFromRegion(regionOf(OdRxObjectPtr(rectangle(0, 0, 1, 1))).get()), eOk);
  const OdDbSubentId face(OdDb::kFaceSubentType, 1);
  int kind = 0;
  OdGePoint3d point;
  OdGeVector3d normal;
  // The normal is read from the modeler and not assumed to be +Z, so the two checks below hold
  // whichever way the surface faces.
  ASSERT_TRUE(GetWyOstrelModelerExtension()->GetFacePointAndNormal(pSurface, face, kind, point, normal));
  EXPECT_TRUE(WyFaces::isPlanarFaceVisible(pSurface, face, -normal, 0.5));
  EXPECT_FALSE(WyFaces::isPlanarFaceVisible(pSurface, face, normal, 0.5));
}

TEST_F(FacesQueries, NormalsPointsPlanesAndBoxes)
{
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {10, 5, 2});
  const OdDbSubentId top = faceWithNormal(pBox, OdGeVector3d::kZAxis);
  // The preset lies outside the box, so finding z = 2 afterwards shows that the point was really
  // written.
  OdGePoint3d point(7, 7, 7);
  OdGeVector3d normal;
  ASSERT_TRUE(WyFaces::getPointNNormal(pBox, top, point, normal));
  EXPECT_NEAR(point.z, 2, 1e-12);
  OdGePlane plane;
  ASSERT_TRUE(WyFaces::getPlane(pBox, top, plane));
  EXPECT_NEAR(plane.signedDistanceTo({3, 3, 2}), 0, 1e-12);
  // Parallel accepts either sense, so this fixes the plane but not which side its normal points
  // to.
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));
  OdGeExtents3d box;
  WyFaces::getBBox(pBox, top, box);
  // The face is flat along Z, so both corners of its box have z = 2.
  DbTest::expectNear(box.minPoint(), {0, 0, 2}, 1e-7);
  DbTest::expectNear(box.maxPoint(), {10, 5, 2}, 1e-7);

  // Failures keep the presets: the normal Z, the point as it was, the XY
  // plane, the inverted box.
  const OdDbSubentId missing(OdDb::kFaceSubentType, 99);
  // On failure the point and the normal are treated differently: the caller's point is left alone,
  // while the normal is set to Z.
  point.set(7, 7, 7);
  EXPECT_FALSE(WyFaces::getPointNNormal(pBox, missing, point, normal));
  EXPECT_EQ(point, OdGePoint3d(7, 7, 7));
  EXPECT_EQ(normal, OdGeVector3d::kZAxis);
  // The plane starts far from the expected one, so the checks below can only pass if the failing
  // call reset it to XY.
  plane.set({1, 2, 3}, {1, 0, 0});
  EXPECT_FALSE(WyFaces::getPlane(pBox, missing, plane));
  EXPECT_TRUE(plane.normal().isParallelTo(OdGeVector3d::kZAxis));
  EXPECT_NEAR(plane.signedDistanceTo(OdGePoint3d::kOrigin), 0, 1e-12);
  EXPECT_FALSE(WyFaces::getNormal(OdDb3dSolidPtr(), top, normal));
  EXPECT_EQ(normal, OdGeVector3d::kZAxis);
  // An id of the wrong type and a face index the box does not have end alike. The extents still
  // hold the top face's box on entry, so the inverted corners, minimum above maximum, must have
  // been written by the call.
  for (const OdDbSubentId& piece : {OdDbSubentId(OdDb::kVertexSubentType, 1), missing})
  {
    WyFaces::getBBox(pBox, piece, box);
    EXPECT_EQ(box.minPoint(), OdGePoint3d(0, 0, 0));
    EXPECT_EQ(box.maxPoint(), OdGePoint3d(-1, -1, -1));
  }
}

TEST_F(FacesQueries, NormalsAtAPointOfACurvedFace)
{
  CWyFakeHost host;
  ScriptedPicker picker;
  // For curved faces getNormalInPoint gets its derivatives from this picker, so the scripts below
  // decide what it sees. The services hold only a pointer, so the picker must outlive the calls.
  host.services.m_pSolidPicker = &picker;
  const double r = 2;
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({0, 0, 0}, OdGeVector3d::kZAxis, r, 3);
  const OdDbSubentId side = firstCurvedFace(pCylinder);
  // The closed-form derivatives of the cylinder (r cos t, r sin t, z):
  // d/dt = r (-sin t, cos t, 0), d/dz = (0, 0, 1); their cross product
  // is r (cos t, sin t, 0), the outward normal.
  picker.m_derivatives = [&](const OdGePoint3d& p, OdGePoint3d& s, OdGeVector3d& du, OdGeVector3d& dv) {
    const double t = std::atan2(p.y, p.x);
    s.set(r * std::cos(t), r * std::sin(t), p.z);
    du.set(-r * std::sin(t), r * std::cos(t), 0);
    // The length 5, in place of the 1 of the closed form, makes the cross product 10 (cos t, sin
    // t, 0). The normal must still come out with length 1, whatever the lengths of the two
    // directions.
    dv.set(0, 0, 5);
    return true;
  };
  // The angles fall on the X axis and in the first, second and third quadrants, so a sign lost in
  // either coordinate would show.
  for (const double t : {0.0, 0.7, 2.5, -1.9})
  {
    OdGeVector3d normal;
    ASSERT_TRUE(WyFaces::getNormalInPoint(pCylinder, side, {r * std::cos(t), r * std::sin(t), 1}, normal));
    DbTest::expectNear(normal, {std::cos(t), std::sin(t), 0}, 1e-12);
  }
  // Directions that are not perpendicular still give a unit normal.
  picker.m_derivatives = [](const OdGePoint3d&, OdGePoint3d&, OdGeVector3d& du, OdGeVector3d& dv) {
    // These directions are 45 degrees apart. Were each made unit first, their cross product would
    // have length sin 45, about 0.71, and would still need scaling to 1.
    du.set(1, 0, 0);
    dv.set(1, 1, 0);
    return true;
  };
  OdGeVector3d normal;
  ASSERT_TRUE(WyFaces::getNormalInPoint(pCylinder, side, {2, 0, 1}, normal));
  DbTest::expectNear(normal, {0, 0, 1}, 1e-12);

  using Derivatives = std::function<bool(const OdGePoint3d&, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&)>;
  const std::pair<const char*, Derivatives> failures[] = {
    {"the picker fails", [](const OdGePoint3d&, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&) { return false; }},
    {"parallel directions",
     [](const OdGePoint3d&, OdGePoint3d&, OdGeVector3d& du, OdGeVector3d& dv) {
       du.set(1, 0, 0);
       dv.set(-3, 0, 0);
       return true;
     }},
    {"a zero direction",
     [](const OdGePoint3d&, OdGePoint3d&, OdGeVector3d& du, OdGeVector3d&) {
       // The second direction is left as it was handed in: with the first one zero, the cross
       // product is zero whatever the other holds.
       du.set(0, 0, 0);
       return true;
     }},
  };
  for (const auto& f : failures)
  {
    picker.m_derivatives = f.second;
    // A value that is neither Z nor unit shows that each failure writes Z and does not just leave
    // the caller's normal.
    normal.set(1, 2, 3);
    EXPECT_FALSE(WyFaces::getNormalInPoint(pCylinder, side, {2, 0, 1}, normal)) << f.first;
    EXPECT_EQ(normal, OdGeVector3d::kZAxis) << f.first;
  }
  picker.m_derivatives = nullptr;
  // The count is taken before the calls below and compared after them: a wrong id type, a NaN
  // coordinate and a null solid must all be turned down before the picker is asked.
  const std::size_t asked = picker.m_derivativeFaces.size();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The index is that of the curved side, so only the subentity type is wrong here.
  EXPECT_FALSE(WyFaces::getNormalInPoint(pCylinder, OdDbSubentId(OdDb::kEdgeSubentType, side.index()), {2, 0, 1},
                                         normal));
  EXPECT_EQ(normal, OdGeVector3d::kZAxis);
  EXPECT_FALSE(WyFaces::getNormalInPoint(pCylinder, side, {nan, 0, 1}, normal));
  EXPECT_FALSE(WyFaces::getNormalInPoint(OdDb3dSolidPtr(), side, {2, 0, 1}, normal));
  EXPECT_EQ(picker.m_derivativeFaces.size(), asked);

  // A planar face answers by the modeler, whatever the point.
  const OdDbSubentId bottom = faceWithNormal(pCylinder, -OdGeVector3d::kZAxis);
  // The point is far off the face and the picker has no script by now, so the answer can come from
  // neither. The bottom's outward normal is -Z.
  ASSERT_TRUE(WyFaces::getNormalInPoint(pCylinder, bottom, {100, 100, 100}, normal));
  DbTest::expectNear(normal, {0, 0, -1}, 1e-12);
}

TEST_F(FacesQueries, RegionsOfSolidFaces)
{
  // Closed forms: the 10 x 10 top less discs of radius r.
  OdResult result = eOk;
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {10, 10, 2});
  // The tool runs from z = -1 to 3, past both sides of the box, so the hole goes right through and
  // no cut face coincides with the top or bottom.
  const OdDb3dSolidPtr pOneHole = WySolids::subtractSolids(
    pBox, WySolids::MakeCylinder({5, 5, -1}, OdGeVector3d::kZAxis, 2, 4), result);
  // The second disc spans 0.5 to 2.5 in X and Y and the first 3 to 7, so they do not meet and
  // their areas simply subtract: about 87.43 with one hole, 84.29 with two. The box and the
  // one-holed solid serve again as cases below, so subtracting must leave its operands unchanged.
  const OdDb3dSolidPtr pTwoHoles = WySolids::subtractSolids(
    pOneHole, WySolids::MakeCylinder({1.5, 1.5, -1}, OdGeVector3d::kZAxis, 1, 4), result);
  struct Case
  {
    const char* name;
    OdDb3dSolidPtr solid;
    double area;
  };
  const Case cases[] = {
    {"box", pBox, 100},
    {"one hole", pOneHole, 100 - M_PI * 4},
    {"two holes", pTwoHoles, 100 - M_PI * 4 - M_PI},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const OdDbRegionPtr pRegion = WyFaces::face2region(c.solid, faceWithNormal(c.solid, OdGeVector3d::kZAxis));
    ASSERT_FALSE(pRegion.isNull());
    double area = 0;
    ASSERT_EQ(pRegion->getArea(area), eOk);
    EXPECT_NEAR(area, c.area, 1e-7);
  }
  const OdDb3dSolidPtr pCylinder = WySolids::MakeCylinder({0, 0, 0}, OdGeVector3d::kZAxis, 1, 2);
  // A curved side has no plane region, so the answer is null, as it is for a null solid or a face
  // index that does not exist.
  EXPECT_TRUE(WyFaces::face2region(pCylinder, firstCurvedFace(pCylinder)).isNull());
  EXPECT_TRUE(WyFaces::face2region(OdDb3dSolidPtr(), OdDbSubentId(OdDb::kFaceSubentType, 1)).isNull());
  EXPECT_TRUE(WyFaces::face2region(pBox, OdDbSubentId(OdDb::kFaceSubentType, 99)).isNull());
  // The box was built while the modeler was there and all its faces are flat, so the null region
  // below is due to the missing modeler alone.
  removeModeler();
  EXPECT_TRUE(WyFaces::face2region(pBox, OdDbSubentId(OdDb::kFaceSubentType, 1)).isNull());
}

TEST_F(FacesQueries, ColoursOfFaces)
{
  const OdDb3dSolidPtr pBox = WySolids::MakeBox({0, 0, 0}, {1, 1, 1});
  const OdDbSubentId top = faceWithNormal(pBox, OdGeVector3d::kZAxis);
  OdCmColor red;
  red.setColorIndex(1);
  WyFaces::setColor(pBox, top, red);
  OdCmColor found;
  // The colour is read back from the solid itself, so the check does not lean on another WyFaces
  // call.
  ASSERT_EQ(pBox->getSubentColor(top, found), eOk);
  EXPECT_EQ(found.colorIndex(), 1);
  // A null solid takes nothing and raises nothing.
  WyFaces::setColor(OdDb3dSolidPtr(), top, red);
}
