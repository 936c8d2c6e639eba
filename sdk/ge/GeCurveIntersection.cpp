/*
 * Finds the points where two space curves meet. Pairs of straight curves and circular arcs are
 * solved in closed form; other pairs are sampled into chords, and chord pairs that come close seed
 * Newton steps, with a further search near tangencies. Curve ends lying on the other curve are
 * added in either case. All candidates collect in one list, which must be sorted by gap before
 * duplicates are removed, because the removal keeps the first point of a cluster.
 */
#include "ge/GeCurveIntersection.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ge/GeCircArc3d.h"
#include "ge/GeLinearEnt3d.h"

namespace
{
// The chords of the sampled curves deviate by this part of the pair's size.
constexpr double kSampleFraction = 1e-3;
// Tangent directions closer than this angle (radians) mark a tangency,
// whose point the distance alone fixes.
constexpr double kTangentAngle = 1e-2;
// Meetings closer than this part of the pair's size are one.
constexpr double kMergeFraction = 1e-7;

// Starts inverted, so the first added point sets both corners. A box without points has lo.x >
// hi.x, which is what isValid tests; x alone is enough because add updates the three axes
// together.
struct Box
{
  OdGePoint3d lo{HUGE_VAL, HUGE_VAL, HUGE_VAL}, hi{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};

  void add(const OdGePoint3d& p)
  {
    lo.set(std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z));
    hi.set(std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z));
  }
  bool isValid() const { return lo.x <= hi.x; }
  double diagonal() const { return isValid() ? lo.distanceTo(hi) : 0.0; }
};

bool isStraight(const OdGeCurve3d& curve) { return curve.isKindOf(OdGe::kLinearEnt3d); }

bool isBounded(const OdGeCurve3d& curve)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  return interval.isBounded();
}

// A bounded curve's rough box from equal parameter steps, grown by a tenth.
Box roughBox(const OdGeCurve3d& curve)
{
  Box box;
  OdGePoint3dArray points;
  curve.getSamplePoints(65, points);
  for (const OdGePoint3d& p : points)
    box.add(p);
  // The tenth allows for bulges between samples, and the fixed 1e-9 keeps some thickness on an
  // axis where the curve is flat.
  const OdGeVector3d grow = (box.hi - box.lo) * 0.1 + OdGeVector3d(1e-9, 1e-9, 1e-9);
  box.lo -= grow;
  box.hi += grow;
  return box;
}

// The parameters of an unbounded straight curve where it passes the box.
void rangeNear(const OdGeLinearEnt3d& line, const Box& box, double& lo, double& hi)
{
  const OdGeVector3d d = line.direction();
  double tMin = HUGE_VAL, tMax = -HUGE_VAL;
  // The bits of corner choose the high or low side on each axis: 5 is binary 101, which gives
  // hi.x, lo.y, hi.z. The box projects onto the line between the extreme corners.
  for (int corner = 0; corner < 8; ++corner)
  {
    const OdGePoint3d c(corner & 1 ? box.hi.x : box.lo.x, corner & 2 ? box.hi.y : box.lo.y,
                        corner & 4 ? box.hi.z : box.lo.z);
    // Dividing by the squared length gives a parameter in units of d, which need not be a unit
    // vector: with d = (2,0,0) and a corner 6 along x, t = 12 / 4 = 3.
    const double t = (c - line.pointOnLine()).dotProduct(d) / d.dotProduct(d);
    tMin = std::min(tMin, t);
    tMax = std::max(tMax, t);
  }
  // Narrowing the incoming range keeps the finite end of a ray. If the box lies wholly behind the
  // ray, lo ends up above hi and sample returns false.
  lo = std::max(lo, tMin);
  hi = std::min(hi, tMax);
}

// The point at an index belongs to the parameter at the same index. lo and hi later confine the
// refinement to the sampled range.
struct Sampled
{
  double lo, hi;
  OdGePoint3dArray points;
  OdGeDoubleArray params;
};

bool sample(const OdGeCurve3d& curve, const Box& near, double eps, Sampled& out)
{
  OdGeInterval interval;
  curve.getInterval(interval);
  out.lo = interval.lowerBound();
  out.hi = interval.upperBound();
  // An unbounded curve is taken to be straight, which the cast relies on. Its infinite range has
  // to be cut to the other curve's box before it can be sampled.
  if (!interval.isBounded())
    rangeNear(static_cast<const OdGeLinearEnt3d&>(curve), near, out.lo, out.hi);
  // The negated form also rejects NaN bounds, while a range of a single parameter passes.
  if (!(out.lo <= out.hi))
    return false;
  curve.getSamplePoints(out.lo, out.hi, eps, out.points, out.params);
  return true;
}

