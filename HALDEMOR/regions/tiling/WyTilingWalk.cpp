#include "regions/tiling/WyTilingWalk.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "db/entities/DbArc.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/curves/WyCurvesPoints.h"
#include "regions/tiling/WyTiling.h"
#include "regions/tiling/WyTilingPrivate.h"

namespace
{
constexpr double kPi = 3.141592653589793;
// Points meet, derivatives are taken and angles compared at this tolerance.
constexpr double kTol = 1e-6;
const OdGeTol kPointTol(kTol, kTol);
// A backward piece that bends left must reach pi this closely to be taken.
constexpr double kLeftUTurnTol = 1e-10;
// The angle of a candidate not yet ranked.
constexpr double kNoAngle = -DBL_MAX;

// The counter-clockwise angle about the normal from one direction to the
// other, in (-pi, pi]: positive turns left.
double turningAngle(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeVector3d& normal)
{
  const double angle = from.angleTo(to, normal);
  return angle > kPi ? angle - 2.0 * kPi : angle;
}

bool isUTurn(double angle)
{
  return std::abs(angle - kPi) <= kTol || std::abs(angle + kPi) <= kTol;
}

// The direction in which the candidate leaves the point, along its
// derivative.
OdGeVector3d leavingTangent(const CCurveEx* node, const OdGePoint3d& point)
{
  OdGeVector3d deriv(0.0, 0.0, 0.0);
  WyCurves::getFirstDeriv(node->m_pCurve, point, deriv, kTol);
  return (node->m_nFlags & CCurveEx::kReversed) ? -deriv : deriv;
}

// The direction from the point towards a point a short step into the
// candidate; where no point can be made, its leaving tangent.
OdGeVector3d sampledDirection(const CCurveEx* node, const OdGePoint3d& point)
{
  OdGePoint3d near;
  if (WyTiling::getNearPoint(point, node->m_pCurve, node->m_dLength, WyTiling::tilingeps, near))
    return leavingTangent(node, point).normalize();
  return (near - point).normalize();
}

// The direction of arrival: along the chord from a point of the current
// curve short before the point, the tangent for a line and where no point
// can be made (or, when distinct is set, it is the point itself).
OdGeVector3d arrivalDirection(const OdGePoint3d& point, const OdGeVector3d& tangent,
                              const OdSmartPtr<OdDbCurve>& curve, double length, bool distinct)
{
  OdGeVector3d direction = tangent;
  OdGePoint3d before;
  if (!curve.isNull() && !curve->isKindOf(OdDbLine::desc()) &&
      !WyTiling::getNearPoint(point, curve, length, WyTiling::tilingeps, before) &&
      !(distinct && before.isEqualTo(point, kPointTol)))
    direction = point - before;
  return direction.normalize();
}

// Moves the point to the far end of the node in the direction of travel,
// the tangent along the travel there, and marks the node walked that way.
void moveToFarEnd(CCurveEx* node, bool backwards, OdGePoint3d& point, OdGeVector3d& tangent)
{
  const OdSmartPtr<OdDbCurve>& curve = node->m_pCurve;
  if (backwards)
    curve->getStartPoint(point);
  else
    curve->getEndPoint(point);
  curve->getFirstDeriv(point, tangent);
  if (backwards)
    tangent.negate();
  node->m_nFlags |= backwards ? CCurveEx::kWalkedBackward : CCurveEx::kWalkedForward;
}

// Whether a piece of the loop, taken in the direction, runs back along its
// single walk so far: a bridge to an inner loop is walked there and back.
bool walksBack(const CCurveEx* node, bool reversed)
{
  return (node->m_nFlags & (reversed ? CCurveEx::kWalkedBackward : CCurveEx::kWalkedForward)) == 0;
}

// Pieces of the loop offered for walking back and not taken keep the
// direction of their walk.
void restoreWalkedDirections(const std::vector<CCurveEx*>& offered, const CCurveEx* taken)
{
  for (CCurveEx* node : offered)
    if (node != taken)
      node->m_nFlags ^= CCurveEx::kReversed;
}

// The walk, now at the point, is back at its start point, and not only by
// running back along its first piece: the far end of the last piece counts,
// not a piece leaving the start again after a bridge.
bool closesOnStart(const CCurveExList& loop, const OdGePoint3d& start, const OdGePoint3d& point)
{
  if (loop.size() == 1)
    return WyTiling::isClosed(loop, start);
  return point.isEqualTo(start, kPointTol) && loop.back() != loop.front();
}

bool parameterSteps(const OdSmartPtr<OdDbCurve>& curve)
{
  return curve->isKindOf(OdDbArc::desc()) || curve->isKindOf(OdDbEllipse::desc()) ||
         curve->isKindOf(OdDbSpline::desc());
}

// The parameter a step from the end that the point's parameter lies at, or
// that parameter itself away from both ends; false when the curve cannot
// give it.
bool nearParameter(const OdSmartPtr<OdDbCurve>& curve, double length, double step, double start, double end,
                   double param, double& near)
{
  const bool atStart = std::abs(param - start) <= kTol;
  const bool atEnd = !atStart && std::abs(param - end) <= kTol;
  if (!atStart && !atEnd)
  {
    near = param;
    return true;
  }
  if (parameterSteps(curve))
  {
    near = atStart ? start + step : end - step;
    return true;
  }
  return curve->getParamAtDist(atStart ? step : length - step, near) == eOk;
}
} // namespace

