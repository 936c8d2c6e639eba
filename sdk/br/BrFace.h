// A face of a B-rep: a bounded piece of one surface.
#pragma once
#include "SdkExport.h"
#include "br/BrEntity.h"

class OdGeSurface;

class SDK_EXPORT OdBrFace : public OdBrEntity
{
public:
  OdBrFace() = default;

  // A new copy of the surface, which the caller deletes: a plane for a
  // planar face, the modeler's surface (kExternalBoundedSurface) for the
  // others. Null for a null face.
  OdGeSurface* getSurface() const;
  // Whether the face's outward normal is the surface's normal rather than
  // its opposite.
  bool getOrientToSurface() const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
