// The quick screen before the exact aperture tests. Whatever the exact
// segment and arc tests keep, the screen must keep; what lies well apart
// from the square of whole pixels in the view's own device mapping it must
// turn away; and where it cannot measure it turns nothing away.
#include <cfloat>
#include <cmath>
#include <limits>
#include <random>

#include <QtCore/QPointF>

#include <gtest/gtest.h>

#include "documents/utils/WyApertureScreen.h"
#include "documents/utils/WyUtilsDocuments.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "host/FakeView.h"

namespace
{
// Compares a fast reject test with the exact segment and arc tests on random geometry, then feeds
// it input that it has to refuse. A view case becomes a fake view through ScreenView, and that one
// view supplies the screen, the exact answer and a separately computed pixel distance. Init fixes
// the view, pick point and aperture once, and the MayTouch queries that follow rely on it.
struct ViewCase
{
  const char* name;
  OdGePoint3d target;
  // Need not have unit length, since ScreenView normalises it.
  OdGeVector3d toCamera;
  // Must not run parallel to toCamera, or nothing is left of it once the part along the view
  // direction is taken out.
  OdGeVector3d upHint;
  double fieldWidth;
  bool perspective;
};

// The second test takes entry 0 as its plain top view, so that entry has to stay first.
const ViewCase kParallelViews[] = {
  {"top", OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0), 100.0, false},
  {"tilted", OdGePoint3d(3, -2, 1), OdGeVector3d(1, -2, 2), OdGeVector3d(0, 0, 1), 80.0, false},
  {"far from the origin", OdGePoint3d(1e6, -2e6, 5e5), OdGeVector3d(-1, 1, 3), OdGeVector3d(0, 0, 1), 40.0, false},
};

class ScreenView
{
public:
  explicit ScreenView(const ViewCase& c)
  {
    const OdGeVector3d toCamera = c.toCamera.normal();
    m_view.m_target = c.target;
    m_view.m_position = c.target + toCamera * 10.0;
    // Removes the part of the hint along the view direction, so that up is square to it. For the
    // tilted view the dot product is 2/3, which leaves (-2/9, 4/9, 5/9) before normalising.
    m_view.m_upVector = (c.upHint - toCamera * c.upHint.dotProduct(toCamera)).normal();
    m_view.m_dFieldWidth = c.fieldWidth;
    // Half the width matches the 200 by 100 pixels, so a pixel has the same world size both ways.
    m_view.m_dFieldHeight = c.fieldWidth / 2;
    m_view.m_dPixelWidth = 200.0;
    m_view.m_dPixelHeight = 100.0;
    m_view.m_bPerspective = c.perspective;
    m_view.m_dLensLength = 50.0;
  }

  const CWyFakeView& View() const { return m_view; }
  OdGePoint3d Target() const { return m_view.m_target; }

  QPointF Pixel(const OdGePoint3d& point) const
  {
    QPointF pixel;
    m_view.WorldToPixel(point, pixel);
    return pixel;
  }

private:
  // Declared ahead of the view, so it is built before the view and destroyed after it.
  CWyViewClassRegistration m_registration;
  CWyFakeView m_view;
};

// How far, in pixels, the box of the device points lies apart from the
// square of whole pixels around the pick point (negative when they overlap).
double pixelsApart(const ScreenView& view, const OdGePoint3d& pick, double aperture,
                   std::initializer_list<OdGePoint3d> points)
{
  OdGsDCPoint center;
  view.View().WorldToDevice(pick, center);
  // The cast cuts towards zero and does not round down: 4.7 gives 4, but -4.7 gives -4.
  const auto whole = [](double value) { return double(static_cast<long>(value)); };
  // With the centre at 100 and aperture 3, 96.5 and 103.5 become the sides 96 and 103.
  const double left = whole(center.x - aperture - 0.5), right = whole(center.x + aperture + 0.5);
  const double low = whole(center.y - aperture - 0.5), high = whole(center.y + aperture + 0.5);
  double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX, y1 = -DBL_MAX;
  for (const OdGePoint3d& point : points)
  {
    const QPointF p = view.Pixel(point);
    x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x()), y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
  }
  // The largest of the four signed gaps, so one separating side is enough. A box starting at x =
  // 105 beside a square ending at 103 gives at least 2.
  return std::max({left - x1, x0 - right, low - y1, y0 - high});
}

