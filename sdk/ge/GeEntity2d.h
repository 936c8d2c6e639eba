// The root of the geometric entities in the plane.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint2d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"

class OdGeMatrix2d;

class SDK_EXPORT OdGeEntity2d
{
public:
  virtual ~OdGeEntity2d() = default;

  virtual OdGe::EntityId type() const = 0;
  // True for the entity's own kind and for the kinds it derives from.
  virtual bool isKindOf(OdGe::EntityId entType) const;
  // A new entity of the same class; the caller deletes it.
  virtual OdGeEntity2d* copy() const = 0;
  // Same kind and the same geometry within tol.
  virtual bool isEqualTo(const OdGeEntity2d& other, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  virtual bool isOn(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;

  virtual OdGeEntity2d& transformBy(const OdGeMatrix2d& xfm) = 0;
  OdGeEntity2d& translateBy(const OdGeVector2d& translateVec);
  OdGeEntity2d& rotateBy(double angle, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);
  OdGeEntity2d& scaleBy(double scaleFactor, const OdGePoint2d& wrtPoint = OdGePoint2d::kOrigin);

protected:
  OdGeEntity2d() = default;
  OdGeEntity2d(const OdGeEntity2d&) = default;
  OdGeEntity2d& operator=(const OdGeEntity2d&) = default;
};
