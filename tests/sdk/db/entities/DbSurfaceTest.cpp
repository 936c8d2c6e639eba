// Surfaces on the modeler: each construction against the
// closed forms of its area and of the volume its thickening bounds (sympy,
// tests/sdk/oracles/surface_oracle.py, data/text/surface_measures.txt),
// the getters, the refusals and the flat surface's explosion.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "br/BrBrep.h"
#include "br/BrTraversers.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbLoftedSurface.h"
#include "db/entities/DbPlaneSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSweptSurface.h"
#include "ge/GeMatrix3d.h"
#include "ge/sisl/SislAbort.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"
#include "support/OracleTable.h"
#include "support/SolidVolume.h"

namespace
{
// The normal is left as the circle was created with it; the cases below use that as the z
// direction.
OdDbCirclePtr circle(const OdGePoint3d& center, double radius)
{
  const OdDbCirclePtr p = OdDbCircle::createObject();
  p->setCenter(center);
  p->setRadius(radius);
  return p;
}

// Makes a region from a closed polyline with one corner at the origin. If no region comes out, the
// failure is recorded and a null pointer is returned, which callers then pass on.
OdDbRegionPtr rectangle(double x1, double y1)
{
  OdRxObjectPtrArray curves, regions;
  curves.append(OdRxObjectPtr(DbTest::lightweight({{0, 0, 0}, {x1, 0, 0}, {x1, y1, 0}, {0, y1, 0}}, true)));
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  return regions.isEmpty() ? OdDbRegionPtr() : OdDbRegionPtr(regions[0]);
}

// Extrudes with default options. The result is checked with EXPECT, so a failed build is recorded
// and the caller gets a surface without a body.
OdDbExtrudedSurfacePtr extruded(OdDbEntity* pProfile, const OdGeVector3d& along)
{
  const OdDbExtrudedSurfacePtr p = OdDbExtrudedSurface::createObject();
  OdDbSweepOptions options;
  EXPECT_EQ(p->createExtrudedSurface(pProfile, along, options), eOk);
  return p;
}

// The volume of the surface thickened, NaN when that fails.
double thickened(const OdDbSurface& surface, double thickness, bool bothSides)
{
  // The pointer starts out null, so a call that reports success without making a solid is caught
  // as well. The NaN returned then is near to no number, which makes an EXPECT_NEAR on it fail.
  OdDb3dSolidPtr pSolid;
  if (surface.thicken(thickness, bothSides, pSolid) != eOk || pSolid.isNull())
    return std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(pSolid->isNull());
  return solidVolume(*pSolid);
}

// Counts faces, edges or vertices of the whole body, depending on the traverser. An edge shared by
// two faces, or used twice as a seam, counts once.
template <class Traverser>
int countOf(const OdDbSurface& surface)
{
  OdBrBrep brep;
  EXPECT_EQ(surface.brep(brep), eOk);
  Traverser traverser;
  int count = 0;
  for (traverser.setBrep(brep); !traverser.done(); traverser.next())
    ++count;
  return count;
}

// One row of the table of closed forms. NaN in both or outside marks a figure that does not apply,
// and the test then skips the checks that would need it.
struct Expected
{
  std::string name;
  double area, thickness, both, outside, inside;
};

// The surface is built when the test calls build and not when the table is set up. A failed EXPECT
// inside it is therefore reported under the name of its case.
struct Case
{
  const char* name;
  std::function<OdDbSurfacePtr()> build;
  int faces, edges, vertices;
};

// Periodic faces carry a seam edge, as Open CASCADE builds them.
const Case kCases[] = {
  {"circle extruded", [] { return OdDbSurfacePtr(extruded(circle(OdGePoint3d::kOrigin, 2).get(), {0, 0, 3})); }, 1,
   3, 2},
  {"line extruded",
   [] { return OdDbSurfacePtr(extruded(DbTest::line(OdGePoint3d::kOrigin, {4, 0, 0}).get(), {0, 0, 2})); }, 1, 4,
   4},
  {"circle revolved",
   [] {
     // A circle of radius 1 whose centre is 3 from the axis gives a full torus. Its one face
     // closes on itself in both directions, so it has two seam edges that meet in one vertex.
     const OdDbRevolvedSurfacePtr p = OdDbRevolvedSurface::createObject();
     OdDbRevolveOptions options;
     EXPECT_EQ(p->createRevolvedSurface(circle({3, 0, 0}, 1).get(), OdGePoint3d::kOrigin, OdGeVector3d::kYAxis,
                                        kTwoPi, 0.0, options),
               eOk);
     return OdDbSurfacePtr(p);
   },
   1, 2, 1},
  {"circle swept",
   [] {
     // A tube of radius 0.5 and length 6, with an area of 2 * pi * 0.5 * 6, about 18.85. Its three
     // edges are the two end circles and the seam, and its two vertices are the ends of the seam.
     const OdDbSweptSurfacePtr p = OdDbSweptSurface::createObject();
     OdDbSweepOptions options;
     options.setAlign(OdDbSweepOptions::kNoAlignment);
     EXPECT_EQ(p->createSweptSurface(circle(OdGePoint3d::kOrigin, 0.5).get(),
                                     DbTest::line(OdGePoint3d::kOrigin, {0, 0, 6}).get(), options),
               eOk);
     return OdDbSurfacePtr(p);
   },
   1, 3, 2},
  {"rectangle plane",
   [] {
     // A flat face of 4 by 3 with an area of 12, and without a seam, so its edges and vertices are
     // simply those of the rectangle.
     const OdDbPlaneSurfacePtr p = OdDbPlaneSurface::createObject();
     EXPECT_EQ(p->createFromRegion(rectangle(4, 3).get()), eOk);
     return OdDbSurfacePtr(p);
   },
   1, 4, 4},
  {"circles lofted",
   [] {
     // Circles of radius 1 and 2 at a distance of 3 give the side of a cone frustum. Its area is
     // pi * (1 + 2) * sqrt(9 + 1), about 29.80.
     const OdDbLoftedSurfacePtr p = OdDbLoftedSurface::createObject();
     OdArray<OdDbEntityPtr> sections;
     sections.append(OdDbEntityPtr(circle(OdGePoint3d::kOrigin, 1)));
     sections.append(OdDbEntityPtr(circle({0, 0, 3}, 2)));
     OdDbLoftOptions options;
     options.setRuled(true);
     EXPECT_EQ(p->createLoftedSurface(sections, {}, nullptr, options), eOk);
     return OdDbSurfacePtr(p);
   },
   1, 3, 2},
};

TEST(DbSurface, ConstructionsAndThickeningMatchTheClosedForms)
{
  const std::vector<Expected> expected =
    oracleTableOf<Expected>("surface_measures.txt", &Expected::name, &Expected::area, &Expected::thickness,
                            &Expected::both, &Expected::outside, &Expected::inside);
  // Table and cases are matched by position, so both need the same length and, as checked inside
  // the loop, the same names in the same order. A new case needs a row at the same place.
  ASSERT_EQ(expected.size(), std::size(kCases));
  for (std::size_t i = 0; i < expected.size(); ++i)
  {
    const Case& c = kCases[i];
    const Expected& e = expected[i];
    SCOPED_TRACE(c.name);
    ASSERT_EQ(e.name, c.name);
    const OdDbSurfacePtr pSurface = c.build();
    ASSERT_FALSE(pSurface->isNull());
    EXPECT_EQ(countOf<OdBrBrepFaceTraverser>(*pSurface), c.faces);
    EXPECT_EQ(countOf<OdBrBrepEdgeTraverser>(*pSurface), c.edges);
    EXPECT_EQ(countOf<OdBrBrepVertexTraverser>(*pSurface), c.vertices);
    double area = 0.0;
    ASSERT_EQ(pSurface->getArea(area), eOk);
    EXPECT_NEAR(area, e.area, 1e-7 * e.area);
    // Without a figure for thickening, the case is finished once its topology and its area have
    // been checked.
    if (std::isnan(e.both))
      continue;
    EXPECT_NEAR(thickened(*pSurface, e.thickness, true), e.both, 1e-6 * e.both);
    if (std::isnan(e.outside))
      continue;
    // One side: along the normals, or against them for a negative
    // thickness; which side is outside depends on how the faces turn.
    const double plus = thickened(*pSurface, e.thickness, false);
    // The larger volume must be the outer one. On a cylinder of radius 2 and height 3, a thickness
    // of 0.5 adds (6.25 - 4) * 3 * pi = 6.75 * pi outside and (4 - 2.25) * 3 * pi = 5.25 * pi
    // inside.
    const double minus = thickened(*pSurface, -e.thickness, false);
    EXPECT_NEAR(std::fmax(plus, minus), e.outside, 1e-6 * e.outside);
    EXPECT_NEAR(std::fmin(plus, minus), e.inside, 1e-6 * e.inside);
  }
}

TEST(DbSurface, IsNoSolidYetAnswersItsBrep)
{
  const struct
  {
    OdRxClass* pClass;
    const wchar_t *name, *dxfName;
  } classes[] = {
    {OdDbSurface::desc(), L"OdDbSurface", L"SURFACE"},
    {OdDbExtrudedSurface::desc(), L"OdDbExtrudedSurface", L"EXTRUDEDSURFACE"},
    {OdDbRevolvedSurface::desc(), L"OdDbRevolvedSurface", L"REVOLVEDSURFACE"},
    {OdDbSweptSurface::desc(), L"OdDbSweptSurface", L"SWEPTSURFACE"},
    {OdDbLoftedSurface::desc(), L"OdDbLoftedSurface", L"LOFTEDSURFACE"},
    {OdDbPlaneSurface::desc(), L"OdDbPlaneSurface", L"PLANESURFACE"},
  };
  for (const auto& c : classes)
  {
    SCOPED_TRACE(c.dxfName);
    EXPECT_EQ(c.pClass->name(), OdString(c.name));
    EXPECT_EQ(c.pClass->dxfName(), OdString(c.dxfName));
    EXPECT_TRUE(c.pClass->isDerivedFrom(OdDbSurface::desc()));
    EXPECT_FALSE(c.pClass->isDerivedFrom(OdDb3dSolid::desc()));
  }
  // The direct parent is the entity class, so code that asks for a solid does not get a surface by
  // inheritance.
  EXPECT_EQ(OdDbSurface::desc()->myParent(), OdDbEntity::desc());

  const OdDbSurfacePtr pSurface = extruded(circle(OdGePoint3d::kOrigin, 2).get(), {0, 0, 3});
  EXPECT_TRUE(OdDb3dSolid::cast(pSurface.get()).isNull());
  const OdDbSurfacePtr pCopy = OdDbSurface::cast(pSurface->clone());
  OdBrBrep brep, copied;
  ASSERT_EQ(pSurface->brep(brep), eOk);
  ASSERT_EQ(pCopy->brep(copied), eOk);
  OdBrBrepFaceTraverser faces, copiedFaces;
  faces.setBrep(brep);
  copiedFaces.setBrep(copied);
  // Neither traverser is moved on, so the first faces are compared. An extruded circle has just
  // one, which makes this a comparison of the whole surface with its clone.
  const OdBrFace face = faces.getFace(), copiedFace = copiedFaces.getFace();
  EXPECT_TRUE(face.isEqualTo(&copiedFace));

  // A surface that was created but never built has no body, and calls that need one answer with a
  // code. The solid passed to thicken stays null then.
  const OdDbSurfacePtr pEmpty = OdDbExtrudedSurface::createObject();
  EXPECT_TRUE(pEmpty->isNull());
  EXPECT_EQ(pEmpty->brep(brep), eNotApplicable);
  OdDb3dSolidPtr pSolid;
  EXPECT_EQ(pEmpty->thicken(1.0, true, pSolid), eNotApplicable);
  EXPECT_TRUE(pSolid.isNull());
}

TEST(DbSurface, KeepsItsConstructionForTheGetters)
{
  const OdDbCirclePtr pCircle = circle(OdGePoint3d::kOrigin, 2);
  const OdDbExtrudedSurfacePtr pExtruded = extruded(pCircle.get(), {0, 0, 3});
  // The surface keeps a copy: the caller's circle may change.
  pCircle->setRadius(7);
  // The caller's circle has radius 7 by now, so a radius of 2 can only come from the copy made
  // during the build.
  const OdDbCirclePtr pProfile = OdDbCircle::cast(pExtruded->getSweepEntity());
  ASSERT_FALSE(pProfile.isNull());
  EXPECT_EQ(pProfile->radius(), 2.0);
  EXPECT_EQ(pExtruded->getSweepVec(), OdGeVector3d(0, 0, 3));
  EXPECT_EQ(pExtruded->getHeight(), 3.0);
  OdDbSweepOptions options;
  // Set to something other than the expected value first, so that the getter has to overwrite it
  // for the check to pass.
  options.setAlign(OdDbSweepOptions::kNoAlignment);
  pExtruded->getSweepOptions(options);
  EXPECT_EQ(options.align(), OdDbSweepOptions::kAlignSweepEntityToPath);

  // Moved with the surface: the profile and the vector alike.
  ASSERT_EQ(pExtruded->transformBy(OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis) *
                                   OdGeMatrix3d::translation({1, 0, 0})),
            eOk);
  // The right-hand factor acts first: a move by 1 along x, then a quarter turn about the x axis.
  // The vector ignores the move and turns from (0, 0, 3) to (0, -3, 0). The centre goes to (1, 0,
  // 0), which is on the axis and stays there.
  EXPECT_TRUE(pExtruded->getSweepVec().isEqualTo(OdGeVector3d(0, -3, 0)));
  EXPECT_TRUE(OdDbCircle::cast(pExtruded->getSweepEntity())->center().isEqualTo(OdGePoint3d(1, 0, 0)));
  // Doubles y alone and leaves x and z as they are, which would turn the circular profile into an
  // ellipse.
  OdGeMatrix3d stretch;
  stretch(1, 1) = 2.0;
  EXPECT_EQ(pExtruded->transformBy(stretch), eCannotScaleNonUniformly);

