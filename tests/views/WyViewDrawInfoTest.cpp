/*
 * Checks the camera, clip and output values held by CWyViewDrawInfo, the matrices built from them,
 * and the pixel density and extents checks of CWyViewportSnapShot. A draw info is filled from
 * extents, explicit camera values, a view or a viewport record, and static functions then derive
 * projection and viewport matrices from its fields. Projections are compared with Qt's own in eye
 * coordinates, where a larger z is nearer to the viewer. Tests that fill a draw info from a view
 * or a viewport record keep a CWyFakeHost alive throughout.
 */
#include <gtest/gtest.h>

#include <QtGui/QMatrix4x4>

#include "db/objects/DbDictionary.h"
#include "db/objects/DbRasterVariables.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbViewportTableRecord.h"
#include "host/FakeDatabase.h"
#include "host/FakeHost.h"
#include "host/FakeView.h"
#include "support/AssertRecorder.h"
#include "support/GeExpect.h"
#include "views/WyViewDrawInfo.h"
#include "views/WyViewportSnapShot.h"

namespace
{
// The same matrix, entry by entry.
void expectSameMatrix(const OdGeMatrix3d& actual, const QMatrix4x4& expected, double tol)
{
  // QMatrix4x4 is also addressed by row and column but holds floats, so the tolerance has to leave
  // room for single precision.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(actual(r, c), expected(r, c), tol) << r << "," << c;
}

TEST(WyViewDrawInfo, APlanViewOfExtents)
{
  CWyViewDrawInfo info;
  // The target is the middle of the box and the camera sits one unit above it. The field is the
  // box's 10 by 4, and the visible area is measured from the target, hence -5 to 5 and -2 to 2.
  info.InitializeViewByExtents(OdGeExtents3d(OdGePoint3d(0, 0, 0), OdGePoint3d(10, 4, 0)));
  EXPECT_TRUE(IsNear(info.m_target, OdGePoint3d(5, 2, 0), 1e-12));
  EXPECT_TRUE(IsNear(info.m_position, OdGePoint3d(5, 2, 1), 1e-12));
  EXPECT_EQ(info.m_dFieldWidth, 10);
  EXPECT_EQ(info.m_dFieldHeight, 4);
  EXPECT_EQ(info.m_visibleArea.minPoint(), OdGePoint2d(-5, -2));
  EXPECT_TRUE(IsNear(info.GetInitialActiveAreaInViewCoordinates().minPoint(), OdGePoint3d(-5, -2, 0), 1e-12));
  EXPECT_TRUE(IsNear(info.GetInitialActiveAreaInViewCoordinates().maxPoint(), OdGePoint3d(5, 2, 0), 1e-12));
  // The lens ratio is the lens length over the field's diagonal: 10 x 10 + 4 x 4 = 116, with 50 as
  // the length when none was set.
  EXPECT_NEAR(info.m_dLensRatio, 50 / std::sqrt(116.0), 1e-15);
}

TEST(WyViewDrawInfo, APerspectiveViewKeepsTheLens)
{
  CWyViewDrawInfo info;
  // Must be set before InitializeView, which derives the ratio from it: a 3 by 4 field has a
  // diagonal of 5, and 35 / 5 = 7.
  info.m_dLensLength = 35;
  info.InitializeView(OdGePoint3d(0, 0, 10), OdGePoint3d(), OdGeVector3d::kYAxis, 3, 4,
                      OdGsView::kPerspective);
  EXPECT_TRUE(info.m_bPerspective);
  EXPECT_EQ(info.m_dLensLength, 35);
  EXPECT_DOUBLE_EQ(info.m_dLensRatio, 7);
  // The direction runs from the target to the camera and is normalised, so the distance of 10
  // drops out.
  EXPECT_EQ(info.m_viewDirection, OdGeVector3d::kZAxis);
}

TEST(WyViewDrawInfo, ScalingPixelSizesKeepsOnePixel)
{
  CWyViewDrawInfo info;
  info.InitializeOutputSize(5, 20);
  // 5 x 0.1 = 0.5 is held at one pixel, while 20 x 0.1 = 2 is kept as it is.
  info.SetScalePixelSize(0.1);
  EXPECT_EQ(info.m_dOutputWidth, 1.0);
  EXPECT_DOUBLE_EQ(info.m_dOutputHeight, 2.0);
  EXPECT_EQ(info.m_dPixelWidth, 1.0);
  EXPECT_DOUBLE_EQ(info.m_dPixelHeight, 2.0);
}

TEST(WyViewDrawInfo, ViewportMatricesMapNormalisedCoordinatesToPixels)
{
  CWyViewDrawInfo info;
  info.InitializeOutputSize(800, 600);
  const OdGeMatrix3d viewport = CWyViewDrawInfo::GetViewportMatrix(&info);
  // Coordinates from -1 to 1 span the whole output: x becomes 400x + 400 and y becomes 300y + 300.
  EXPECT_TRUE(IsNear(viewport * OdGePoint3d(-1, -1, 0), OdGePoint3d(0, 0, 0), 1e-12));
  EXPECT_TRUE(IsNear(viewport * OdGePoint3d(1, 1, 0), OdGePoint3d(800, 600, 0), 1e-12));
  // The adjusted matrix shifts the result by half a pixel, left in x and up in y.
  EXPECT_TRUE(IsNear(CWyViewDrawInfo::GetAdjustedViewportMatrix(&info) * OdGePoint3d(-1, -1, 0),
                     OdGePoint3d(-0.5, 0.5, 0), 1e-12));
  AssertRecorder recorder;
  // A width of zero makes the matrix's x scale zero, which must raise exactly one assertion; the
  // recorder has to exist before the call to collect its text.
  info.m_dPixelWidth = 0;
  CWyViewDrawInfo::GetViewportMatrix(&info);
  ASSERT_EQ(recorder.texts().size(), 1u);
  EXPECT_EQ(recorder.texts()[0], "res(0,0) != 0.0 && res(1,1) != 0.0");
}

TEST(WyViewDrawInfo, AParallelProjectionIsQtsOrtho)
{
  CWyViewDrawInfo info;
  info.SetInitialActiveAreaInViewCoordinates(
    OdGeExtents3d(OdGePoint3d(-5, -2, -10), OdGePoint3d(5, 2, 10)));
  // The front plane is passed first, then the back. Front z = 10 maps to -1 and back z = -10 to 1.
  const OdGeMatrix3d projection = CWyViewDrawInfo::GetAdjustedProjectionMatrix(&info, 10, -10);
  EXPECT_TRUE(IsNear(projection * OdGePoint3d(-5, -2, 10), OdGePoint3d(-1, -1, -1), 1e-12));
  EXPECT_TRUE(IsNear(projection * OdGePoint3d(5, 2, -10), OdGePoint3d(1, 1, 1), 1e-12));
  // Qt's planes lie at z = -near and -far: near -10 is eye z = 10, the front.
  QMatrix4x4 ortho;
  ortho.ortho(-5, 5, -2, 2, -10, 10);
  expectSameMatrix(projection, ortho, 1e-7);
  // A nearly flat depth range still divides.
  info.SetInitialActiveAreaInViewCoordinates(OdGeExtents3d(OdGePoint3d(-5, -2, 0), OdGePoint3d(5, 2, 0)));
  // The depth entry is -2 / (front - back). For a range of 4e7 that would be -5e-8, and the
  // expected result is held at -1e-7 instead.
  EXPECT_EQ(CWyViewDrawInfo::GetAdjustedProjectionMatrix(&info, 2e7 + 4e7, 2e7)(2, 2), -1e-7);
}

TEST(WyViewDrawInfo, APerspectiveProjectionSeesFromTheLensRatio)
{
  CWyViewDrawInfo info;
  info.m_bPerspective = true;
  info.m_dLensRatio = 10;
  info.SetInitialActiveAreaInViewCoordinates(OdGeExtents3d(OdGePoint3d(-1, -1, 0), OdGePoint3d(1, 1, 0)));
  // The planes are each moved out by 1 before use: front 4 becomes 5 and back -20 becomes -21.
  const OdGeMatrix3d projection = CWyViewDrawInfo::GetAdjustedProjectionMatrix(&info, 4, -20);
  // In the eye's own frame (eye at the origin looking down -z) this is
  // Qt's frustum with the near plane at the eye distance of f = 5 and the
  // far plane at that of b = -21, whose x and y are seen at distance 10.
  const double d = 10, f = 5, b = -21;
  // These give 5 and 31. The frustum's half width at the near plane is 5 / 10 = 0.5, which grows
  // to 1 at distance 10, the edge of the active area.
  const double nearDistance = d - f, farDistance = d - b;
  QMatrix4x4 frustum;
  frustum.frustum(-nearDistance / d, nearDistance / d, -nearDistance / d, nearDistance / d,
                  nearDistance, farDistance);
  for (const OdGePoint3d& eye : {OdGePoint3d(1, 1, 0), OdGePoint3d(0.5, -1, 3), OdGePoint3d(-1, 0.2, -15)})
  {
    const OdGePoint3d mapped = projection * eye;
    // Subtracting d puts the eye at the origin. The point (1, 1, 0) becomes (1, 1, -10) and lands
    // at x = y = 1. QMatrix4x4::map divides by w, so both results are plain points.
    const QVector3D expected = frustum.map(QVector3D(float(eye.x), float(eye.y), float(eye.z - d)));
    EXPECT_NEAR(mapped.x, expected.x(), 1e-5);
    EXPECT_NEAR(mapped.y, expected.y(), 1e-5);
    EXPECT_NEAR(mapped.z, expected.z(), 1e-5);
  }
}

TEST(WyViewDrawInfo, DoPerspectiveOnlyInFrontOfTheEye)
{
  struct Case
  {
    OdGePoint3d in, out;
  };
  // The factor is 10 / (10 - z), so z = 5 doubles all three coordinates. At z = 10 it would divide
  // by zero and beyond that turn negative, so points at or behind the eye stay unchanged.
  for (const Case& c : {Case{{1, 1, 10}, {1, 1, 10}}, Case{{1, 1, 12}, {1, 1, 12}}, Case{{1, 1, 5}, {2, 2, 10}}})
  {
    OdGePoint3d p = c.in;
    DoPerspective(p, 10);
    EXPECT_TRUE(IsNear(p, c.out, 1e-12));
  }
}

TEST(WyViewDrawInfo, AnEmptyDrawingGivesTheWholeDepth)
{
  CWyFakeView view;
  CWyViewDrawInfo info;
  info.SetInitialActiveAreaByViewport(&view);
  // This is a reference into info, so the later expectations see the new area after each call
  // without fetching it again.
  const OdGeExtents3d& area = info.GetInitialActiveAreaInViewCoordinates();
  // The x and y ranges are half the view's field to either side. With both clips off, the depth is
  // the wide range of 1e100 each way, and once they are on the clip distances replace it.
  EXPECT_EQ(area.minPoint(), OdGePoint3d(-50, -25, -1e100));
  EXPECT_EQ(area.maxPoint(), OdGePoint3d(50, 25, 1e100));
  view.m_bFrontClip = view.m_bBackClip = true;
  view.m_dFrontClip = 3;
  view.m_dBackClip = -4;
  info.SetInitialActiveAreaByViewport(&view);
  EXPECT_EQ(area.minPoint().z, -4);
  EXPECT_EQ(area.maxPoint().z, 3);
  // With no contour points there is nothing to enclose, and the area from the call before must not
  // survive.
  info.SetInitialActiveAreaByEYEContour(&view, nullptr, 0);
  EXPECT_FALSE(area.isValidExtents());
}

TEST(WyViewDrawInfo, TakenFromAViewWithoutClipping)
{
  CWyFakeHost host;
  CWyFakeView view;
  view.m_position.set(0, 0, 5);
  CWyViewDrawInfo info;
  EXPECT_TRUE(info.InitializeFromWyView(&view));
  // A clip that is off is held as a huge distance, positive in front and negative behind, rather
  // than as zero, which would be a real plane.
  EXPECT_EQ(info.m_dFrontClip, 1e250);
  EXPECT_EQ(info.m_dBackClip, -1e250);
  EXPECT_EQ(info.m_pView, &view);
  EXPECT_DOUBLE_EQ(info.m_dLensRatio, view.GetLensRatio());
  EXPECT_TRUE(info.m_bDrawFlag);
  EXPECT_TRUE(info.m_bUseGsModel);
}

TEST(WyViewDrawInfo, WindowNumbersOfActiveViewportRecords)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbSymbolTablePtr pTable = pDb->getViewportTableId().safeOpenObject(OdDb::kForWrite);
  std::vector<OdDbObjectId> ids{pTable->getAt(L"*Active")};
  // Added under names of their own, since the table refuses a name in use,
  // then renamed, which it does not check.
  for (const wchar_t* name : {L"*ACTIVE", L"Other", L"*active"})
  {
    const OdDbViewportTableRecordPtr pRecord = OdDbViewportTableRecord::createObject();
    pRecord->setName(OdString(L"Tiled") + name);
    ids.push_back(pTable->add(pRecord));
    pRecord->setName(name);
  }
  // Numbers start at 2 and go to records named *Active in whatever case, in table order. "Other"
  // gets -1 and uses up no number, so the last record is 4 and not 5. An id of another kind of
  // object and a null id also give -1.
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(ids[0]), 2);
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(ids[1]), 3);
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(ids[2]), -1);
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(ids[3]), 4);
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(pDb->getLayerZeroId()), -1);
  EXPECT_EQ(CWyViewDrawInfo::GetCadWindowId(OdDbObjectId()), -1);
}

