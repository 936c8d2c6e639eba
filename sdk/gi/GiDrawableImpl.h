// The base of drawables that are not database objects: the graphics system's
// entry points call the sub* operations, which a drawable overrides. The
// graphics-model node stays with OdGiDrawable.
#pragma once
#include "gi/GiDrawable.h"

template <class T = OdGiDrawable>
class OdGiDrawableImpl : public T
{
public:
  OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const override { return subSetAttributes(pTraits); }
  bool worldDraw(OdGiWorldDraw* pWorldDraw) const override { return subWorldDraw(pWorldDraw); }
  void viewportDraw(OdGiViewportDraw* pViewportDraw) const override { subViewportDraw(pViewportDraw); }

protected:
  // The defaults are those of a drawable without graphics.
  virtual OdUInt32 subSetAttributes(OdGiDrawableTraits* pTraits) const { return T::setAttributes(pTraits); }
  virtual bool subWorldDraw(OdGiWorldDraw* pWorldDraw) const { return T::worldDraw(pWorldDraw); }
  virtual void subViewportDraw(OdGiViewportDraw* pViewportDraw) const { T::viewportDraw(pViewportDraw); }
};
