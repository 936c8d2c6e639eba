// Whether a planar curve or region lies on a face of a solid, against Open
// CASCADE's build of the same solid (a 10 x 10 x 5 box less a cylinder of
// radius 2 through it): a curve lies on a face when every sample of it (of
// a disc: of its border, an inner circle and its centre) is at distance 0
// from the face (BRepExtrema_DistShapeShape) and classified inside it
// (BRepClass_FaceClassifier).
#include <gtest/gtest.h>

// Makes Open CASCADE's builder headers compile with Debian's files.
#include "br/BrOcctPrivate.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <functional>
#include <vector>

#include "db/entities/Db3dPolyline.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsBoolean.h"
#include "solids/WySolidsConstruct.h"

using namespace SolidsTest;

namespace
{
const OdGePlane kXY;
// The tolerance given to planarcurveOnSolid; the reference side uses its own, tighter ones in
// insideFace.
constexpr double kTol = 1e-6;

// The solid under test. The cylinder spans z = -1 to 6, so it cuts through both the bottom and the
// top face and leaves a round hole of radius 2 in each.
OdDb3dSolidPtr boxLessCylinder()
{
  OdResult result = eOk;
  const OdDb3dSolidPtr pBox = WySolids::MakeSolidExtrude(regionOf(OdRxObjectPtr(rectangle(0, 0, 10, 10))), kXY, 5.0,
                                                         OdGeVector3d::kZAxis, 0.0, result, false);
  const OdDb3dSolidPtr pCylinder = WySolids::MakeSolidExtrude(OdDbCurvePtr(circle(OdGePoint3d(5, 5, -1), 2)), kXY,
                                                              7.0, OdGeVector3d::kZAxis, 0.0, result, false);
  const OdDb3dSolidPtr pSolid = WySolids::subtractSolids(pBox, pCylinder, result);
  EXPECT_EQ(result, eOk);
  return pSolid;
}

// Must match boxLessCylinder in each dimension, because the answers for the two solids are
// compared case by case. The cylinder starts at z = -1 and is 7 high here as well.
TopoDS_Shape occtBoxLessCylinder()
{
  const TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 10, 10, 5).Shape();
  const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, -1), gp::DZ()), 2, 7).Shape();
  return BRepAlgoAPI_Cut(box, cylinder).Shape();
}

std::vector<gp_Pnt> samplesOf(const OdDbCurve& curve)
{
  double start = 0.0, end = 0.0;
  curve.getStartParam(start);
  curve.getEndParam(end);
  std::vector<gp_Pnt> samples;
  // The parameter range is cut into 64 equal steps and the end is left out, since on a closed
  // curve it repeats the start. On a circle the samples are 5.625 degrees apart.
  for (int i = 0; i < 64; ++i)
  {
    OdGePoint3d p;
    curve.getPointAtParam(start + (end - start) * i / 64, p);
    samples.emplace_back(p.x, p.y, p.z);
  }
  return samples;
}

// A disc's samples: its border, the circle of half its radius and its
// centre.
std::vector<gp_Pnt> discSamples(const OdDbCircle& border)
{
  std::vector<gp_Pnt> samples = samplesOf(border);
  // The border alone cannot show a hole inside the disc. A circle of radius 3 about (5, 5) has its
  // border in the top face, while the inner circle of radius 1.5 and the centre fall in the hole
  // of radius 2. The inner circle takes the border's normal so that it stays in the same plane.
  const std::vector<gp_Pnt> inner = samplesOf(*circle(border.center(), border.radius() / 2, border.normal()));
  samples.insert(samples.end(), inner.begin(), inner.end());
  samples.emplace_back(border.center().x, border.center().y, border.center().z);
  return samples;
}

bool insideFace(const TopoDS_Face& face, const gp_Pnt& p)
{
  const TopoDS_Vertex vertex = BRepBuilderAPI_MakeVertex(p).Vertex();
  BRepExtrema_DistShapeShape distance(vertex, face);
  // Both tests are needed. The classifier works on the point's projection onto the surface, so a
  // point 1 above the face could still count as inside; the distance rules that out. A point on
  // the face's border has distance 0 but is classified as on and not as in, so touching an edge is
  // not enough.
  return distance.IsDone() && distance.Value() <= 1e-9 &&
         BRepClass_FaceClassifier(face, p, 1e-7).State() == TopAbs_IN;
}

// Open CASCADE's answer: some face holds every sample inside.
bool occtOnSomeFace(const TopoDS_Shape& solid, const std::vector<gp_Pnt>& samples)
{
  for (TopExp_Explorer it(solid, TopAbs_FACE); it.More(); it.Next())
  {
    // Reset for each face: one single face has to hold the whole set, and samples spread over two
    // faces do not count. After the first miss the && skips the costly insideFace for the
    // remaining points.
    bool all = true;
    for (const gp_Pnt& p : samples)
      all = all && insideFace(TopoDS::Face(it.Current()), p);
    if (all)
      return true;
  }
  return false;
}

OdDbCurvePtr circleAt(double x, double y, double z, double r, const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  return OdDbCurvePtr(circle(OdGePoint3d(x, y, z), r, normal));
}