// The image frame is the drawing's raster variables' setting, 0 for a
// drawing that has none, which reading it does not make; the view takes it
// from the database set before.
TEST(WyViewDrawInfo, TheImageFrameOfTheRasterVariables)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbObjectId id = OdDbSymbolTablePtr(pDb->getViewportTableId().safeOpenObject())->getAt(L"*Active");
  CWyViewDrawInfo info;
  ASSERT_TRUE(info.InitializeFromDbViewport(id, 640, 480, false));
  EXPECT_EQ(info.m_nImageFrame, 0);
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject();
  EXPECT_FALSE(pNamed->has(L"ACAD_IMAGE_VARS"));
  CWyFakeView view;
  info.InitializeDatabase(pDb.get());
  info.InitializeFromWyView(&view);
  EXPECT_EQ(info.m_nImageFrame, 0);
  for (const OdDbRasterVariables::FrameSettings frame :
       {OdDbRasterVariables::kImageFrameBelow, OdDbRasterVariables::kImageFrameOff,
        OdDbRasterVariables::kImageFrameAbove})
  {
    // The temporary pointer is released at the end of this statement, which closes the raster
    // variables before they are read below.
    OdDbRasterVariables::openRasterVariables(pDb.get(), OdDb::kForWrite)->setImageFrame(frame);
    ASSERT_TRUE(info.InitializeFromDbViewport(id, 640, 480, false));
    EXPECT_EQ(info.m_nImageFrame, frame);
    // Both ways of filling must set the field, so the value left by the viewport record is wiped
    // before the view is tried.
    info.m_nImageFrame = -1;
    info.InitializeDatabase(pDb.get());
    info.InitializeFromWyView(&view);
    EXPECT_EQ(info.m_nImageFrame, frame);
  }
}

