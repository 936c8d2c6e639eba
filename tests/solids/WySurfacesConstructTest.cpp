// Surface counts checked against Open CASCADE's builds of the same shapes
// (BRepPrimAPI_MakePrism, BRepPrimAPI_MakeRevol, BRepOffsetAPI_MakePipe;
// TopExp counts), and the curve and region forms of the surface
// constructions: a surface per contour, whose side areas are the contour's
// length times the height.
#include <gtest/gtest.h>

// Makes Open CASCADE's builder headers compile with Debian's files.
#include "br/BrOcctPrivate.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepOffsetAPI_MakePipe.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>

#include <cmath>

#include "db/entities/DbLine.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/WyRegion.h"
#include "solids/SolidsTestUtil.h"
#include "solids/WySolidsPrivate.h"
#include "solids/WySurfacesConstruct.h"
#include "support/GeConstants.h"

using namespace SolidsTest;

namespace
{
const OdGePlane kXY;

OdDbLinePtr line(const OdGePoint3d& a, const OdGePoint3d& b)
{
  const OdDbLinePtr p = OdDbLine::createObject();
  p->setStartPoint(a);
  p->setEndPoint(b);
  return p;
}

struct Counts
{
  int faces, edges, vertices;
};

// Each row pairs a kind of shape with the field that receives its count, so one loop fills all
// three.
Counts occtCounts(const TopoDS_Shape& shape)
{
  Counts counts{};
  for (const auto& [kind, out] : {std::pair<TopAbs_ShapeEnum, int*>{TopAbs_FACE, &counts.faces},
                                  {TopAbs_EDGE, &counts.edges},
                                  {TopAbs_VERTEX, &counts.vertices}})
  {
    // The map is made anew for each kind because MapShapes adds to what a map already holds. One
    // map shared by the passes would count the faces again among the edges. It keeps a shape once,
    // so the seam of a cylinder, used twice by its face, is one edge.
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, kind, map);
    *out = map.Extent();
  }
  return counts;
}

// Returns an edge and not a face, since sweeping an edge gives a surface while sweeping a face
// would give a solid with two more faces for its ends.
TopoDS_Edge occtCircle(double r)
{
  return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r)).Edge();
}

class WySurfacesConstructTest : public ModelerTest
{
};
} // namespace

