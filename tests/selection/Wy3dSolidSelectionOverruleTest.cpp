// The pick-only pass of 3D solids over a recording world draw: when it runs,
// the traits and regeneration type the solid sees in it, the primitives it
// hands on with their markers between a push and a pop of the solid's
// transform, and traits that come back, also after an exception.
#include "selection/Wy3dSolidSelectionOverrule.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "db/core/DbDatabase.h"
#include "db/entities/Db3dSolid.h"
#include "gi/GiGeometry.h"
#include "gi/GiRecordingDraw.h"
#include "gi/GiWorldDraw.h"
#include "host/FakeGsModel.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
// The tests hold the overrule as a local object and call isApplicable and worldDraw on it
// themselves, so worldDraw must decide for itself whether the private pass runs, whatever
// isApplicable would have said. OdStaticRxObject lets the reference-counted class live on the
// stack until the end of the scope.
typedef OdStaticRxObject<CWy3dSolidSelectionOverrule> Overrule;

// What the solid saw of a draw it was drawn into.
struct Seen
{
  OdGiRegenType regen = eOdGiRegenTypeInvalid;
  // Stays at its defaults when the solid has no m_pTarget to read from.
  OdGiRecordingTraits::Values target;
};

// A solid whose drawing the test scripts: two primitives under markers 7
// and 9 inside a shift, then a circle; each draw it sees is noted.
class ScriptedSolid : public OdDb3dSolid
{
public:
  // Attaching takes over the reference the new object starts with; without kOdRxObjAttach the
  // pointer would add a second one and the solid would never be freed.
  static OdSmartPtr<ScriptedSolid> make() { return OdSmartPtr<ScriptedSolid>(new ScriptedSolid, kOdRxObjAttach); }

  bool worldDraw(OdGiWorldDraw* pDraw) const override
  {
    // Noted before the throw below, so a draw that ends in an exception is counted as well.
    Seen seen;
    seen.regen = pDraw->regenType();
    // The traits are read from the overrule's target, not from pDraw: in the private pass pDraw is
    // another draw, and what matters is how the target is set up meanwhile. The cast needs a
    // target that is a recording draw.
    if (m_pTarget)
      seen.target = static_cast<OdGiRecordingTraits&>(m_pTarget->subEntityTraits()).values();
    m_seen.push_back(seen);
    // Only a draw other than the target throws, which is the private pass; the solid's own drawing
    // into the target would go through.
    if (m_throws && pDraw != m_pTarget)
      throw OdError(eInvalidInput);
    OdGiWorldGeometry& g = pDraw->geometry();
    const OdGePoint3d points[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    // One face: the count 3, then the vertex indices 0, 1 and 2.
    const OdInt32 faces[4] = {3, 0, 1, 2};
    g.pushModelTransform(OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0)));
    pDraw->subEntityTraits().setSelectionMarker(7);
    g.polyline(3, points);
    pDraw->subEntityTraits().setSelectionMarker(9);
    g.shell(3, points, 4, faces);
    // The pop takes back the shift but not the marker, so the circle below is drawn unshifted and
    // still under marker 9.
    g.popModelTransform();
    g.circle(OdGePoint3d(0, 0, 2), 1.5, OdGeVector3d::kZAxis);
    return m_worldDrawAnswer;
  }
  void viewportDraw(OdGiViewportDraw*) const override { ++m_viewportDraws; }

  // The draw given to the overrule. It tells the private pass from the solid's own drawing and
  // must outlive each draw of the solid.
  const OdGiWorldDraw* m_pTarget = nullptr;
  bool m_throws = false;
  bool m_worldDrawAnswer = true;
  // Mutable because worldDraw and viewportDraw are const. One entry per worldDraw, in call order.
  mutable std::vector<Seen> m_seen;
  mutable int m_viewportDraws = 0;
};

// A solid that counts as displayed: resident in a database and tied to a graphics node. Taking
// either away is how the tests make one that does not qualify.
struct Scene
{
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdSmartPtr<ScriptedSolid> pSolid = ScriptedSolid::make();
  CWyFakeGsModel model;
  CWyFakeGsNode node{&model, nullptr};

  Scene()
  {
    DbTest::appendToModelSpace(pDb.get(), pSolid);
    pSolid->setGsNode(&node);
  }
  // The node is destroyed before the solid, as members go in reverse order, so the solid must let
  // go of it first.
  ~Scene() { pSolid->setGsNode(nullptr); }
};

// A recording draw whose traits start at known values. Those the pass changes differ from what it
// sets, for example selection flags 0x2 against 0x80, so a trait that is not put back shows up.
struct Draw
{
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  OdGiRecordingWorldDraw draw;

