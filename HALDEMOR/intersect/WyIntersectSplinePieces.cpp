#include "intersect/WyIntersectSplinePiecesPrivate.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "ge/sisl/SislAbort.h"

// Two pieces whose tangent cones share no direction cross at most once:
// the chord between two crossings would run along both. So the curves are
// halved, the piece with the larger box first, until each pair of pieces
// whose boxes meet has cones apart, and only such pairs go to the library.
// Near a tangency or along a coincident stretch the cones never part; there
// the halving stops after a fixed number of splits of single spans, and a
// pair of spans that the library finds coincident is taken as it answers.

namespace WyIntersect
{
namespace Spline
{
namespace
{
// Splits of single spans on one road of the search: pieces of about a
// 1/4096 of a span on each curve.
constexpr int kFineSplits = 24;
// A lone crossing close to a piece's end escapes the library; each halving
// doubles its distance from the end relative to the piece.
constexpr int kLoneSplits = 3;

int dimension(const SISLCurve* c)
{
  return c->idim;
}

bool isRational(const SISLCurve* c)
{
  return c->ikind == 2 || c->ikind == 4;
}

bool isSpan(const SISLCurve* c)
{
  return c->in == c->ik;
}

double startOf(const SISLCurve* c)
{
  return c->et[c->ik - 1];
}

double endOf(const SISLCurve* c)
{
  return c->et[c->in];
}

const double* pole(const SISLCurve* c, int i)
{
  return c->ecoef + i * dimension(c);
}

// The directions of the curve's tangents make at most the half angle with
// the axis, kept by its cosine and sine.
struct Cone
{
  double axis[3] = {0.0, 0.0, 0.0};
  double cosHalf = 1.0, sinHalf = 0.0;
};

// The tangent of a polynomial piece runs along a positive sum of its legs;
// that of a rational one (positive weights) along a positive sum of the
// differences of any two control points, the later minus the earlier.
template <class Visit>
void visitChords(const SISLCurve* c, Visit&& visit)
{
  const int dim = dimension(c);
  const bool rational = isRational(c);
  for (int i = 0; i + 1 < c->in; ++i)
    for (int j = i + 1; j < (rational ? c->in : i + 2); ++j)
    {
      double v[3] = {0.0, 0.0, 0.0};
      double length = 0.0;
      for (int d = 0; d < dim; ++d)
      {
        v[d] = pole(c, j)[d] - pole(c, i)[d];
        length += v[d] * v[d];
      }
      if (length > 0.0)
        visit(v, std::sqrt(length));
    }
}

// False when the directions fill more than a half space around their mean,
// or there are none: no cone to compare.
bool coneOf(const SISLCurve* c, Cone& cone)
{
  if (isRational(c) && !isSpan(c))
    return false;
  const int dim = dimension(c);
  double sum[3] = {0.0, 0.0, 0.0};
  visitChords(c, [&](const double* v, double length) {
    for (int d = 0; d < dim; ++d)
      sum[d] += v[d] / length;
  });
  double length = 0.0;
  for (int d = 0; d < dim; ++d)
    length += sum[d] * sum[d];
  if (length == 0.0)
    return false;
  length = std::sqrt(length);
  for (int d = 0; d < dim; ++d)
    cone.axis[d] = sum[d] / length;
  double minCos = 1.0;
  visitChords(c, [&](const double* v, double chord) {
    double cosine = 0.0;
    for (int d = 0; d < dim; ++d)
      cosine += v[d] * cone.axis[d] / chord;
    minCos = std::min(minCos, cosine);
  });
  cone.cosHalf = std::min(1.0, minCos);
  cone.sinHalf = std::sqrt(std::max(0.0, 1.0 - cone.cosHalf * cone.cosHalf));
  return minCos > 0.0;
}

// A piece of a curve with what the search asks of it, worked out once: the
// box of its control points, which holds it, its size and, when first asked
// for, its tangent cone.
struct Piece
{
  explicit Piece(SISLCurve* c) : curve(c), span(isSpan(c))
  {
    for (int d = 0; d < dimension(c); ++d)
    {
      lo[d] = HUGE_VAL;
      hi[d] = -HUGE_VAL;
      for (int i = 0; i < c->in; ++i)
      {
        lo[d] = std::min(lo[d], pole(c, i)[d]);
        hi[d] = std::max(hi[d], pole(c, i)[d]);
      }
      size = std::max(size, hi[d] - lo[d]);
    }
  }

  // Null without a cone.
  const Cone* cone() const
  {
    if (!m_coneAsked)
      m_hasCone = coneOf(curve, m_cone);
    m_coneAsked = true;
    return m_hasCone ? &m_cone : nullptr;
  }