// All four pairs are built before the loop compares them. The extruded circle, for example, is 1
// face with 3 edges, two rims and a seam, and 2 vertices. The extruded line is 1 face with 4 edges
// and 4 vertices.
TEST_F(WySurfacesConstructTest, CountsAgreeWithOpenCascadesBuildsOfTheSameShapes)
{
  OdResult result = eOk;
  OdDbRevolveOptions options;
  OdDbCurvePtr pPath(line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4)));
  const struct
  {
    OdDbSurfacePtr surface;
    TopoDS_Shape occt;
    const char* what;
  } cases[] = {
    {WySurfaces::MakeSurfaceExtrude(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 5)), kXY, 3, OdGeVector3d::kZAxis, 0,
                                    result),
     BRepPrimAPI_MakePrism(occtCircle(5), gp_Vec(0, 0, 3)).Shape(), "extruded circle"},
    {WySurfaces::MakeSurfaceExtrude(OdDbCurvePtr(line(OdGePoint3d(0, 0, 0), OdGePoint3d(2, 0, 0))), kXY, 1,
                                    OdGeVector3d::kYAxis, 0, result),
     BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(2, 0, 0)).Edge(), gp_Vec(0, 1, 0)).Shape(),
     "extruded line"},
    {WySurfaces::MakeSurfaceRevolve(OdDbCurvePtr(line(OdGePoint3d(2, 0, 0), OdGePoint3d(2, 0, 5))),
                                    OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, kTwoPi, 0, options, result),
     BRepPrimAPI_MakeRevol(BRepBuilderAPI_MakeEdge(gp_Pnt(2, 0, 0), gp_Pnt(2, 0, 5)).Edge(),
                           gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)))
       .Shape(),
     "revolved line"},
    {WySurfaces::MakeSurfaceSwept(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 1)), pPath, 0, result),
     BRepOffsetAPI_MakePipe(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, 4)).Edge()),
                            BRepBuilderAPI_MakeWire(occtCircle(1)).Wire())
       .Shape(),
     "swept circle"},
  };
  for (const auto& c : cases)
  {
    // Fatal, as the counts of a null surface are 0 and would only add misleading failures after
    // this one.
    ASSERT_FALSE(c.surface.isNull()) << c.what;
    const Counts expected = occtCounts(c.occt);
    EXPECT_EQ(WySurfaces::numFaces(c.surface), expected.faces) << c.what;
    EXPECT_EQ(WySurfaces::numEdges(c.surface), expected.edges) << c.what;
    EXPECT_EQ(WySurfaces::numVertices(c.surface), expected.vertices) << c.what;
    EXPECT_TRUE(WySurfaces::isValidSurface(c.surface)) << c.what;
  }
  // The side of the extruded circle: 2 pi r h.
  double area = 0;
  // Reads the first row by its position, so the extruded circle has to stay first in the table.
  // The area expected is 2 pi * 5 * 3, about 94.2.
  ASSERT_EQ(cases[0].surface->getArea(area), eOk);
  EXPECT_NEAR(area, kTwoPi * 5 * 3, 1e-6);

  const OdDbSurfacePtr pNull;
  EXPECT_EQ(WySurfaces::numFaces(pNull), 0);
  EXPECT_EQ(WySurfaces::numEdges(pNull), 0);
  EXPECT_EQ(WySurfaces::numVertices(pNull), 0);
  EXPECT_FALSE(WySurfaces::isValidSurface(pNull));
  // A surface without a body has nothing to count.
  EXPECT_FALSE(WySurfaces::isValidSurface(OdDbExtrudedSurface::createObject()));
}

