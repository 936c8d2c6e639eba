// Functions that hand their operands to a leaf in the other order: each
// operand keeps its own extension and its own parameters. The upper half of
// the unit circle meets y = c at x = ±sqrt(1 - c²).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "db/entities/DbLine.h"
#include "intersect/WyIntersectCurves.h"
#include "intersect/WyIntersectEntity.h"
#include "support/DbCurveBuilders.h"
#include "support/GeConstants.h"

using namespace WyIntersect;

namespace
{
struct ArcSegmentCase
{
  const char* what;
  ExtendPoint arcMask, segmentMask;
  double y, x0, x1;
  unsigned int points;
};

// Upper half unit circle against the segment (x0, y)-(x1, y).
const ArcSegmentCase kArcSegmentCases[] = {
  {"arc extended, long segment below", kExtendBoth, kExtendNone, -0.5, -2, 2, 2},
  {"nothing extended, long segment below", kExtendNone, kExtendNone, -0.5, -2, 2, 0},
  {"segment extended, long segment below", kExtendNone, kExtendBoth, -0.5, -2, 2, 0},
  {"segment extended, short segment above", kExtendNone, kExtendBoth, 0.5, 0, 0.1, 2},
  {"arc extended, short segment above", kExtendBoth, kExtendNone, 0.5, 0, 0.1, 0},
  {"segment extended at its end, short segment above", kExtendNone, kExtendEnd, 0.5, 0, 0.1, 1},
  {"segment extended at its start, short segment above", kExtendNone, kExtendStart, 0.5, 0, 0.1, 1},
};

// The crossings and the segment parameters that belong to them: a segment
// extended at its start only is measured from its end back.
template <class Points>
void expectCrossings(const ArcSegmentCase& c, const Points& points, const OdGeDoubleArray& segmentParams,
                     const char* dimension)
{
  ASSERT_EQ(points.size(), c.points) << dimension << ": " << c.what;
  ASSERT_EQ(segmentParams.size(), c.points) << dimension << ": " << c.what;
  const double x = std::sqrt(1 - c.y * c.y);
  for (unsigned int k = 0; k < c.points; ++k)
  {
    EXPECT_NEAR(std::fabs(points[k].x), x, 1e-9) << dimension << ": " << c.what;
    EXPECT_NEAR(points[k].y, c.y, 1e-9) << dimension << ": " << c.what;
    const double along = (points[k].x - c.x0) / (c.x1 - c.x0);
    EXPECT_NEAR(segmentParams[k], c.segmentMask == kExtendStart ? 1 - along : along, 1e-9)
      << dimension << ": " << c.what;
  }
}

// An entity the engine does not handle that keeps what its own intersection
// was asked.
class Recorder : public OdDbEntity
{
public:
  OdResult intersectWith(const OdDbEntity* pOther, OdDb::Intersect request, OdGePoint3dArray& points, OdGsMarker,
                         OdGsMarker) const override
  {
    m_pOther = pOther;
    m_requests.push_back(request);
    points.append(OdGePoint3d(7, 7, 7));
    return eOk;
  }
  using OdDbEntity::intersectWith;

  mutable const OdDbEntity* m_pOther = nullptr;
  mutable std::vector<OdDb::Intersect> m_requests;
};
} // namespace

TEST(WyIntersectSwappedOperands, ArcAgainstSegmentKeepsEachMask)
{
  const OdGeCircArc2d arc2d(OdGePoint2d(0, 0), 1.0, 0.0, kPi);
  const OdGeCircArc3d arc3d(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi);
  for (const ArcSegmentCase& c : kArcSegmentCases)
  {
    const auto meet = [&c](const auto& arc, const auto& segment, auto points, const char* dimension) {
      OdGeDoubleArray arcParams, segmentParams;
      EXPECT_EQ(intersectArcLine(arc, segment, c.arcMask, c.segmentMask, nullptr, &points, &arcParams,
                                 &segmentParams, nullptr, kTol, false, false, true),
                c.points > 0)
        << dimension << ": " << c.what;
      expectCrossings(c, points, segmentParams, dimension);
    };
    meet(arc2d, OdGeLineSeg2d(OdGePoint2d(c.x0, c.y), OdGePoint2d(c.x1, c.y)), OdGePoint2dArray(), "2D");
    meet(arc3d, OdGeLineSeg3d(OdGePoint3d(c.x0, c.y, 0), OdGePoint3d(c.x1, c.y, 0)), OdGePoint3dArray(), "3D");
  }
}

TEST(WyIntersectSwappedOperands, AnUnhandledSecondEntityGetsTheRequestTurnedRound)
{
  const OdDbLinePtr pLine = DbTest::line({0, 0, 0}, {1, 0, 0});
  const OdSmartPtr<Recorder> pRecorder(new Recorder, kOdRxObjAttach);
  const struct
  {
    OdDb::Intersect asked;
    OdDb::Intersect second;
  } cases[] = {{OdDb::kOnBothOperands, OdDb::kOnBothOperands},
               {OdDb::kExtendThis, OdDb::kExtendArg},
               {OdDb::kExtendArg, OdDb::kExtendThis},
               {OdDb::kExtendBoth, OdDb::kExtendBoth}};
  for (const auto& c : cases)
  {
    OdGePoint3dArray points;
    EXPECT_EQ(intersectWith(pLine.get(), pRecorder.get(), 0, c.asked, points, kTol, false, false, nullptr), 0);
    ASSERT_FALSE(pRecorder->m_requests.empty());
    EXPECT_EQ(pRecorder->m_requests.back(), c.second) << "asked " << int(c.asked);
    EXPECT_EQ(pRecorder->m_pOther, pLine.get());
    ASSERT_EQ(points.size(), 1u);
    // First, the unhandled entity is asked with the request as it is.
    OdGePoint3dArray first;
    intersectWith(pRecorder.get(), pLine.get(), 0, c.asked, first, kTol, false, false, nullptr);
    EXPECT_EQ(pRecorder->m_requests.back(), c.asked);
  }
}
