/*
 * Normalises vectors and decides whether two of them are parallel, perpendicular or codirectional
 * within a tolerance. The normalising functions all end in normalizeInto and differ in the bound
 * they pass and in whether the normal is optional. The relation tests take two steps: symmetric,
 * asymmetric, byCross or byCrossLengths reduces the operands to a Relation, then parallelTest,
 * perpendicularTest or codirectionalTest reads the verdict and the optional flags from it. How a
 * tolerance is applied is thus settled in the first step, and what a relation means in the second.
 */
#include "ext/GeExtVector.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// The one rule behind every normalisation: longer than the bound, or not.
template <class Vector>
bool normalizeInto(const Vector& vector, double bound, Vector* pNormal, double* pLength,
                   OdGe::ErrorCondition* pError)
{
  // The length is taken before any output is written, which is what lets pNormal point at vector
  // itself.
  const double length = vector.length();
  // A length equal to the bound fails, so a bound of 0 still refuses the zero vector. An infinite
  // length is refused too, since dividing by it could not give a unit vector.
  const bool ok = length > bound && std::isfinite(length);
  // The error is written on both outcomes, ahead of the early return that leaves the other outputs
  // alone.
  if (pError)
    *pError = ok ? OdGe::kOk : OdGe::kDegenerateGeometry;
  if (!ok)
    return false;
  if (pLength)
    *pLength = length;
  if (pNormal)
    *pNormal = vector / length;
  return true;
}

// How two vectors stand to each other: the length of their cross product,
// their dot product, and the slack each tolerance allows.
struct Relation
{
  // False when an operand has no usable direction; the tests below then answer false, whatever the
  // other fields hold.
  bool valid;
  // A length, so never negative: it cannot tell the same direction from the opposite one.
  double cross;
  // Keeps its sign where the vectors are known, because codirectionalTest decides by it;
  // byCrossLengths can supply only the magnitude.
  double dot;
  // Compared directly with cross and dot, so it has to be on the same scale as those products.
  double slack;
};

void setFlag(bool* pFlag, bool value)
{
  if (pFlag)
    *pFlag = value;
}

// In the plane the cross product is a signed number, so its absolute value plays the part of the
// length taken in space.
double crossLength(const OdGeVector2d& u, const OdGeVector2d& v) { return std::fabs(u.crossProduct(v)); }
double crossLength(const OdGeVector3d& u, const OdGeVector3d& v) { return u.crossProduct(v).length(); }

// Two operands each with its own tolerance: moving u's tip by tol1 and v's
// by tol2 changes the products by at most tol1 |v| + tol2 |u|.
template <class Vector>
Relation symmetric(const Vector& u, const Vector& v, double tol1, double tol2)
{
  const double lu = u.length();
  const double lv = v.length();
  // A vector no longer than its tolerance could have its tip moved onto the origin, so it has no
  // direction to compare. A negative tolerance counts as zero in this test.
  const bool valid = lu > std::max(tol1, 0.0) && lv > std::max(tol2, 0.0) && lu > 0.0 && lv > 0.0;
  // Each tolerance is multiplied by the other operand's length. For u = (10, 0), v = (5, 0.1) and
  // both tolerances 0.1, the cross length is 1 and the slack about 1.5, so the two are parallel.
  return {valid, crossLength(u, v), u.dotProduct(v), tol1 * lv + tol2 * lu};
}

// A unit direction and a free vector: the vector's tip may move by tol.
template <class Vector>
Relation asymmetric(const Vector& dir, const Vector& vec, double tol)
{
  const double length = dir.length();
  // With dir made unit, the cross length is the distance of vec's tip from the line along dir, and
  // can be compared with tol directly: dir (2, 0) and vec (3, 0.01) give 0.01. A zero dir is
  // passed on undivided and rejected through valid.
  const Vector unit = length > 0.0 ? dir / length : dir;
  const bool valid = length > 0.0 && vec.length() > std::max(tol, 0.0);
  return {valid, crossLength(unit, vec), unit.dotProduct(vec), tol};
}

// Opposite directions count as parallel. The comparison is inclusive, so a zero tolerance still
// accepts a cross product of exactly zero.
bool isParallel(const Relation& r) { return r.valid && r.cross <= r.slack; }
// This and isParallel can both hold when the slack is wide: two unit vectors with tolerances of
// 0.9 have a slack of 1.8, while neither product exceeds 1. Callers should not take the flags as
// exclusive.
bool isPerpendicular(const Relation& r) { return r.valid && std::fabs(r.dot) <= r.slack; }

// The flag is set whichever way the verdict goes, so it never keeps a value from before the call.
bool parallelTest(const Relation& r, bool* pPerpendicular)
{
  setFlag(pPerpendicular, isPerpendicular(r));
  return isParallel(r);
}

// The mirror of parallelTest, with verdict and flag changing places.
bool perpendicularTest(const Relation& r, bool* pParallel)
{
  setFlag(pParallel, isParallel(r));
  return isPerpendicular(r);
}

