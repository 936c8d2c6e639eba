// The frame of a view that the view-plane and aperture helpers measure in:
// GetViewCoords with every output, and the view plane built from it.
#pragma once
#include "ge/GePlane.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class CWyView;

struct CWyViewFrame
{
  // False for a null view or a frame whose axes cannot be made unit.
  bool Read(const CWyView* pView);

  // Coordinates along the right and up axes from the camera position.
  OdGePoint2d ToPlane(const OdGePoint3d& point) const
  {
    const OdGeVector3d offset = point - m_camera;
    return OdGePoint2d(offset.dotProduct(m_right), offset.dotProduct(m_up));
  }

  OdGeVector3d m_direction;
  OdGePoint3d m_camera;
  OdGeVector3d m_right;
  OdGeVector3d m_up;
  OdGePlane m_plane;
};
