// Dimensions as far as the library reads them: the block that draws a
// dimension, its style's extension-line gaps, the origin points of the
// linear kinds and the points of the radial ones.
#pragma once
#include <utility>
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbEntity.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"

class OdDbBlockTableRecord;

class SDK_EXPORT OdDbDimension : public OdDbEntity
{
  ODDB_DECLARE_ABSTRACT_MEMBERS(OdDbDimension);

public:
  // The block that draws the dimension; null when it has none.
  OdDbObjectId dimBlockId() const;
  void setDimBlockId(const OdDbObjectId& blockId);
  OdSmartPtr<OdDbBlockTableRecord> dimBlock(OdDb::OpenMode openMode = OdDb::kForRead) const;
  // Draws the block when the dimension has none, a new anonymous
  // block "*D<n>"; a block it has is kept as it is. Gaps of breaks are not
  // drawn. Outside a database nothing happens.
  void recomputeDimBlock(bool forceUpdate = true);
  // The block draws in world coordinates, placed at its
  // position (DXF 12): the transform from block to world is the translation
  // to it, the identity until a position is set.
  OdGePoint3d dimBlockPosition() const { return m_blockPosition; }
  void setDimBlockPosition(const OdGePoint3d& position);
  // Whether a position was set (read from a file's DXF 12).
  bool hasDimBlockPosition() const { return m_hasBlockPosition; }
  OdGeMatrix3d dimBlockTransform() const;

  OdDbObjectId dimensionStyle() const;
  void setDimensionStyle(const OdDbObjectId& styleId);
  // The dimension's own value once set (a style override), else its
  // style's, else 0.0625.
  double dimexo() const;
  void setDimexo(double dimexo);
  bool hasDimexoOverride() const { return m_hasDimexo; }
  double dimexe() const;
  // The arrowhead size, the dimension's DIMASZ override (the "ACAD"
  // extended data "DSTYLE", as files keep it), else its style's, else 0.18.
  double dimasz() const;

  // Set on dimensions that stand for dynamic constraints; kept in memory.
  bool isConstraintDynamic() const;
  void setConstraintDynamic(bool dynamic);
  // Whether the dimension draws a dimensional constraint; a dynamic
  // constraint is one. Kept in memory.
  bool isConstraintObject() const;
  void setConstraintObject(bool constraint);

  // The point the dimension line passes through.
  OdGePoint3d dimLinePoint() const;
  void setDimLinePoint(const OdGePoint3d& point);

protected:
  OdDbDimension() = default;
  // The lines of a new block, as start and end pairs.
  virtual void blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const = 0;

private:
  OdDbObjectId m_blockId;
  OdDbObjectId m_styleId;
  double m_dimexo = 0.0;
  bool m_hasDimexo = false;
  bool m_constraintDynamic = false;
  bool m_constraintObject = false;
  OdGePoint3d m_dimLinePoint;
  OdGePoint3d m_blockPosition;
  bool m_hasBlockPosition = false;
};

typedef OdSmartPtr<OdDbDimension> OdDbDimensionPtr;

// The origin points of the extension lines, which the linear kinds share.
class SDK_EXPORT OdDbDimensionOrigins
{
public:
  OdGePoint3d xLine1Point() const { return m_xLine1; }
  void setXLine1Point(const OdGePoint3d& point);
  OdGePoint3d xLine2Point() const { return m_xLine2; }
  void setXLine2Point(const OdGePoint3d& point);

protected:
  // The dimension line through the point along the unit direction and the
  // extension lines from the origins' gaps to the extension past it.
  void linearLines(const OdDbDimension& dimension, const OdGeVector3d& direction,
                   std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const;

private:
  OdGePoint3d m_xLine1;
  OdGePoint3d m_xLine2;
};

// Measured from the first origin to the second.
class SDK_EXPORT OdDbAlignedDimension : public OdDbDimension, public OdDbDimensionOrigins
{
  ODDB_DECLARE_MEMBERS(OdDbAlignedDimension);

protected:
  void blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const override;
};

typedef OdSmartPtr<OdDbAlignedDimension> OdDbAlignedDimensionPtr;

// Measured along its rotation; no aligned dimension to the class tests, as
// in the SDK's tree.
class SDK_EXPORT OdDbRotatedDimension : public OdDbDimension, public OdDbDimensionOrigins
{
  ODDB_DECLARE_MEMBERS(OdDbRotatedDimension);

public:
  // Radians from the X axis.
  double rotation() const { return m_rotation; }
  void setRotation(double rotation);

protected:
  void blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const override;

private:
  double m_rotation = 0.0;
};

typedef OdSmartPtr<OdDbRotatedDimension> OdDbRotatedDimensionPtr;

// The centre and the chord point on the curve, which the radial kinds share.
class SDK_EXPORT OdDbDimensionRadius
{
public:
  OdGePoint3d center() const { return m_center; }
  void setCenter(const OdGePoint3d& center);
  OdGePoint3d chordPoint() const { return m_chordPoint; }
  void setChordPoint(const OdGePoint3d& point);

private:
  OdGePoint3d m_center;
  OdGePoint3d m_chordPoint;
};

// The radius of a circle or arc, from the centre (DXF 10) to the
// chord point on the curve (15); the leader (40) runs on past the chord point.
class SDK_EXPORT OdDbRadialDimension : public OdDbDimension, public OdDbDimensionRadius
{
  ODDB_DECLARE_MEMBERS(OdDbRadialDimension);

public:
  double leaderLength() const { return m_leaderLength; }
  void setLeaderLength(double length);

protected:
  void blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const override;

private:
  double m_leaderLength = 0.0;
};

typedef OdSmartPtr<OdDbRadialDimension> OdDbRadialDimensionPtr;

// A jogged radius of a large arc, its own DXF record
// LARGE_RADIAL_DIMENSION: the true centre (10), the chord point (13), the
// centre shown instead (14), the jog point (15) and the jog angle (40).
class SDK_EXPORT OdDbRadialDimensionLarge : public OdDbDimension, public OdDbDimensionRadius
{
  ODDB_DECLARE_MEMBERS(OdDbRadialDimensionLarge);

public:
  OdGePoint3d overrideCenter() const { return m_overrideCenter; }
  void setOverrideCenter(const OdGePoint3d& point);
  OdGePoint3d jogPoint() const { return m_jogPoint; }
  void setJogPoint(const OdGePoint3d& point);
  // Radians.
  double jogAngle() const { return m_jogAngle; }
  void setJogAngle(double angle);

protected:
  void blockLines(std::vector<std::pair<OdGePoint3d, OdGePoint3d>>& lines) const override;

private:
  OdGePoint3d m_overrideCenter;
  OdGePoint3d m_jogPoint;
  double m_jogAngle = 0.7853981633974483;
};

typedef OdSmartPtr<OdDbRadialDimensionLarge> OdDbRadialDimensionLargePtr;
