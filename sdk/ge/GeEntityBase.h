// The root of the geometric entities in the plane and in space, written once
// over the entity class (Entity), its point, vector and matrix and its kind.
// Internal to the geometry library; each form is made in its own source.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GeTol.h"

template <class Entity, class Point, class Vector, class Matrix, OdGe::EntityId kKind>
class SDK_EXPORT OdGeEntityBase
{
public:
  virtual ~OdGeEntityBase() = default;

  virtual OdGe::EntityId type() const = 0;
  // True for the entity's own kind and for the kinds it derives from.
  virtual bool isKindOf(OdGe::EntityId entType) const;
  // A new entity of the same class; the caller deletes it.
  virtual Entity* copy() const = 0;
  // Same kind and the same geometry within tol.
  virtual bool isEqualTo(const Entity& other, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  virtual bool isOn(const Point& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;

  virtual Entity& transformBy(const Matrix& xfm) = 0;
  Entity& translateBy(const Vector& translateVec);
  Entity& scaleBy(double scaleFactor, const Point& wrtPoint = Point::kOrigin);

protected:
  OdGeEntityBase() = default;
  OdGeEntityBase(const OdGeEntityBase&) = default;
  OdGeEntityBase& operator=(const OdGeEntityBase&) = default;
};

template <class Entity, class Point, class Vector, class Matrix, OdGe::EntityId kKind>
bool OdGeEntityBase<Entity, Point, Vector, Matrix, kKind>::isKindOf(OdGe::EntityId entType) const
{
  return entType == kKind || entType == type();
}

template <class Entity, class Point, class Vector, class Matrix, OdGe::EntityId kKind>
Entity& OdGeEntityBase<Entity, Point, Vector, Matrix, kKind>::translateBy(const Vector& translateVec)
{
  return transformBy(Matrix::translation(translateVec));
}

template <class Entity, class Point, class Vector, class Matrix, OdGe::EntityId kKind>
Entity& OdGeEntityBase<Entity, Point, Vector, Matrix, kKind>::scaleBy(double scaleFactor, const Point& wrtPoint)
{
  return transformBy(Matrix::scaling(scaleFactor, wrtPoint));
}
