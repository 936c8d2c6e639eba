// Draw contexts without a device: the recording draws keep each primitive
// with the traits and the model transform in force, the empty draw
// drops them but still visits nested drawables.
#include <gtest/gtest.h>

#include <cmath>

#include "gi/GiDrawableImpl.h"
#include "gi/GiRecordingDraw.h"
#include "support/GeExpect.h"

namespace
{
// Draws a red polyline under a translation, then a circle with marker 7
// untransformed, and nests the drawable it is given.
class Sample : public OdGiDrawableImpl<>
{
public:
  const OdGiDrawable* m_pNested = nullptr;
  // Mutable because subWorldDraw is const; the empty-draw test reads it to prove that a nested
  // drawable was really visited.
  mutable int m_draws = 0;

protected:
  bool subWorldDraw(OdGiWorldDraw* pDraw) const override
  {
    ++m_draws;
    OdGiSubEntityTraits& traits = pDraw->subEntityTraits();
    traits.setColor(1);
    traits.setLineWeight(OdDb::LineWeight(25));
    pDraw->geometry().pushModelTransform(OdGeMatrix3d::translation({10, 0, 0}));
    // Pushed second, so it applies to the points first: (1, 1, 0) scales to (2, 2, 0) and then
    // moves to (12, 2, 0). Swapping the two pushes would give (22, 2, 0).
    pDraw->geometry().pushModelTransform(OdGeMatrix3d::scaling(2.0));
    const OdGePoint3d points[] = {{0, 0, 0}, {1, 1, 0}};
    pDraw->geometry().polyline(2, points);
    // One pop for each push. A leftover matrix would reach the circle, whose recorded transform
    // has to be the identity.
    pDraw->geometry().popModelTransform();
    pDraw->geometry().popModelTransform();
    // Set only after the polyline, so the polyline's record must still hold marker 0. This shows
    // that traits are copied per primitive and not read at the end.
    traits.setSelectionMarker(7);
    traits.setFillType(kOdGiFillAlways);
    pDraw->geometry().circle({1, 2, 3}, 4.0, OdGeVector3d::kZAxis);
    // Nothing stops a cycle here: a sample nested in itself would recurse without end.
    if (m_pNested)
      m_pNested->worldDraw(pDraw);
    return true;
  }
};

// Three vertices, the middle segment an arc.
class Bulged : public OdStaticRxObject<OdGiPolyline>
{
public:
  unsigned int numVerts() const override { return 3; }
  bool isClosed() const override { return m_closed; }
  OdGeVector3d normal() const override { return OdGeVector3d::kZAxis; }
  double elevation() const override { return 2.0; }
  // The index is not checked, so callers must stay within 0 to 2. The points are flat; elevation()
  // supplies the z of 2 seen in the recorded vertices.
  void getPointAt(unsigned int index, OdGePoint2d& point) const override
  {
    const OdGePoint2d points[] = {{0, 0}, {4, 0}, {4, 4}};
    point = points[index];
  }
  // Only the segment from (4, 0) to (4, 4) is curved; a bulge of 1 is a half circle.
  double getBulgeAt(unsigned int index) const override { return index == 1 ? 1.0 : 0.0; }
  bool m_closed = false;
};

TEST(GiRecordingDraw, KeepsPrimitivesWithTraitsAndTransforms)
{
  OdGiRecordingWorldDraw draw;
  OdStaticRxObject<Sample> sample;
  EXPECT_TRUE(sample.worldDraw(&draw));
  ASSERT_EQ(draw.primitives().size(), 2u);

  const OdGiRecordedPrimitive& line = draw.primitives()[0];
  EXPECT_EQ(line.kind, OdGiRecordedPrimitive::kPolyline);
  ASSERT_EQ(line.points.size(), 2u);
  EXPECT_TRUE(IsNear(line.transform * line.points[1], {12, 2, 0}, 1e-12));
  EXPECT_EQ(line.traits.color, 1);
  EXPECT_EQ(int(line.traits.lineWeight), 25);
  EXPECT_EQ(line.traits.marker, 0);

  const OdGiRecordedPrimitive& circle = draw.primitives()[1];
  EXPECT_EQ(circle.kind, OdGiRecordedPrimitive::kCircle);
  EXPECT_TRUE(circle.transform == OdGeMatrix3d::kIdentity);
  EXPECT_EQ(circle.center, OdGePoint3d(1, 2, 3));
  EXPECT_EQ(circle.radius, 4.0);
  EXPECT_EQ(circle.traits.marker, 7);
  EXPECT_EQ(circle.traits.fillType, kOdGiFillAlways);
}

TEST(GiRecordingDraw, RecordsPlinesAsWorldVerticesWithBulges)
{
  OdGiRecordingWorldDraw draw;
  Bulged pline;
  for (bool closed : {false, true})
  {
    pline.m_closed = closed;
    // Without this the second pass would find four primitives and check the records of the open
    // pass.
    draw.clear();
    draw.geometry().pline(pline);
    // Starts at segment 1 and takes one segment: two vertices and the single bulge 1.0.
    draw.geometry().pline(pline, 1, 1);
    ASSERT_EQ(draw.primitives().size(), 2u);
    const OdGiRecordedPrimitive& all = draw.primitives()[0];
    // One bulge per segment and one point more than bulges: 3 points and 2 bulges when open, 4 and
    // 3 once the closing segment counts.
    EXPECT_EQ(all.points.size(), closed ? 4u : 3u);
    EXPECT_EQ(all.bulges.size(), closed ? 3u : 2u);
    EXPECT_EQ(all.closed, closed);
    EXPECT_EQ(all.points[1], OdGePoint3d(4, 0, 2));
    const OdGiRecordedPrimitive& one = draw.primitives()[1];
    ASSERT_EQ(one.points.size(), 2u);
    EXPECT_EQ(one.points[0], OdGePoint3d(4, 0, 2));
    EXPECT_EQ(one.points[1], OdGePoint3d(4, 4, 2));
    ASSERT_EQ(one.bulges.size(), 1u);
    EXPECT_EQ(one.bulges[0], 1.0);
    // A part of a pline is open even on the pass where the source is closed.
    EXPECT_FALSE(one.closed);
  }
}

TEST(GiRecordingDraw, ViewportDrawKeepsEyePrimitivesAndItsViewport)
{
  OdGiRecordingViewportDraw draw;
  // Moves z = 5 to the eye origin, so the two checks below cover the matrix and its inverse.
  draw.fixedViewport().setWorldToEye(OdGeMatrix3d::translation({0, 0, -5}));
  draw.fixedViewport().setPixelsInUnitSquare({3, 4});
  const OdGePoint3d square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  draw.geometry().polygonEye(3, square);
  ASSERT_EQ(draw.primitives().size(), 1u);
  EXPECT_EQ(draw.primitives()[0].kind, OdGiRecordedPrimitive::kPolygonEye);
  OdGePoint2d pixels;
  draw.viewport().getNumPixelsInUnitSquare({0, 0, 0}, pixels);
  EXPECT_EQ(pixels, OdGePoint2d(3, 4));
  EXPECT_EQ(draw.viewport().getWorldToEyeTransform() * OdGePoint3d(0, 0, 5), OdGePoint3d::kOrigin);
  EXPECT_EQ(draw.viewport().getEyeToWorldTransform() * OdGePoint3d::kOrigin, OdGePoint3d(0, 0, 5));
}

TEST(GiEmptyWorldDraw, DropsGeometryButVisitsNestedDrawables)
{
  OdGiEmptyWorldDraw draw;
  // The inner sample keeps a null m_pNested, which ends the nesting after two levels.
  OdStaticRxObject<Sample> inner, outer;
  outer.m_pNested = &inner;
  EXPECT_TRUE(draw.draw(&outer));
  EXPECT_FALSE(draw.draw(nullptr));
  EXPECT_EQ(outer.m_draws, 1);
  EXPECT_EQ(inner.m_draws, 1);
  // Traits are still stored although the geometry is dropped.
  EXPECT_EQ(draw.subEntityTraits().selectionMarker(), 7);
  EXPECT_EQ(&draw.rawGeometry(), &draw.geometry());
}

// The defaults of a device that keeps only the true colour.
TEST(GiSubEntityTraits, DefaultsOfTraitsADeviceDoesNotKeep)
{
  // Overrides just the true colour pair, so the calls below reach the base class. Its setters
  // leave no trace: colour 3 still reads back as 256 and marker 9 as 0.
  class TrueColorOnly : public OdStaticRxObject<OdGiSubEntityTraits>
  {
  public:
    void setTrueColor(const OdCmEntityColor&) override {}
    OdCmEntityColor trueColor() const override { return OdCmEntityColor(); }
  } traits;
  traits.setColor(3);
  traits.setSelectionMarker(9);
  EXPECT_EQ(traits.color(), 256);
  EXPECT_EQ(traits.fillType(), kOdGiFillNever);
  EXPECT_EQ(int(traits.lineWeight()), -1);
  EXPECT_EQ(traits.material(), nullptr);
  EXPECT_EQ(traits.selectionMarker(), 0);
}

} // namespace