struct Case
{
  const char* name;
  OdDbCurvePtr curve;
  bool asRegion; // the disc the circle bounds is asked
  // The expected answer, checked first against Open CASCADE and then against the toolkit.
  bool on;
};

using SolidsCurveOnSolid = ModelerTest;
} // namespace

TEST_F(SolidsCurveOnSolid, CurvesAndRegionsOnFacesAsOpenCascadeClassifiesThem)
{
  const OdDb3dSolidPtr pSolid = boxLessCylinder();
  const TopoDS_Shape reference = occtBoxLessCylinder();
  // The misses in numbers: the circle at x = 9.5 reaches 10.5, past the edge at 10; the one of
  // radius 8 about (5, 5) passes outside the corners, which are only 7.07 away; the region at x =
  // 3.5 reaches 4.5, while the hole begins at x = 3. The tilted circle has its centre on the top
  // face but meets that plane in only two points. Rows with the normal turned round show that its
  // sign does not matter.
  const Case kCases[] = {
    {"circle on the top face", circleAt(2, 2, 5, 1), false, true},
    {"the same circle, its normal down", circleAt(2, 2, 5, 1, -OdGeVector3d::kZAxis), false, true},
    {"circle on the bottom face, its normal up", circleAt(2, 2, 0, 1), false, true},
    {"circle on the side x = 10", circleAt(10, 5, 2.5, 1, OdGeVector3d::kXAxis), false, true},
    {"circle on the side x = 10, its normal in", circleAt(10, 5, 2.5, 1, -OdGeVector3d::kXAxis), false, true},
    {"circle about the hole, in the face", circleAt(5, 5, 5, 3), false, true},
    {"rectangle on the bottom face", OdDbCurvePtr(rectangle(1, 1, 3, 3)), false, true},
    {"circle 1 above the top face", circleAt(2, 2, 6, 1), false, false},
    {"circle in the hole", circleAt(5, 5, 5, 1), false, false},
    {"circle over the top face's edge", circleAt(9.5, 5, 5, 1), false, false},
    {"circle in the top plane, round the whole face", circleAt(5, 5, 5, 8), false, false},
    {"circle tilted through the top face", circleAt(2, 2, 5, 1, OdGeVector3d(1, 0, 1).normal()), false, false},
    {"region on the top face", circleAt(2, 2, 5, 1), true, true},
    {"region on the top face, its normal down", circleAt(2, 2, 5, 1, -OdGeVector3d::kZAxis), true, true},
    {"region across the hole's border", circleAt(3.5, 5, 5, 1), true, false},
    {"region 1 below the bottom face", circleAt(2, 2, -1, 1), true, false},
  };
  for (const Case& c : kCases)
  {
    SCOPED_TRACE(c.name);
    // discSamples is given the dereferenced cast, so a row with asRegion set must hold a circle;
    // the cast of another curve would be null.
    const std::vector<gp_Pnt> samples = c.asRegion ? discSamples(*OdDbCircle::cast(c.curve)) : samplesOf(*c.curve);
    // Proves the table row before the toolkit is asked, so a failure here points at the expected
    // value and not at planarcurveOnSolid.
    ASSERT_EQ(occtOnSomeFace(reference, samples), c.on) << "the table disagrees with Open CASCADE";
    const OdRxObjectPtr pObject = c.asRegion ? OdRxObjectPtr(regionOf(OdRxObjectPtr(c.curve))) : OdRxObjectPtr(c.curve);
    EXPECT_EQ(WySolids::planarcurveOnSolid(pObject, pSolid, kTol), c.on);
  }
}

TEST_F(SolidsCurveOnSolid, NullForeignAndNonPlanarObjectsAreOnNoSolid)
{
  const OdDb3dSolidPtr pSolid = boxLessCylinder();
  const OdDbCurvePtr pOnTop = circleAt(2, 2, 5, 1);
  // The control: this curve and this solid do give true, so each false below comes from the one
  // argument that was exchanged.
  ASSERT_TRUE(WySolids::planarcurveOnSolid(OdRxObjectPtr(pOnTop), pSolid, kTol));
  // Three of the points have z = 5 and the third has z = 4, so no plane holds the four.
  const OdDb3dPolylinePtr pBent =
    DbTest::polyline3d({OdGePoint3d(1, 1, 5), OdGePoint3d(3, 1, 5), OdGePoint3d(3, 3, 4), OdGePoint3d(1, 3, 5)}, true);
  const struct
  {
    const char* name;
    OdRxObjectPtr object;
    OdDb3dSolidPtr solid;
  } kRows[] = {
    {"no object", OdRxObjectPtr(), pSolid},
    {"no solid", OdRxObjectPtr(pOnTop), OdDb3dSolidPtr()},
    {"a solid as the object", OdRxObjectPtr(boxLessCylinder()), pSolid},
    {"a 3D polyline off every plane", OdRxObjectPtr(pBent), pSolid},
    {"an empty solid", OdRxObjectPtr(pOnTop), OdDb3dSolid::createObject()},
  };
  for (const auto& row : kRows)
    EXPECT_FALSE(WySolids::planarcurveOnSolid(row.object, row.solid, kTol)) << row.name;
}
