// A loop of a face: a closed chain of edges that bounds it.
#pragma once
#include "SdkExport.h"
#include "br/BrEntity.h"

class OdBrFace;

class SDK_EXPORT OdBrLoop : public OdBrEntity
{
public:
  OdBrLoop() = default;

  // The face the loop bounds; false for a null loop.
  bool getFace(OdBrFace& face) const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
