// The kinds of database objects that the geometry code dispatches on. An
// object is classified by its run-time class alone, never by its data, so the
// answer for a class is worked out once per mode and then remembered.
#pragma once
#include <map>
#include <utility>

#include "HaldemorExport.h"
#include "root/OdArray.h"

class OdDbObject;
class OdRxClass;

namespace WyCurvesHelper
{
// Other subsystems rely on the numbers and on the ranges: the curves are 1 to
// 12, the multileader 13, the other entities 20 to 31.
enum DbObjectType : int
{
  kDbObjectTypeNone = -1,
  kDbObjectTypeEntity = 0,
  kDbObjectTypeCurve = 1,
  kDbObjectTypeLine = 2,
  kDbObjectTypeXline = 3,
  kDbObjectTypeRay = 4,
  kDbObjectTypeArc = 5,
  kDbObjectTypeCircle = 6,
  kDbObjectTypeEllipse = 7,
  kDbObjectTypePolyline = 8,
  kDbObjectType2dPolyline = 9,
  kDbObjectType3dPolyline = 10,
  kDbObjectTypeSpline = 11,
  kDbObjectTypeLeader = 12,
  kDbObjectTypeMLeader = 13,
  kDbObjectTypeSolid = 20,
  kDbObjectTypeFace = 21,
  kDbObjectTypeMline = 22,
  kDbObjectTypeDimension = 23,
  kDbObjectTypeRegion = 24,
  kDbObjectTypeWipeout = 25,
  kDbObjectTypeHatch = 26,
  kDbObjectTypeViewport = 27,
  kDbObjectTypeBlockReference = 28,
  kDbObjectTypeText = 29,
  kDbObjectTypeMText = 30,
  kDbObjectTypeUnderlayReference = 31
};

// Filters over the kinds: 1 the simple curves, 2 those and block references,
// 3 the compound and non-curve kinds. Any other value lets nothing through.
enum DbObjectTypeGroup : int
{
  kDbObjectTypeGroupCurves = 1,
  kDbObjectTypeGroupCurvesAndBlocks = 2,
  kDbObjectTypeGroupCompound = 3
};

// Run-time classes with their kinds, ordered by the class's address.
class HALDEMOR_EXPORT OdRxClassMapToObjectType
{
public:
  typedef std::pair<OdRxClass*, DbObjectType> Entry;

  // False when the class is there already; its kind is then kept.
  bool InsertRxClass(OdRxClass* pClass, DbObjectType type);
  // In array order, so the first pair of a class wins; returns how many
  // classes were added.
  unsigned int InsertRxClasses(const OdArray<Entry>& entries);
  unsigned int Size() const;
  // -1 for a class that is not there.
  DbObjectType FindObjectTypeByRxClass(const OdRxClass* pClass) const;

private:
  std::map<const OdRxClass*, DbObjectType> m_map;
};

// The kind of the object's class. In derived mode a class takes the kind of
// the first listed class it derives from (0 or 1 when none, -1 for no
// entity); in exact mode only the listed classes themselves have a kind.
// Safe on any thread.
HALDEMOR_EXPORT DbObjectType GetDbObjectType(const OdDbObject* pObject, bool exact = false);
// The same, filtered by the group. In exact mode a kind that the caller's map
// gives the object's own class wins, without the filter.
HALDEMOR_EXPORT DbObjectType GetDbObjectType(const OdDbObject* pObject, DbObjectTypeGroup group,
                             const OdRxClassMapToObjectType* pMap, bool exact = false);
// Line to hatch (2 to 26), the multileader included.
HALDEMOR_EXPORT bool IsIntersectionSupported(const OdDbObject* pObject);
} // namespace WyCurvesHelper
