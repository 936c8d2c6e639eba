// The root of the surfaces; the planes are the only kind built so far.
#pragma once
#include "SdkExport.h"
#include "ge/GeEntity3d.h"

class SDK_EXPORT OdGeSurface : public OdGeEntity3d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;

protected:
  OdGeSurface() = default;
};
