// The SDK edition's plain plane record in 3D: an origin followed by a normal
// vector, neither checked.
#pragma once
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

struct OdGePlane3d
{
  OdGePoint3d m_origin;
  OdGeVector3d m_normal;
};