TEST_F(WySurfacesConstructTest, CurveFormsSweepVectorsRefusalsAndTheSdksCodes)
{
  const OdDbCurvePtr pLine(line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  // The same table must hold with and without the modeler. The order matters: nothing puts the
  // modeler back, so the pass without it comes last, and the checks after the loop also run
  // without one.
  for (const bool modeler : {true, false})
  {
    if (!modeler)
      removeModeler();
    const struct
    {
      OdGeVector3d direction;
      double height;
      double taper;
      OdResult code;
      bool built;
      // The sweep expected is the height times the direction as given, its length included: (0, 0,
      // 2) with height 3 gives (0, 0, 6). A negative height turns it round: (0, 1, 1) with -2
      // gives (0, -2, -2). The two refused directions along X are parallel to the line, in either
      // sense, and would sweep no area.
      OdGeVector3d sweep;
    } cases[] = {
      {{-2, 0, 0}, 1, 0, WySolids::kUnsuitableInput, false, {}},
      {{1, 0, 0}, 3, 0, WySolids::kUnsuitableInput, false, {}},
      {{0, 0, 1}, 3, 0, eOk, true, {0, 0, 3}},
      {{0, 0, 2}, 3, 0, eOk, true, {0, 0, 6}},
      {{0, 1, 1}, -2, 0, eOk, true, {0, -2, -2}},
      // The SDK drafts no open curve: its code comes back.
      {{0, 0, 1}, 3, 0.1, eNotSupported, false, {}},
    };
    for (const auto& c : cases)
    {
      OdResult result = eOk;
      const OdDbExtrudedSurfacePtr pSurface =
        WySurfaces::MakeSurfaceExtrude(pLine, kXY, c.height, c.direction, c.taper, result);
      // A refused direction or taper still returns a surface object, one without a sweep entity,
      // so callers have to look at the result code and not at the pointer. Only a null curve gives
      // a null surface, as checked after the loop.
      ASSERT_FALSE(pSurface.isNull());
      EXPECT_EQ(result, c.code) << c.direction.x << c.direction.y << c.direction.z;
      if (c.built)
      {
        EXPECT_TRUE(pSurface->getSweepVec().isEqualTo(c.sweep, OdGeTol(1e-12)));
        OdDbSweepOptions options;
        pSurface->getSweepOptions(options);
        // The option is read back from the surface, which shows that it was stored there and not
        // just used while building.
        EXPECT_EQ(options.align(), OdDbSweepOptions::kTranslateSweepEntityToPath);
      }
      else
        EXPECT_TRUE(pSurface->getSweepEntity().isNull());
    }
  }
  // Null curves and profiles.
  OdResult result = eOk;
  EXPECT_TRUE(WySurfaces::MakeSurfaceExtrude(OdDbCurvePtr(), kXY, 1, OdGeVector3d::kZAxis, 0, result).isNull());
  EXPECT_EQ(result, WySolids::kUnsuitableInput);
  OdDbCurvePtr pPath(line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4)));
  // Set back to eOk so that the code left by the call before cannot satisfy the next check.
  result = eOk;
  EXPECT_TRUE(WySurfaces::MakeSurfaceSwept(OdDbCurvePtr(), pPath, 0, result).isNull());
  EXPECT_EQ(result, WySolids::kUnsuitableInput);
  OdDbRevolveOptions options;
  result = eOk;
  EXPECT_TRUE(
    WySurfaces::MakeSurfaceRevolve(OdDbCurvePtr(), OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, 1, 0, options, result)
      .isNull());
  EXPECT_EQ(result, WySolids::kUnsuitableInput);
  // A null path goes to the SDK, which refuses it; the surface comes back.
  OdDbCurvePtr pNoPath;
  const OdDbSweptSurfacePtr pSwept = WySurfaces::MakeSurfaceSwept(pLine, pNoPath, 0, result);
  EXPECT_FALSE(pSwept.isNull());
  EXPECT_NE(result, eOk);
  // A zero axis: the SDK's refusal.
  const OdDbRevolvedSurfacePtr pTurned =
    WySurfaces::MakeSurfaceRevolve(pLine, OdGePoint3d::kOrigin, OdGeVector3d(), 1, 0, options, result);
  EXPECT_FALSE(pTurned.isNull());
  EXPECT_EQ(result, eInvalidInput);
}