TEST(WyViewDrawInfo, TakenFromAViewportRecord)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbSymbolTablePtr pTable = pDb->getViewportTableId().safeOpenObject();
  const OdDbObjectId id = pTable->getAt(L"*Active");
  {
    // The inner block ends the write access, so the changed record is closed before
    // InitializeFromDbViewport opens it.
    const OdDbViewportTableRecordPtr pRecord = id.safeOpenObject(OdDb::kForWrite);
    OdDbViewData view = pRecord->viewData();
    view.target.set(1, 2, 0);
    view.direction.set(0, 0, 3);
    view.fieldWidth = 30;
    view.fieldHeight = 40;
    view.frontClipOn = true;
    view.frontClipDistance = 7;
    pRecord->setViewData(view);
  }
  CWyViewDrawInfo info;
  ASSERT_TRUE(info.InitializeFromDbViewport(id, 640, 480, false));
  // The position is target plus direction at its full length: (1, 2, 0) + (0, 0, 3).
  EXPECT_TRUE(IsNear(info.m_position, OdGePoint3d(1, 2, 3), 1e-12));
  EXPECT_EQ(info.m_dFrontClip, 7);
  EXPECT_EQ(info.m_dBackClip, -1e250);
  // A 30 by 40 field has a diagonal of 50, and 50 / 50 = 1.
  EXPECT_DOUBLE_EQ(info.m_dLensRatio, 1.0);
  EXPECT_EQ(info.m_nCadWindowId, 2);
  EXPECT_EQ(info.m_nCircleZoomPercent, 100);
  EXPECT_EQ(info.m_pDatabase, pDb.get());
  // An id that is not a viewport record is refused with false, and the same draw info can be
  // filled again afterwards.
  EXPECT_FALSE(info.InitializeFromDbViewport(pDb->getLayerZeroId(), 640, 480, false));

  // The palette follows the profile's model-space background: index 7 is
  // white on black and black on white.
  host.profiles.profile.display.m_modelBackground = ODRGB(0, 0, 0);
  // The palette is built while the record is read, so a changed background shows only after
  // another call.
  ASSERT_TRUE(info.InitializeFromDbViewport(id, 640, 480, false));
  EXPECT_EQ(info.m_palette[7], ODRGB(255, 255, 255));
  host.profiles.profile.display.m_modelBackground = ODRGB(255, 255, 255);
  ASSERT_TRUE(info.InitializeFromDbViewport(id, 640, 480, false));
  EXPECT_EQ(info.m_palette[7], ODRGB(0, 0, 0));
}

