// Where the sub-entities under the cursor meet: in space (intersection
// snaps), and as one view draws them (apparent intersections). Every pair
// of sub-entities gives at most one group of points of each kind, tagged
// with the two paths; choosing among the points is the snap search's work.
// Apparent intersections come pair by pair from the engine's projection on
// the view plane, or from the view outlines of all sub-entities harvested
// at once and crossed in 2D, each crossing lifted onto both entities.
#pragma once
#include <map>

#include "HaldemorExport.h"
#include "core/WySubentId.h"
#include "db/core/OdDb.h"
#include "fm/FMIntersection.h"
#include "ge/GeArrays.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"
#include "root/OdList.h"
#include "snap/WyOsnapPointNode.h"

class CWyView;
struct CWyObjectGeometryRef;

namespace WyIntersect
{
enum Mode : OdInt32
{
  kModeNone = 0,
  kIntersection = 1,
  kApparent = 2,
  kBoth = 3
};

enum Flags : OdInt32
{
  kPerPair = 0,
  // Apparent intersections from the harvested view outlines.
  kHarvestedOutlines = 1
};

// The points one pair of sub-entities gave. Outline groups hold the points
// on the first sub-entity in m_points and those on the second in
// m_secondPoints; other groups leave the second array empty.
struct HALDEMOR_EXPORT CWyPointsGroup
{
  struct Entry
  {
    CWyDetailedSubentPath m_path;
    OdInt32 m_firstIndex = -1;
    OdInt32 m_count = 0;
  };

  Mode m_mode = kModeNone;
  OdGePoint3dArray m_points;
  OdGePoint3dArray m_secondPoints;
  Entry m_first;
  Entry m_second;
};

// The groups in the order they were made, and per kind the first group of
// each pair of sub-entities.
struct HALDEMOR_EXPORT CWyData
{
  typedef std::map<CWyDetailedSubentPathKeyPair, CWyPointsGroup*, CWyDetailedSubentPathKeyPairLess> Index;

  OdList<CWyPointsGroup> m_groups;
  Index m_intersections;
  Index m_apparent;
};

// Answers of CreateIntersection.
enum Result
{
  kFound = 0,
  kNothing = 1,
  kNoViewCoords = -1,
  kAborted = 4
};

class HALDEMOR_EXPORT CWySimpleIntersector
{
public:
  CWySimpleIntersector(const CWyView* pView, int mode, int flags, OdDb::Intersect intersectType);
  virtual ~CWySimpleIntersector();

  void SetMode(int mode) { m_mode = static_cast<Mode>(mode); }
  Mode GetMode() const { return m_mode; }
  void SetFlags(int flags) { m_flags = static_cast<Flags>(flags); }
  Flags GetFlags() const { return m_flags; }
  void SetIntersectType(const OdDb::Intersect& type) { m_intersectType = type; }
  const OdDb::Intersect& GetIntersectType() const { return m_intersectType; }
  void SetHarvesterProjectOnUCS(bool projectOnUcs) { m_projectOnUcs = projectOnUcs; }
  bool IsHarvesterProjectOnUCS() const { return m_projectOnUcs; }

  // Adds every entry; calls accumulate.
  void AddObjects(const CWySubentPaths& objects);
  const CWySubentPaths& GetObjects() const { return m_objects; }

  // Appends the groups of every pair of items (never an item with itself)
  // to data, which keeps what it held. kFound when some group of data has a
  // point, kNothing when none has or there are no items, kNoViewCoords
  // when the view has no frame, kAborted on a user break (with abortable;
  // the groups made stay).
  int CreateIntersection(CWyData& data, const OdGeTol& tol, bool abortable);

  // One group of the mode holding the points, both entries on all of them.
  static void _AddIntersectionData(CWyData& data, const CWyDetailedSubentPath& path1,
                                   const CWyDetailedSubentPath& path2, Mode mode, const OdGePoint3dArray& points,
                                   const OdGeTol& tol, const OdGeMatrix3d* pMatrix);
  // Crosses the outlines of two records in 2D (a record with itself when
  // same); 1 on a user break, else 0.
  static int _AddApparentIntersectionData(CWyData& data, const CWyObjectGeometryRef& geometry1,
                                          const CWyObjectGeometryRef& geometry2, const OdGeMatrix3d& projection,
                                          const OdGeTol& tol, bool same, bool abortable);
  // Lifts the crossings back onto both entities along the view direction
  // into one group; 1 on a user break, else 0.
  static int _AddApparentIntersectionData(CWyData& data, const CWyDetailedSubentPath& path1,
                                          const CWyDetailedSubentPath& path2, const OdGeMatrix3d& projection,
                                          const FacetModeler::Intersection* pRecords, int count, const OdGeTol& tol,
                                          bool abortable);

private:
  int intersectPairs(CWyData& data, const OdGeTol& tol, bool abortable, const OdGePlane& viewPlane) const;
  int intersectOutlines(CWyData& data, const OdGeTol& tol, bool abortable, const OdGeMatrix3d& worldToPlane) const;

  const CWyView* m_pView;
  Mode m_mode;
  Flags m_flags;
  OdDb::Intersect m_intersectType;
  CWySubentPaths m_objects;
  bool m_projectOnUcs = true;
};
} // namespace WyIntersect
