// The spatial index: entities by their boxes, queried with a shape.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"
#include "ge/GeTol.h"
#include "root/RxObject.h"
#include "root/SmartPtr.h"

// What the index holds; the caller keeps it alive while indexed.
class CWySiExtension;

class SDK_EXPORT OdSiEntity
{
public:
  virtual ~OdSiEntity() = default;
  // False when the entity has no box.
  virtual bool extents(OdGeExtents3d& extents) const = 0;
};

// The region of a query. Both tests answer false unless derived.
class SDK_EXPORT OdSiShape
{
public:
  virtual ~OdSiShape() = default;
  virtual bool contains(const OdGeExtents3d& extents, bool planar = false,
                        const OdGeTol& tol = OdGeContext::gTol) const;
  virtual bool intersects(const OdGeExtents3d& extents, bool planar = false,
                          const OdGeTol& tol = OdGeContext::gTol) const;
  // Shapes are not copied: null.
  virtual OdSiShape* clone() const;
};

class SDK_EXPORT OdSiVisitor
{
public:
  virtual ~OdSiVisitor() = default;
  // Completely inside: the shape contains the entity's box.
  virtual void visit(OdSiEntity* entity, bool completelyInside) = 0;
};

// On an R*-tree of 16 entries a node. A query descends only into
// nodes whose box the shape intersects, visits every entity below a node
// the shape contains as completely inside, and else each entity whose box
// it intersects with the flag of contains. A box shape (OdSiBoxShape) gets
// the same answers from the tree's own box tests. Queries are const and may
// run from several threads at once; inserts may not run beside them.
class SDK_EXPORT OdSiSpatialIndex : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdSiSpatialIndex);

public:
  // The depths and the maximum number of entities a node are the tree's
  // own; the tolerance goes to the shape's tests.
  static OdSmartPtr<OdSiSpatialIndex> createObject(int maxTreeDepth = 0, int maxElementsInNode = 0,
                                                   int reserved1 = 30, int reserved2 = 30, double tolerance = 1e-10);

  // An entity without a box or with a coordinate that is not finite is
  // refused: false, and not indexed.
  virtual bool insert(OdSiEntity* entity) = 0;
  // A visitor that is also a CWySiExtension is queried through its hooks,
  // with no data.
  virtual void query(const OdSiShape& shape, OdSiVisitor& visitor) const = 0;
  // Through the extension's hooks, planar given to the shape's tests and
  // data to the hooks.
  virtual void query(const OdSiShape& shape, OdSiVisitor& visitor, CWySiExtension& extension, bool planar,
                     void* data) const = 0;
  // The box of all entities; false, and the box left as it was, when empty.
  virtual bool extents(OdGeExtents3d& extents) const = 0;
  virtual unsigned int objectCount() const = 0;
};

typedef OdSmartPtr<OdSiSpatialIndex> OdSiSpatialIndexPtr;