  const OdDbRevolvedSurfacePtr pRevolved = OdDbRevolvedSurface::createObject();
  OdDbRevolveOptions revolve;
  // Turns a line of length 2 at distance 1 from the axis by half a turn. The start angle of pi / 4
  // shifts where the surface begins and has no effect on its area.
  ASSERT_EQ(pRevolved->createRevolvedSurface(DbTest::line({1, 0, 0}, {1, 2, 0}).get(), OdGePoint3d(0, 0, 0),
                                             OdGeVector3d::kYAxis, kPi, kPi / 4, revolve),
            eOk);
  EXPECT_EQ(pRevolved->getAxisPnt(), OdGePoint3d::kOrigin);
  EXPECT_EQ(pRevolved->getAxisVec(), OdGeVector3d::kYAxis);
  EXPECT_EQ(pRevolved->getRevolveAngle(), kPi);
  EXPECT_EQ(pRevolved->getStartAngle(), kPi / 4);
  EXPECT_FALSE(OdDbLine::cast(pRevolved->getRevolveEntity()).isNull());
  double area = 0.0;
  ASSERT_EQ(pRevolved->getArea(area), eOk);
  // Half a cylinder's side of radius 1 and height 2.
  EXPECT_NEAR(area, kPi * 2, 1e-9);

