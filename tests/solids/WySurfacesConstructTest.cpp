// Surface counts checked against Open CASCADE's builds of the same shapes
// (BRepPrimAPI_MakePrism, BRepPrimAPI_MakeRevol, BRepOffsetAPI_MakePipe;
// TopExp counts), and the curve forms of the surface constructions.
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

Counts occtCounts(const TopoDS_Shape& shape)
{
  Counts counts{};
  for (const auto& [kind, out] : {std::pair<TopAbs_ShapeEnum, int*>{TopAbs_FACE, &counts.faces},
                                  {TopAbs_EDGE, &counts.edges},
                                  {TopAbs_VERTEX, &counts.vertices}})
  {
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(shape, kind, map);
    *out = map.Extent();
  }
  return counts;
}

TopoDS_Edge occtCircle(double r)
{
  return BRepBuilderAPI_MakeEdge(gp_Circ(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), r)).Edge();
}

class WySurfacesConstructTest : public ModelerTest
{
};
} // namespace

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
    ASSERT_FALSE(c.surface.isNull()) << c.what;
    const Counts expected = occtCounts(c.occt);
    EXPECT_EQ(WySurfaces::numFaces(c.surface), expected.faces) << c.what;
    EXPECT_EQ(WySurfaces::numEdges(c.surface), expected.edges) << c.what;
    EXPECT_EQ(WySurfaces::numVertices(c.surface), expected.vertices) << c.what;
    EXPECT_TRUE(WySurfaces::isValidSurface(c.surface)) << c.what;
  }
  // The side of the extruded circle: 2 pi r h.
  double area = 0;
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
      OdGeVector3d sweep;
    } cases[] = {
      {{-2, 0, 0}, 1, 0, WySolids::kUnsuitableInput, false, {}},
      {{1, 0, 0}, 3, 0, WySolids::kUnsuitableInput, false, {}},
      {{0, 0, 1}, 3, 0, eOk, true, {0, 0, 3}},
      {{0, 0, 2}, 3, 0, eOk, true, {0, 0, 6}},
      {{0, 1, 1}, -2, 0, eOk, true, {0, -2, -2}},
      // The SDK makes no drafted surface: its code comes back.
      {{0, 0, 1}, 3, 0.1, eNotSupported, false, {}},
    };
    for (const auto& c : cases)
    {
      OdResult result = eOk;
      const OdDbExtrudedSurfacePtr pSurface =
        WySurfaces::MakeSurfaceExtrude(pLine, kXY, c.height, c.direction, c.taper, result);
      ASSERT_FALSE(pSurface.isNull());
      EXPECT_EQ(result, c.code) << c.direction.x << c.direction.y << c.direction.z;
      if (c.built)
      {
        EXPECT_TRUE(pSurface->getSweepVec().isEqualTo(c.sweep, OdGeTol(1e-12)));
        OdDbSweepOptions options;
        pSurface->getSweepOptions(options);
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