// The fractions of the closest points of two segments, and their distance.
double closestOnSegments(const OdGePoint3d& p1, const OdGePoint3d& q1, const OdGePoint3d& p2,
                         const OdGePoint3d& q2, double& f1, double& f2)
{
  const OdGeVector3d d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const double a = d1.dotProduct(d1), e = d2.dotProduct(d2), f = d2.dotProduct(r);
  f1 = f2 = 0.0;
  // Segments of zero length are dealt with first, because the general case divides by both a and
  // e.
  if (a <= 0.0 && e <= 0.0)
    return r.length();
  if (a <= 0.0)
    f2 = std::clamp(f / e, 0.0, 1.0);
  else
  {
    const double c = d1.dotProduct(r);
    if (e <= 0.0)
      f1 = std::clamp(-c / a, 0.0, 1.0);
    else
    {
      const double b = d1.dotProduct(d2), denom = a * e - b * b;
      // Parallel segments have no unique closest pair, so f1 starts at 0 and f2 follows from it.
      f1 = denom > 0.0 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
      f2 = (b * f1 + f) / e;
      // When f2 leaves the segment it is clamped and f1 is solved again for that end. For
      // (0,0)-(4,0) and (3,1)-(3,3), f2 = -0.5 becomes 0 and f1 = 12/16 = 0.75, a distance of 1.
      if (f2 < 0.0 || f2 > 1.0)
      {
        f2 = std::clamp(f2, 0.0, 1.0);
        f1 = std::clamp((b * f2 - c) / a, 0.0, 1.0);
      }
    }
  }
  return (p1 + d1 * f1).distanceTo(p2 + d2 * f2);
}

// Holds references, so both curves must outlive it. The ranges bound the parameters that the
// refinement methods try.
struct Pair
{
  const OdGeCurve3d& a;
  const OdGeCurve3d& b;
  double aLo, aHi, bLo, bHi;

  double gap(double s, double t) const { return a.evalPoint(s).distanceTo(b.evalPoint(t)); }

  // Gauss-Newton on A(s) - B(t), kept inside both ranges: quadratic where
  // the curves cross.
  double newton(double& s, double& t) const
  {
    // A step can increase the gap, so the best pair is remembered and restored at the end. Four
    // steps in a row without improvement end the loop.
    double best = gap(s, t), bs = s, bt = t;
    for (int it = 0, stall = 0; it < 100 && best > 0.0 && stall < 4; ++it)
    {
      OdGeVector3dArray da, db;
      const OdGeVector3d r = a.evalPoint(s, 1, da) - b.evalPoint(t, 1, db);
      const OdGeVector3d u = da[0], v = -db[0];
      const double uu = u.dotProduct(u), vv = v.dotProduct(v), uv = u.dotProduct(v);
      // Damping keeps the determinant positive when the tangents are parallel: with uu = vv = uv =
      // 1 it is about 4e-14 instead of 0. If it still comes out as zero or NaN, the loop stops.
      const double damp = 1e-14 * (uu + vv) + 1e-300;
      const double det = (uu + damp) * (vv + damp) - uv * uv;
      if (!(det > 0.0))
        break;
      const double ur = u.dotProduct(r), vr = v.dotProduct(r);
      s = std::clamp(s + (uv * vr - (vv + damp) * ur) / det, aLo, aHi);
      t = std::clamp(t + (uv * ur - (uu + damp) * vr) / det, bLo, bHi);
      const double d = gap(s, t);
      if (d < best)
        best = d, bs = s, bt = t, stall = 0;
      else
        ++stall;
    }
    s = bs;
    t = bt;
    return best;
  }

  // The parameter of B nearest to p by Newton steps from t, in its range.
  double foot(const OdGePoint3d& p, double t) const
  {
    for (int it = 0; it < 30; ++it)
    {
      OdGeVector3dArray d;
      const OdGeVector3d r = b.evalPoint(t, 2, d) - p;
      // g and h are the first and second derivatives of half the squared distance. Where h is not
      // positive a Newton step could head for a maximum, so the search stops; the result is a
      // local one that depends on the starting t.
      const double g = r.dotProduct(d[0]), h = d[0].dotProduct(d[0]) + r.dotProduct(d[1]);
      if (!(h > 0.0))
        break;
      const double next = std::clamp(t - g / h, bLo, bHi);
      if (next == t)
        break;
      t = next;
    }
    return t;
  }