  const OdDbSweptSurfacePtr pSwept = OdDbSweptSurface::createObject();
  OdDbSweepOptions sweep;
  // The circle is drawn around the origin while the path starts at (5, 5, 0). With the default
  // alignment it is carried there, so a radius of 1 and a path of 4 give a box from (4, 4, 0) to
  // (6, 6, 4).
  ASSERT_EQ(pSwept->createSweptSurface(circle(OdGePoint3d::kOrigin, 1).get(),
                                       DbTest::line({5, 5, 0}, {5, 5, 4}).get(), sweep),
            eOk);
  EXPECT_FALSE(OdDbCircle::cast(pSwept->getSweepEntity()).isNull());
  EXPECT_FALSE(OdDbLine::cast(pSwept->getPathEntity()).isNull());
  // Aligned to the path: the circle's centre to the path's start.
  OdGeExtents3d box;
  ASSERT_EQ(pSwept->getGeomExtents(box), eOk);
  EXPECT_TRUE(box.minPoint().isEqualTo(OdGePoint3d(4, 4, 0), OdGeTol(1e-6)));
  EXPECT_TRUE(box.maxPoint().isEqualTo(OdGePoint3d(6, 6, 4), OdGeTol(1e-6)));
}

TEST(DbSurface, RefusesBadInputWithACode)
{
  const OdDbCirclePtr pCircle = circle(OdGePoint3d::kOrigin, 1);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  OdDbSweepOptions sweep, drafted;
  drafted.setDraftAngle(0.1);
  OdDbSweepOptions upright;
  // At a right angle to the extrusion the tangent of the draft has no finite value, so no side
  // face can follow it.
  upright.setDraftAngle(-0.5 * kPi);
  OdDbRevolveOptions revolve, twisted;
  twisted.setTwistAngle(0.1);
  const OdDbExtrudedSurfacePtr pExtruded = OdDbExtrudedSurface::createObject();
  const OdDbRevolvedSurfacePtr pRevolved = OdDbRevolvedSurface::createObject();
  const OdDbSweptSurfacePtr pSwept = OdDbSweptSurface::createObject();
  const OdDbPlaneSurfacePtr pPlane = OdDbPlaneSurface::createObject();
  const OdDbLoftedSurfacePtr pLofted = OdDbLoftedSurface::createObject();
  // One list holds a single section, the other pairs a closed circle with an open line, for the
  // two refusals of the loft.
  OdArray<OdDbEntityPtr> one, mixed;
  one.append(OdDbEntityPtr(pCircle));
  mixed.append(OdDbEntityPtr(pCircle));
  mixed.append(OdDbEntityPtr(DbTest::line({0, 0, 1}, {1, 0, 1})));
  OdDbLoftOptions loft;
  // The lambdas hold references to the locals above and run in the loop below. All of them act on
  // the same five surfaces, so that a single check at the end can show that none of the calls left
  // a body behind.
  const struct
  {
    const char* what;
    std::function<OdResult()> run;
    OdResult expected;
  } refusals[] = {
    {"no profile", [&] { return pExtruded->createExtrudedSurface(nullptr, {0, 0, 1}, sweep); }, eInvalidInput},
    {"zero vector", [&] { return pExtruded->createExtrudedSurface(pCircle.get(), {0, 0, 0}, sweep); },
     eInvalidInput},
    {"NaN vector", [&] { return pExtruded->createExtrudedSurface(pCircle.get(), {0, nan, 1}, sweep); },
     eInvalidInput},
    {"draft of an open curve",
     [&] { return pExtruded->createExtrudedSurface(DbTest::line({0, 0, 0}, {1, 0, 0}).get(), {0, 0, 1}, drafted); },
     eNotSupported},
    {"draft of a right angle",
     [&] { return pExtruded->createExtrudedSurface(pCircle.get(), {0, 0, 1}, upright); }, eNotSupported},
    {"line along itself",
     [&] { return pExtruded->createExtrudedSurface(DbTest::line({0, 0, 0}, {1, 0, 0}).get(), {-2, 0, 0}, sweep); },
     eGeneralModelingFailure},
    {"zero axis",
     [&] {
       return pRevolved->createRevolvedSurface(pCircle.get(), {5, 0, 0}, {0, 0, 0}, 1.0, 0.0, revolve);
     },
     eInvalidInput},
    {"zero angle",
     [&] {
       return pRevolved->createRevolvedSurface(pCircle.get(), {5, 0, 0}, {0, 1, 0}, 0.0, 0.0, revolve);
     },
     eInvalidInput},
    {"angle over a turn",
     [&] {
       // A full turn is about 6.283, so 7.0 goes past it and would make the surface overlap
       // itself.
       return pRevolved->createRevolvedSurface(pCircle.get(), {5, 0, 0}, {0, 1, 0}, 7.0, 0.0, revolve);
     },
     eInvalidInput},
    {"NaN start",
     [&] {
       return pRevolved->createRevolvedSurface(pCircle.get(), {5, 0, 0}, {0, 1, 0}, 1.0, nan, revolve);
     },
     eInvalidInput},
    {"twist",
     [&] {
       // The angles and the axis are valid here, so the twist alone leads to the refusal. It
       // reports eNotSupported, as the input is well formed but not something the build handles.
       return pRevolved->createRevolvedSurface(pCircle.get(), {5, 0, 0}, {0, 1, 0}, 1.0, 0.0, twisted);
     },
     eNotSupported},
    {"no path", [&] { return pSwept->createSweptSurface(pCircle.get(), nullptr, sweep); }, eInvalidInput},
    {"sweep draft",
     [&] { return pSwept->createSweptSurface(pCircle.get(), DbTest::line({0, 0, 0}, {0, 0, 1}).get(), drafted); },
     eNotSupported},
    {"no region", [&] { return pPlane->createFromRegion(nullptr); }, eInvalidInput},
    {"empty region", [&] { return pPlane->createFromRegion(OdDbRegion::createObject().get()); }, eInvalidInput},
    {"one section", [&] { return pLofted->createLoftedSurface(one, {}, nullptr, loft); }, eInvalidInput},
    {"open and closed sections", [&] { return pLofted->createLoftedSurface(mixed, {}, nullptr, loft); },
     eInvalidInput},
  };
  for (const auto& r : refusals)
  {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(r.run(), r.expected);
  }
  // The casts bring the five pointers to one type, which the braced list needs to be iterated.
  for (const OdDbSurface* pSurface : {static_cast<OdDbSurface*>(pExtruded.get()), static_cast<OdDbSurface*>(pRevolved.get()),
                                      static_cast<OdDbSurface*>(pSwept.get()), static_cast<OdDbSurface*>(pPlane.get()),
                                      static_cast<OdDbSurface*>(pLofted.get())})
    EXPECT_TRUE(pSurface->isNull());

  // Thickening: a kept solid stays as it was.
  const OdDbSurfacePtr pSurface = extruded(pCircle.get(), {0, 0, 1});
  // The solid is passed in already filled, because thicken takes the pointer as its output and
  // could replace or empty it. A box of volume 1 makes either visible.
  OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->createBox(1, 1, 1), eOk);
  // Zero, NaN and infinity each give no thickness to build with.
  for (const double thickness : {0.0, nan, std::numeric_limits<double>::infinity()})
    EXPECT_EQ(pSurface->thicken(thickness, true, pSolid), eInvalidInput);
  EXPECT_NEAR(solidVolume(*pSolid), 1.0, 1e-9);
}

