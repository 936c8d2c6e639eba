/*
 * Checks how a profile of contours becomes polyline entities: the static type of the source
 * pointer selects lightweight or 2D polylines, and the calls here replace what the output array
 * held before. Profiles are built from vertex counts alone, since the checks look at return codes,
 * entity kinds and numbers, not at shape.
 */
#include "regions/offset/WyOffsetConvert.h"

#include <gtest/gtest.h>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "fm/FMProfile2D.h"

namespace
{
FacetModeler::Profile2D profileOf(std::initializer_list<int> vertexCounts)
{
  FacetModeler::Profile2D profile;
  for (int count : vertexCounts)
  {
    FacetModeler::Contour2D& contour = profile.push_back();
    // The points (i, i * i) lie on a parabola, so none coincide and no three are in line.
    for (int i = 0; i < count; ++i)
      contour.appendVertex(OdGePoint2d(i, i * i), 0.0, OdUInt64(i + 1));
  }
  return profile;
}

TEST(WyOffsetConvert, EveryContourOfTwoVerticesOrMoreBecomesAPolyline)
{
  const OdSmartPtr<OdDbPolyline> pSource = OdDbPolyline::createObject();
  pSource->setElevation(6.0);
  OdRxObjectPtrArray out;
  out.append(OdRxObjectPtr(pSource.get()));
  EXPECT_EQ(WyOffset::convertToDb(profileOf({3, 1, 0, 2}), pSource.get(), out, 1), 0u);
  ASSERT_EQ(out.size(), 2u);
  const OdDbPolylinePtr pFirst = OdDbPolyline::cast(out[0].get());
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_EQ(pFirst->numVerts(), 3u);
  EXPECT_EQ(pFirst->elevation(), 6.0);
  EXPECT_EQ(OdDbPolyline::cast(out[1].get())->numVerts(), 2u);

  // A null source is accepted; its type alone then selects the kind of entity.
  EXPECT_EQ(WyOffset::convertToDb(profileOf({3}), static_cast<const OdDb2dPolyline*>(nullptr), out, 1), 0u);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_FALSE(OdDb2dPolyline::cast(out[0].get()).isNull());
}

TEST(WyOffsetConvert, AProfileWithoutVerticesGivesFour)
{
  OdRxObjectPtrArray out;
  out.append(OdRxObjectPtr(OdDbPolyline::createObject().get()));
  EXPECT_EQ(WyOffset::convertToDb(profileOf({0, 0}), static_cast<const OdDbPolyline*>(nullptr), out, 0), 4u);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(WyOffset::convertToDb(FacetModeler::Profile2D(), static_cast<const OdDb2dPolyline*>(nullptr), out, 0),
            4u);
  // One vertex is enough for 0 instead of 4, though it yields no polyline.
  EXPECT_EQ(WyOffset::convertToDb(profileOf({1}), static_cast<const OdDbPolyline*>(nullptr), out, 0), 0u)
    << "a contour of one vertex is skipped";
  EXPECT_TRUE(out.isEmpty());
}
} // namespace
