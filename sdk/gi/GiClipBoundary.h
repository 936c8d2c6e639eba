// A clip boundary in its own plane: the points of the boundary and the
// transforms between it and the world.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeVector3d.h"

struct OdGiClipBoundary
{
  OdGeVector3d m_vNormal = OdGeVector3d::kZAxis;
  OdGePoint3d m_ptPoint;
  OdGePoint2dArray m_Points;
  OdGeMatrix3d m_xToClipSpace;
  OdGeMatrix3d m_xInverseBlockRefXForm;
  bool m_bClippingFront = false;
  bool m_bClippingBack = false;
  double m_dFrontClipZ = 0.0;
  double m_dBackClipZ = 0.0;
  bool m_bDrawBoundary = false;
};
