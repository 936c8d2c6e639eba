// The SDK edition's normalisation and direction predicates
// against closed forms: lengths, and the sines and cosines of known angles.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ext/GeExtVector.h"
#include "ge/GeNormal2d.h"
#include "ge/GeNormal3d.h"

// Each case goes through the vector, point pair, cross product and plane forms, which must agree
// on when a length is large enough to give a direction.
TEST(GeExtVector, NormalisationOfVectorsAndPointPairs)
{
  struct Case
  {
    OdGeVector3d v;
    double tol;
    bool ok;
  };
  // The length must be strictly greater than the tolerance: (1, 1, 1), about 1.732 long, passes at
  // 1.7 and fails at 2.0, and the zero vector fails even at tolerance 0.
  const Case cases[] = {
    {{3, 4, 0}, 1e-10, true}, {{0, 0, 1e-11}, 1e-10, false}, {{0, 0, 2e-10}, 1e-10, true},
    {{1, 1, 1}, 2.0, false},  {{1, 1, 1}, 1.7, true},         {{0, 0, 0}, 0.0, false},
    {{-2, 0, 0}, 0.0, true},
  };
  for (const Case& c : cases)
  {
    const double length = c.v.length();
    // The vector tolerance bounds a vector, the point tolerance a pair of
    // points; the other value plays no part.
    const OdGeTol vectorTol(c.tol, 1e300);
    const OdGeTol pointTol(1e300, c.tol);
    const OdGePoint3d from(1, -2, 3);
    // Values no call would produce, so a refused call can be seen to leave its outputs alone.
    OdGeVector3d unit(7, 7, 7);
    double measured = -1.0;
    OdGe::ErrorCondition error = OdGe::kOk;
    EXPECT_EQ(geIsNormalizable(c.v, vectorTol, &unit, &measured, &error), c.ok);
    EXPECT_EQ(error, c.ok ? OdGe::kOk : OdGe::kDegenerateGeometry);
    if (c.ok)
    {
      EXPECT_DOUBLE_EQ(measured, length);
      EXPECT_NEAR((unit * length - c.v).length(), 0.0, 1e-15 * length);
    }
    else
    {
      EXPECT_EQ(unit, OdGeVector3d(7, 7, 7));
      EXPECT_EQ(measured, -1.0);
    }
    OdGeVector3d viaPoints;
    EXPECT_EQ(geNormalize(from, from + c.v, viaPoints, pointTol), c.ok);
    // Here the point part is 1e300, which no case exceeds, so the answer is false each time; using
    // the vector part by mistake would show.
    EXPECT_EQ(geIsNormalizable(from, from + c.v, vectorTol), c.v.length() > 1e300);
    if (c.ok)
    {
      EXPECT_NEAR((viaPoints - unit).length(), 0.0, 1e-15);
    }
    EXPECT_EQ(geIsNormalizableVectorCross(OdGeVectorCross3d(c.v), c.tol), c.ok);
    // Folding z into x keeps vectors along z from vanishing in the plane. The length changes, so
    // the expected answer is worked out afresh: (1, 1, 1) becomes (2, 1), about 2.236 long, and
    // passes the tolerance 2.0 that it fails in space.
    const OdGeVector2d flat(c.v.x + c.v.z, c.v.y);
    EXPECT_EQ(geIsNormalizable(flat, vectorTol), flat.length() > c.tol);
    EXPECT_EQ(geIsNormalizable(OdGePoint2d(), OdGePoint2d() + flat, pointTol), flat.length() > c.tol);
  }
  // In place, as callers normalise a derivative into itself.
  OdGeVector2d v(0, -5);
  double length = 0.0;
  // Source and result are the same object, so the length has to be taken before the components are
  // overwritten.
  EXPECT_TRUE(geNormalize(v, v, OdGeTol(0.0), &length));
  EXPECT_EQ(v, OdGeVector2d(0, -1));
  EXPECT_EQ(length, 5.0);
  OdGeVector3d n;
  EXPECT_TRUE(geNormalizeVectorCross(OdGeVectorCross3d(OdGeVector3d(2, 0, 0), OdGeVector3d(0, 3, 0)), n, 1e-10));
  EXPECT_EQ(n, OdGeVector3d::kZAxis);
}

