// A vertex of a B-rep.
#pragma once
#include "br/BrEntity.h"
#include "ge/GePoint3d.h"

class OdBrVertex : public OdBrEntity
{
public:
  OdBrVertex() = default;

  // The origin for a null vertex.
  OdGePoint3d getPoint() const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
