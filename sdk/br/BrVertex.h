// A vertex of a B-rep.
#pragma once
#include "SdkExport.h"
#include "br/BrEntity.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdBrVertex : public OdBrEntity
{
public:
  OdBrVertex() = default;

  // The origin for a null vertex.
  OdGePoint3d getPoint() const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
