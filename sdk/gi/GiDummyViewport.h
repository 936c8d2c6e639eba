// A viewport of neutral answers, for vectorizers without a view: derived
// viewports override the queries they know (the camera, typically).
#pragma once
#include "ge/GeMatrix3d.h"
#include "gi/GiWorldDraw.h"

// Base is OdGiViewport or a class derived from it.
template <class Base>
class OdGiDummyViewport : public Base
{
public:
  OdGeMatrix3d getModelToEyeTransform() const override { return OdGeMatrix3d::kIdentity; }
  OdGeMatrix3d getEyeToModelTransform() const override { return OdGeMatrix3d::kIdentity; }
  OdGeMatrix3d getWorldToEyeTransform() const override { return OdGeMatrix3d::kIdentity; }
  OdGeMatrix3d getEyeToWorldTransform() const override { return OdGeMatrix3d::kIdentity; }
  bool isPerspective() const override { return false; }
  // One pixel a drawing unit.
  void getNumPixelsInUnitSquare(const OdGePoint3d&, OdGePoint2d& pixelArea, bool = true) const override
  {
    pixelArea.set(1.0, 1.0);
  }
  // The camera of the identity eye: above the origin, looking down Z.
  OdGePoint3d getCameraLocation() const override { return OdGePoint3d(0.0, 0.0, 1.0); }
  OdGePoint3d getCameraTarget() const override { return OdGePoint3d::kOrigin; }
  OdGeVector3d getCameraUpVector() const override { return OdGeVector3d::kYAxis; }
  // From the camera to the target, whatever camera a derived class gives.
  OdGeVector3d viewDir() const override { return this->getCameraTarget() - this->getCameraLocation(); }
};
