// A whole boundary representation, as a region hands it out.
#pragma once
#include "SdkExport.h"
#include "br/BrEntity.h"

class OdGeMatrix3d;
class OdGePoint3d;

class SDK_EXPORT OdBrBrep : public OdBrEntity
{
public:
  OdBrBrep() = default;

  // The placement of the body in world coordinates. The bodies hold world
  // coordinates, so this is the identity; false for a null B-rep.
  bool getTransformation(OdGeMatrix3d& xform) const;
  // Where the point lies against the faces: inside a face, on the
  // border of one within tol, or outside all (also off their plane).
  OdBrErrorStatus getPointContainment(const OdGePoint3d& point, double tol, BrPointContainment& containment) const;

private:
  friend class OdBrAccess;
  using OdBrEntity::OdBrEntity;
};
