// The base of the underlays; only its concrete kinds (PDF, DGN, DWF) make
// objects. A reference shows its definition's file, clipped or whole.
#pragma once
#include "db/DbEntity.h"
#include "ge/GeArrays.h"

class OdDbUnderlayReference : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbUnderlayReference);

public:
  // The OdDbUnderlayDefinition the reference shows.
  OdDbObjectId definitionId() const { return m_definitionId; }
  void setDefinitionId(const OdDbObjectId& definitionId) { m_definitionId = definitionId; }
  // The boundary in the underlay's own coordinates: two corners of a
  // rectangle, or a polygon, kept as given.
  const OdGePoint2dArray& clipBoundary() const { return m_clipBoundary; }
  void setClipBoundary(const OdGePoint2dArray& boundary) { m_clipBoundary = boundary; }
  // Whether the boundary clips; off until set.
  bool isClipped() const { return m_clipped; }
  void setIsClipped(bool clipped) { m_clipped = clipped; }

protected:
  OdDbUnderlayReference() = default;

private:
  OdDbObjectId m_definitionId;
  OdGePoint2dArray m_clipBoundary;
  bool m_clipped = false;
};

typedef OdSmartPtr<OdDbUnderlayReference> OdDbUnderlayReferencePtr;