  // At a tangency the gap is flat along both curves: minimise the distance
  // of A(s) from B over s by golden sections around the Newton point.
  double tangency(double& s, double& t, double halfWidth) const
  {
    double lo = std::max(aLo, s - halfWidth), hi = std::min(aHi, s + halfWidth);
    // Each trial finds its own nearest t from the same seed, which leaves a function of s alone to
    // minimise.
    const auto dist = [&](double x, double& tx) {
      tx = foot(a.evalPoint(x), t);
      return gap(x, tx);
    };
    // Since g * g = 1 - g, one inner point serves again after each cut and only one new distance
    // is needed. On [0, 1] the points are 0.382 and 0.618; after cutting to [0, 0.618], 0.382 is
    // the new x2.
    const double g = 0.6180339887498949;
    double t1, t2;
    double x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    double f1 = dist(x1, t1), f2 = dist(x2, t2);
    for (int it = 0; it < 120 && hi - lo > 1e-16 * (1.0 + std::fabs(lo)); ++it)
    {
      if (f1 < f2)
        hi = x2, x2 = x1, f2 = f1, t2 = t1, x1 = hi - g * (hi - lo), f1 = dist(x1, t1);
      else
        lo = x1, x1 = x2, f1 = f2, t1 = t2, x2 = lo + g * (hi - lo), f2 = dist(x2, t2);
    }
    double best = gap(s, t);
    // The Newton pair is replaced only by a closer one, so this search never makes the gap worse.
    if (std::min(f1, f2) < best)
    {
      best = std::min(f1, f2);
      s = f1 < f2 ? x1 : x2;
      t = f1 < f2 ? t1 : t2;
    }
    return best;
  }

  // The cross product's length is la * lb * sin(angle), so opposite directions count as tangent
  // too. A zero derivative has no direction and gives false.
  bool nearlyTangent(double s, double t) const
  {
    OdGeVector3dArray da, db;
    a.evalPoint(s, 1, da);
    b.evalPoint(t, 1, db);
    const double la = da[0].length(), lb = db[0].length();
    return la > 0.0 && lb > 0.0 && da[0].crossProduct(db[0]).length() <= kTangentAngle * la * lb;
  }
};

// Closed-form points and curve ends carry a gap of 0, so they sort ahead of numeric points with a
// positive gap and win the merge.
struct Meeting
{
  OdGePoint3d point;
  double gap;
};

void addEndsOn(const OdGeCurve3d& from, const OdGeCurve3d& on, bool fromIsFirst, const OdGeTol& tol,
               std::vector<Meeting>& out)
{
  OdGePoint3d ends[2];
  const bool has[2] = {from.hasStartPoint(ends[0]), from.hasEndPoint(ends[1])};
  for (int i = 0; i < 2; ++i)
  {
    if (!has[i])
      continue;
    const OdGePoint3d foot = on.closestPointTo(ends[i], tol);
    const double gap = foot.distanceTo(ends[i]);
    // The stored point must lie on the first curve: the end itself when it belongs to that curve,
    // otherwise its foot there.
    if (gap <= tol.equalPoint())
      out.push_back({fromIsFirst ? ends[i] : foot, 0.0});
  }
}

// The result says whether the pair has a closed form, not whether it meets: true with no points
// added still keeps the numeric search from running.
bool closedForm(const OdGeCurve3d& a, const OdGeCurve3d& b, const OdGeTol& tol, std::vector<Meeting>& out)
{
  const bool aLine = isStraight(a), bLine = isStraight(b);
  const bool aArc = a.type() == OdGe::kCircArc3d, bArc = b.type() == OdGe::kCircArc3d;
  int n = 0;
  OdGePoint3d p[2];
  if (aLine && bLine)
    n = static_cast<const OdGeLinearEnt3d&>(a).intersectWith(static_cast<const OdGeLinearEnt3d&>(b), p[0], tol);
  else if (aArc && bLine)
    static_cast<const OdGeCircArc3d&>(a).intersectWith(static_cast<const OdGeLinearEnt3d&>(b), n, p[0], p[1], tol);
  else if (aLine && bArc)
    static_cast<const OdGeCircArc3d&>(b).intersectWith(static_cast<const OdGeLinearEnt3d&>(a), n, p[0], p[1], tol);
  else if (aArc && bArc)
    static_cast<const OdGeCircArc3d&>(a).intersectWith(static_cast<const OdGeCircArc3d&>(b), n, p[0], p[1], tol);
  else
    return false;
  for (int i = 0; i < n; ++i)
    out.push_back({a.closestPointTo(p[i], tol), 0.0});
  return true;
}

