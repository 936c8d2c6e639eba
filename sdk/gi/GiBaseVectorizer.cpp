#include "gi/GiBaseVectorizer.h"

void OdGiBaseVectorizer::draw(const OdGiDrawable* pDrawable)
{
  if (!pDrawable)
    return;
  clear();
  doDraw(pDrawable->setAttributes(&subEntityTraits()), pDrawable);
  for (const OdGiRecordedPrimitive& primitive : primitives())
    processPrimitive(primitive);
  clear();
}

bool OdGiBaseVectorizer::doDraw(OdUInt32, const OdGiDrawable* pDrawable)
{
  return pDrawable->worldDraw(this);
}

void OdGiBaseVectorizer::processPrimitive(const OdGiRecordedPrimitive&) {}