  SISLCurve* curve;
  const bool span;
  double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {0.0, 0.0, 0.0};
  double size = 0.0;

private:
  mutable Cone m_cone;
  mutable bool m_coneAsked = false, m_hasCone = false;
};

// The boxes, grown by the tolerance, meet.
bool boxesMeet(const Piece& a, const Piece& b, double tol)
{
  for (int d = 0; d < dimension(a.curve); ++d)
    if (a.lo[d] > b.hi[d] + tol || b.lo[d] > a.hi[d] + tol)
      return false;
  return true;
}

// No direction, taken either way, is a tangent of both pieces: the angle
// between the axes, as lines, exceeds the sum of the half angles.
bool conesApart(const Piece& a, const Piece& b)
{
  const Cone* ca = a.cone();
  const Cone* cb = ca ? b.cone() : nullptr;
  if (!cb)
    return false;
  const double cosSum = ca->cosHalf * cb->cosHalf - ca->sinHalf * cb->sinHalf;
  double cosine = 0.0;
  for (int d = 0; d < dimension(a.curve); ++d)
    cosine += ca->axis[d] * cb->axis[d];
  return cosSum > 0.0 && std::fabs(cosine) < cosSum;
}

// The halves keep the curve's own parameters, so that whatever a piece
// reports is a parameter of the whole curve.
bool halve(SISLCurve* c, CWySislCurveAutoPtr& h1, CWySislCurveAutoPtr& h2)
{
  const double t0 = startOf(c), t1 = endOf(c);
  double at = isSpan(c) ? t0 + (t1 - t0) * 0.5 : c->et[(c->ik + c->in) / 2];
  if (!(at > t0 && at < t1))
    at = t0 + (t1 - t0) * 0.5;
  if (!(at > t0 && at < t1))
    return false;
  int status = 0;
  s1710(c, at, &h1.slot(), &h2.slot(), &status);
  return status == 0 && h1.get() && h2.get();
}

// A periodic or unclamped curve cannot be halved at its knots: the search
// runs on its open, clamped copy over the same range, which keeps its
// parameters. The curve itself when that cannot be made.
SISLCurve* searchable(SISLCurve* c, CWySislCurveAutoPtr& copy)
{
  const bool clamped = c->et[0] == startOf(c) && c->et[c->in + c->ik - 1] == endOf(c);
  if (clamped && c->cuopen != -1)
    return c;
  int status = 0;
  s1712(c, startOf(c), endOf(c), &copy.slot(), &status);
  return status == 0 && copy.get() ? copy.get() : c;
}

class Search
{
public:
  Search(const OdGeTol& tol, bool abortable, std::vector<Meeting>& meetings)
    : m_tol(tol), m_abortable(abortable), m_meetings(meetings)
  {
  }

  SearchEnd run(SISLCurve* c1, SISLCurve* c2)
  {
    CWySislCurveAutoPtr open1, open2;
    const Piece p1(searchable(c1, open1)), p2(searchable(c2, open2));
    m_range1 = Range(p1.curve, m_tol);
    m_range2 = Range(p2.curve, m_tol);
    pieces(p1, p2, kFineSplits, false);
    return m_end;
  }

private:
  bool going() const { return m_end == SearchEnd::kDone; }

  // checked: an enclosing pair of spans was found not coincident, so no
  // pair of their pieces is.
  void pieces(const Piece& a, const Piece& b, int fine, bool checked)
  {
    if (!going() || !boxesMeet(a, b, m_tol.equalPoint()))
      return;
    if (conesApart(a, b))
      return lone(a, b);
    if (fine == 0)
      return void(ask(a, b));
    const bool spans = a.span && b.span;
    if (spans && !checked && coincident(a, b))
      return;
    const bool first = a.size >= b.size;
    const int next = (first ? a : b).span ? fine - 1 : fine;
    split(first, a, b, [&](const Piece& x, const Piece& y) { pieces(x, y, next, checked || spans); });
  }

  // Pieces that cross at most once.
  void lone(const Piece& a, const Piece& b)
  {
    if (ask(a, b) == 0 && going())
      nearEnds(a, b, kLoneSplits);
  }

  void nearEnds(const Piece& a, const Piece& b, int splits)
  {
    if (!going() || !boxesMeet(a, b, m_tol.equalPoint()))
      return;
    if (splits == 0)
      return void(ask(a, b));
    split(a.size >= b.size, a, b, [&](const Piece& x, const Piece& y) { nearEnds(x, y, splits - 1); });
  }