void numeric(const OdGeCurve3d& a, const OdGeCurve3d& b, const OdGeTol& tol, double scale,
             std::vector<Meeting>& out)
{
  Box boxA, boxB;
  if (isBounded(a))
    boxA = roughBox(a);
  if (isBounded(b))
    boxB = roughBox(b);
  const double eps = std::max(kSampleFraction * scale, 1e-9);
  Sampled sa, sb;
  if (!sample(a, boxB, eps, sa) || !sample(b, boxA, eps, sb))
    return;
  const Pair pair{a, b, sa.lo, sa.hi, sb.lo, sb.hi};
  // Each chord may stray from its curve by about eps, so curves that meet can have chords 2 eps
  // apart; the extra half is margin. With scale 100, eps is 0.1 and reach is 0.25 plus the
  // tolerance.
  const double reach = 2.5 * eps + tol.equalPoint();
  for (unsigned i = 1; i < sa.points.length(); ++i)
    for (unsigned j = 1; j < sb.points.length(); ++j)
    {
      double f1, f2;
      if (closestOnSegments(sa.points[i - 1], sa.points[i], sb.points[j - 1], sb.points[j], f1, f2) > reach)
        continue;
      double s = sa.params[i - 1] + (sa.params[i] - sa.params[i - 1]) * f1;
      double t = sb.params[j - 1] + (sb.params[j] - sb.params[j - 1]) * f2;
      double gap = pair.newton(s, t);
      // Newton converges slowly where the curves touch, so the search covers one sample step on
      // either side of its result.
      if (pair.nearlyTangent(s, t))
        gap = std::min(gap, pair.tangency(s, t, sa.params[i] - sa.params[i - 1]));
      // Neighbouring chord pairs can converge to the same meeting; the repeats are left for the
      // final merge.
      if (gap <= tol.equalPoint())
        out.push_back({a.evalPoint(s), gap});
    }
}
} // namespace

void odGeRemoveDuplicatePoints(OdGePoint3dArray& points, unsigned int start, double mergeDistance)
{
  OdGePoint3dArray kept;
  for (unsigned int i = start; i < points.length(); ++i)
  {
    // Compares with kept points only, so chains do not collapse: at distance 1, points at 0, 0.8
    // and 1.6 leave 0 and 1.6.
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const OdGePoint3d& k) {
      return k.distanceTo(points[i]) <= mergeDistance;
    });
    if (!seen)
      kept.append(points[i]);
  }
  points.resize(start);
  points.append(kept);
}

unsigned int odGeIntersectCurves(const OdGeCurve3d& first, const OdGeCurve3d& second, OdGePoint3dArray& points,
                                 const OdGeTol& tol)
{
  Box both;
  for (const OdGeCurve3d* curve : {&first, &second})
    if (isBounded(*curve))
    {
      const Box box = roughBox(*curve);
      both.add(box.lo);
      both.add(box.hi);
    }
  // The floor of 1 also covers two unbounded curves, whose common box is empty and has diagonal 0.
  const double scale = std::max(both.diagonal(), 1.0);
  std::vector<Meeting> found;
  if (!closedForm(first, second, tol, found))
    numeric(first, second, tol, scale, found);
  addEndsOn(first, second, true, tol, found);
  addEndsOn(second, first, false, tol, found);
  // The closest meetings first, so each cluster keeps its best point.
  std::stable_sort(found.begin(), found.end(), [](const Meeting& x, const Meeting& y) { return x.gap < y.gap; });
  // Points the caller already had lie before start and take no part in the merge.
  const unsigned int start = points.length();
  for (const Meeting& m : found)
    points.append(m.point);
  odGeRemoveDuplicatePoints(points, start, std::max(tol.equalPoint(), kMergeFraction * scale));
  return points.length() - start;
}
