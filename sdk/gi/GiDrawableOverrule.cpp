/*
 * Runs a drawable's attribute and drawing calls through the chain of overrules that apply to it.
 * The static entry points start with a null position, and each base operation passes itself as the
 * position, so a derived overrule that calls its base goes on to the next link. When no link is
 * left, the drawable's own operation runs. The position is not stored between calls: the chain is
 * asked for anew at each step.
 */
#include "gi/GiDrawableOverrule.h"

#include <algorithm>
#include <vector>

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiDrawableOverrule, OdRxOverrule)

namespace
{
OdGiDrawableOverrule* afterIn(const std::vector<OdRxOverrule*>& chain, const OdRxOverrule* pAfter)
{
  // With the chain A, B a null pAfter gives A, A gives B, and B gives null.
  auto at = chain.begin();
  if (pAfter)
  {
    at = std::find(chain.begin(), chain.end(), pAfter);
    // An overrule that is not in the chain leaves the iterator at the end, which must not be
    // advanced; its call then goes to the drawable itself.
    if (at != chain.end())
      ++at;
  }
  // The cast is unchecked and relies on the chain, asked for by desc() in after(), holding
  // drawable overrules.
  return at == chain.end() ? nullptr : static_cast<OdGiDrawableOverrule*>(*at);
}
} // namespace

bool OdGiDrawableOverrule::isApplicable(const OdRxObject*) const
{
  return true;
}

OdGiDrawableOverrule* OdGiDrawableOverrule::after(const OdGiDrawable* pSubject, const OdGiDrawableOverrule* pAfter)
{
  return afterIn(applicable(pSubject, desc()), pAfter);
}

OdUInt32 OdGiDrawableOverrule::setAttributesAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                                                  OdGiDrawableTraits* pTraits)
{
  OdGiDrawableOverrule* pNext = after(pSubject, pAfter);
  return pNext ? pNext->setAttributes(pSubject, pTraits) : pSubject->setAttributes(pTraits);
}

bool OdGiDrawableOverrule::worldDrawAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                                          OdGiWorldDraw* pWorldDraw)
{
  OdGiDrawableOverrule* pNext = after(pSubject, pAfter);
  return pNext ? pNext->worldDraw(pSubject, pWorldDraw) : pSubject->worldDraw(pWorldDraw);
}

void OdGiDrawableOverrule::viewportDrawAfter(const OdGiDrawableOverrule* pAfter, const OdGiDrawable* pSubject,
                                             OdGiViewportDraw* pViewportDraw)
{
  if (OdGiDrawableOverrule* pNext = after(pSubject, pAfter))
    return pNext->viewportDraw(pSubject, pViewportDraw);
  pSubject->viewportDraw(pViewportDraw);
}

OdUInt32 OdGiDrawableOverrule::setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits)
{
  return setAttributesAfter(this, pSubject, pTraits);
}

bool OdGiDrawableOverrule::worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw)
{
  return worldDrawAfter(this, pSubject, pWorldDraw);
}

void OdGiDrawableOverrule::viewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw)
{
  viewportDrawAfter(this, pSubject, pViewportDraw);
}

OdUInt32 OdGiDrawableOverrule::viewportDrawLogicalFlags(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw)
{
  OdGiDrawableOverrule* pNext = after(pSubject, this);
  // A drawable has no operation of its own for these flags, so the end of the chain answers 0
  // instead of calling the subject.
  return pNext ? pNext->viewportDrawLogicalFlags(pSubject, pViewportDraw) : 0;
}

OdUInt32 OdGiDrawableOverrule::regenSupportFlags(const OdGiDrawable* pSubject)
{
  OdGiDrawableOverrule* pNext = after(pSubject, this);
  return pNext ? pNext->regenSupportFlags(pSubject) : 0;
}

OdUInt32 OdGiDrawableOverrule::drawableSetAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits)
{
  return setAttributesAfter(nullptr, pSubject, pTraits);
}

bool OdGiDrawableOverrule::drawableWorldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw)
{
  return worldDrawAfter(nullptr, pSubject, pWorldDraw);
}

void OdGiDrawableOverrule::drawableViewportDraw(const OdGiDrawable* pSubject, OdGiViewportDraw* pViewportDraw)
{
  viewportDrawAfter(nullptr, pSubject, pViewportDraw);
}
