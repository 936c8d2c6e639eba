// The base of the underlays; only its concrete kinds (PDF, DGN, DWF) make
// objects. A reference shows its definition's file, clipped or whole, placed
// like a block reference: scaled, turned about its normal and moved to its
// position.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeArrays.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeScale3d.h"
#include "ge/GeVector3d.h"

class SDK_EXPORT OdDbUnderlayReference : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbUnderlayReference);

public:
  // The OdDbUnderlayDefinition the reference shows.
  OdDbObjectId definitionId() const { return m_definitionId; }
  void setDefinitionId(const OdDbObjectId& definitionId) { m_definitionId = definitionId; }

  // Where the underlay's origin lies, in world coordinates.
  OdGePoint3d position() const { return m_position; }
  void setPosition(const OdGePoint3d& position);
  // Along the underlay's own axes; 1 each by default. eInvalidInput for a
  // zero factor, which would flatten it past undoing.
  OdGeScale3d scaleFactors() const { return m_scale; }
  OdResult setScaleFactors(const OdGeScale3d& scale);
  // Radians about the normal.
  double rotation() const { return m_rotation; }
  void setRotation(double rotation);
  // The plane the underlay lies in (+Z by default), kept of unit length.
  OdGeVector3d normal() const { return m_normal; }
  void setNormal(const OdGeVector3d& normal);
  // Underlay coordinates to world: scale, rotation about the normal, then the
  // arbitrary-axis frame of the normal moved to the position.
  OdGeMatrix3d transform() const;

  // The boundary in the underlay's own coordinates: two corners of a
  // rectangle, or a polygon, kept as given.
  const OdGePoint2dArray& clipBoundary() const { return m_clipBoundary; }
  void setClipBoundary(const OdGePoint2dArray& boundary);
  // Whether the boundary clips; off until set.
  bool isClipped() const { return hasFlag(kClipped); }
  void setIsClipped(bool clipped) { setFlag(kClipped, clipped); }
  // Whether the boundary cuts a hole instead of keeping what lies inside.
  bool isClipInverted() const { return hasFlag(kClipInverted); }
  void setClipInverted(bool inverted) { setFlag(kClipInverted, inverted); }
  // Shown; on until set.
  bool isOn() const { return hasFlag(kOn); }
  void setIsOn(bool on) { setFlag(kOn, on); }
  // The display flags as DXF group 280 holds them, the bits above included.
  int displayFlags() const { return m_flags; }
  void setDisplayFlags(int flags) { m_flags = flags; }

protected:
  OdDbUnderlayReference() = default;

private:
  enum
  {
    kClipped = 1,
    kOn = 2,
    kClipInverted = 16
  };
  bool hasFlag(int flag) const { return (m_flags & flag) != 0; }
  void setFlag(int flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

  OdDbObjectId m_definitionId;
  OdGePoint3d m_position;
  OdGeScale3d m_scale;
  double m_rotation = 0.0;
  OdGeVector3d m_normal{0.0, 0.0, 1.0};
  OdGePoint2dArray m_clipBoundary;
  int m_flags = kOn;
};

typedef OdSmartPtr<OdDbUnderlayReference> OdDbUnderlayReferencePtr;
