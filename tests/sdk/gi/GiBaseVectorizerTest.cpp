// The vectorizer: it is the world draw and geometry drawables
// draw into; each primitive reaches its output's destination in world
// coordinates as it is drawn, with the marker in force; the model transform
// is the product of those pushed; a class built like the library's private
// solid vectorizer re-emits what it is given, also through the viewport draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "ge/GeEllipArc3d.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiContext.h"
#include "gi/GiDrawableImpl.h"
#include "gi/GiDrawableOverrule.h"
#include "gi/GiGeometrySimplifier.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"
#include "support/GeExpect.h"

namespace
{
// Draws what its function draws.
class Drawing : public OdGiDrawableImpl<>
{
public:
  std::function<bool(OdGiWorldDraw*)> m_world;
  std::function<void(OdGiViewportDraw*)> m_viewport;

protected:
  bool subWorldDraw(OdGiWorldDraw* pDraw) const override { return m_world(pDraw); }
  void subViewportDraw(OdGiViewportDraw* pDraw) const override
  {
    if (m_viewport)
      m_viewport(pDraw);
  }
};

// The procedures a destination receives, with the marker the conveyor
// context gives at the time.
class Destination : public OdGiEmptyGeometry
{
public:
  struct Call
  {
    std::string proc;
    OdInt64 marker = 0;
    OdGePoint3dArray points;
    OdGePoint3d center;
    double radius = 0.0, sweep = 0.0;
    OdGeVector3d normal, startVector;
    std::shared_ptr<OdGeEllipArc3d> pEllipse;
    OdGeDoubleArray bulges;
  };
  explicit Destination(const OdGiConveyorContext& context) : m_context(context) {}
  std::vector<Call> calls;

  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
  {
    Call& c = add("circle");
    c.center = center, c.radius = radius, c.normal = normal;
  }
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType) override
  {
    Call& c = add("arc");
    c.center = center, c.radius = radius, c.normal = normal, c.startVector = startVector, c.sweep = sweepAngle;
  }
  void polylineProc(OdInt32 n, const OdGePoint3d* points, const OdGeVector3d*, OdInt64) override
  {
    Call& c = add("polyline");
    for (OdInt32 i = 0; i < n; ++i)
      c.points.append(points[i]);
  }
  void plineProc(const OdGiPolyline& pline, OdUInt32, OdUInt32) override
  {
    Call& c = add("pline");
    const OdGeMatrix3d toWorld = OdGeMatrix3d::planeToWorld(pline.normal());
    for (unsigned int i = 0; i < pline.numVerts(); ++i)
    {
      OdGePoint2d q;
      pline.getPointAt(i, q);
      c.points.append(toWorld * OdGePoint3d(q.x, q.y, pline.elevation()));
      c.bulges.append(pline.getBulgeAt(i));
    }
    c.normal = pline.normal();
  }
  void ellipArcProc(const OdGeEllipArc3d& arc, const OdGePoint3d*, OdGiArcType) override
  {
    add("ellipse").pEllipse = std::make_shared<OdGeEllipArc3d>(arc);
  }

private:
  Call& add(const char* proc)
  {
    calls.emplace_back();
    calls.back().proc = proc;
    calls.back().marker = m_context.subEntityTraits().selectionMarker();
    return calls.back();
  }
  const OdGiConveyorContext& m_context;
};

// Columns x, y, z and the origin.
OdGeMatrix3d frame(const OdGeVector3d& x, const OdGeVector3d& y, const OdGeVector3d& z, const OdGePoint3d& origin)
{
  OdGeMatrix3d m;
  m.setCoordSystem(origin, x, y, z);
  return m;
}

// The point of an arc as circularArc gives it: the start vector turned by the
// angle about the normal.
OdGePoint3d arcPoint(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double angle)
{
  const OdGeVector3d x = startVector.normal(), y = normal.normal().crossProduct(x);
  return center + (x * std::cos(angle) + y * std::sin(angle)) * radius;
}

