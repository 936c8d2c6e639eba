// Lengths in drawing units, transformed extents and display strings.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/WyString.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbLayout.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbViewport.h"
#include "documents/WyFileData.h"
#include "snap/WyUtils.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePlane.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "support/GeConstants.h"

namespace
{
void expectExtents(const OdGeExtents2d& extents, double x0, double y0, double x1, double y1)
{
  // A failed ASSERT in a void helper ends only the helper, so the calling test goes on. It comes
  // first because the corners of invalid extents say nothing worth comparing.
  ASSERT_TRUE(extents.isValidExtents());
  EXPECT_NEAR(extents.minPoint().x, x0, 1e-12);
  EXPECT_NEAR(extents.minPoint().y, y0, 1e-12);
  EXPECT_NEAR(extents.maxPoint().x, x1, 1e-12);
  EXPECT_NEAR(extents.maxPoint().y, y1, 1e-12);
}
} // namespace

TEST(WyUtilsDisplay, MillimetresInDrawingUnits)
{
  // The flag useFirst picks which of the two lengths is converted: {7, 10, 5, false} takes 10 mm,
  // which is 1 centimetre. Units 0 is a case of its own, where both lengths take part: 3 and 4
  // give 3 / 4 = 0.75 with the flag off and 1 with it on. For 21 and -1 the chosen length comes
  // back as it is, 5 and 6.
  const struct
  {
    double first;
    double second;
    int units;
    bool useFirst;
    double expected;
  } cases[] = {
    {25.4, 0, 1, true, 1.0},     {7, 10, 5, false, 1.0},       {3, 4, 0, false, 0.75},
    {3, 4, 0, true, 1.0},        {5, 6, 21, true, 5.0},        {5, 6, -1, false, 6.0},
    {1000, 0, 6, true, 1.0},     {914.4, 0, 10, true, 1.0},    {1.5e14, 0, 18, true, 1.0},
    {2000, 0, 7, true, 0.002},   {0.0254, 0, 9, true, 1.0},    {1, 0, 4, true, 1.0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(CWyUtils::transformMMToUnit(c.first, c.second, OdDb::UnitsValue(c.units), c.useFirst), c.expected)
      << c.units;
}

TEST(WyUtilsDisplay, BoxExtents)
{
  // The starting extents are larger than either result, so a call that merely grew them, instead
  // of setting them anew, would fail the checks.
  OdGeExtents2d extents(OdGePoint2d(-100, -100), OdGePoint2d(100, 100));
  // A quarter turn about z and a lift: the box (1,2,3)-(4,6,5) lands on
  // x in [-6, -2], y in [1, 4].
  const OdGeMatrix3d turn = OdGeMatrix3d::translation(OdGeVector3d(0, 0, 7)) *
                            OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kZAxis);
  // The corners are passed with the larger one first, so the result must be ordered by the call.
  // The turn maps (x, y) to (-y, x): y from 2 to 6 becomes x from -6 to -2, and x from 1 to 4
  // becomes y. The lift by 7 along z leaves no trace in the 2D extents.
  CWyUtils::GetBoxExtents(OdGePoint3d(4, 6, 5), OdGePoint3d(1, 2, 3), extents, turn);
  expectExtents(extents, -6, 1, -2, 4);
  // A quarter turn about x takes y to z and z to -y.
  CWyUtils::GetBoxExtents(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3), extents,
                          OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis));
  // The box reaches from z 0 to 3, and -z becomes the new y, hence -3 to 0. The source y turns
  // into z and drops out.
  expectExtents(extents, 0, -3, 1, 0);
}

TEST(WyUtilsDisplay, TransformedExtents)
{
  const OdGeExtents3d box(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 2, 3));
  const OdGeMatrix3d scale = OdGeMatrix3d::scaling(2.0);
  OdGeExtents2d flat(OdGePoint2d(-9, -9), OdGePoint2d(9, 9));
  EXPECT_TRUE(CWyUtils::TransformExtents(box, flat, scale));
  // Doubling sends the far corner (1, 2, 3) to (2, 4, 6), of which the 2D form keeps 2 and 4. The
  // preset range of -9 to 9 is replaced, not extended.
  expectExtents(flat, 0, 0, 2, 4);
  OdGeExtents3d solid;
  EXPECT_TRUE(CWyUtils::TransformExtents(box, solid, OdGeMatrix3d::rotation(kPi / 2, OdGeVector3d::kXAxis)));
  // The quarter turn maps (x, y, z) to (x, -z, y). The corner with the least y therefore comes
  // from z = 3, and the images of the two source corners have to be sorted again for each axis.
  EXPECT_TRUE(solid.minPoint().isEqualTo(OdGePoint3d(0, -3, 0), OdGeTol(1e-12)));
  EXPECT_TRUE(solid.maxPoint().isEqualTo(OdGePoint3d(1, 0, 2), OdGeTol(1e-12)));

  // Empty extents: the 2D form is emptied, the 3D form left as it was.
  const OdGeExtents3d empty;
  // Both targets still hold valid results from the calls above, which is what lets the next checks
  // tell an emptied target from one left alone.
  EXPECT_FALSE(CWyUtils::TransformExtents(empty, flat, scale));
  EXPECT_FALSE(flat.isValidExtents());
  EXPECT_FALSE(CWyUtils::TransformExtents(empty, solid, scale));
  EXPECT_TRUE(solid.maxPoint().isEqualTo(OdGePoint3d(1, 0, 2), OdGeTol(1e-12)));
}