namespace
{
// The first region is changed in place: the smart pointer is passed by value but points to the
// caller's region. Returning it lets calls nest, as in cutting two holes and then adding a disc. A
// failed operation is reported and the region comes back all the same.
OdDbRegionPtr combined(OdDbRegionPtr a, OdDb::BoolOperType operation, const OdDbRegionPtr& b)
{
  EXPECT_EQ(a->booleanOper(operation, b.get()), eOk);
  return a;
}

OdDbRegionPtr discRegion(double x, double y, double r)
{
  return regionOf(OdRxObjectPtr(circle(OdGePoint3d(x, y, 0), r)));
}

OdDbRegionPtr squareRegion(double x0, double y0, double x1, double y1)
{
  return regionOf(OdRxObjectPtr(rectangle(x0, y0, x1, y1)));
}

// Takes any entity because the surfaces hand back their profiles as plain entities. If it is no
// region, both expectations fail and 0 is returned; the conditional keeps getArea from being
// called through a null pointer.
double areaOf(const OdDbEntityPtr& pEntity)
{
  double area = 0;
  const OdDbRegionPtr pRegion = OdDbRegion::cast(pEntity.get());
  EXPECT_FALSE(pRegion.isNull());
  EXPECT_EQ(pRegion.isNull() ? eNotApplicable : pRegion->getArea(area), eOk);
  return area;
}

double surfaceArea(const OdDbSurfacePtr& pSurface)
{
  double area = 0;
  EXPECT_EQ(pSurface->getArea(area), eOk);
  return area;
}

// A region of two faces: the square [0, 10]^2 less discs of radius 1 at
// (3, 5) and 2 at (7, 5), and the disc of radius 1 at (20, 5).
OdDbRegionPtr twoFaces()
{
  // The holes span x = 2 to 4 and 5 to 9, clear of each other and of the square's sides, and the
  // added disc spans 19 to 21. Nothing touches, so the region has exactly four contours on two
  // faces: the square, two holes and the separate disc.
  OdDbRegionPtr pRegion = combined(squareRegion(0, 0, 10, 10), OdDb::kBoolSubtract, discRegion(3, 5, 1));
  pRegion = combined(pRegion, OdDb::kBoolSubtract, discRegion(7, 5, 2));
  return combined(pRegion, OdDb::kBoolUnite, discRegion(20, 5, 1));
}

// The profile areas the modeler's records of the region give, in order.
std::vector<double> contourAreas(const OdDbRegionPtr& pRegion)
{
  // Areas are listed record by record, the outer contour first and then its holes. The tests
  // compare them by position with the surfaces built from the same region, so this order is part
  // of what they check.
  std::vector<WyRegion> records;
  EXPECT_NE(GetWyOstrelModelerExtension()->CreateWyRegionsFromRegion(pRegion, records), 0);
  std::vector<double> areas;
  for (const WyRegion& record : records)
  {
    double area = 0;
    OdDbRegionPtr pOuter;
    WyRegion outer;
    // Only the outer contour is copied, so the region made from it has no holes and its area is
    // that of the full outline: 100 for the square of twoFaces, not 100 - 5 pi.
    outer.outer = record.outer;
    EXPECT_TRUE(GetWyOstrelModelerExtension()->RegionFromWyRegion(outer, pOuter));
    pOuter->getArea(area);
    areas.push_back(area);
    for (const WyContour& hole : record.holes)
    {
      WyRegion one;
      // A hole is put in the outer place of a record of its own, to be measured as a filled
      // region.
      one.outer = hole;
      OdDbRegionPtr pHole;
      EXPECT_TRUE(GetWyOstrelModelerExtension()->RegionFromWyRegion(one, pHole));
      pHole->getArea(area);
      areas.push_back(area);
    }
  }
  return areas;
}

// A modeler whose records of every region are none.
class NoRecordsModeler : public CWyOstrelRegionModeler
{
public:
  // Returns 1 and leaves the vector as it is. This sets a modeler that answers with nothing apart
  // from having no modeler, two cases the region forms report with different codes.
  int RegionToWyRegions(OdSmartPtr<OdDbRegion>, std::vector<WyRegion>&) override { return 1; }
};
} // namespace