class Bulge : public OdStaticRxObject<OdGiPolyline>
{
public:
  unsigned int numVerts() const override { return 2; }
  bool isClosed() const override { return false; }
  OdGeVector3d normal() const override { return OdGeVector3d::kZAxis; }
  double elevation() const override { return 0.0; }
  void getPointAt(unsigned int index, OdGePoint2d& point) const override { point.set(2.0 * index, 0.0); }
  double getBulgeAt(unsigned int index) const override { return index == 0 ? 0.5 : 0.0; }
};

// Each primitive under each kind of model transform: one that keeps circles
// (a turn, a uniform scale, a mirror) passes circles, arcs and plines as they
// are, placed; one that does not passes them as elliptical arcs.
TEST(GiBaseVectorizer, PrimitivesReachTheDestinationInWorldCoordinates)
{
  struct Case
  {
    const char* name;
    OdGeMatrix3d transform;
    bool keepsCircles;
  };
  const OdGeMatrix3d turn = OdGeMatrix3d::rotation(0.7, OdGeVector3d(1, 1, 0), OdGePoint3d(1, 2, 3));
  const Case cases[] = {
    {"identity", OdGeMatrix3d::kIdentity, true},
    {"turn and scale 2.5", OdGeMatrix3d::scaling(2.5, OdGePoint3d(-1, 0, 4)) * turn, true},
    {"mirror in x", frame({-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {3, 0, 0}), true},
    {"stretch 3 x 2", frame({3, 0, 0}, {0, 2, 0}, {0, 0, 1}, {0, 1, 0}), false},
  };
  const OdGePoint3d center(1, 2, 0);
  const OdGeVector3d normal = OdGeVector3d::kZAxis, start(0, 1, 0);
  const double radius = 1.5, sweep = 2.0;
  for (const Case& c : cases)
  {
    OdStaticRxObject<Drawing> drawing;
    drawing.m_world = [&](OdGiWorldDraw* pDraw) {
      pDraw->geometry().pushModelTransform(c.transform);
      pDraw->subEntityTraits().setSelectionMarker(1);
      pDraw->geometry().circle(center, radius, normal);
      pDraw->subEntityTraits().setSelectionMarker(2);
      pDraw->geometry().circularArc(center, radius, normal, start, sweep);
      pDraw->subEntityTraits().setSelectionMarker(3);
      const OdGePoint3d points[] = {{0, 0, 0}, {1, 2, 3}};
      pDraw->geometry().polyline(2, points);
      pDraw->geometry().pline(Bulge());
      pDraw->geometry().popModelTransform();
      return true;
    };
    OdStaticRxObject<OdGiBaseVectorizer> vectorizer;
    Destination dest(vectorizer);
    vectorizer.output().setDestGeometry(dest);
    vectorizer.draw(&drawing);
    const OdGeMatrix3d& m = c.transform;
    const std::vector<Destination::Call>& calls = dest.calls;
    ASSERT_EQ(calls.size(), 4u) << c.name;
    EXPECT_EQ(calls[0].marker, 1) << c.name;
    EXPECT_EQ(calls[1].marker, 2) << c.name;
    EXPECT_EQ(calls[2].marker, 3) << c.name;
    // The arc's ends and middle where the matrix takes them.
    const double angles[] = {0.0, 0.5 * sweep, sweep};
    if (c.keepsCircles)
    {
      EXPECT_EQ(calls[0].proc, "circle") << c.name;
      EXPECT_TRUE(IsWithin(calls[0].center, m * center, 1e-12)) << c.name;
      EXPECT_NEAR(calls[0].radius, (m * (start * radius)).length(), 1e-12) << c.name;
      ASSERT_EQ(calls[1].proc, "arc") << c.name;
      for (const double angle : angles)
        EXPECT_TRUE(IsWithin(arcPoint(calls[1].center, calls[1].radius, calls[1].normal, calls[1].startVector, angle),
                             m * arcPoint(center, radius, normal, start, angle), 1e-12))
          << c.name << " at " << angle;
      ASSERT_EQ(calls[3].proc, "pline") << c.name;
      ASSERT_EQ(calls[3].points.size(), 2u) << c.name;
      EXPECT_TRUE(IsWithin(calls[3].points[1], m * OdGePoint3d(2, 0, 0), 1e-12)) << c.name;
      EXPECT_EQ(calls[3].bulges[0], m.det() < 0 ? -0.5 : 0.5) << c.name;
    }
    else
    {
      ASSERT_EQ(calls[0].proc, "ellipse") << c.name;
      EXPECT_NEAR(calls[0].pEllipse->majorRadius(), 3 * radius, 1e-12) << c.name;
      EXPECT_NEAR(calls[0].pEllipse->minorRadius(), 2 * radius, 1e-12) << c.name;
      ASSERT_EQ(calls[1].proc, "ellipse") << c.name;
      const OdGeEllipArc3d& arc = *calls[1].pEllipse;
      EXPECT_TRUE(IsWithin(arc.evalPoint(arc.startAng()), m * arcPoint(center, radius, normal, start, 0.0), 1e-12))
        << c.name;
      EXPECT_TRUE(IsWithin(arc.evalPoint(arc.endAng()), m * arcPoint(center, radius, normal, start, sweep), 1e-12))
        << c.name;
      // The bulged segment: an elliptical arc between the placed vertices.
      ASSERT_EQ(calls[3].proc, "ellipse") << c.name;
      const OdGeEllipArc3d& bulged = *calls[3].pEllipse;
      EXPECT_TRUE(IsWithin(bulged.evalPoint(bulged.startAng()), m * OdGePoint3d(0, 0, 0), 1e-12)) << c.name;
      EXPECT_TRUE(IsWithin(bulged.evalPoint(bulged.endAng()), m * OdGePoint3d(2, 0, 0), 1e-12)) << c.name;
    }
    ASSERT_EQ(calls[2].proc, "polyline") << c.name;
    EXPECT_TRUE(IsWithin(calls[2].points[1], m * OdGePoint3d(1, 2, 3), 1e-12)) << c.name;
  }
}

// The model transform is the product of the pushed ones, read while the
// drawable draws; the vectorizer starts and ends at the identity.
TEST(GiBaseVectorizer, ModelToWorldFollowsPushedTransforms)
{
  const OdGeMatrix3d outer = OdGeMatrix3d::translation({5, 0, 0});
  const OdGeMatrix3d inner = OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(2.0);
  OdStaticRxObject<OdGiBaseVectorizer> vectorizer;
  std::vector<OdGeMatrix3d> seen;
  OdStaticRxObject<Drawing> drawing;
  drawing.m_world = [&](OdGiWorldDraw* pDraw) {
    seen.push_back(vectorizer.getModelToWorldTransform());
    pDraw->geometry().pushModelTransform(outer);
    seen.push_back(vectorizer.getModelToWorldTransform());
    pDraw->geometry().pushModelTransform(inner);
    seen.push_back(vectorizer.getModelToWorldTransform());
    seen.push_back(vectorizer.getWorldToModelTransform());
    pDraw->geometry().popModelTransform();
    seen.push_back(vectorizer.getModelToWorldTransform());
    pDraw->geometry().popModelTransform();
    pDraw->geometry().popModelTransform();
    return true;
  };
  vectorizer.draw(&drawing);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], OdGeMatrix3d::kIdentity);
  EXPECT_EQ(seen[1], outer);
  // (1, 0, 0): scaled to 2, turned to (0, 2), moved to (5, 2).
  EXPECT_TRUE(IsWithin(seen[2] * OdGePoint3d(1, 0, 0), {5, 2, 0}, 1e-12));
  EXPECT_TRUE(IsWithin(seen[3] * OdGePoint3d(5, 2, 0), {1, 0, 0}, 1e-12));
  EXPECT_EQ(seen[4], outer);
  EXPECT_EQ(vectorizer.getModelToWorldTransform(), OdGeMatrix3d::kIdentity);
}