TEST(WyUtilsDisplay, BaseStringsAndQuotes)
{
  EXPECT_EQ(CWyUtils::getBaseString(CWyUtils::BaseString::kInvalid).utf8_str(), "&laquo;Invalid&raquo;");
  EXPECT_EQ(CWyUtils::getBaseString(CWyUtils::BaseString::kInvalidInput).utf8_str(), "Invalid input");
  EXPECT_EQ(CWyUtils::getBaseString(CWyUtils::BaseString::kInvalidValue).utf8_str(), "Invalid value");
  EXPECT_EQ(CWyUtils::getBaseString(CWyUtils::BaseString::kError).utf8_str(), "&laquo;Error&raquo;");
  // The cast makes a value beyond the four tested above, and the answer to it is an empty string.
  EXPECT_EQ(CWyUtils::getBaseString(CWyUtils::BaseString::Type(4)).utf8_str(), "");
  // With the flag set the quotes are HTML entities for rich text, without it the characters
  // themselves. An empty string still gets its pair of quotes, as the last check shows.
  EXPECT_EQ(CWyUtils::quoteString(CWyString(L"x"), true).utf8_str(), "&laquo;x&raquo;");
  EXPECT_EQ(CWyUtils::quoteString(CWyString(L"x"), false).utf8_str(), "\u00ABx\u00BB");
  EXPECT_EQ(CWyUtils::quoteString(CWyString(), false).utf8_str(), "\u00AB\u00BB");
}

TEST(WyUtilsDisplay, ByColorDisplayName)
{
  // Without a translation the display name is the keyword itself.
  const char* const cases[][3] = {
    {"ByColor", "ByColor", "ByColor"},
    {"bycolor", "ByColor", "ByColor"},
    {"BYCOLOR", "ByColor", "ByColor"},
    {"ByLayer", "ByLayer", "ByLayer"},
    {"", "", ""},
  };
  // Each row holds the input, then the expected result of converting to the display name and of
  // converting from it. Three casings of ByColor end in one spelling both ways, and an empty name
  // stays empty.
  for (const auto& c : cases)
  {
    const CWyString name{QString::fromLatin1(c[0])};
    EXPECT_EQ(CWyUtils::cvtByNameToDisplayName(name).utf8_str(), c[1]) << c[0];
    EXPECT_EQ(CWyUtils::cvtByNameFromDisplayName(name).utf8_str(), c[2]) << c[0];
  }
}

TEST(WyUtilsDisplay, ModelModeIsTheModelLayoutOrAFloatingViewport)
{
  CWyFakeHost host;
  EXPECT_FALSE(CWyUtils::IsModelModeActive(nullptr));
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  // A new fake database counts as being in model mode, so the paper layout has to be made current
  // before the viewport checks mean anything.
  EXPECT_TRUE(CWyUtils::IsModelModeActive(pDb.get()));
  const OdDbObjectId sheet = pDb->findLayoutNamed(L"Layout1");
  pDb->setCurrentLayout(sheet);
  host.hostAppServices.m_modelSpaceSwitch = 0;
  const OdDbLayoutPtr pLayout = sheet.safeOpenObject(OdDb::kForWrite);
  // The first viewport of a paper layout is its overall one.
  const OdDbBlockTableRecordPtr pPaper = pLayout->getBlockTableRecordId().safeOpenObject(OdDb::kForWrite);
  const OdDbViewportPtr pOverall = OdDbViewport::createObject();
  pPaper->appendOdDbEntity(pOverall);
  const OdDbViewportPtr pFloating = OdDbViewport::createObject();
  pPaper->appendOdDbEntity(pFloating);
  // Only the order of appending makes pOverall the overall viewport. The test stops here if that
  // does not hold, because both answers below depend on which viewport is which.
  ASSERT_EQ(pLayout->overallVportId(), pOverall->objectId());
  pLayout->setActiveViewportId(pOverall->objectId());
  EXPECT_FALSE(CWyUtils::IsModelModeActive(pDb.get())) << "the paper itself";
  // Layout and database stay the same and just the active viewport changes, so the answer turns on
  // whether that viewport is the overall one.
  pLayout->setActiveViewportId(pFloating->objectId());
  EXPECT_TRUE(CWyUtils::IsModelModeActive(pDb.get()));
}

