// A quick, conservative look at the pick square before the exact aperture
// tests (CWyUtilsDocuments::IsLineInsidePointViewAperture and
// IsArcInsidePointViewAperture): what it turns away those tests turn away
// too, so that the many pieces far from the pick need not be built and
// tested one by one.
#pragma once
#include "HaldemorExport.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"

class CWyView;
struct CWyViewFrame;

// Taking points onto the view plane along a direction and then to plane
// coordinates is linear: the parts along the plane's normal are moved along
// the direction.
struct HALDEMOR_EXPORT CWyViewPlaneMap
{
  // False when the direction runs along the plane.
  bool Set(const CWyViewFrame& frame, const OdGeVector3d& direction);

  OdGeVector2d OfVector(const OdGeVector3d& v) const { return OdGeVector2d(v.dotProduct(m_right), v.dotProduct(m_up)); }
  OdGePoint2d OfPoint(const OdGePoint3d& p) const { return OdGePoint2d::kOrigin + OfVector(p - m_camera); }

  OdGeVector3d m_right;
  OdGeVector3d m_up;
  OdGePoint3d m_camera;
};

class HALDEMOR_EXPORT CWyApertureScreen
{
public:
  // False, and nothing is ever turned away, for a view the exact tests
  // cannot measure in, a perspective view (its arcs and end points go onto
  // the plane along different directions), and an aperture of 0, not
  // finite or negative.
  bool Init(const CWyView* pView, const OdGePoint3d& pickPoint, double aperture);
  bool IsReady() const { return m_ready; }

  // False only when no point of the segment can lie in the square; what is
  // not finite is never turned away.
  bool MayTouch(const OdGePoint3d& start, const OdGePoint3d& end) const;
  // The same for anything inside the ball.
  bool MayTouch(const OdGePoint3d& center, double radius) const;

private:
  bool Overlaps(const OdGePoint2d& low, const OdGePoint2d& high, double farthest) const;

  bool m_ready = false;
  CWyViewPlaneMap m_map;
  OdGePoint2d m_low;
  OdGePoint2d m_high;
  // The largest coordinate of the square's corners and the camera.
  double m_farthest = 0.0;
};