// An invisible entity is drawn only when the flags ask for invisible ones.
TEST(GiBaseVectorizer, InvisibleEntitiesNeedTheirFlag)
{
  const OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setEndPoint(OdGePoint3d(1, 0, 0));
  struct Case
  {
    OdDb::Visibility visibility;
    OdUInt32 flags;
    std::size_t calls;
  };
  const Case cases[] = {{OdDb::kVisible, 0, 1},
                        {OdDb::kInvisible, 0, 0},
                        {OdDb::kInvisible, OdGiBaseVectorizer::kDrawInvisibleEnts, 1},
                        {OdDb::kInvisible, OdGiBaseVectorizer::kDrawLayerOff | OdGiBaseVectorizer::kDrawLayerFrozen, 0}};
  for (const Case& c : cases)
  {
    pLine->setVisibility(c.visibility);
    OdStaticRxObject<OdGiBaseVectorizer> vectorizer;
    Destination dest(vectorizer);
    vectorizer.output().setDestGeometry(dest);
    vectorizer.setFlags(c.flags);
    vectorizer.draw(pLine.get());
    EXPECT_EQ(dest.calls.size(), c.calls) << c.visibility << " " << c.flags;
    EXPECT_EQ(vectorizer.setAttributes(pLine.get()) & OdGiDrawable::kDrawableIsInvisible,
              c.visibility == OdDb::kInvisible ? OdUInt32(OdGiDrawable::kDrawableIsInvisible) : 0u);
  }
}