// A result other than zero asks the modeler to stop, so the work ends at the first time it asks.
int stopNow()
{
  return 1;
}

// The hook applies to all modeling work while it is set. The surface and the box are therefore
// built before it is installed, and the results are kept in variables so that it can be taken out
// again before anything is checked. Left in place, it would also stop later tests.
TEST(DbSurface, TheAbortHookEndsBuildsAndThickeningWithNothingChanged)
{
  const OdDbSurfacePtr pSurface = extruded(circle(OdGePoint3d::kOrigin, 2).get(), {0, 0, 3});
  OdDb3dSolidPtr pSolid = OdDb3dSolid::createObject();
  ASSERT_EQ(pSolid->createBox(1, 1, 1), eOk);
  const OdDbExtrudedSurfacePtr pNew = OdDbExtrudedSurface::createObject();
  OdDbSweepOptions options;
  initRegenAbort(&stopNow);
  const OdResult thickening = pSurface->thicken(0.5, true, pSolid);
  const OdResult extrusion = pNew->createExtrudedSurface(circle(OdGePoint3d::kOrigin, 1).get(), {0, 0, 1}, options);
  initRegenAbort(nullptr);
  EXPECT_EQ(thickening, eUserBreakTiling);
  EXPECT_EQ(extrusion, eUserBreakTiling);
  EXPECT_TRUE(pNew->isNull());
  // The box still has its volume of 1, so the stopped thickening did not touch the solid it was
  // given.
  EXPECT_NEAR(solidVolume(*pSolid), 1.0, 1e-9);
}