namespace
{
// One relation of two vectors, asked in every form that applies to them.
struct Expected
{
  // Parallel covers both senses, so in the tables it comes with either codirectional or opposite;
  // perpendicular excludes the other three.
  bool parallel;
  bool perpendicular;
  bool codirectional;
  bool opposite;
};

// Both vectors must have a length, since they are divided by it; vectors without a direction have
// a test of their own. Set planar only when both z components are zero.
void expectRelations(const OdGeVector3d& u, const OdGeVector3d& v, double tol, const Expected& e, bool planar,
                     const std::string& what)
{
  // Many cases pass through the same lines, so the case's name is attached to each failure.
  SCOPED_TRACE(what);
  const double lu = u.length();
  const double lv = v.length();
  const OdGeVector3d du = u / lu;
  const OdGeVector3d dv = v / lv;
  // The flags start as the opposite of the expected answer, so a call that forgets to write one is
  // caught.
  bool f1 = !e.perpendicular;
  bool f2 = !e.parallel;
  // Free vectors, each tip free by tol.
  EXPECT_EQ(geIsParallelVecToVecSymmetric(u, v, tol, tol, &f1), e.parallel);
  EXPECT_EQ(f1, e.perpendicular);
  EXPECT_EQ(geIsPerpendicularVecToVecSymmetric(u, v, tol, tol, &f2), e.perpendicular);
  EXPECT_EQ(f2, e.parallel);
  bool opposite = !e.opposite;
  bool perpendicular = !e.perpendicular;
  EXPECT_EQ(geIsCodirectionalVecToVecSymmetric(u, v, tol, tol, &opposite, &perpendicular), e.codirectional);
  EXPECT_EQ(opposite, e.opposite);
  EXPECT_EQ(perpendicular, e.perpendicular);
  // The same from the cross product.
  const OdGeVectorCross3d cross(u, v);
  EXPECT_EQ(geIsParallelVecToVecByVectorCross(cross, lu, lv, tol), e.parallel);
  EXPECT_EQ(geIsPerpendicularVecToVecByVectorCross(cross, lu, lv, tol), e.perpendicular);
  EXPECT_EQ(geIsCodirectionalVecToVecByVectorCross(cross, u, v, tol), e.codirectional);
  // Unit directions: the tolerances scaled to unit length.
  EXPECT_EQ(geIsParallelDirToDirSymmetric(du, dv, tol / lv, tol / lu), e.parallel);
  // Dividing |u x v| <= tol (|u| + |v|) by |u||v| leaves the sine against tol/|v| + tol/|u|, so
  // the verdict must not change. For lengths 1 and 5 and tol 1e-6 the bound is 1.2e-6, just above
  // a sine of 1e-6.
  EXPECT_EQ(geIsPerpendicularDirToDirSymmetric(du, dv, tol / lv, tol / lu), e.perpendicular);
  EXPECT_EQ(geIsCodirectionalDirToDirSymmetric(du, dv, tol / lv, tol / lu), e.codirectional);
  // Dropping z can change a relation: (1, 2, 3) and (3, 0, -1) are perpendicular, but (1, 2) and
  // (3, 0) have the dot product 3.
  if (!planar)
    return;
  const OdGeVector2d u2(u.x, u.y);
  const OdGeVector2d v2(v.x, v.y);
  EXPECT_EQ(geIsParallelVecToVecSymmetric(u2, v2, tol, tol), e.parallel);
  EXPECT_EQ(geIsPerpendicularVecToVecSymmetric(u2, v2, tol, tol), e.perpendicular);
  EXPECT_EQ(geIsCodirectionalVecToVecSymmetric(u2, v2, tol, tol), e.codirectional);
  EXPECT_EQ(geIsCodirectionalVecToVecByVectorCross(OdGeVectorCross3d(u2, v2), u2, v2, tol), e.codirectional);
  const OdGeNormal2d d2(du.x, du.y);
  const OdGeNormal2d e2(dv.x, dv.y);
  EXPECT_EQ(geIsParallelDirToDirSymmetric(d2, e2, tol / lv, tol / lu), e.parallel);
  EXPECT_EQ(geIsPerpendicularDirToDirSymmetric(d2, e2, tol / lv, tol / lu), e.perpendicular);
  EXPECT_EQ(geIsCodirectionalDirToDirSymmetric(d2, e2, tol / lv, tol / lu), e.codirectional);
}
} // namespace

