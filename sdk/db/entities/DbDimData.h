// A dimension that grip editing shows while a grip is hovered or hot: the
// dimension entity (outside the database) and flags of how it is shown.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbDimension.h"

class SDK_EXPORT OdDbDimData
{
public:
  enum DimDataFlags
  {
    kDimEditable = 0x1,
    kDimInvisible = 0x2,
    kDimFocal = 0x4,
    kDimHideIfValueIsZero = 0x8,
    kDimEmptyData = 0x10,
    kDimResultantLength = 0x20,
    kDimDeltaLength = 0x40,
    kDimResultantAngle = 0x80,
    kDimDeltaAngle = 0x100,
    kDimRadius = 0x200,
    kDimCustomValue = 0x400,
    kDimConstrain = 0x800,
    kDimCustomString = 0x1000
  };

  OdDbDimData() = default;
  explicit OdDbDimData(OdDbDimension* pDimension, OdUInt32 bitFlags = 0) : m_pDimension(pDimension), m_flags(bitFlags)
  {
  }

  OdDbDimensionPtr dimension() const { return m_pDimension; }
  void setDimension(OdDbDimension* pDimension) { m_pDimension = pDimension; }
  OdUInt32 bitFlags() const { return m_flags; }
  void setBitFlags(OdUInt32 flags) { m_flags = flags; }
  bool isEditable() const { return (m_flags & kDimEditable) != 0; }
  bool isInvisible() const { return (m_flags & kDimInvisible) != 0; }
  bool isFocal() const { return (m_flags & kDimFocal) != 0; }

private:
  OdDbDimensionPtr m_pDimension;
  OdUInt32 m_flags = 0;
};