// A block reference hands each entity of its block to the vectorizer as a
// drawable of its own, so an invisible one stays out and derived vectorizers
// see the nesting; a world draw that is no vectorizer takes them inline.
TEST(GiBaseVectorizer, BlockEntitiesAreDrawablesOfTheirOwn)
{
  class Counting : public OdGiBaseVectorizer
  {
  public:
    std::vector<const OdGiDrawable*> drawn;
    void draw(const OdGiDrawable* pDrawable) override
    {
      drawn.push_back(pDrawable);
      OdGiBaseVectorizer::draw(pDrawable);
    }
  };
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"PAIR");
  OdDbSymbolTablePtr(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  const OdDbLinePtr pShown = OdDbLine::createObject(), pHidden = OdDbLine::createObject();
  pShown->setEndPoint(OdGePoint3d(1, 0, 0));
  pHidden->setEndPoint(OdGePoint3d(0, 1, 0));
  pHidden->setVisibility(OdDb::kInvisible);
  pBlock->appendOdDbEntity(pShown);
  pBlock->appendOdDbEntity(pHidden);
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(pBlock->objectId());
  pReference->setPosition(OdGePoint3d(5, 0, 0));
  DbTest::appendToModelSpace(pDb.get(), pReference);

  OdStaticRxObject<Counting> vectorizer;
  Destination dest(vectorizer);
  vectorizer.output().setDestGeometry(dest);
  vectorizer.draw(pReference.get());
  const std::vector<const OdGiDrawable*> expected = {pReference.get(), pShown.get(), pHidden.get()};
  EXPECT_EQ(vectorizer.drawn, expected);
  EXPECT_EQ(dest.calls.size(), 1u) << "the invisible line is not drawn";

  OdGiRecordingWorldDraw inline_;
  EXPECT_TRUE(pReference->worldDraw(&inline_));
  EXPECT_EQ(inline_.primitives().size(), 2u) << "a recording draw is no vectorizer: both lines inline";
}