TEST(WyApertureScreen, KeepsWhatTheExactTestsKeepAndTurnsAwayWhatLiesApart)
{
  const double kApertures[] = {0.5, 3.0, 12.0};
  for (const ViewCase& c : kParallelViews)
  {
    const ScreenView view(c);
    // World units of one pixel.
    const double pixel = c.fieldWidth / 200.0;
    // The fixed seed starts the same sequence for each view, and the sequence runs on through the
    // apertures.
    std::mt19937 rng(72);
    std::uniform_real_distribution<double> spread(-40.0 * pixel, 40.0 * pixel);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const auto near = [&](const OdGePoint3d& around) {
      return around + OdGeVector3d(spread(rng), spread(rng), spread(rng));
    };
    for (double aperture : kApertures)
    {
      const OdGePoint3d pick = near(view.Target());
      CWyApertureScreen screen;
      // Stops here on failure, because a screen that is not ready turns nothing away and would
      // fail the checks below.
      ASSERT_TRUE(screen.Init(&view.View(), pick, aperture)) << c.name;
      int kept = 0, apart = 0;
      for (int i = 0; i < 3000; ++i)
      {
        const OdGePoint3d a = near(pick), b = near(a);
        const bool exact = CWyUtilsDocuments::IsLineInsidePointViewAperture(&view.View(), OdGeLineSeg3d(a, b), pick,
                                                                            aperture);
        kept += exact;
        // The check goes one way only: the screen may keep segments that the exact test drops.
        if (exact)
        {
          EXPECT_TRUE(screen.MayTouch(a, b)) << c.name << " segment " << i << " aperture " << aperture;
        }
        // The margin of one pixel leaves near misses open, and there either answer passes.
        if (pixelsApart(view, pick, aperture, {a, b}) > 1.0)
        {
          ++apart;
          EXPECT_FALSE(screen.MayTouch(a, b)) << c.name << " segment " << i << " aperture " << aperture;
        }
      }
      // These floors keep the test from passing empty, since the expectations above run only under
      // their conditions.
      EXPECT_GT(kept, 20) << c.name;
      EXPECT_GT(apart, 1000) << c.name;
      for (int i = 0; i < 1000; ++i)
      {
        const OdGePoint3d center = near(pick);
        const OdGeVector3d normal(unit(rng), unit(rng), unit(rng));
        // At least one pixel and at most 41, so the circle never shrinks to a point.
        const double radius = std::fabs(spread(rng)) + pixel;
        const double start = 3.0 * unit(rng);
        // The sweep runs from 0 to 4 radians.
        const OdGeCircArc3d arc(center, normal.normal(), normal.perpVector().normal(), radius, start,
                                start + 2.0 + 2.0 * unit(rng));
        if (CWyUtilsDocuments::IsArcInsidePointViewAperture(&view.View(), arc, pick, aperture))
        {
          // Gets neither normal nor angles, so its answer has to hold for an arc of that centre
          // and radius however it is turned.
          EXPECT_TRUE(screen.MayTouch(center, radius)) << c.name << " arc " << i << " aperture " << aperture;
        }
      }
    }
  }
}

TEST(WyApertureScreen, TurnsNothingAwayWhereItCannotMeasure)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ViewCase perspective = {"perspective", OdGePoint3d(0, 0, 0), OdGeVector3d(0, 0, 1), OdGeVector3d(0, 1, 0),
                                100.0, true};
  const ScreenView top(kParallelViews[0]);
  const ScreenView eye(perspective);
  const struct
  {
    const char* name;
    const CWyView* pView;
    double aperture;
  } cases[] = {
    {"no view", nullptr, 3.0},
    {"perspective view", &eye.View(), 3.0},
    {"zero aperture", &top.View(), 0.0},
    {"negative aperture", &top.View(), -3.0},
    {"NaN aperture", &top.View(), nan},
    {"infinite aperture", &top.View(), std::numeric_limits<double>::infinity()},
  };
  // At 0.5 units per pixel this is 80 and 40 pixels from the pick point, far outside an aperture
  // of 3.
  const OdGePoint3d far(40, 20, 0);
  for (const auto& c : cases)
  {
    CWyApertureScreen screen;
    EXPECT_FALSE(screen.Init(c.pView, OdGePoint3d::kOrigin, c.aperture)) << c.name;
    EXPECT_FALSE(screen.IsReady()) << c.name;
    EXPECT_TRUE(screen.MayTouch(far, far + OdGeVector3d(1, 0, 0))) << c.name;
    EXPECT_TRUE(screen.MayTouch(far, 1.0)) << c.name;
  }
  // The same far geometry is turned away once Init succeeds, so the answers in the loop come from
  // the refusal and not from closeness.
  CWyApertureScreen screen;
  ASSERT_TRUE(screen.Init(&top.View(), OdGePoint3d::kOrigin, 3.0));
  EXPECT_FALSE(screen.MayTouch(far, far + OdGeVector3d(1, 0, 0)));
  EXPECT_FALSE(screen.MayTouch(far, 1.0));
  // Even a ready screen has to keep geometry with a NaN in it.
  EXPECT_TRUE(screen.MayTouch(far, OdGePoint3d(nan, 0, 0)));
  EXPECT_TRUE(screen.MayTouch(far, nan));
  EXPECT_TRUE(screen.MayTouch(OdGePoint3d(0, nan, 0), 1.0));
}
} // namespace
