// What a device without a view tells drawables: the database context opens
// the drawables of its drawing's ids, erased ones too, a plain context
// opens none; the dummy viewport answers neutral values and a view
// direction from the camera of a derived class.
#include <gtest/gtest.h>

#include "db/entities/DbLine.h"
#include "gi/GiContext.h"
#include "gi/GiDummyViewport.h"
#include "gi/GiRecordingDraw.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"

namespace
{
class PlainContext : public OdGiContext
{
};

TEST(GiContext, OpensTheDrawablesOfItsDatabase)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {1, 0, 0});
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pLine);
  OdStaticRxObject<OdGiContextForDbDatabase> context;
  context.setDatabase(pDb.get());
  EXPECT_EQ(context.openDrawable(id).get(), static_cast<OdGiDrawable*>(pLine.get()));
  id.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_EQ(context.openDrawable(id).get(), static_cast<OdGiDrawable*>(pLine.get()));
  EXPECT_TRUE(context.openDrawable(nullptr).isNull());

  OdStaticRxObject<PlainContext> plain;
  EXPECT_TRUE(plain.openDrawable(id).isNull());
  EXPECT_EQ(plain.database(), nullptr);
}

// A camera of its own, as the hidden-line viewport keeps one.
class CameraViewport : public OdGiDummyViewport<OdGiViewport>
{
public:
  OdGePoint3d getCameraLocation() const override { return OdGePoint3d(1, 2, 3); }
  OdGePoint3d getCameraTarget() const override { return OdGePoint3d(1, 2, 8); }
};

TEST(GiDummyViewport, AnswersNeutralValuesAndTheViewOfTheCamera)
{
  OdStaticRxObject<OdGiDummyViewport<OdGiViewport>> dummy;
  for (const OdGeMatrix3d& m : {dummy.getModelToEyeTransform(), dummy.getEyeToModelTransform(),
                                dummy.getWorldToEyeTransform(), dummy.getEyeToWorldTransform()})
    EXPECT_EQ(m, OdGeMatrix3d::kIdentity);
  EXPECT_FALSE(dummy.isPerspective());
  OdGePoint2d pixels;
  dummy.getNumPixelsInUnitSquare({5, 5, 5}, pixels);
  EXPECT_EQ(pixels, OdGePoint2d(1, 1));
  EXPECT_EQ(dummy.getCameraUpVector(), OdGeVector3d::kYAxis);
  EXPECT_EQ(dummy.viewDir(), dummy.getCameraTarget() - dummy.getCameraLocation());
  EXPECT_EQ(dummy.viewDir(), OdGeVector3d(0, 0, -1));

  OdStaticRxObject<CameraViewport> camera;
  EXPECT_EQ(camera.viewDir(), OdGeVector3d(0, 0, 5));
}

// A viewport's deviation is half a pixel of its denser direction, for
// every type; without pixels a drawing unit.
TEST(GiViewport, DeviationIsHalfAPixel)
{
  struct Case
  {
    OdGePoint2d pixels;
    double deviation;
  };
  const Case cases[] = {{{1, 1}, 0.5}, {{4, 2}, 0.125}, {{0.5, 10}, 0.05}, {{0, 0}, 1.0}, {{-3, -1}, 1.0}};
  for (const Case& c : cases)
  {
    OdStaticRxObject<OdGiFixedViewport> viewport;
    viewport.setPixelsInUnitSquare(c.pixels);
    for (const OdGiDeviationType type : {kOdGiMaxDevForCircle, kOdGiMaxDevForCurve, kOdGiMaxDevForFacet})
      EXPECT_EQ(viewport.deviation(type, OdGePoint3d(1, 2, 3)), c.deviation) << c.pixels.x << " " << c.pixels.y;
  }
  OdStaticRxObject<OdGiDummyViewport<OdGiViewport>> dummy;
  EXPECT_EQ(dummy.deviation(kOdGiMaxDevForBoundary, OdGePoint3d::kOrigin), 0.5);
}
} // namespace