TEST(DbSurface, APlaneSurfaceExplodesIntoRegions)
{
  const OdDbPlaneSurfacePtr pPlane = OdDbPlaneSurface::createObject();
  ASSERT_EQ(pPlane->createFromRegion(rectangle(4, 3).get()), eOk);
  // The colour is set on the surface and checked on the region, as the pieces of an explosion take
  // over the colour of what they came from.
  pPlane->setColorIndex(3);
  OdRxObjectPtrArray pieces;
  ASSERT_EQ(pPlane->explode(pieces), eOk);
  // A single rectangle gives one region, and the count guards the access to it on the next line.
  ASSERT_EQ(pieces.size(), 1u);
  const OdDbRegionPtr pRegion = OdDbRegion::cast(pieces[0]);
  ASSERT_FALSE(pRegion.isNull());
  double area = 0.0;
  ASSERT_EQ(pRegion->getArea(area), eOk);
  EXPECT_NEAR(area, 12.0, 1e-9);
  EXPECT_EQ(pRegion->colorIndex(), 3);
  // Its border, exploded in turn, is the rectangle's four lines.
  OdRxObjectPtrArray border;
  ASSERT_EQ(pRegion->explode(border), eOk);
  EXPECT_EQ(border.size(), 4u);
  // A plane surface without a body has nothing to break up and answers with a code.
  EXPECT_EQ(OdDbPlaneSurface::createObject()->explode(pieces), eNotApplicable);
}
} // namespace