TEST_F(WySurfacesConstructTest, RegionFormsBuildOneSurfaceAContourInTheModelersOrder)
{
  const OdDbRegionPtr pRegion = twoFaces();
  const std::vector<double> areas = contourAreas(pRegion);
  // Outer square, its two holes, the second face.
  ASSERT_EQ(areas.size(), 4u);
  // Contour lengths in the order of the records: the square's perimeter, the holes of radius 1 and
  // 2, then the separate disc.
  const double lengths[] = {40, 2 * kPi * 1, 2 * kPi * 2, 2 * kPi * 1};
  const double kHeight = 3;
  // Starts from a failure code, so the eOk expected afterwards must have been written by the call.
  OdResult result = eNotApplicable;
  const std::vector<OdDbExtrudedSurfacePtr> extruded =
    WySurfaces::MakeSurfaceExtrude(pRegion, kXY, kHeight / 2, OdGeVector3d(0, 0, 2), 0, result);
  EXPECT_EQ(result, eOk);
  ASSERT_EQ(extruded.size(), 4u);
  OdDbCurvePtr pPath(line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, kHeight)));
  result = eNotApplicable;
  const std::vector<OdDbSweptSurfacePtr> swept = WySurfaces::MakeSurfaceSwept(pRegion, pPath, 0, result);
  EXPECT_EQ(result, eOk);
  ASSERT_EQ(swept.size(), 4u);
  double sweptLengths = 0;
  for (std::size_t i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_NEAR(areaOf(extruded[i]->getSweepEntity()), areas[i], 1e-9 * areas[i]);
    EXPECT_NEAR(areaOf(swept[i]->getSweepEntity()), areas[i], 1e-9 * areas[i]);
    EXPECT_TRUE(extruded[i]->getSweepVec().isEqualTo(OdGeVector3d(0, 0, kHeight)));
    EXPECT_NEAR(surfaceArea(extruded[i]), lengths[i] * kHeight, 1e-6);
    // The path is as long as the height, so dividing by it turns each side area back into a
    // contour length. The swept lengths are compared as a sum, 40 + (2 + 4 + 2) pi, about 65.1.
    sweptLengths += surfaceArea(swept[i]) / kHeight;
    OdDbSweepOptions options;
    extruded[i]->getSweepOptions(options);
    EXPECT_EQ(options.align(), OdDbSweepOptions::kTranslateSweepEntityToPath);
    swept[i]->getSweepOptions(options);
    // The two forms align in opposite ways: the extrusion moves the profile to the path, the sweep
    // moves the path to the profile.
    EXPECT_EQ(options.align(), OdDbSweepOptions::kTranslatePathToSweepEntity);
    EXPECT_TRUE(options.alignStart());
  }
  EXPECT_NEAR(sweptLengths, 40 + 8 * kPi, 1e-6);
  // A hole each: the outer contour and the hole become two revolved
  // surfaces, turned about the Y axis beside the region.
  OdDbRevolveOptions revolve;
  result = eNotApplicable;
  // The axis runs along Y at x = -1, clear of the square that starts at x = 0, so no contour
  // crosses it as it turns.
  const std::vector<OdDbRevolvedSurfacePtr> turned = WySurfaces::MakeSurfaceRevolve(
    combined(squareRegion(0, 0, 10, 10), OdDb::kBoolSubtract, discRegion(5, 5, 2)), OdGePoint3d(-1, 0, 0),
    OdGeVector3d::kYAxis, kTwoPi, 0, revolve, result);
  EXPECT_EQ(result, eOk);
  ASSERT_EQ(turned.size(), 2u);
  // The full 100 and not 100 - 4 pi: the first profile is the outline alone, and the hole is a
  // surface of its own.
  EXPECT_NEAR(areaOf(turned[0]->getRevolveEntity()), 100, 1e-9);
  EXPECT_NEAR(areaOf(turned[1]->getRevolveEntity()), 4 * kPi, 1e-9);
  // Pappus: the hole's circle of length 4 pi turns its centre 6 from the
  // axis.
  EXPECT_NEAR(surfaceArea(turned[1]), 4 * kPi * kTwoPi * 6, 1e-6);
}

TEST_F(WySurfacesConstructTest, RevolvingOneFaceWithoutHolesTurnsTheRegionItself)
{
  const OdDbRegionPtr pRegion = discRegion(5, 0, 1);
  // The colour serves as a mark. A region put together again from contour curves would not carry
  // it, so finding it on the profile shows that the given region was used.
  pRegion->setColorIndex(3);
  OdDbRevolveOptions options;
  OdResult result = eNotApplicable;
  const std::vector<OdDbRevolvedSurfacePtr> turned = WySurfaces::MakeSurfaceRevolve(
    pRegion, OdGePoint3d::kOrigin, OdGeVector3d::kYAxis, kTwoPi, 0, options, result);
  EXPECT_EQ(result, eOk);
  ASSERT_EQ(turned.size(), 1u);
  const OdDbEntityPtr pProfile = turned[0]->getRevolveEntity();
  EXPECT_EQ(pProfile->colorIndex(), 3) << "the given region, not one rebuilt from its curves";
  // The torus of radii 5 and 1: 4 pi^2 R r.
  EXPECT_NEAR(surfaceArea(turned[0]), 4 * kPi * kPi * 5, 1e-6);
  // The SDK's refusal comes back, with no surface.
  result = eOk;
  // Here the region form differs from the curve form: on the same zero axis the curve form returns
  // a surface along with eInvalidInput, while this one returns an empty list.
  EXPECT_TRUE(WySurfaces::MakeSurfaceRevolve(pRegion, OdGePoint3d::kOrigin, OdGeVector3d(), kTwoPi, 0, options,
                                             result)
                .empty());
  EXPECT_EQ(result, eInvalidInput);
}