// A circle of a block drawn by its reference reaches a simplifier behind the
// vectorizer as chords in the world: on the circle the reference's transform
// makes of it, within the circle deviation, or on the ellipse a stretching
// scale makes, within the curve deviation.
TEST(GiBaseVectorizer, BlockCirclesReachASimplifierAsWorldChords)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"RING");
  OdDbSymbolTablePtr(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1, 0, 0));
  pCircle->setRadius(2.0);
  pBlock->appendOdDbEntity(pCircle);
  struct Case
  {
    const char* name;
    OdGeScale3d scale;
    double a, b; // the radii of the image
  };
  const Case cases[] = {{"uniform scale 1.5", OdGeScale3d(1.5), 3.0, 3.0}, {"stretched 2 x 1", OdGeScale3d(2, 1, 1), 4.0, 2.0}};
  const double circleDeviation = 1e-3, curveDeviation = 4e-3;
  for (const Case& c : cases)
  {
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(pBlock->objectId());
    pReference->setPosition(OdGePoint3d(10, 20, 0));
    pReference->setRotation(kPi / 2);
    ASSERT_EQ(pReference->setScaleFactors(c.scale), eOk);
    DbTest::appendToModelSpace(pDb.get(), pReference);

    OdStaticRxObject<OdGiBaseVectorizer> vectorizer;
    OdGiRecordingSimplifier simplifier;
    OdGeDoubleArray deviations;
    for (const double value : {circleDeviation, curveDeviation, 1.0, 1.0, 1.0})
      deviations.append(value);
    simplifier.setDeviation(deviations);
    vectorizer.output().setDestGeometry(simplifier);
    vectorizer.draw(pReference.get());
    ASSERT_EQ(simplifier.pieces().size(), 1u) << c.name;
    const OdGePoint3dArray& points = simplifier.pieces()[0].points;
    // The centre (1, 0) scaled by x, turned a quarter, moved: (10, 20 + sx).
    const OdGePoint3d center(10, 20 + c.scale.sx, 0);
    // Turned a quarter, the block's x runs along the world's y.
    const auto onImage = [&](const OdGePoint3d& p) {
      const double u = (p.y - center.y) / c.a, v = (center.x - p.x) / c.b;
      return u * u + v * v - 1.0;
    };
    const double eps = c.a == c.b ? circleDeviation : curveDeviation;
    // Along the image, the chord's farthest point is at the middle parameter.
    double largest = 0.0;
    for (unsigned int i = 0; i < points.size(); ++i)
    {
      EXPECT_NEAR(onImage(points[i]), 0.0, 1e-12) << c.name << " point " << i;
      if (i == 0)
        continue;
      const double t0 = std::atan2((center.x - points[i - 1].x) / c.b, (points[i - 1].y - center.y) / c.a);
      double t1 = std::atan2((center.x - points[i].x) / c.b, (points[i].y - center.y) / c.a);
      if (t1 < t0 - kPi)
        t1 += kTwoPi;
      const double t = 0.5 * (t0 + t1);
      const OdGePoint3d middle(center.x - c.b * std::sin(t), center.y + c.a * std::cos(t), 0.0);
      const OdGeVector3d chord = points[i] - points[i - 1];
      largest = std::max(largest, chord.crossProduct(middle - points[i - 1]).length() / chord.length());
    }
    EXPECT_LE(largest, eps) << c.name;
    EXPECT_GT(largest, 0.5 * eps) << c.name << ": no more chords than needed";
  }
}

