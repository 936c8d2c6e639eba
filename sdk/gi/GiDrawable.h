// Anything the graphics system can draw: database objects and transient
// drawables. A drawable may carry the node of the graphics model that caches
// its graphics.
#pragma once
#include "root/OdResult.h"
#include "root/RxObject.h"

class OdDbStub;
class OdGeExtents3d;
class OdGsCache;

class OdGiDrawable : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiDrawable);

public:
  // A persistent drawable is a database object and is known by its id.
  virtual bool isPersistent() const;
  // Null for a transient drawable.
  virtual OdDbStub* id() const;
  // D-4: eInvalidExtents, the box untouched, for a drawable without finite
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
