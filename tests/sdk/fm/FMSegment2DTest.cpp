// FacetModeler's 2D piece as the object cache keeps it: a value that holds
// its ends and bulge, copied with the arrays that carry it.
#include <gtest/gtest.h>

#include "fm/FMSegment2D.h"
#include "root/OdArray.h"

using FacetModeler::Segment2D;

TEST(FMSegment2D, KeepsItsEndsAndBulgeThroughCopies)
{
  const Segment2D empty;
  EXPECT_EQ(empty.startPt(), OdGePoint2d::kOrigin);
  EXPECT_EQ(empty.endPt(), OdGePoint2d::kOrigin);
  EXPECT_EQ(empty.bulge(), 0.0);

  OdArray<Segment2D> segments;
  segments.append(Segment2D(OdGePoint2d(1.0, 2.0), OdGePoint2d(3.0, -4.0), 0.5));
  const OdArray<Segment2D> copy = segments;
  segments.clear();
  ASSERT_EQ(copy.size(), 1u);
  EXPECT_EQ(copy[0].startPt(), OdGePoint2d(1.0, 2.0));
  EXPECT_EQ(copy[0].endPt(), OdGePoint2d(3.0, -4.0));
  EXPECT_EQ(copy[0].bulge(), 0.5);
}