  // The halves of a (first) or of b, each against the other piece; a piece
  // that cannot be split is met whole.
  template <class Next>
  void split(bool first, const Piece& a, const Piece& b, Next&& next)
  {
    CWySislCurveAutoPtr h1, h2;
    if (!halve((first ? a : b).curve, h1, h2))
      return void(ask(a, b));
    const Piece p1(h1.get()), p2(h2.get());
    if (first)
    {
      next(p1, b);
      next(p2, b);
    }
    else
    {
      next(a, p1);
      next(a, p2);
    }
  }

  // What the library answers about two pieces.
  struct Answer
  {
    std::vector<Meeting> points;
    int stretches = 0; // coincident stretches
  };

  // Whether the library finds the spans coincident along a stretch; then
  // its isolated points are kept and the spans are not searched further.
  bool coincident(const Piece& a, const Piece& b)
  {
    const Answer answer = intersect(a.curve, b.curve);
    if (answer.stretches == 0)
      return false;
    keepAll(answer);
    return true;
  }

  // Keeps the library's points of two pieces; answers how many it found.
  int ask(const Piece& a, const Piece& b)
  {
    const Answer answer = intersect(a.curve, b.curve);
    keepAll(answer);
    return static_cast<int>(answer.points.size());
  }

  Answer intersect(SISLCurve* a, SISLCurve* b)
  {
    Answer answer;
    if (!going())
      return answer;
    if (m_abortable && odRegenAborted())
    {
      m_end = SearchEnd::kAborted;
      return answer;
    }
    int count = 0, status = 0;
    CWySislParamsAutoPtr params1, params2;
    CWySislIntcurveAutoPtr curves;
    s1857(a, b, m_tol.equalPoint(), m_tol.equalPoint(), &count, &params1.slot(), &params2.slot(),
          &curves.countSlot(), &curves.arraySlot(), &status);
    if (status != 0)
    {
      m_end = SearchEnd::kFailed;
      return answer;
    }
    for (int i = 0; i < count; ++i)
      answer.points.push_back({params1.get()[i], params2.get()[i]});
    answer.stretches = curves.count();
    return answer;
  }

  void keepAll(const Answer& answer)
  {
    for (const Meeting& m : answer.points)
      keep(m);
  }

  // The parameter range of a whole curve, and whether its ends meet.
  struct Range
  {
    Range() = default;
    Range(const SISLCurve* c, const OdGeTol& tol)
      : t0(startOf(c)), t1(endOf(c)), eps(1e-9 * std::max(1.0, t1 - t0)), closed(endsMeet(c, tol.equalPoint()))
    {
    }

    static bool endsMeet(const SISLCurve* c, double tol)
    {
      double gap = 0.0;
      for (int d = 0; d < dimension(c); ++d)
        gap += std::pow(pole(c, c->in - 1)[d] - pole(c, 0)[d], 2);
      return std::sqrt(gap) <= tol;
    }

    // The same place: the same parameter, or both ends of a closed curve.
    bool same(double p, double q) const
    {
      return std::fabs(p - q) <= eps || (closed && std::fabs(p - q) >= t1 - t0 - eps);
    }

    double t0 = 0.0, t1 = 0.0, eps = 0.0;
    bool closed = false;
  };

  // A crossing on the split of a piece is reported by both halves, one at
  // the closure of a closed curve by the pieces at both of its ends.
  void keep(const Meeting& m)
  {
    for (const Meeting& k : m_meetings)
      if (m_range1.same(k.param1, m.param1) && m_range2.same(k.param2, m.param2))
        return;
    m_meetings.push_back(m);
  }

  const OdGeTol& m_tol;
  const bool m_abortable;
  std::vector<Meeting>& m_meetings;
  Range m_range1, m_range2;
  SearchEnd m_end = SearchEnd::kDone;
};
} // namespace

// Memory that runs out fails the search as the library's own allocations
// do when they fail; the meetings stay as they were.
SearchEnd FindMeetings(SISLCurve* c1, SISLCurve* c2, const OdGeTol& tol, bool abortable,
                       std::vector<Meeting>& meetings)
{
  try
  {
    std::vector<Meeting> found;
    const SearchEnd end = Search(tol, abortable, found).run(c1, c2);
    if (end != SearchEnd::kDone)
      return end;
    std::stable_sort(found.begin(), found.end(),
                     [](const Meeting& x, const Meeting& y) { return x.param1 < y.param1; });
    meetings.reserve(meetings.size() + found.size());
    meetings.insert(meetings.end(), found.begin(), found.end());
    return end;
  }
  catch (const std::bad_alloc&)
  {
    return SearchEnd::kFailed;
  }
}
} // namespace Spline
} // namespace WyIntersect
