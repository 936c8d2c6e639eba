// The pick square of the aperture tests: the view frame around the pick
// point, the rule that takes points onto the view plane, and the square's
// corners in whole device pixels mapped onto that plane.
#pragma once
#include "documents/utils/WyUtilsDocuments.h"
#include "documents/utils/WyUtilsViewPlanePrivate.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "views/WyView.h"

namespace WyApertureSquare
{
// Points go onto the view plane along the view direction, or in a
// perspective view parallel to the ray from the focus through the pick
// point.
class ApertureProjector
{
public:
  bool Init(const CWyView* pView, const OdGePoint3d& pickPoint)
  {
    if (!m_frame.Read(pView))
      return false;
    m_direction = m_frame.m_direction;
    if (!pView->isPerspective())
      return true;
    OdGePoint3d focus;
    if (!CWyUtilsDocuments::GetViewFocus(pView, focus))
      return false;
    m_direction = pickPoint - focus;
    return m_direction.length() > OdGeContext::gTol.equalVector();
  }

  bool Project(const OdGePoint3d& point, OdGePoint3d& projected) const
  {
    return m_frame.m_plane.project(point, m_direction, projected);
  }

  const CWyViewFrame& Frame() const { return m_frame; }
  const OdGeVector3d& Direction() const { return m_direction; }

private:
  CWyViewFrame m_frame;
  OdGeVector3d m_direction;
};

// The corners of the aperture square around the device point (x, y), in the
// order (L, T), (R, T), (R, B), (L, B).
inline void squareCorners(double x, double y, double aperture, OdGePoint2d (&corners)[4])
{
  const double left = x - aperture - 0.5;
  const double right = x + aperture + 0.5;
  const double top = y + aperture + 0.5;
  const double bottom = y - aperture - 0.5;
  corners[0].set(left, top);
  corners[1].set(right, top);
  corners[2].set(right, bottom);
  corners[3].set(left, bottom);
}

// Truncated toward zero to a 32-bit device coordinate; values beyond the
// range (a huge aperture) stop at its ends instead of overflowing.
inline long wholePixel(double coordinate)
{
  const double limit = 2147483647.0;
  if (!(coordinate > -limit))
    return -2147483647L;
  if (!(coordinate < limit))
    return 2147483647L;
  return static_cast<long>(coordinate);
}

// The corners of the square in whole pixels around the pick point, mapped
// onto the view plane; only the corners asked for are mapped.
template <int N>
bool mapWholeCorners(const CWyView* pView, const CWyViewFrame& frame, const OdGePoint3d& pickPoint,
                     double aperture, const int (&which)[N], OdGePoint3d (&world)[N])
{
  OdGsDCPoint center;
  pView->WorldToDevice(pickPoint, center);
  OdGePoint2d corners[4];
  squareCorners(double(center.x), double(center.y), aperture, corners);
  for (int i = 0; i < N; ++i)
  {
    const OdGePoint2d& corner = corners[which[i]];
    const OdGsDCPoint device(wholePixel(corner.x), wholePixel(corner.y));
    if (pView->DeviceToWorld(device, frame.m_plane, world[i]) != WyResult::kOk)
      return false;
  }
  return true;
}

} // namespace WyApertureSquare