TEST(GeExtVector, SymmetricFormsAndCrossProducts)
{
  const double s = std::sin(1e-6);
  const double c = std::cos(1e-6);
  struct Case
  {
    const char* what;
    OdGeVector3d u;
    OdGeVector3d v;
    double tol;
    Expected e;
  };
  // The flags read parallel, perpendicular, codirectional, opposite. In the tight case the slack
  // is 1e-7 * 6 = 6e-7, below the cross product of about 5e-6, so no relation holds.
  const Case cases[] = {
    {"same direction", {2, 0, 0}, {5, 0, 0}, 1e-10, {true, false, true, false}},
    {"opposite", {2, 0, 0}, {-0.5, 0, 0}, 1e-10, {true, false, false, true}},
    {"right angle", {0, 3, 0}, {4, 0, 0}, 1e-10, {false, true, false, false}},
    {"right angle, slanted", {1, 1, 0}, {-2, 2, 0}, 1e-10, {false, true, false, false}},
    // |u x v| = 10 sin 1e-6 against the slack 1e-6 (|u| + |v|) = 6e-6.
    {"1e-6 apart, loose", {1, 0, 0}, {5 * c, 5 * s, 0}, 1e-6, {true, false, true, false}},
    {"1e-6 apart, tight", {1, 0, 0}, {5 * c, 5 * s, 0}, 1e-7, {false, false, false, false}},
    {"oblique", {1, 2, 3}, {-3, 1, 2}, 1e-10, {false, false, false, false}},
    {"perpendicular in space", {1, 2, 3}, {3, 0, -1}, 1e-10, {false, true, false, false}},
  };
  for (const Case& k : cases)
    expectRelations(k.u, k.v, k.tol, k.e, k.u.z == 0.0 && k.v.z == 0.0, k.what);
}

// The direction is taken as exact and only the vector's tip may move, so its distance from the
// line or from the perpendicular is compared with the tolerance itself, whatever the vector's
// length.
TEST(GeExtVector, AsymmetricFormsBoundTheTipOfTheFreeVector)
{
  struct Case
  {
    OdGeVector3d dir;
    OdGeVector3d vec;
    double tol;
    Expected e;
  };
  // For (3e-10, 7, 0) the tip is 3e-10 off the Y axis and fails at 1e-10. The symmetric form would
  // accept it, with a slack of 1e-10 * (1 + 7) = 8e-10.
  const Case cases[] = {
    // The tip of (100, 1e-9, 0) lies 1e-9 from the X axis.
    {{1, 0, 0}, {100, 1e-9, 0}, 2e-9, {true, false, true, false}},
    {{1, 0, 0}, {100, 1e-9, 0}, 5e-10, {false, false, false, false}},
    {{1, 0, 0}, {-100, 1e-9, 0}, 2e-9, {true, false, false, true}},
    {{0, 1, 0}, {3e-10, 7, 0}, 1e-10, {false, false, false, false}},
    {{0, 1, 0}, {7, 3e-10, 0}, 5e-10, {false, true, false, false}},
  };
  for (const Case& k : cases)
  {
    // The calls below share this flag, so it is checked before the next call overwrites it.
    bool flag = false;
    bool opposite = false;
    EXPECT_EQ(geIsParallelDirToVecAsymmetric(k.dir, k.vec, k.tol, &flag), k.e.parallel);
    EXPECT_EQ(flag, k.e.perpendicular);
    EXPECT_EQ(geIsPerpendicularDirToVecAsymmetric(k.dir, k.vec, k.tol, &flag), k.e.perpendicular);
    EXPECT_EQ(flag, k.e.parallel);
    EXPECT_EQ(geIsCodirectionalDirToVecAsymmetric(k.dir, k.vec, k.tol, &opposite, &flag), k.e.codirectional);
    EXPECT_EQ(opposite, k.e.opposite);
    // The directions in the table already have unit length, so they can be used as plane normals
    // without dividing.
    const OdGeNormal2d d2(k.dir.x, k.dir.y);
    const OdGeVector2d v2(k.vec.x, k.vec.y);
    EXPECT_EQ(geIsParallelDirToVecAsymmetric(d2, v2, k.tol), k.e.parallel);
    EXPECT_EQ(geIsPerpendicularDirToVecAsymmetric(d2, v2, k.tol), k.e.perpendicular);
    EXPECT_EQ(geIsCodirectionalDirToVecAsymmetric(d2, v2, k.tol), k.e.codirectional);
  }
}

