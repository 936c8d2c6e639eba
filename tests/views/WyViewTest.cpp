/*
 * Checks the class registration of CWyView, its transforms between world, eye and paper space, the
 * outline of a paper sheet, and how CWyViewportSnapShot is applied to a view and taken from one.
 * The transforms look up viewport objects by id in a fake database, while the sheet tests use plot
 * settings that stand alone. Registration is process-wide, so each test that calls rxInit also
 * calls rxUninit, or the next rxInit would fail with eAlreadyInitialized.
 */
#include <gtest/gtest.h>

#include "host/FakeView.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
TEST(WyView, RegistersAsAnAbstractClass)
{
  AssertRecorder recorder;
  CWyView::rxInit();
  ASSERT_NE(CWyView::desc(), nullptr);
  EXPECT_EQ(CWyView::desc()->name(), OdString(L"CWyView"));
  // The class is registered without a way to make instances, so creating one through its
  // description gives a null pointer.
  EXPECT_TRUE(CWyView::desc()->create().isNull());
  // The cast selects the rxInit overload without parameters, whose second call must throw.
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&CWyView::rxInit)), eAlreadyInitialized);
  CWyFakeView view;
  // The fake registers no class of its own and so reports the one of its base.
  EXPECT_EQ(view.isA(), CWyView::desc());
  CWyView::rxUninit();
}

TEST(WyView, TheSceneLockIsTheScenes)
{
  CWyFakeScene scene;
  CWyFakeView view;
  EXPECT_EQ(view.GetScene(), nullptr);
  view.m_pScene = &scene;
  // The lock is set through the view and read from the scene itself, which shows that the view
  // hands out the scene and keeps no lock of its own.
  view.GetScene()->SetUpdateLock(true);
  EXPECT_TRUE(scene.IsUpdateLocked());
}
} // namespace

#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/objects/DbPlotSettings.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "host/FakeDatabase.h"
#include "host/FakeVectorizeDevice.h"
#include "views/WyViewportSnapShot.h"

