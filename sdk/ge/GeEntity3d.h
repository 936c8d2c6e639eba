// The root of the geometric entities in space.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector3d.h"

class OdGeMatrix3d;

class SDK_EXPORT OdGeEntity3d
{
public:
  virtual ~OdGeEntity3d() = default;

  virtual OdGe::EntityId type() const = 0;
  // True for the entity's own kind and for the kinds it derives from.
  virtual bool isKindOf(OdGe::EntityId entType) const;
  // A new entity of the same class; the caller deletes it.
  virtual OdGeEntity3d* copy() const = 0;
  // Same kind and the same geometry within tol.
  virtual bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  virtual bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;

  virtual OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) = 0;
  OdGeEntity3d& translateBy(const OdGeVector3d& translateVec);
  OdGeEntity3d& rotateBy(double angle, const OdGeVector3d& axis,
                         const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);
  OdGeEntity3d& scaleBy(double scaleFactor, const OdGePoint3d& wrtPoint = OdGePoint3d::kOrigin);

protected:
  OdGeEntity3d() = default;
  OdGeEntity3d(const OdGeEntity3d&) = default;
  OdGeEntity3d& operator=(const OdGeEntity3d&) = default;
};