// Splits the parallel case by the sign of the dot product: (1, 0) and (-2, 0) have cross 0 and dot
// -2, so the result is false and pOpposite is set. A dot product of exactly zero gives neither
// direction.
bool codirectionalTest(const Relation& r, bool* pOpposite, bool* pPerpendicular)
{
  const bool parallel = isParallel(r);
  setFlag(pOpposite, parallel && r.dot < 0.0);
  setFlag(pPerpendicular, isPerpendicular(r));
  return parallel && r.dot > 0.0;
}

// From the cross product alone the cosine is |u||v| - |u x v| in the
// squared form; near a right angle |u x v| rounds, so a right angle is
// resolved only to about the square root of the rounding.
Relation byCross(const OdGeVector3d& cross, double length1, double length2, double dot, double tol)
{
  const bool valid = length1 > std::max(tol, 0.0) && length2 > std::max(tol, 0.0);
  // One tolerance serves both vectors, so the slack tol1 |v| + tol2 |u| of symmetric becomes tol
  // times the sum of the lengths.
  return {valid, cross.length(), dot, tol * (length1 + length2)};
}

// Recovers the size of the dot product from |u x v|² + (u · v)² = (|u||v|)². Lengths 2 and 5 with
// a cross length of 6 give product 10, then (10 - 6)(10 + 6) = 64 and the root 8. The sign cannot
// be recovered, so this serves the parallel and perpendicular tests but not the codirectional one.
Relation byCrossLengths(const OdGeVector3d& cross, double length1, double length2, double tol)
{
  const double product = length1 * length2;
  // Rounding can leave the cross product slightly longer than the product of the lengths; without
  // the cap the root would be taken of a negative number.
  const double c = std::min(cross.length(), product);
  // The factored form keeps digits that subtracting two nearly equal squares would lose.
  double cosine = std::sqrt((product - c) * (product + c));
  // This close to a right angle the difference is only rounding, and the root magnifies it: a
  // relative difference of 1e-16 would become a cosine of about 1.4e-8. It is therefore set to
  // zero.
  if (product - c <= 4.0 * DBL_EPSILON * product)
    cosine = 0.0;
  return byCross(cross, length1, length2, cosine, tol);
}
} // namespace

bool geIsNormalizable(const OdGeVector2d& vector, const OdGeTol& tol, OdGeVector2d* pNormal, double* pLength,
                      OdGe::ErrorCondition* pError)
{
  return normalizeInto(vector, tol.equalVector(), pNormal, pLength, pError);
}

bool geIsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol, OdGeVector3d* pNormal, double* pLength,
                      OdGe::ErrorCondition* pError)
{
  return normalizeInto(vector, tol.equalVector(), pNormal, pLength, pError);
}

bool geIsNormalizable(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGeTol& tol, OdGeVector2d* pNormal,
                      double* pLength, OdGe::ErrorCondition* pError)
{
  return normalizeInto(p2 - p1, tol.equalPoint(), pNormal, pLength, pError);
}

bool geIsNormalizable(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGeTol& tol, OdGeVector3d* pNormal,
                      double* pLength, OdGe::ErrorCondition* pError)
{
  return normalizeInto(p2 - p1, tol.equalPoint(), pNormal, pLength, pError);
}

bool geNormalize(const OdGeVector2d& vector, OdGeVector2d& normal, const OdGeTol& tol, double* pLength,
                 OdGe::ErrorCondition* pError)
{
  // The address of a reference is not null, so normal is written on each success.
  return normalizeInto(vector, tol.equalVector(), &normal, pLength, pError);
}

bool geNormalize(const OdGeVector3d& vector, OdGeVector3d& normal, const OdGeTol& tol, double* pLength,
                 OdGe::ErrorCondition* pError)
{
  return normalizeInto(vector, tol.equalVector(), &normal, pLength, pError);
}

bool geNormalize(const OdGePoint2d& p1, const OdGePoint2d& p2, OdGeVector2d& normal, const OdGeTol& tol,
                 double* pLength, OdGe::ErrorCondition* pError)
{
  return normalizeInto(p2 - p1, tol.equalPoint(), &normal, pLength, pError);
}

bool geNormalize(const OdGePoint3d& p1, const OdGePoint3d& p2, OdGeVector3d& normal, const OdGeTol& tol,
                 double* pLength, OdGe::ErrorCondition* pError)
{
  return normalizeInto(p2 - p1, tol.equalPoint(), &normal, pLength, pError);
}

bool geIsNormalizableVectorCross(const OdGeVectorCross3d& cross, double tol, OdGeVector3d* pNormal,
                                 double* pLength, OdGe::ErrorCondition* pError)
{
  // The template argument is named because cross and pNormal have different types, from which
  // Vector could not be deduced.
  return normalizeInto<OdGeVector3d>(cross, tol, pNormal, pLength, pError);
}

bool geNormalizeVectorCross(const OdGeVectorCross3d& cross, OdGeVector3d& normal, double tol, double* pLength,
                            OdGe::ErrorCondition* pError)
{
  return normalizeInto<OdGeVector3d>(cross, tol, &normal, pLength, pError);
}