namespace
{
// The expected corners have their origin at the lower left of the printable area, so the sheet's
// outline begins at minus the margins.
struct PaperCase
{
  OdDbPlotSettings::PlotRotation rotation;
  OdDbPlotSettings::PlotPaperUnits units;
  double outline[4];    // x0, y0, x1, y1
  double printable[4];
};

TEST(WyView, PaperPropertiesOfAnA4Sheet)
{
  const double inch = 25.4;
  // With 5 on each side, a sheet of 297 by 210 runs from -5 to 292 and from -5 to 205, and its
  // printable part is 287 by 200. The size and margins are set in millimetres in all three cases,
  // so the inch case expects the same numbers divided by 25.4.
  const PaperCase cases[] = {
    {OdDbPlotSettings::k0degrees, OdDbPlotSettings::kMillimeters, {-5, -5, 292, 205}, {0, 0, 287, 200}},
    // Turned, the top margin is on the left and the sheet is 210 wide.
    {OdDbPlotSettings::k90degrees, OdDbPlotSettings::kMillimeters, {-5, -5, 205, 292}, {0, 0, 200, 287}},
    {OdDbPlotSettings::k0degrees, OdDbPlotSettings::kInches,
     {-5 / inch, -5 / inch, 292 / inch, 205 / inch}, {0, 0, 287 / inch, 200 / inch}},
  };
  for (const PaperCase& c : cases)
  {
    const OdDbPlotSettingsPtr pSettings = OdDbPlotSettings::createObject();
    pSettings->setPlotPaperSize(297, 210);
    pSettings->setPlotPaperMargins(5, 5, 5, 5);
    pSettings->setPlotRotation(c.rotation);
    pSettings->setPlotPaperUnits(c.units);
    pSettings->setStdScale(0.0);  // taken as 1
    OdGePoint3dArray paper, printable;
    GetPaperProperties(pSettings.get(), paper, printable);
    ASSERT_EQ(paper.size(), 4u);
    // The corners come in a fixed order: lower left, upper left, upper right, lower right.
    const OdGePoint3d expectedPaper[4] = {{c.outline[0], c.outline[1], 0}, {c.outline[0], c.outline[3], 0},
                                          {c.outline[2], c.outline[3], 0}, {c.outline[2], c.outline[1], 0}};
    const OdGePoint3d expectedPrintable[4] = {
      {c.printable[0], c.printable[1], 0}, {c.printable[0], c.printable[3], 0},
      {c.printable[2], c.printable[3], 0}, {c.printable[2], c.printable[1], 0}};
    for (unsigned int i = 0; i < 4; ++i)
    {
      EXPECT_TRUE(paper[i].isEqualTo(expectedPaper[i])) << i;
      EXPECT_TRUE(printable[i].isEqualTo(expectedPrintable[i])) << i;
    }
  }
}

TEST(WyView, AZeroCustomDenominatorGivesAPointSheet)
{
  const OdDbPlotSettingsPtr pSettings = OdDbPlotSettings::createObject();
  pSettings->setUseStandardScale(false);
  // A denominator of zero must not be divided by. The sheet shrinks to nothing instead, so
  // opposite corners coincide, at minus the image origin of (1, 2).
  pSettings->setCustomPrintScale(1, 0);
  pSettings->setPlotPaperSize(297, 210);
  pSettings->setPaperImageOrigin(OdGePoint2d(1, 2));
  OdGePoint3dArray paper, printable;
  GetPaperPropertiesImpl(pSettings.get(), paper, printable, 1);
  EXPECT_EQ(paper[0], OdGePoint3d(-1, -2, 0));
  EXPECT_EQ(paper[2], OdGePoint3d(-1, -2, 0));
}

// A viewport at (10, 20) on paper showing 10 model units in 5 paper units:
// eye coordinates scale by 0.5 onto the paper around its centre.
TEST(WyView, EyeToPaperSpaceOfAViewportEntity)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbLayoutPtr pLayout = pDb->findLayoutNamed(L"Layout1").safeOpenObject();
  const OdDbBlockTableRecordPtr pPaper = pLayout->getBlockTableRecordId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportPtr pViewport = OdDbViewport::createObject();
  // The viewport gets its object id from being appended to the block, and the transforms find it
  // by that id.
  pPaper->appendOdDbEntity(pViewport);
  pViewport->setCenterPoint(OdGePoint3d(10, 20, 0));
  pViewport->setHeight(5);
  pViewport->setViewHeight(10);
  OdGeMatrix3d toPaper, toEye;
  // The scale is paper height over view height, 5 / 10 = 0.5, so (2, 4) becomes (1, 2) and moves
  // with the centre to (11, 22). PaperSpaceToEye has to undo exactly this.
  CWyView::EyeToPaperSpace(pViewport->objectId(), toPaper);
  EXPECT_TRUE((toPaper * OdGePoint3d(2, 4, 0)).isEqualTo(OdGePoint3d(11, 22, 0)));
  CWyView::PaperSpaceToEye(pViewport->objectId(), toEye);
  EXPECT_TRUE((toEye * OdGePoint3d(11, 22, 0)).isEqualTo(OdGePoint3d(2, 4, 0)));
}

TEST(WyView, WorldToViewOfAPlanViewRecord)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbSymbolTablePtr pTable = pDb->getViewportTableId().safeOpenObject();
  const OdDbObjectId id = pTable->getAt(L"*Active");
  {
    // The record is closed at the end of this block, so WorldToView can open it with the new
    // target in place.
    const OdDbViewportTableRecordPtr pRecord = id.safeOpenObject(OdDb::kForWrite);
    OdDbViewData view;
    view.target.set(5, 5, 0);
    pRecord->setViewData(view);
  }
  OdGeMatrix3d matrix;
  CWyView::WorldToView(id, matrix);
  // In a plan view the axes stay parallel to the world's and the target becomes the origin, so (6,
  // 5) lies one unit to its right.
  EXPECT_TRUE((matrix * OdGePoint3d(5, 5, 0)).isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE((matrix * OdGePoint3d(6, 5, 0)).isEqualTo(OdGePoint3d(1, 0, 0)));
  // Nothing to see through: the identity.
  for (const OdDbObjectId& other : {pDb->getLayerZeroId(), OdDbObjectId()})
  {
    // On the first pass the matrix still holds the plan view's result, so the identity must really
    // be written and not just left over.
    CWyView::WorldToView(other, matrix);
    EXPECT_EQ(matrix, OdGeMatrix3d::kIdentity);
    CWyView::EyeToPaperSpace(other, matrix);
    EXPECT_EQ(matrix, OdGeMatrix3d::kIdentity);
  }
}