// A zero vector has both a zero dot and a zero cross product, which taken alone would make it
// perpendicular and parallel to everything. The length has to be checked first, and both the
// answer and the flag must be false.
TEST(GeExtVector, NoDirectionRelatesToNothing)
{
  const OdGeVector3d zero;
  const OdGeVector3d x(1, 0, 0);
  // Not zero, but shorter than the 1e-10 used throughout this test, so it counts as having no
  // direction.
  const OdGeVector3d tiny(1e-11, 0, 0);
  using Test3 = std::function<bool(const OdGeVector3d&, const OdGeVector3d&, bool*)>;
  // Wrapping the calls in one signature lets each of them run over the same pairs, with the weak
  // vector on either side.
  const Test3 tests[] = {
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsParallelVecToVecSymmetric(a, b, 1e-10, 1e-10, f);
    },
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsPerpendicularVecToVecSymmetric(a, b, 1e-10, 1e-10, f);
    },
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsCodirectionalVecToVecSymmetric(a, b, 1e-10, 1e-10, f);
    },
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsParallelDirToDirSymmetric(a, b, 1e-10, 1e-10, f);
    },
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsParallelVecToVecByVectorCross(OdGeVectorCross3d(a, b), a.length(), b.length(), 1e-10, f);
    },
    [](const OdGeVector3d& a, const OdGeVector3d& b, bool* f) {
      return geIsPerpendicularVecToVecByVectorCross(OdGeVectorCross3d(a, b), a.length(), b.length(), 1e-10, f);
    },
  };
  for (const Test3& test : tests)
    for (const auto& pair : {std::make_pair(zero, x), std::make_pair(x, zero), std::make_pair(tiny, x),
                             std::make_pair(x, tiny)})
    {
      // Starts true so that a call returning early without writing the flag is noticed.
      bool flag = true;
      EXPECT_FALSE(test(pair.first, pair.second, &flag));
      EXPECT_FALSE(flag);
    }
  // A unit direction that is zero, or a free vector within the tolerance.
  bool flag = true;
  EXPECT_FALSE(geIsPerpendicularDirToVecAsymmetric(zero, x, 1e-10, &flag));
  EXPECT_FALSE(flag);
  // The call above must have cleared the flag, so it is set again to make the next check mean
  // something.
  flag = true;
  EXPECT_FALSE(geIsParallelDirToVecAsymmetric(x, tiny, 1e-10, &flag));
  EXPECT_FALSE(flag);
  // kIdentity is no direction either.
  EXPECT_FALSE(geIsCodirectionalDirToDirSymmetric(OdGeNormal2d::kIdentity, OdGeNormal2d::kXAxis, 1e-10, 1e-10));
}

TEST(GeExtVector, RightAnglesFromCrossProductsSurviveRounding)
{
  // |u x v| rounds below |u||v| for these exactly perpendicular vectors.
  for (double a = 0.05; a < 6.3; a += 0.1)
  {
    const OdGeVector3d u(std::cos(a) * 3.0, std::sin(a) * 3.0, 0.0);
    // u turned by a quarter and scaled by 0.7, so |u||v| is 3 * 2.1 = 6.3 at each angle and the
    // dot product is zero up to rounding.
    const OdGeVector3d v(-u.y * 0.7, u.x * 0.7, 0.0);
    // A cross product carries no dot product. Recovering it as sqrt(|u|^2 |v|^2 - |u x v|^2) would
    // turn a relative error of 1e-16 into about 1e-8, far above the tolerance of 1e-10.
    EXPECT_TRUE(geIsPerpendicularVecToVecByVectorCross(OdGeVectorCross3d(u, v), u.length(), v.length(), 1e-10)) << a;
  }
}
