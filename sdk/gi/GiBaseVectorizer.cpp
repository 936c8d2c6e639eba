#include "gi/GiBaseVectorizer.h"

#include "gi/GiDrawableOverrule.h"

void OdGiBaseVectorizer::draw(const OdGiDrawable* pDrawable)
{
  if (!pDrawable)
    return;
  clear();
  doDraw(OdGiDrawableOverrule::drawableSetAttributes(pDrawable, &subEntityTraits()), pDrawable);
  for (const OdGiRecordedPrimitive& primitive : primitives())
    processPrimitive(primitive);
  clear();
}

bool OdGiBaseVectorizer::doDraw(OdUInt32, const OdGiDrawable* pDrawable)
{
  return OdGiDrawableOverrule::drawableWorldDraw(pDrawable, this);
}

void OdGiBaseVectorizer::processPrimitive(const OdGiRecordedPrimitive&) {}
