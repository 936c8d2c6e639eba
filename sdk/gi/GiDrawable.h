// Anything the graphics system can draw: database objects and transient
// drawables. A drawable may carry the node of the graphics model that caches
// its graphics.
#pragma once
#include "SdkExport.h"
#include "root/OdResult.h"
#include "root/OdTypes.h"
#include "root/RxObject.h"

class OdDbStub;
class OdGeExtents3d;
class OdGiDrawableTraits;
class OdGiViewportDraw;
class OdGiWorldDraw;
class OdGsCache;

class SDK_EXPORT OdGiDrawable : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiDrawable);

public:
  // What the drawable is to the graphics system, as SetAttributesFlags bits.
  enum SetAttributesFlags
  {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    // It draws other drawables under a transform of its own (a block
    // reference); getCompoundObjectTransform of an entity gives it.
    kDrawableIsCompoundObject = 4,
    // Not to be drawn unless the device asks for invisible drawables.
    kDrawableIsInvisible = 16
  };
  // The flags; the traits, when given, would receive the drawable's
  // properties, which the SDK does not draw. This base is none of them.
  virtual OdUInt32 setAttributes(OdGiDrawableTraits* pTraits) const;
  // The view-independent graphics; true when they are all there is, false
  // when viewportDraw adds the graphics of each viewport. This base draws
  // nothing, and needs no viewport.
  virtual bool worldDraw(OdGiWorldDraw* pWorldDraw) const;
  virtual void viewportDraw(OdGiViewportDraw* pViewportDraw) const;
  // A persistent drawable is a database object and is known by its id.
  virtual bool isPersistent() const;
  // Null for a transient drawable.
  virtual OdDbStub* id() const;
  // EInvalidExtents, the box untouched, for a drawable without finite
  // extents; this base has none.
  virtual OdResult getGeomExtents(OdGeExtents3d& extents) const;
  // The node of the graphics model that caches this drawable; null until a
  // model sets one. Not owned.
  virtual OdGsCache* gsNode() const;
  virtual void setGsNode(OdGsCache* pGsNode);

protected:
  OdGiDrawable() = default;

private:
  // A copy is drawn anew: the node stays with the original.
  struct NodeSlot
  {
    NodeSlot() = default;
    NodeSlot(const NodeSlot&) {}
    NodeSlot& operator=(const NodeSlot&) { return *this; }
    OdGsCache* pNode = nullptr;
  };
  NodeSlot m_gsNode;
};

typedef OdSmartPtr<OdGiDrawable> OdGiDrawablePtr;

// The kinds of chord deviation a view answers.
enum OdGiDeviationType
{
  kOdGiMaxDevForCircle = 0,
  kOdGiMaxDevForCurve = 1,
  kOdGiMaxDevForBoundary = 2,
  kOdGiMaxDevForIsoline = 3,
  kOdGiMaxDevForFacet = 4
};