bool geIsPerpendicularDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1,
                                        double tol2, bool* pParallel)
{
  // The directions are not made unit here, so their actual lengths enter the slack; for true unit
  // vectors it is simply tol1 + tol2.
  return perpendicularTest(symmetric(dir1, dir2, tol1, tol2), pParallel);
}

bool geIsPerpendicularDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1,
                                        double tol2, bool* pParallel)
{
  return perpendicularTest(symmetric(dir1, dir2, tol1, tol2), pParallel);
}

bool geIsPerpendicularDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                         bool* pParallel)
{
  // The order of the operands matters: the first is made unit, while the second keeps its length
  // and is the one tol applies to.
  return perpendicularTest(asymmetric(dir, vec, tol), pParallel);
}

bool geIsPerpendicularDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                         bool* pParallel)
{
  return perpendicularTest(asymmetric(dir, vec, tol), pParallel);
}

bool geIsPerpendicularVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1,
                                        double tol2, bool* pParallel)
{
  return perpendicularTest(symmetric(vec1, vec2, tol1, tol2), pParallel);
}

bool geIsPerpendicularVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1,
                                        double tol2, bool* pParallel)
{
  return perpendicularTest(symmetric(vec1, vec2, tol1, tol2), pParallel);
}

bool geIsParallelDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1, double tol2,
                                   bool* pPerpendicular)
{
  return parallelTest(symmetric(dir1, dir2, tol1, tol2), pPerpendicular);
}

bool geIsParallelDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1, double tol2,
                                   bool* pPerpendicular)
{
  return parallelTest(symmetric(dir1, dir2, tol1, tol2), pPerpendicular);
}

bool geIsParallelDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                    bool* pPerpendicular)
{
  return parallelTest(asymmetric(dir, vec, tol), pPerpendicular);
}

bool geIsParallelDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                    bool* pPerpendicular)
{
  return parallelTest(asymmetric(dir, vec, tol), pPerpendicular);
}

bool geIsParallelVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1, double tol2,
                                   bool* pPerpendicular)
{
  return parallelTest(symmetric(vec1, vec2, tol1, tol2), pPerpendicular);
}

bool geIsParallelVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1, double tol2,
                                   bool* pPerpendicular)
{
  return parallelTest(symmetric(vec1, vec2, tol1, tol2), pPerpendicular);
}

bool geIsCodirectionalDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1,
                                        double tol2, bool* pOpposite, bool* pPerpendicular)
{
  // At most one of the result and pOpposite is true, as they need opposite signs of the same dot
  // product.
  return codirectionalTest(symmetric(dir1, dir2, tol1, tol2), pOpposite, pPerpendicular);
}

bool geIsCodirectionalDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1,
                                        double tol2, bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalTest(symmetric(dir1, dir2, tol1, tol2), pOpposite, pPerpendicular);
}

bool geIsCodirectionalDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                         bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalTest(asymmetric(dir, vec, tol), pOpposite, pPerpendicular);
}

bool geIsCodirectionalDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                         bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalTest(asymmetric(dir, vec, tol), pOpposite, pPerpendicular);
}

bool geIsCodirectionalVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1,
                                        double tol2, bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalTest(symmetric(vec1, vec2, tol1, tol2), pOpposite, pPerpendicular);
}

bool geIsCodirectionalVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1,
                                        double tol2, bool* pOpposite, bool* pPerpendicular)
{
  return codirectionalTest(symmetric(vec1, vec2, tol1, tol2), pOpposite, pPerpendicular);
}

bool geIsPerpendicularVecToVecByVectorCross(const OdGeVector3d& cross, double length1, double length2, double tol,
                                            bool* pParallel)
{
  return perpendicularTest(byCrossLengths(cross, length1, length2, tol), pParallel);
}

bool geIsParallelVecToVecByVectorCross(const OdGeVector3d& cross, double length1, double length2, double tol,
                                       bool* pPerpendicular)
{
  // The recovered dot product feeds only the flag here; the verdict rests on the cross length.
  return parallelTest(byCrossLengths(cross, length1, length2, tol), pPerpendicular);
}

bool geIsCodirectionalVecToVecByVectorCross(const OdGeVector3d& cross, const OdGeVector2d& vec1,
                                            const OdGeVector2d& vec2, double tol, bool* pOpposite,
                                            bool* pPerpendicular)
{
  // The vectors themselves are needed, as two lengths and a cross product cannot tell the same
  // direction from the opposite one.
  return codirectionalTest(byCross(cross, vec1.length(), vec2.length(), vec1.dotProduct(vec2), tol), pOpposite,
                           pPerpendicular);
}

bool geIsCodirectionalVecToVecByVectorCross(const OdGeVector3d& cross, const OdGeVector3d& vec1,
                                            const OdGeVector3d& vec2, double tol, bool* pOpposite,
                                            bool* pPerpendicular)
{
  // cross is not compared with vec1 × vec2, so the caller must keep them in step: its length
  // decides whether they are parallel, and the vectors' dot product decides which way they point.
  return codirectionalTest(byCross(cross, vec1.length(), vec2.length(), vec1.dotProduct(vec2), tol), pOpposite,
                           pPerpendicular);
}
