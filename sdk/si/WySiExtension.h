// CWySiExtension: hooks a visitor of the spatial index may add. A visitor
// that also derives from this class is queried through the hooks: the
// index asks whether an entity's box is known to the visitor and takes it
// from there, passes over entities below the thresholds, and hands each
// entity to the four-argument visit, which may end the query.
#pragma once
#include "SdkExport.h"
#include "ge/GeExtents3d.h"

class OdSiEntity;
class OdSiShape;
class OdSiSpatialIndex;
class OdSiVisitor;

class SDK_EXPORT CWySiExtension
{
public:
  CWySiExtension();
  virtual ~CWySiExtension();

  // Whether extents(entity) answers the entity's box; when false the
  // entity is passed over. The base answers true and the box the index
  // was given at insertion.
  virtual bool isExtentsValid(const OdSiEntity* entity);
  virtual const OdGeExtents3d& extents(const OdSiEntity* entity);
  // Queries the index with these hooks; planar goes to the shape's tests,
  // data to every hook. Nothing for a null index.
  virtual void query(const OdSiSpatialIndex* index, const OdSiShape& shape, OdSiVisitor& visitor, bool planar,
                     void* data);
  // The index's own answers: whether it holds a box, the box (invalid when
  // empty), the entity count; false, invalid and 0 for a null index.
  virtual bool isExtentsValid(const OdSiSpatialIndex* index);
  virtual OdGeExtents3d extents(const OdSiSpatialIndex* index);
  virtual unsigned int objectCount(const OdSiSpatialIndex* index);
  // Hands the entity to the visitor; true ends the query. The base visits
  // and answers false.
  virtual bool visit(OdSiVisitor* visitor, OdSiEntity* entity, bool completelyInside, void* data);
  // Entities whose box tops out below the first threshold, or starts below
  // the second, are passed over. The base answers the lowest double: none.
  virtual double GetFirstThreshold(const OdSiVisitor* visitor, void* data);
  virtual double GetSecondThreshold(const OdSiVisitor* visitor, void* data);
  // Around every query through the hooks; the base does nothing.
  virtual void beginQuery(const OdSiShape& shape, void* data);
  virtual void endQuery(void* data);

private:
  // What the base extents answers for an entity the index did not give.
  OdGeExtents3d m_noExtents;
  friend class CWySiExtensionAccess;
  // The box the index stored for the entity being tested.
  const OdGeExtents3d* m_pStored = nullptr;
};