TEST_F(WySurfacesConstructTest, RegionFormsKeepTheFirstFailure)
{
  // A circle turned about the axis through its centre along its normal
  // sweeps no area: the SDK refuses it. Circles off that axis sweep flat
  // rings.
  OdDbRevolveOptions revolve;
  // In the first row the disc at the origin fails and the one at x = 20 is built, leaving 1
  // surface. In the second the hole at the origin fails. Its outline, moved by 0.5 off the axis,
  // and the far disc are built, leaving 2.
  const struct
  {
    const char* name;
    OdDbRegionPtr region;
    OdResult code;
    std::size_t surfaces;
  } cases[] = {
    {"an outer contour fails, a later face succeeds",
     combined(discRegion(0, 0, 1), OdDb::kBoolUnite, discRegion(20, 0, 1)), eGeneralModelingFailure, 1},
    {"a hole fails, a later face succeeds",
     combined(combined(discRegion(0.5, 0, 5), OdDb::kBoolSubtract, discRegion(0, 0, 1)), OdDb::kBoolUnite,
              discRegion(20, 0, 1)),
     WySolids::kUnsuitableInput, 2},
  };
  for (const auto& c : cases)
  {
    OdResult result = eOk;
    const std::vector<OdDbRevolvedSurfacePtr> turned = WySurfaces::MakeSurfaceRevolve(
      c.region, OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, kTwoPi, 0, revolve, result);
    // A failure does not stop the work, and a later success does not overwrite its code. The code
    // also depends on the contour that failed: eGeneralModelingFailure for an outer one,
    // kUnsuitableInput for a hole.
    EXPECT_EQ(result, c.code) << c.name;
    EXPECT_EQ(turned.size(), c.surfaces) << c.name;
  }
}

TEST_F(WySurfacesConstructTest, RegionFormsDraftOuterContoursAgainstTheTaperAndHolesWithIt)
{
  // A side of length a drafted by t over a height h is a trapezoid of the
  // parallel sides a and a - 2 h tan t, h / cos t high; a circle of radius
  // r gives the frustum pi (r + r - h tan t) h / cos t.
  const double kTaper = 0.1, kHeight = 3;
  // With these numbers slant is about 3.015 and in about 0.301. A side changes by twice in from
  // bottom to top, so the mean of the parallel sides changes by in once, which is why it appears
  // singly in the areas below.
  const double slant = kHeight / std::cos(kTaper), in = kHeight * std::tan(kTaper);
  const OdDbRegionPtr pRegion = combined(combined(squareRegion(0, 0, 10, 10), OdDb::kBoolSubtract,
                                                  discRegion(3, 5, 1)),
                                         OdDb::kBoolSubtract, discRegion(7, 5, 2));
  const std::vector<double> areas = contourAreas(pRegion);
  ASSERT_EQ(areas.size(), 3u);
  OdResult result = eNotApplicable;
  const std::vector<OdDbExtrudedSurfacePtr> surfaces =
    WySurfaces::MakeSurfaceExtrude(pRegion, kXY, kHeight, OdGeVector3d::kZAxis, kTaper, result);
  EXPECT_EQ(result, eOk);
  ASSERT_EQ(surfaces.size(), 3u);
  // The outer contour takes the taper with its sign reversed and the holes take it as given. The
  // angles are compared exactly, as they are passed on or negated without rounding.
  const double drafts[] = {-kTaper, kTaper, kTaper};
  for (std::size_t i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    OdDbSweepOptions options;
    surfaces[i]->getSweepOptions(options);
    EXPECT_EQ(options.draftAngle(), drafts[i]);
    EXPECT_NEAR(areaOf(surfaces[i]->getSweepEntity()), areas[i], 1e-9 * areas[i]);
  }
  // The reversed sign turns a - h tan t into a + h tan t: four trapezoids of mean width 10.301 and
  // height 3.015, about 124.2 in all.
  EXPECT_NEAR(surfaceArea(surfaces[0]), 4 * (10 + in) * slant, 1e-6) << "the outline widens";
  // The radii are worked out from the measured areas, so the check holds whichever hole the
  // modeler lists first.
  const double r1 = std::sqrt(areas[1] / kPi), r2 = std::sqrt(areas[2] / kPi);
  EXPECT_NEAR(surfaceArea(surfaces[1]), kPi * (2 * r1 - in) * slant, 1e-6) << "the holes narrow";
  EXPECT_NEAR(surfaceArea(surfaces[2]), kPi * (2 * r2 - in) * slant, 1e-6);
  // The curve form drafts by the taper itself.
  const OdDbExtrudedSurfacePtr pCone = WySurfaces::MakeSurfaceExtrude(
    OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 2)), kXY, kHeight, OdGeVector3d::kZAxis, kTaper, result);
  EXPECT_EQ(result, eOk);
  EXPECT_NEAR(surfaceArea(pCone), kPi * (4 - in) * slant, 1e-6);
}