  explicit Draw(OdGiRegenType regen, bool dragging = false, bool plotting = false)
  {
    context.setPlotGeneration(plotting);
    draw.setContext(&context);
    draw.setRegenType(regen);
    draw.setDragging(dragging);
    OdGiSubEntityTraits& traits = draw.subEntityTraits();
    traits.setFillType(kOdGiFillNever);
    traits.setDrawFlags(0x4);
    traits.setSelectionFlags(0x2);
    traits.setSelectionMarker(-1);
  }
  const OdGiRecordingTraits::Values& traits() { return static_cast<OdGiRecordingTraits&>(draw.subEntityTraits()).values(); }
};

// The marker is left out on purpose: the solid's own drawing moves it from -1 to 9 on the same
// traits, so it does not return to its start.
void expectSameTraits(const OdGiRecordingTraits::Values& a, const OdGiRecordingTraits::Values& b, const char* name)
{
  EXPECT_EQ(a.selectionGeom, b.selectionGeom) << name;
  EXPECT_EQ(a.fillType, b.fillType) << name;
  EXPECT_EQ(a.drawFlags, b.drawFlags) << name;
  EXPECT_EQ(a.selectionFlags, b.selectionFlags) << name;
}

TEST(Wy3dSolidSelectionOverrule, PickOnlyPassOfADisplayedSolid)
{
  struct Case
  {
    const char* name;
    OdGiRegenType regen;
    OdGiRegenType seenRegen; // in the private pass
    OdGiFillType fill;
    OdUInt32 drawFlags;
  };
  // The pass draws what the display does not: faces for a wireframe, edges for a hidden or
  // rendered view. Only the wireframe row changes fill type and draw flags; the other two expect
  // the kOdGiFillNever and 0x4 that Draw set.
  const Case cases[] = {
    {"wireframe: the faces", kOdGiStandardDisplay, kOdGiHideOrShadeCommand, kOdGiFillAlways, 0x10},
    {"hide: the edges", kOdGiHideOrShadeCommand, kOdGiStandardDisplay, kOdGiFillNever, 0x4},
    {"render: the edges", kOdGiRenderCommand, kOdGiStandardDisplay, kOdGiFillNever, 0x4},
  };
  for (const Case& c : cases)
  {
    Scene scene;
    Draw d(c.regen);
    scene.pSolid->m_pTarget = &d.draw;
    // A copy, because traits() returns a reference into the draw; a reference would follow the
    // changes and the last comparison would compare the traits with themselves.
    const OdGiRecordingTraits::Values before = d.traits();
    Overrule overrule;
    ASSERT_TRUE(overrule.isApplicable(scene.pSolid.get())) << c.name;
    EXPECT_TRUE(overrule.worldDraw(scene.pSolid.get(), &d.draw)) << c.name;
    // Asserted, since the two entries are read by index below.
    ASSERT_EQ(scene.pSolid->m_seen.size(), 2u) << c.name << ": the private pass, then the solid's own";
    const Seen& pass = scene.pSolid->m_seen[0];
    EXPECT_EQ(pass.regen, c.seenRegen) << c.name;
    EXPECT_TRUE(pass.target.selectionGeom) << c.name;
    EXPECT_EQ(pass.target.selectionFlags, 0x80u) << c.name;
    EXPECT_EQ(pass.target.fillType, c.fill) << c.name;
    EXPECT_EQ(pass.target.drawFlags, c.drawFlags) << c.name;
    EXPECT_EQ(scene.pSolid->m_seen[1].regen, c.regen) << c.name;

    // Three re-emitted, then the solid's own three.
    const std::vector<OdGiRecordedPrimitive>& out = d.draw.primitives();
    ASSERT_EQ(out.size(), 6u) << c.name;
    const OdGiRecordedPrimitive::Kind kinds[3] = {OdGiRecordedPrimitive::kPolyline, OdGiRecordedPrimitive::kShell,
                                                 OdGiRecordedPrimitive::kCircle};
    // The circle has 9 because the solid sets no marker after the shell, and the re-emitted
    // primitive must carry that over.
    const OdInt64 markers[3] = {7, 9, 9};
    const OdGeMatrix3d shift = OdGeMatrix3d::translation(OdGeVector3d(5, 0, 0));
    const OdGeMatrix3d transforms[3] = {shift, shift, OdGeMatrix3d::kIdentity};
    for (int i = 0; i < 3; ++i)
    {
      SCOPED_TRACE(std::string(c.name) + " primitive " + std::to_string(i));
      EXPECT_EQ(out[i].kind, kinds[i]);
      EXPECT_EQ(out[i].traits.marker, markers[i]);
      EXPECT_TRUE(out[i].traits.selectionGeom);
      EXPECT_TRUE(out[i].transform.isEqualTo(transforms[i]));
      EXPECT_EQ(out[3 + i].kind, kinds[i]);
      EXPECT_FALSE(out[3 + i].traits.selectionGeom) << "the display drawing is not pick-only";
    }
    DbTest::expectNear(out[2].center, OdGePoint3d(0, 0, 2), 0.0);
    expectSameTraits(d.traits(), before, c.name);
  }
}

