// The SDK edition's plain plane record in 2D: an origin followed by a normal
// vector, neither checked.
#pragma once
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"

struct OdGePlane2d
{
  OdGePoint2d m_origin;
  OdGeVector2d m_normal;
};