// A plan view of the world XY plane: the move keeps to the axis it shows
// most along, ties go to y, and a move straight at the viewer stays put.
TEST(WyUtilsDisplay, NonRectangularViewportsLastFirst)
{
  CWyFakeHost host;
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbBlockTableRecordPtr pModel = pDb->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  const auto add = [&](const OdDbEntityPtr& pEntity) { return pModel->appendOdDbEntity(pEntity); };
  const OdDbObjectId line = add(OdDbLine::createObject());
  // The line serves as the clip entity of each clipped viewport and is also an entry of the list
  // below, where it must be passed over as no viewport.
  const auto viewport = [&](bool clipped) {
    const OdDbViewportPtr pViewport = OdDbViewport::createObject();
    if (clipped)
      pViewport->setNonRectClipEntityId(line);
    return add(pViewport);
  };
  const OdDbObjectId a = viewport(true), b = viewport(true), plain = viewport(false);
  using Ids = CWyHighlightArray_template<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>;
  using Found = OdArray<OdDbObjectId, OdMemoryAllocator<OdDbObjectId>>;
  // The array is taken by value and its type is left open, so one helper fills both the highlight
  // array and the plain one from a temporary.
  const auto arrayOf = [](auto array, std::initializer_list<OdDbObjectId> items) {
    for (const OdDbObjectId& id : items)
      array.append(id);
    return array;
  };
  const Ids all = arrayOf(Ids(), {a, line, b, plain, OdDbObjectId()});

  Ids ids = all;
  Found found;
  EXPECT_TRUE(CWyUtils::GetNonRectViewports(ids, found, false));
  EXPECT_EQ(found, arrayOf(Found(), {b, a}));
  // With the last argument false the input list keeps all five entries. With true, checked further
  // down, the two found viewports are taken out and the others stay in order, the null id among
  // them.
  EXPECT_EQ(ids, all);

  found.clear();
  EXPECT_TRUE(CWyUtils::GetNonRectViewports(ids, found, true));
  EXPECT_EQ(found, arrayOf(Found(), {b, a}));
  EXPECT_EQ(ids, arrayOf(Ids(), {line, plain, OdDbObjectId()}));

  // Nothing new found: the answer is whether found holds anything at all.
  EXPECT_TRUE(CWyUtils::GetNonRectViewports(ids, found, true));
  // The call appends to found and does not clear it. The two ids of the previous call are still
  // there, which is why it returned true although ids had no clipped viewport left.
  EXPECT_EQ(found.size(), 2u);
  found.clear();
  EXPECT_FALSE(CWyUtils::GetNonRectViewports(ids, found, true));
}

TEST(WyUtilsDisplay, OrthoProjectKeepsTheAxisTheMoveShowsMost)
{
  const OdGePlane plane(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis);
  const OdGeVector3d view(0, 0, -1);
  const OdGePoint3d base(1, 1, 0);
  // The move is point minus base, seen along z. (4, 2) moves by (3, 1), so x wins and y stays at
  // 1; (2, -4) moves by (1, -5), so y wins by size, not by sign; (3, 3) is a tie at (2, 2) and
  // goes to y. The last move, (0, 0, 5), lies along the view and gives the base point.
  const struct
  {
    OdGePoint3d point;
    OdGePoint3d expected;
  } cases[] = {
    {{4, 2, 0}, {4, 1, 0}},
    {{2, -4, 0}, {1, -4, 0}},
    {{3, 3, 0}, {1, 3, 0}},
    {{1, 1, 5}, {1, 1, 0}},
  };
  for (const auto& c : cases)
  {
    OdGePoint3d result;
    EXPECT_TRUE(CWyUtils::OrthoProject(plane, view, c.point, base, result));
    EXPECT_NEAR(result.distanceTo(c.expected), 0.0, 1e-12)
      << c.point.x << "," << c.point.y << "," << c.point.z;
  }
}

TEST(WyUtilsDisplay, ActiveDocumentsDirectoryIsItsFilesFolder)
{
  CWyFakeHost host;
  EXPECT_TRUE(CWyUtils::activeDocumentsDirectory().isEmpty()) << "no document";
  CWyFakeDocument document;
  host.documents.AddDocument(&document);
  host.documents.Activate(&document);
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  document.m_pDatabase = pDb;
  EXPECT_TRUE(CWyUtils::activeDocumentsDirectory().isEmpty()) << "no file record";
  const std::unique_ptr<CWyFileData> pRecord(CWyFileData::Create(CWyString(L"/srv/drawings/plan.dxf")));
  // The database gets a plain pointer while pRecord keeps ownership. Locals are destroyed in
  // reverse order, so the record goes before the database; the pointer is therefore cleared at the
  // end of the test.
  pDb->m_pFileData = pRecord.get();
  EXPECT_EQ(CWyUtils::activeDocumentsDirectory(), QStringLiteral("/srv/drawings"));
  pDb->m_pFileData = nullptr;
}