// Each row departs from the displayed solid in one respect. One noted draw and three primitives
// mean that the pass was skipped; had it run, there would be two and six.
TEST(Wy3dSolidSelectionOverrule, OnlyTheSolidsOwnDrawing)
{
  struct Case
  {
    const char* name;
    OdGiRegenType regen;
    bool dragging, plotting, resident;
  };
  const Case cases[] = {
    {"dragged", kOdGiStandardDisplay, true, false, true},
    {"plotted", kOdGiStandardDisplay, false, true, true},
    {"for explode", kOdGiForExplode, false, false, true},
    {"for a proxy", kOdGiSaveWorldDrawForProxy, false, false, true},
    {"for extents", kOdGiForExtents, false, false, true},
    {"a temporary copy", kOdGiStandardDisplay, false, false, false},
  };
  for (const Case& c : cases)
  {
    Scene scene;
    // The copy is in no database and has no graphics node, unlike the scene's solid.
    OdSmartPtr<ScriptedSolid> pSolid = c.resident ? scene.pSolid : ScriptedSolid::make();
    Draw d(c.regen, c.dragging, c.plotting);
    Overrule overrule;
    EXPECT_TRUE(overrule.worldDraw(pSolid.get(), &d.draw)) << c.name;
    EXPECT_EQ(pSolid->m_seen.size(), 1u) << c.name;
    EXPECT_EQ(d.draw.primitives().size(), 3u) << c.name;
  }
}

TEST(Wy3dSolidSelectionOverrule, WhichSolidsItAppliesTo)
{
  Scene scene;
  Overrule overrule;
  EXPECT_TRUE(overrule.isApplicable(scene.pSolid.get()));
  scene.node.m_keepsOut = true;
  EXPECT_FALSE(overrule.isApplicable(scene.pSolid.get())) << "the node keeps it out";
  // Put back so that the next refusal can only come from the missing node.
  scene.node.m_keepsOut = false;
  scene.pSolid->setGsNode(nullptr);
  EXPECT_FALSE(overrule.isApplicable(scene.pSolid.get())) << "no graphics node";
  EXPECT_FALSE(overrule.isApplicable(nullptr));
  EXPECT_FALSE(overrule.isApplicable(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)).get()));
}

// A world draw that leaves the drawing to the viewport draw is asked that
// too, in the private pass.
TEST(Wy3dSolidSelectionOverrule, ViewportDrawWhenTheWorldDrawAsksForIt)
{
  Scene scene;
  scene.pSolid->m_worldDrawAnswer = false;
  Draw d(kOdGiStandardDisplay);
  Overrule overrule;
  EXPECT_FALSE(overrule.worldDraw(scene.pSolid.get(), &d.draw));
  // The test never asks for a viewport draw itself, so the one counted comes from the private
  // pass. The false returned above is the solid's own answer, passed on to the caller.
  EXPECT_EQ(scene.pSolid->m_viewportDraws, 1);
}

TEST(Wy3dSolidSelectionOverrule, TraitsComeBackWhenTheSolidThrows)
{
  Scene scene;
  Draw d(kOdGiStandardDisplay);
  // Without a target both draws would throw, and the test could not tell that the exception came
  // from the private pass.
  scene.pSolid->m_pTarget = &d.draw;
  scene.pSolid->m_throws = true;
  const OdGiRecordingTraits::Values before = d.traits();
  Overrule overrule;
  EXPECT_THROW(overrule.worldDraw(scene.pSolid.get(), &d.draw), OdError);
  expectSameTraits(d.traits(), before, "after the exception");
}

TEST(Wy3dSolidSelectionOverrule, SimplifierAnswers)
{
  OdStaticRxObject<CWy3dSolidSimplifier> simplifier;
  EXPECT_EQ(simplifier.regenType(), kOdGiStandardDisplay);
  simplifier.SetRegenMode(3);
  EXPECT_EQ(simplifier.regenType(), kOdGiHideOrShadeCommand);
  // 14 is 2 + 4 + 8; comparing with the whole mask requires all three bits, where a test for
  // nonzero would accept one.
  EXPECT_EQ(simplifier.OdGiBaseVectorizer::flags() & 14u, 14u) << "invisible entities and those on layers off or frozen are drawn";
  // The simplifier is its own context. The cast moves the pointer to the base part, so that equal
  // objects compare equal.
  EXPECT_EQ(simplifier.context(), static_cast<OdGiContext*>(&simplifier));

  // drawEntity hands the entity's primitives on under its markers.
  Draw d(kOdGiStandardDisplay);
  simplifier.SetTargetDraw(&d.draw);
  // No database and no node: drawEntity does not apply the overrule's conditions. Three
  // primitives, not six, because no display drawing follows.
  const OdSmartPtr<ScriptedSolid> pSolid = ScriptedSolid::make();
  simplifier.drawEntity(pSolid.get());
  ASSERT_EQ(d.draw.primitives().size(), 3u);
  EXPECT_EQ(d.draw.primitives()[0].traits.marker, 7);
}
} // namespace
