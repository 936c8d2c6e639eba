// The surface of a face that is no plane, as Open CASCADE holds it.
#pragma once
#include <Geom_Surface.hxx>

#include "ge/GeSurface.h"

class OdBrSurface : public OdGeSurface
{
public:
  explicit OdBrSurface(const Handle(Geom_Surface)& surface) : m_surface(surface) {}

  OdGe::EntityId type() const override { return OdGe::kExternalBoundedSurface; }
  bool isKindOf(OdGe::EntityId entType) const override;
  OdGeEntity3d* copy() const override { return new OdBrSurface(*this); }
  // The same surface object of the modeler.
  bool isEqualTo(const OdGeEntity3d& other, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  // Similarities only; other matrices leave the surface as it is.
  OdGeEntity3d& transformBy(const OdGeMatrix3d& xfm) override;
  OdGePoint2d paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;

protected:
  OdGePoint3d evaluate(const OdGePoint2d& param, OdGeVector3d derivatives[5]) const override;

private:
  Handle(Geom_Surface) m_surface;
};