// Built as the library's private solid vectorizer is: vectorizer, database
// context and simplifier in one, flags 14, its own context, its simplifier
// the destination. It re-emits every circle and polyline into a target draw
// with the marker and the model transform it was drawn under; what it does
// not take reaches the simplifier. The viewport draw answers through it.
class Reemitting : public OdGiBaseVectorizer, public OdGiContextForDbDatabase, public OdGiRecordingSimplifier
{
public:
  explicit Reemitting(OdGiWorldDraw& target) : m_target(target)
  {
    setFlags(kDrawInvisibleEnts | kDrawLayerOff | kDrawLayerFrozen);
    OdGiWorldDrawImpl::setContext(this);
    setDrawContext(OdGiBaseVectorizer::drawContext());
    output().setDestGeometry(*this);
  }
  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
  {
    reemit([&](OdGiGeometry& g) { g.circle(center, radius, normal); });
  }
  void polyline(OdInt32 n, const OdGePoint3d* points, const OdGeVector3d* pNormal, OdInt64 marker) override
  {
    reemit([&](OdGiGeometry& g) { g.polyline(n, points, pNormal, marker); });
  }
  OdGiRegenType regenType() const override { return kOdGiHideOrShadeCommand; }
  void addRef() override {}
  void release() override {}

private:
  template <class Emit>
  void reemit(Emit emit)
  {
    m_target.subEntityTraits().setSelectionMarker(selectionMarker());
    m_target.geometry().pushModelTransform(getModelToWorldTransform());
    emit(m_target.geometry());
    m_target.geometry().popModelTransform();
  }
  OdGiWorldDraw& m_target;
};

TEST(GiBaseVectorizer, DerivedVectorizerReemitsWithMarkersAndTransforms)
{
  OdGiRecordingWorldDraw target;
  OdStaticRxObject<Reemitting> solid(target);
  EXPECT_EQ(solid.flags(), 14u);
  EXPECT_EQ(solid.context(), static_cast<OdGiContext*>(&solid));
  EXPECT_EQ(solid.OdGiGeometrySimplifier::drawContext(), static_cast<OdGiConveyorContext*>(&solid));
  const OdGeMatrix3d placed = OdGeMatrix3d::translation({0, 0, 7});
  OdStaticRxObject<Drawing> drawing;
  drawing.m_world = [&](OdGiWorldDraw* pDraw) {
    EXPECT_EQ(pDraw->regenType(), kOdGiHideOrShadeCommand);
    pDraw->geometry().pushModelTransform(placed);
    pDraw->subEntityTraits().setSelectionMarker(11);
    pDraw->geometry().circle(OdGePoint3d(1, 0, 0), 2.0, OdGeVector3d::kZAxis);
    pDraw->subEntityTraits().setSelectionMarker(12);
    pDraw->geometry().polygon(3, std::vector<OdGePoint3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}.data());
    pDraw->geometry().popModelTransform();
    return false;
  };
  // The viewport draw of a view of the identity eye: an eye polyline comes
  // to the re-emitted polyline in model coordinates.
  drawing.m_viewport = [&](OdGiViewportDraw* pDraw) {
    EXPECT_EQ(pDraw->regenType(), kOdGiHideOrShadeCommand);
    pDraw->subEntityTraits().setSelectionMarker(13);
    pDraw->geometry().pushModelTransform(placed);
    const OdGePoint3d eye[] = {{0, 0, 7}, {2, 0, 7}};
    pDraw->geometry().polylineEye(2, eye);
    pDraw->geometry().popModelTransform();
  };
  if (!OdGiDrawableOverrule::drawableWorldDraw(&drawing, &solid))
    OdGiDrawableOverrule::drawableViewportDraw(&drawing, &solid.viewportDraw());

  const std::vector<OdGiRecordedPrimitive>& got = target.primitives();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].kind, OdGiRecordedPrimitive::kCircle);
  EXPECT_EQ(got[0].traits.marker, 11);
  EXPECT_EQ(got[0].transform, placed);
  EXPECT_EQ(got[1].kind, OdGiRecordedPrimitive::kPolyline);
  EXPECT_EQ(got[1].traits.marker, 13);
  ASSERT_EQ(got[1].points.size(), 2u);
  EXPECT_TRUE(IsWithin(got[1].transform * got[1].points[1], {2, 0, 7}, 1e-12));
  // The polygon it does not take went to its simplifier, in the world.
  ASSERT_EQ(solid.pieces().size(), 1u);
  EXPECT_TRUE(solid.pieces()[0].polygon);
  EXPECT_TRUE(IsWithin(solid.pieces()[0].points[1], {1, 0, 7}, 1e-12));
}
} // namespace
