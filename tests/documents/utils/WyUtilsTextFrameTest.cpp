// Frames around texts: closed polylines a third of the text height outside
// the text's box, along the text's own directions.
#include <gtest/gtest.h>

#include <cmath>

#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbText.h"
#include "snap/WyUtils.h"
#include "ge/GeMatrix3d.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"

namespace
{
OdDbTextPtr textOf(const char* string, double height, double rotation, const OdGePoint3d& position,
                   const OdGeVector3d& normal = OdGeVector3d::kZAxis)
{
  const OdDbTextPtr pText = OdDbText::createObject();
  pText->setTextString(OdString(string, CP_ANSI_1252));
  pText->setHeight(height);
  pText->setRotation(rotation);
  pText->setNormal(normal);
  pText->setPosition(position);
  return pText;
}

std::vector<OdGePoint2d> verticesOf(const OdDbPolyline& box)
{
  std::vector<OdGePoint2d> points;
  for (unsigned int i = 0; i < box.numVerts(); ++i)
  {
    OdGePoint2d point;
    box.getPointAt(i, point);
    points.push_back(point);
  }
  return points;
}

void expectVertices(const OdDbPolyline& box, std::initializer_list<OdGePoint2d> expected, const char* what)
{
  const std::vector<OdGePoint2d> actual = verticesOf(box);
  ASSERT_EQ(actual.size(), expected.size()) << what;
  auto e = expected.begin();
  for (std::size_t i = 0; i < actual.size(); ++i, ++e)
  {
    EXPECT_NEAR(actual[i].x, e->x, 1e-9) << what << " vertex " << i;
    EXPECT_NEAR(actual[i].y, e->y, 1e-9) << what << " vertex " << i;
    EXPECT_EQ(box.getBulgeAt(unsigned(i)), 0.0);
    // Widths of -1 were given: the polyline's constant width, none.
    double startWidth = -2, endWidth = -2;
    box.getWidthsAt(unsigned(i), startWidth, endWidth);
    EXPECT_EQ(startWidth, 0.0);
    EXPECT_EQ(endWidth, 0.0);
  }
}
} // namespace

TEST(WyUtilsTextFrame, AHorizontalTextGetsItsMargin)
{
  // Height 3 and "Hello" at 0.6 of the height a character: the box
  // spans (0,0) to (9,3); the frame is 1 outside it.
  OdSmartPtr<OdDbPolyline> box;
  CWyUtils::GetBoundingBoxOfText(textOf("Hello", 3.0, 0.0, OdGePoint3d(0, 0, 0)), box);
  ASSERT_FALSE(box.isNull());
  EXPECT_TRUE(box->isClosed());
  expectVertices(*box, {{-1, 4}, {10, 4}, {10, -1}, {-1, -1}}, "horizontal");
}

TEST(WyUtilsTextFrame, RotatedTextsAreFramedAlongTheirOwnAxes)
{
  // The text's box from its insertion point (2,1): 9 along the text's
  // direction, 3 across it. Every frame corner lies 1 outside the box along
  // both of the text's axes, at any rotation.
  for (double degrees : {0.0, 30.0, 90.0, 180.0, 233.0, 270.0})
  {
    const double a = degrees * kPi / 180.0;
    const OdGeVector2d along(std::cos(a), std::sin(a));
    const OdGeVector2d across(-along.y, along.x);
    const OdGePoint2d origin(2, 1);
    const auto at = [&](double s, double t) { return origin + along * s + across * t; };
    OdSmartPtr<OdDbPolyline> box;
    CWyUtils::GetBoundingBoxOfText(textOf("Hello", 3.0, a, OdGePoint3d(2, 1, 0)), box);
    ASSERT_FALSE(box.isNull());
    expectVertices(*box, {at(-1, 4), at(10, 4), at(10, -1), at(-1, -1)}, std::to_string(degrees).c_str());
  }
}

TEST(WyUtilsTextFrame, TextsInOtherPlanesAreFramedInTheirPlane)
{
  const OdGeVector3d normal = OdGeVector3d(1, -2, 2).normal();
  const OdGePoint3d position = OdGeMatrix3d::planeToWorld(normal) * OdGePoint3d(4, 5, 7);
  OdSmartPtr<OdDbPolyline> box;
  CWyUtils::GetBoundingBoxOfText(textOf("abc", 1.5, 0.0, position, normal), box);
  ASSERT_FALSE(box.isNull());
  DbTest::expectNear(box->normal(), normal, 1e-12);
  EXPECT_NEAR(box->elevation(), 7.0, 1e-12);
  // 3 characters of 0.9: the box (4,5)-(6.7,6.5), 0.5 more each way.
  expectVertices(*box, {{3.5, 7.0}, {7.2, 7.0}, {7.2, 4.5}, {3.5, 4.5}}, "tilted");
}

TEST(WyUtilsTextFrame, MultilineTextsAndTheirProperties)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbMTextPtr pText = OdDbMText::createObject();
  pText->setTextHeight(0.6);
  pText->setWidth(10.0);
  pText->setContents(L"first\\Psecond");
  pText->setLocation(OdGePoint3d(1, 2, 0));
  pText->setColorIndex(3);
  DbTest::appendToModelSpace(pDb.get(), pText);
  OdSmartPtr<OdDbPolyline> box;
  CWyUtils::GetBoundingBoxOfText(pText, box);
  ASSERT_FALSE(box.isNull());
  EXPECT_EQ(box->colorIndex(), 3);
  EXPECT_EQ(box->layerId(), pText->layerId());
  EXPECT_FALSE(box->objectId().isValid());
  // Two paragraphs: 0.6 + 1.0 high, hanging from the top left
  // corner (1,2); the margin is 0.2.
  expectVertices(*box, {{0.8, 2.2}, {11.2, 2.2}, {11.2, 0.2}, {0.8, 0.2}}, "mtext");
}

TEST(WyUtilsTextFrame, OtherEntitiesAndEmptyTexts)
{
  // Anything but a text leaves the box as it was.
  OdSmartPtr<OdDbPolyline> box = OdDbPolyline::createObject();
  const OdDbPolyline* pBefore = box.get();
  CWyUtils::GetBoundingBoxOfText(OdDbLine::createObject(), box);
  EXPECT_EQ(box.get(), pBefore);
  CWyUtils::GetBoundingBoxOfText(OdSmartPtr<OdDbEntity>(), box);
  EXPECT_EQ(box.get(), pBefore);

  // A text of zero height has a box of one point: a new polyline without
  // vertices, with the text's normal.
  const OdGeVector3d normal = OdGeVector3d(0, 1, 1).normal();
  CWyUtils::GetBoundingBoxOfText(textOf("abc", 0.0, 0.0, OdGePoint3d(1, 2, 3), normal), box);
  ASSERT_FALSE(box.isNull());
  EXPECT_NE(box.get(), pBefore);
  EXPECT_EQ(box->numVerts(), 0u);
  EXPECT_FALSE(box->isClosed());
  DbTest::expectNear(box->normal(), normal, 1e-12);
}