namespace WyTiling
{
CCurveEx* setCurrentPointNTangent(CCurveEx* node, OdGePoint3d& point, OdGeVector3d& tangent)
{
  if (!node || node->m_pCurve.isNull())
    return nullptr;
  moveToFarEnd(node, (node->m_nFlags & CCurveEx::kReversed) != 0, point, tangent);
  return node;
}

bool isClosed(const CCurveExList& loop, const OdGePoint3d& start)
{
  if (loop.empty())
    return false;
  if (loop.size() == 1)
    return !loop.front()->m_pCurve.isNull() && loop.front()->m_pCurve->isClosed();
  return WyCurves::curveConnectsinP(loop.back()->m_pCurve, start, kPointTol) != 0;
}

void getCurvesConnectingInP(CCurveEx* current, const OdGePoint3d& point, bool atStart, const CCurveExList& loop,
                            CCurveExList& candidates)
{
  candidates.clear();
  if (!current)
    return;
  const std::vector<CCurveEx*> neighbours = atStart ? current->m_prev : current->m_next;
  for (CCurveEx* node : neighbours)
  {
    if (node->m_nSourceIndex < 0)
    {
      node->m_nFlags |= CCurveEx::kReplaced;
      continue;
    }
    if (!node->isLive() || node->isFullyWalked())
      continue;
    const bool reversed = WyCurves::curveConnectsinP(node->m_pCurve, point, kPointTol) == 1;
    if (std::find(loop.begin(), loop.end(), node) != loop.end() && !walksBack(node, reversed))
      continue;
    node->m_nFlags &= ~CCurveEx::kReversed;
    if (reversed)
      node->m_nFlags |= CCurveEx::kReversed;
    candidates.push_back(node);
  }
}

bool getNearPoint(const OdGePoint3d& point, OdSmartPtr<OdDbCurve> curve, double length, double step,
                  OdGePoint3d& nearPoint)
{
  double start = 0.0, end = 0.0, param = 0.0;
  if (curve.isNull() || curve->getStartParam(start) != eOk || curve->getEndParam(end) != eOk ||
      curve->getParamAtPoint(point, param) != eOk)
    return true;
  for (int attempt = 0; attempt < 3; ++attempt, step *= 0.5)
  {
    double near = param;
    if (nearParameter(curve, length, step, start, end, param, near) &&
        curve->getPointAtParam(near, nearPoint) == eOk)
      return false;
  }
  return true;
}

bool treatAnglePI(const OdGePoint3d& point, const OdGeVector3d& tangent, const OdGeVector3d& normal,
                  OdSmartPtr<OdDbCurve> curve, double length, bool, CCurveExList& candidates, double& bestAngle,
                  CCurveEx*& best)
{
  if (std::none_of(candidates.begin(), candidates.end(), [](const CCurveEx* n) { return isUTurn(n->m_dAngle); }))
    return false;
  const OdGeVector3d arrival = arrivalDirection(point, tangent, curve, length, true);
  bestAngle = kNoAngle;
  for (CCurveEx* node : candidates)
  {
    if (!isUTurn(node->m_dAngle))
      continue;
    const double angle = turningAngle(arrival, sampledDirection(node, point), normal);
    // A backward piece that is not the best one turns further right than
    // the best: it must not keep its tangent's pi for the maximum search.
    node->m_dAngle = -kPi;
    if (angle > bestAngle)
    {
      bestAngle = angle;
      best = node;
      node->m_dAngle = angle > kTol ? kPi : -kPi;
    }
  }
  if (bestAngle <= kTol)
  {
    best->m_dAngle = -kPi;
    return false;
  }
  bestAngle = best->m_dAngle = kPi;
  return true;
}

bool treatEqualAngle(const OdGePoint3d& point, const OdGeVector3d& tangent, const OdGeVector3d& normal,
                     OdSmartPtr<OdDbCurve> curve, double length, bool, CCurveExList& candidates, double angle,
                     CCurveExList::iterator& it)
{
  if (candidates.size() == 1)
  {
    it = candidates.begin();
    return true;
  }
  const OdGeVector3d arrival = arrivalDirection(point, tangent, curve, length, false);
  double best = kNoAngle;
  bool examined = false;
  for (CCurveExList::iterator other = it; other != candidates.end();)
  {
    if (std::abs((*other)->m_dAngle - angle) > kTol)
    {
      ++other;
      continue;
    }
    examined = true;
    const double sampled = turningAngle(arrival, sampledDirection(*other, point), normal);
    if (sampled <= best)
    {
      other = candidates.erase(other);
      continue;
    }
    it = other++;
    best = sampled;
  }
  return examined;
}

CCurveEx* getCurveWithBiggestAngle(CCurveEx* current, bool flag, OdGePoint3d& point, OdGeVector3d& tangent,
                                   CCurveExList& candidates, const OdGeVector3d& normal)
{
  if (!current || candidates.empty())
    return nullptr;
  if (candidates.size() == 1)
    return setCurrentPointNTangent(candidates.front(), point, tangent);
  for (CCurveEx* node : candidates)
    node->m_dAngle = turningAngle(tangent, leavingTangent(node, point), normal);
  double bestAngle = kNoAngle;
  CCurveEx* best = nullptr;
  treatAnglePI(point, tangent, normal, current->m_pCurve, current->m_dLength, flag, candidates, bestAngle, best);
  // The best backward piece stays the choice when nothing turns further
  // left than its sampled angle.
  CCurveEx* chosen = best;
  if (!best || std::abs(bestAngle - kPi) > kLeftUTurnTol)
    for (CCurveExList::iterator it = candidates.begin(); it != candidates.end(); ++it)
    {
      const double angle = (*it)->m_dAngle;
      if (!(angle > bestAngle))
        continue;
      CCurveExList::iterator winner = it;
      treatEqualAngle(point, tangent, normal, current->m_pCurve, current->m_dLength, flag, candidates, angle, winner);
      chosen = *winner;
      bestAngle = angle;
    }
  return setCurrentPointNTangent(chosen, point, tangent);
}

bool createClosedCurve(CCurveExList::iterator& it, CCurveExList& list, const OdGeVector3d& normal,
                       CCurveExList& loop, int direction)
{
  loop.clear();
  CCurveEx* first = *it;
  if (first->m_pCurve.isNull())
    return false;
  loop.push_back(first);
  const bool backwards = direction != 1;
  OdGePoint3d start, point;
  OdGeVector3d tangent(0.0, 0.0, 0.0);
  if (backwards)
    first->m_pCurve->getEndPoint(start);
  else
    first->m_pCurve->getStartPoint(start);
  moveToFarEnd(first, backwards, point, tangent);
  CCurveExList candidates;
  // A piece walked there and back stands twice in the loop.
  while (loop.size() <= 2 * list.size())
  {
    WyTilingPrivate::stopWhenAborted();
    if (closesOnStart(loop, start, point))
      return true;
    CCurveEx* current = *it;
    OdGePoint3d currentStart;
    current->m_pCurve->getStartPoint(currentStart);
    getCurvesConnectingInP(current, point, point.isEqualTo(currentStart, kPointTol), loop, candidates);
    std::vector<CCurveEx*> offered;
    for (CCurveEx* node : candidates)
      if (std::find(loop.begin(), loop.end(), node) != loop.end())
        offered.push_back(node);
    CCurveEx* next = getCurveWithBiggestAngle(current, false, point, tangent, candidates, normal);
    restoreWalkedDirections(offered, next);
    if (!next)
      break;
    loop.push_back(next);
    it = std::find_if(list.begin(), list.end(), [next](const CCurveEx* n) { return n == next && n->isLive(); });
    if (it == list.end())
      break;
  }
  return closesOnStart(loop, start, point);
}

bool findUnusedCurve(CCurveExList& list, CCurveEx*& node, CCurveExList::iterator& it)
{
  it = std::find_if(list.begin(), list.end(), [](const CCurveEx* n) { return n->isLive() && !n->isFullyWalked(); });
  if (it == list.end())
    return false;
  node = *it;
  return true;
}
} // namespace WyTiling