TEST(WyViewportSnapShot, PixelDensity)
{
  CWyViewportSnapShot snapshot;
  snapshot.m_dFieldWidth = 400;
  snapshot.m_dFieldHeight = 300;
  // 800 pixels over 400 units and 600 over 300 both give 2 pixels per unit.
  EXPECT_EQ(snapshot.GetNumPixelsInUnitSquare(800, 600, OdGePoint3d(), false), OdGePoint2d(2, 2));
  snapshot.m_dLensRatio = 10;
  // In perspective the eye is at z = 10, so a point at z = 5 is magnified by 10 / (10 - 5) = 2,
  // and 2 pixels become 4.
  EXPECT_EQ(snapshot.GetNumPixelsInUnitSquare(800, 600, OdGePoint3d(0, 0, 5), true), OdGePoint2d(4, 4));
}

TEST(WyViewportSnapShot, ExtentsValidity)
{
  EXPECT_FALSE(CWyViewportSnapShot::IsViewExtentsValid(OdGeExtents3d()));
  // Set extents are still refused when their size is vanishingly small, and in the next case when
  // it is absurdly large.
  EXPECT_FALSE(CWyViewportSnapShot::IsViewExtentsValid(OdGeExtents3d(OdGePoint3d(), OdGePoint3d(1e-60, 0, 0))));
  EXPECT_FALSE(CWyViewportSnapShot::IsViewExtentsValid(OdGeExtents3d(OdGePoint3d(), OdGePoint3d(1e60, 0, 0))));
  EXPECT_TRUE(CWyViewportSnapShot::IsViewExtentsValid(OdGeExtents3d(OdGePoint3d(), OdGePoint3d(1, 1, 1))));
}
} // namespace
