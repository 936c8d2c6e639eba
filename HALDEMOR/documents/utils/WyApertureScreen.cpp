/*
 * Compares bounding boxes on the view plane to rule out elements far from the pick square. Init
 * builds the linear map and the square's box once, and both MayTouch forms then map their element
 * and leave the decision to Overlaps. Whatever cannot be measured counts as a possible touch.
 */
#include "documents/utils/WyApertureScreen.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "documents/utils/WyUtilsAperturePrivate.h"

using namespace WyApertureSquare;

namespace
{
double largest(const OdGePoint3d& point)
{
  return std::max({std::fabs(point.x), std::fabs(point.y), std::fabs(point.z)});
}

double largest(const OdGePoint2d& point)
{
  return std::max(std::fabs(point.x), std::fabs(point.y));
}

bool finite(const OdGePoint2d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y);
}

// Well above the tolerances the exact tests scale to the extents of the
// element, the square and the camera, and above the rounding of coordinates
// that far out, so that the screen never turns away what they would keep.
double marginAt(double farthest)
{
  // The margin grows with the distance from the origin: at farthest = 100 the tolerance part is 16
  // * 401 = 6416 times equalPoint.
  return 16.0 * (OdGeContext::gTol.equalPoint() * (1.0 + 4.0 * farthest) + 64.0 * DBL_EPSILON * farthest);
}
} // namespace

bool CWyViewPlaneMap::Set(const CWyViewFrame& frame, const OdGeVector3d& direction)
{
  const OdGeVector3d normal = frame.m_plane.normal();
  const double along = direction.dotProduct(normal);
  // Scaled by the length, so the test does not depend on the vector's size; the negated form also
  // refuses a zero or NaN direction.
  if (!(std::fabs(along) > 1e-12 * direction.length()))
    return false;
  // With normal (0,0,1), right (1,0,0) and direction (1,0,1), m_right becomes (1,0,-1): an offset
  // of (3,0,3) from the camera, which lies along the direction, maps to 0.
  m_right = frame.m_right - normal * (direction.dotProduct(frame.m_right) / along);
  m_up = frame.m_up - normal * (direction.dotProduct(frame.m_up) / along);
  m_camera = frame.m_camera;
  return true;
}

bool CWyApertureScreen::Init(const CWyView* pView, const OdGePoint3d& pickPoint, double aperture)
{
  // Cleared first, so a failed Init on a screen used before lets everything through.
  m_ready = false;
  if (!pView || pView->isPerspective() || !(aperture > 0.0) || !std::isfinite(aperture))
    return false;
  ApertureProjector projector;
  OdGePoint3d corners[4];
  // The order matters: projector.Init must succeed before its frame and direction are read.
  if (!projector.Init(pView, pickPoint) || !m_map.Set(projector.Frame(), projector.Direction()) ||
      !mapWholeCorners(pView, projector.Frame(), pickPoint, aperture, {0, 1, 2, 3}, corners))
    return false;
  const CWyViewFrame& frame = projector.Frame();
  m_farthest = std::max(largest(frame.m_camera), largest(frame.m_camera - frame.m_direction));
  for (int i = 0; i < 4; ++i)
  {
    const OdGePoint2d corner = frame.ToPlane(corners[i]);
    m_low = i == 0 ? corner : OdGePoint2d(std::min(m_low.x, corner.x), std::min(m_low.y, corner.y));
    m_high = i == 0 ? corner : OdGePoint2d(std::max(m_high.x, corner.x), std::max(m_high.y, corner.y));
    m_farthest = std::max({m_farthest, largest(corners[i]), largest(corner)});
  }
  m_ready = std::isfinite(m_farthest);
  return m_ready;
}

bool CWyApertureScreen::MayTouch(const OdGePoint3d& start, const OdGePoint3d& end) const
{
  if (!m_ready)
    return true;
  const OdGePoint2d a = m_map.OfPoint(start);
  const OdGePoint2d b = m_map.OfPoint(end);
  if (!finite(a) || !finite(b))
    return true;
  // The box is coarser than the segment: with a square from (0,0) to (2,2), a segment from (1,4)
  // to (4,1) misses it, yet its box overlaps and the answer is true.
  const OdGePoint2d low(std::min(a.x, b.x), std::min(a.y, b.y));
  const OdGePoint2d high(std::max(a.x, b.x), std::max(a.y, b.y));
  return Overlaps(low, high, std::max({largest(start), largest(end), largest(a), largest(b)}));
}

bool CWyApertureScreen::MayTouch(const OdGePoint3d& center, double radius) const
{
  if (!m_ready)
    return true;
  const OdGePoint2d middle = m_map.OfPoint(center);
  if (!finite(middle) || !std::isfinite(radius))
    return true;
  // A ball's image reaches as far along each axis as the axis vector is long.
  const double rx = std::fabs(radius) * m_map.m_right.length();
  const double ry = std::fabs(radius) * m_map.m_up.length();
  const OdGePoint2d low(middle.x - rx, middle.y - ry);
  const OdGePoint2d high(middle.x + rx, middle.y + ry);
  return Overlaps(low, high, std::max({largest(center) + std::fabs(radius), largest(low), largest(high)}));
}

bool CWyApertureScreen::Overlaps(const OdGePoint2d& low, const OdGePoint2d& high, double farthest) const
{
  const double margin = marginAt(std::max(farthest, m_farthest));
  // A gap wider than the margin on one axis is enough to keep the boxes apart.
  const bool apart = high.x + margin < m_low.x || low.x - margin > m_high.x || high.y + margin < m_low.y ||
                     low.y - margin > m_high.y;
  return !apart;
}
