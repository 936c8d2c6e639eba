// The records of a dimension's breaks: one break-data object in the broken
// object's extension dictionary, owning a break-point reference per break.
#pragma once
#include "SdkExport.h"
#include "db/core/DbObject.h"
#include "db/ids/DbXrefFullSubentPath.h"
#include "ge/GePoint3d.h"

class SDK_EXPORT OdDbBreakPointRef : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbBreakPointRef);

public:
  enum BreakPointType
  {
    kDynamic = 0,      // against another object
    kStatic = 1,       // at one point
    kStatic2Point = 2  // between two points
  };

  BreakPointType pointType() const { return m_type; }
  void setPointType(BreakPointType type) { m_type = type; }
  OdInt32 lineIndex() const { return m_lineIndex; }
  void setLineIndex(OdInt32 index) { m_lineIndex = index; }
  OdGePoint3d breakPoint() const { return m_point; }
  void setBreakPoint(const OdGePoint3d& point) { m_point = point; }
  OdGePoint3d breakPoint2() const { return m_point2; }
  void setBreakPoint2(const OdGePoint3d& point) { m_point2 = point; }
  // The breaking object; an empty path for a break between points.
  void breakPointId(OdDbXrefFullSubentPath& path) const { path = m_path; }
  void setBreakPointId(const OdDbXrefFullSubentPath& path) { m_path = path; }

private:
  BreakPointType m_type = kDynamic;
  OdInt32 m_lineIndex = 0;
  OdGePoint3d m_point;
  OdGePoint3d m_point2;
  OdDbXrefFullSubentPath m_path;
};

typedef OdSmartPtr<OdDbBreakPointRef> OdDbBreakPointRefPtr;

class SDK_EXPORT OdDbBreakData : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbBreakData);

public:
  OdDbObjectId dimObjId() const { return m_dimId; }
  void setDimObjId(const OdDbObjectId& id) { m_dimId = id; }
  // The reference joins this object's database, owned by it, after those
  // added before; eNoDatabase outside a database.
  OdResult addBreakPointRef(OdDbBreakPointRef* pRef);
  OdResult getBreakPointRef(OdDbObjectIdArray& refIds) const;
  // Erases every reference and forgets them.
  OdResult deleteAllBreakPointRefs();

private:
  friend struct OdDbDxfReferenceAccess;
  OdDbObjectId m_dimId;
  OdDbObjectIdArray m_refIds;
};

typedef OdSmartPtr<OdDbBreakData> OdDbBreakDataPtr;