TEST_F(WySurfacesConstructTest, RegionFormsWithoutRegionModelerOrRecords)
{
  const OdDbRegionPtr pRegion = squareRegion(0, 0, 1, 1);
  OdDbCurvePtr pPath(line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 0, 4)));
  OdDbRevolveOptions revolve;
  // Runs the three region forms on one region, expects no surfaces from any of them and returns
  // their codes together, so that each situation below is a single comparison.
  const auto codes = [&](const OdDbRegionPtr& pGiven) {
    std::vector<OdResult> results(3, eOk);
    EXPECT_TRUE(WySurfaces::MakeSurfaceExtrude(pGiven, kXY, 1, OdGeVector3d::kZAxis, 0, results[0]).empty());
    EXPECT_TRUE(WySurfaces::MakeSurfaceSwept(pGiven, pPath, 0, results[1]).empty());
    EXPECT_TRUE(WySurfaces::MakeSurfaceRevolve(pGiven, OdGePoint3d(-1, 0, 0), OdGeVector3d::kYAxis, 1, 0, revolve,
                                               results[2])
                  .empty());
    return results;
  };
  const std::vector<OdResult> unsuitable(3, WySolids::kUnsuitableInput);
  // The modeler is still in place here, so the code comes from the null region alone.
  EXPECT_EQ(codes(OdDbRegionPtr()), unsuitable);
  NoRecordsModeler none;
  SetWyOstrelModelerExtension(&none);
  EXPECT_EQ(codes(pRegion), std::vector<OdResult>(3, eOk)) << "no records, no surfaces";
  // The extension was set to the address of a local object, so it is cleared before that object
  // goes out of scope at the end of the test.
  SetWyOstrelModelerExtension(nullptr);
  removeModeler();
  // With no modeler at all the code is kNoModeler, where the modeler without records gave eOk. An
  // empty list alone does not tell the two apart.
  EXPECT_EQ(codes(pRegion), std::vector<OdResult>(3, WySolids::kNoModeler));
  // The curve forms need no modeler.
  OdResult result = eNotApplicable;
  EXPECT_FALSE(WySurfaces::MakeSurfaceExtrude(OdDbCurvePtr(circle(OdGePoint3d::kOrigin, 1)), kXY, 1,
                                              OdGeVector3d::kZAxis, 0, result)
                 .isNull());
  EXPECT_EQ(result, eOk);
}
