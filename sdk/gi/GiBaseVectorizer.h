// A vectorizer without a device: it is the world draw and the
// world geometry that drawables draw into, through their overrules.
// Each primitive is handed, with the traits and the model transform it was
// drawn under, to processPrimitive as it is drawn; the base passes it on to
// the output's destination in world coordinates. Derived classes may take
// over the primitives themselves; the viewport-draw interface answers
// through the same members.
#pragma once
#include "SdkExport.h"
#include "gi/GiConveyorGeometry.h"
#include "gi/GiDummyViewport.h"
#include "gi/GiRecordingDraw.h"

class SDK_EXPORT OdGiBaseVectorizer : public OdGiWorldDrawImpl,
                                      public OdGiRecordingGeometryImpl<OdGiWorldGeometry>,
                                      public OdGiConveyorContext
{
public:
  // The bits of the flags word that draw drawables the vectorizer would
  // skip. Of them the base reads kDrawInvisibleEnts; the layer states are
  // the device's.
  enum Flags
  {
    kDrawInvisibleEnts = 2,
    kDrawLayerOff = 4,
    kDrawLayerFrozen = 8
  };

  OdGiBaseVectorizer();
  ~OdGiBaseVectorizer() override;

  void addRef() override {}
  void release() override {}

  OdUInt32 flags() const { return m_flags; }
  void setFlags(OdUInt32 flags) { m_flags = flags; }

  OdGiGeometry& rawGeometry() const override { return geometry(); }
  OdGiWorldGeometry& geometry() const override;
  OdGiSubEntityTraits& subEntityTraits() const override { return OdGiWorldDrawImpl::subEntityTraits(); }

  // The drawable's attributes, through its overrules, into the traits; the
  // answer is its setAttributes flags.
  OdUInt32 setAttributes(const OdGiDrawable* pDrawable);
  // Sets the attributes and draws unless the drawable is invisible and the
  // flags do not ask for invisible ones.
  virtual void draw(const OdGiDrawable* pDrawable);
  // The flags are the drawable's setAttributes answer; its world draw's.
  virtual bool doDraw(OdUInt32 drawableFlags, const OdGiDrawable* pDrawable);

  // The product of the model transforms pushed and not yet popped, and its
  // inverse.
  OdGeMatrix3d getModelToWorldTransform() const { return currentTransform(); }
  OdGeMatrix3d getWorldToModelTransform() const { return currentTransform().inverse(); }
  // The marker last set on the traits.
  OdInt64 selectionMarker() const { return subEntityTraits().selectionMarker(); }
  // The context the conveyor's nodes read: the vectorizer itself.
  OdGiConveyorContext* drawContext() { return this; }

  // Where the primitives go; nowhere until set.
  OdGiConveyorOutput& output() { return m_output; }
  // The vectorizer as a viewport draw: the same traits, queries and
  // primitives, for the viewport and its eye coordinates.
  OdGiViewportDraw& viewportDraw() const;
  // Neutral until a derived class answers its own.
  virtual OdGiViewport& viewport() const;

protected:
  void record(const OdGiRecordedPrimitive& primitive) override { processPrimitive(primitive); }
  // Passes the primitive on to the output's destination in world
  // coordinates, with its traits in force.
  virtual void processPrimitive(const OdGiRecordedPrimitive& primitive);

private:
  class ViewportDraw;

  OdUInt32 m_flags = 0;
  OdGiConveyorOutput m_output;
  mutable OdStaticRxObject<OdGiDummyViewport<OdGiViewport>> m_viewport;
  std::unique_ptr<ViewportDraw> m_pViewportDraw;
};

// Draws a drawable nested in the one being drawn (a block's entities) in the
// same world draw. A vectorizer takes it as a drawable of its own, with its
// attributes, its overrules and its own entry in the vectorizer's nesting;
// any other world draw takes its primitives inline.
SDK_EXPORT void odGiDrawNested(OdGiWorldDraw& draw, const OdGiDrawable& drawable);
