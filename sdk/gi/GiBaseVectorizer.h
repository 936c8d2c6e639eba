// A vectorizer without a device: draw lets the drawable set its attributes
// and draw itself into this world draw, through its overrules (D-544), then hands each primitive, with the
// traits and the model transform it was drawn under, to processPrimitive
// (D-484).
#pragma once
#include "SdkExport.h"
#include "gi/GiRecordingDraw.h"

class SDK_EXPORT OdGiBaseVectorizer : public OdGiRecordingWorldDraw
{
public:
  // Bits a derived vectorizer keeps; the base reads none.
  OdUInt32 flags() const { return m_flags; }
  void setFlags(OdUInt32 flags) { m_flags = flags; }

  virtual void draw(const OdGiDrawable* pDrawable);
  // The flags are the drawable's setAttributes answer; its world draw's.
  virtual bool doDraw(OdUInt32 drawableFlags, const OdGiDrawable* pDrawable);
  // Between drawables the identity: primitives carry their own transform.
  OdGeMatrix3d getModelToWorldTransform() const { return OdGeMatrix3d::kIdentity; }
  OdInt64 selectionMarker() const { return subEntityTraits().selectionMarker(); }

protected:
  virtual void processPrimitive(const OdGiRecordedPrimitive& primitive);

private:
  OdUInt32 m_flags = 0;
};
