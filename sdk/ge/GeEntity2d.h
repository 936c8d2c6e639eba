// The root of the geometric entities in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector2d.h"
#include "ge/GeEntityBase.h"

// Adds rotation to the shared entity base, whose moves all go through the virtual transformBy.
class OdGeMatrix2d;

class OdGeEntity2d;
// Declared extern so that includers reuse the one instantiation in GeEntity2d.cpp.
extern template class SDK_EXPORT OdGeEntityBase<OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGeMatrix2d, OdGe::kEntity2d>;

class SDK_EXPORT OdGeEntity2d : public OdGeEntityBase<OdGeEntity2d, OdGePoint2d, OdGeVector2d, OdGeMatrix2d, OdGe::kEntity2d>
{
public:
  OdGeEntity2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);
};

