// SISL is linked once, into the SDK library; these tests call it from
// outside that library to prove the symbols are exported and working.
#include <sisl.h>

TEST(SislLink, EvaluatesALinearCurveThroughTheSislLibrary)
{
  // Order 2 (linear) B-spline from (0,0,0) to (2,4,6) over the knots 0 0 1 1.
  double knots[] = {0.0, 0.0, 1.0, 1.0};
  double coefs[] = {0.0, 0.0, 0.0, 2.0, 4.0, 6.0};
  SISLCurve* curve = newCurve(2, 2, knots, coefs, 1, 3, 1);
  ASSERT_NE(curve, nullptr);

  double derivs[6] = {};
  int leftKnot = 0;
  int status = -1;
  s1221(curve, 1, 0.25, &leftKnot, derivs, &status);
  EXPECT_EQ(status, 0);
  EXPECT_DOUBLE_EQ(derivs[0], 0.5);
  EXPECT_DOUBLE_EQ(derivs[1], 1.0);
  EXPECT_DOUBLE_EQ(derivs[2], 1.5);
  // The first derivative of a line over [0, 1] is its chord.
  EXPECT_DOUBLE_EQ(derivs[3], 2.0);
  EXPECT_DOUBLE_EQ(derivs[5], 6.0);
  freeCurve(curve);
}

TEST(SislLink, QuadraticBezierMatchesTheClosedForm)
{
  // B(t) = (1-t)^2 P0 + 2t(1-t) P1 + t^2 P2 with P0=(0,0), P1=(1,2), P2=(2,0).
  double knots[] = {0.0, 0.0, 0.0, 1.0, 1.0, 1.0};
  double coefs[] = {0.0, 0.0, 1.0, 2.0, 2.0, 0.0};
  SISLCurve* curve = newCurve(3, 3, knots, coefs, 1, 2, 1);
  ASSERT_NE(curve, nullptr);
  for (double t : {0.0, 0.3, 0.5, 0.9, 1.0})
  {
    double p[2] = {};
    int leftKnot = 0, status = -1;
    s1221(curve, 0, t, &leftKnot, p, &status);
    ASSERT_EQ(status, 0);
    EXPECT_NEAR(p[0], 2.0 * t, 1e-15);
    EXPECT_NEAR(p[1], 4.0 * t * (1.0 - t), 1e-15);
  }
  freeCurve(curve);
}
