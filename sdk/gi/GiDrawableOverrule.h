// Overrules of drawing: they take over a drawable's attributes and drawing.
// Each operation of this base hands on to the next overrule that applies to
// the drawable or, after the last, to the drawable's own operation.
#pragma once
#include "SdkExport.h"
#include "gi/GiDrawable.h"
#include "root/RxOverrule.h"

class OdGiDrawableTraits;
class OdGiViewportDraw;
class OdGiWorldDraw;

class SDK_EXPORT OdGiDrawableOverrule : public OdRxOverrule
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiDrawableOverrule);

public:
  // Applies to every drawable until a derived overrule says otherwise.
  bool isApplicable(const OdRxObject* pOverruledSubject) const override;
  virtual OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits);
  virtual bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw);
  virtual void viewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw);
  // 0: the drawable's viewport graphics need nothing more of the view.
  virtual OdUInt32 viewportDrawLogicalFlags(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw);
  // 0: the drawable draws anew on every regeneration.
  virtual OdUInt32 regenSupportFlags(const OdGiDrawable* pSubject);

  // The drawing of a drawable as a view asks for it: through its first
  // applicable overrule while overruling is on, else its own.
  static OdUInt32 drawableSetAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits);
  static bool drawableWorldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw);
  static void drawableViewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw);

private:
  // The applicable overrule after pAfter (the first for null, none for one
  // that does not apply); null after the last.
  static OdGiDrawableOverrule* after(const OdGiDrawable* pSubject, const OdGiDrawableOverrule* pAfter);
  static OdUInt32 setAttributesAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                                     OdGiDrawableTraits* pTraits);
  static bool worldDrawAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                             OdGiWorldDraw* pWorldDraw);
  static void viewportDrawAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                                OdGiViewportDraw* pViewportDraw);
};

typedef OdSmartPtr<OdGiDrawableOverrule> OdGiDrawableOverrulePtr;