TEST(WyViewportSnapShot, ADegenerateFieldShowsTheLimits)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeVectorizeDevice device;
  device.m_pDatabase = pDb.get();
  CWyFakeView view;
  view.m_pDevice = &device;
  struct Case
  {
    OdGePoint2d minimum, maximum;
    OdGePoint3d centre;
    double width, height;
  };
  // The limits (0, 0) to (420, 297) give their centre and size as the view. Limits that are a
  // single point have no size, so a field of 1 by 1 around that point is used.
  for (const Case& c : {Case{{0, 0}, {420, 297}, {210, 148.5, 0}, 420, 297},
                        Case{{3, 3}, {3, 3}, {3, 3, 0}, 1, 1}})
  {
    pDb->setLIMMIN(c.minimum);
    pDb->setLIMMAX(c.maximum);
    CWyViewportSnapShot snapshot;
    // A width of zero marks the field as unusable and makes ApplyToView fall back on the limits,
    // which it reaches through the view's device and database.
    snapshot.m_dFieldWidth = 0;
    snapshot.ApplyToView(&view);
    EXPECT_EQ(view.position(), c.centre);
    // The camera looks straight down from one unit above its target.
    EXPECT_EQ(view.target(), c.centre - OdGeVector3d::kZAxis);
    EXPECT_EQ(view.fieldWidth(), c.width);
    EXPECT_EQ(view.fieldHeight(), c.height);
  }
}

// A viewport's settings are valid when its paper width and height and its
// view height each exceed 1e-10.
TEST(WyViewportSnapShot, ViewportSettingsNeedASizeOnPaperAndInTheModel)
{
  struct Case
  {
    double width, height, viewHeight;
    bool valid;
  };
  // The comparison is strict: 2e-10 passes in all three values at once, while a single value of
  // exactly 1e-10 is enough to fail. A negative width fails by the same test.
  for (const Case& c : {Case{420, 297, 50, true}, Case{2e-10, 2e-10, 2e-10, true}, Case{1e-10, 297, 50, false},
                        Case{420, 1e-10, 50, false}, Case{420, 297, 1e-10, false}, Case{0, 0, 0, false},
                        Case{-420, 297, 50, false}})
  {
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    pViewport->setWidth(c.width);
    pViewport->setHeight(c.height);
    pViewport->setViewHeight(c.viewHeight);
    EXPECT_EQ(CWyViewportSnapShot::IsViewSettingsValid(pViewport.get()), c.valid)
      << c.width << " " << c.height << " " << c.viewHeight;
  }
}

// A view that takes a snapshot of itself whenever its camera is set, as an
// application's change notification would.
class SnapshottingView : public CWyFakeView
{
public:
  // The base stores the new camera first, so a snapshot that succeeded here would see the values
  // just set.
  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection) override
  {
    CWyFakeView::setView(position, target, upVector, fieldWidth, fieldHeight, projection);
    m_bTaken = m_snapshot.InitializeFromView(this);
  }
  CWyViewportSnapShot m_snapshot;
  // Starts as true so that finding it false proves a snapshot was tried and refused.
  bool m_bTaken = true;
};

TEST(WyViewportSnapShot, NoSnapshotWhileOneIsApplied)
{
  // The view reaches the graphics views' extension through its class, which
  // the application registers.
  CWyView::rxInit();
  SnapshottingView view;
  CWyViewportSnapShot snapshot;
  snapshot.m_target.set(1, 2, 3);
  // Applying calls setView, which tries to take a snapshot while this one is still in progress.
  // That attempt must fail, or the view's own snapshot would be rewritten halfway through.
  snapshot.ApplyToView(&view);
  EXPECT_EQ(view.m_nSetViewCalls, 1);
  EXPECT_FALSE(view.m_bTaken);
  EXPECT_EQ(view.target(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(view.fieldWidth(), 12);
  // The flag is static and so shared by all snapshots; if it stayed set after applying, the next
  // InitializeFromView would be refused too.
  EXPECT_FALSE(CWyViewportSnapShot::m_bEvent);
  EXPECT_TRUE(view.m_snapshot.InitializeFromView(&view));
  EXPECT_EQ(view.m_snapshot.m_target, OdGePoint3d(1, 2, 3));
  CWyView::rxUninit();
}
} // namespace
