// CWySelectionSet: a selection of entities of one document, implemented by
// the application and obtained from the document; CWySelectionSetImpl is the
// implementation base the application's set derives from. Declared here as
// far as the library uses them: the entries and their sub-entity paths, the
// selection flag of new sets, the selection steps, the selections by kind
// that the static factories wrap, the viewport selections and the saving and
// restoring of the document's main selection set around commands.
// Sets are deleted by whoever made them, so reference counting does nothing.
#pragma once
#include <utility>

#include "HaldemorExport.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/select/DbSelectionSet.h"
#include "ge/GeArrays.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"

class CWyDocument;
class OdGeExtents3d;
class CWyView;

// One selection step of a set: how the user selected and the points given.
class HALDEMOR_EXPORT CWySelectionData
{
public:
  virtual ~CWySelectionData();

  // 0 and 1 carry no outline; from 2 on the step's points are its outline.
  // As the kind a selection asks for: 0, 1 and from 5 on a single pick, 2
  // and 3 a pick or a window, 4 a sequence of points.
  enum SelectionMethod
  {
    kNone = 0,
    kPick = 1,
    kWindow = 2,
    kCrossingWindow = 3,
    kPolygon = 4,
    kCrossingPolygon = 5,
    kFence = 6,
    kBox = 7,
    kAll = 8,
    kLast = 9,
    kPrevious = 10,
    kGroup = 11
  };

  // One input point of the step; the kind and the pixel are the
  // application's.
  struct InputPoint
  {
    OdInt32 m_kind = 0;
    OdGePoint3d m_point; // in world coordinates
    OdGePoint2d m_pixel;
  };

  virtual SelectionMethod GetSelectionMethod() const = 0;
  virtual int GetPointCount() const = 0;
  // The first of GetPointCount() points.
  virtual const InputPoint* GetPoints() const = 0;
};

// What a set keeps of one selected entity.
class HALDEMOR_EXPORT CWyEntityData
{
public:
  virtual ~CWyEntityData();

  virtual const OdDbObjectId& GetObjectId() const = 0;
  virtual OdUInt64 GetSubentCount() const = 0;
  virtual const OdDbFullSubentPath& GetSubentPath(OdUInt64 path) const = 0;
  virtual const OdArray<long>& GetSubentMarkers(OdUInt64 path) const = 0;
};

class HALDEMOR_EXPORT CWyEntityDataImpl : public CWyEntityData
{
public:
  ~CWyEntityDataImpl() override;

  virtual void SetObjectId(const OdDbObjectId& id) = 0;
  virtual void AppendSubentPath(const OdDbFullSubentPath& path, const OdArray<long>& markers) = 0;
  virtual void ClearSubentPaths() = 0;

  // The record as the implementation it always is.
  static const CWyEntityDataImpl& Get(const CWyEntityData& data);
  static CWyEntityDataImpl& GetForModify(CWyEntityData& data);
};

// Decides, for a coming selection, which objects and pieces may enter the
// set; the set's caller keeps it.
class HALDEMOR_EXPORT CWySelectionSetFilter
{
public:
  virtual ~CWySelectionSetFilter();

  virtual bool AcceptObject(const OdDbObjectId& id) const = 0;
  virtual bool AcceptSubentPath(const OdDbFullSubentPath& path) const = 0;
};

class HALDEMOR_EXPORT CWySelectionSet : public OdStaticRxObject<OdDbSelectionSet>
{
public:
  ~CWySelectionSet() override;

  // What merging selections changed, counted by the application.
  struct MergeResult
  {
    OdUInt32 m_added = 0;
    OdUInt32 m_removed = 0;
    OdUInt32 m_kept = 0;
  };

  // How selections are merged; the meaning of the fields is the
  // application's.
  struct MergeOptions
  {
    OdInt32 m_mode = 0;
    OdUInt64 m_flags = 0;
    OdDbObjectIdArray m_ids;
  };

  // Each asks the document that shows the view's database (or the given
  // document) for a new set, lets the set select and hands the set to the
  // caller, who deletes it; null when there is no document.
  static CWySelectionSet* SelectByPoint(const OdGePoint3d& point, double size, CWyView* pView);
  static CWySelectionSet* SelectByBox(const OdGePoint3d& corner1, const OdGePoint3d& corner2, CWyView* pView);
  static CWySelectionSet* SelectByWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2, CWyView* pView);
  static CWySelectionSet* SelectByCrossingWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                                 CWyView* pView);
  static CWySelectionSet* SelectByPolygon(const OdGePoint3dArray& points, CWyView* pView);
  static CWySelectionSet* SelectByCrossingPolygon(const OdGePoint3dArray& points, CWyView* pView);
  static CWySelectionSet* SelectByFence(const OdGePoint3dArray& points, CWyView* pView);
  // Everything that crosses the view's outline; null for a null view.
  static CWySelectionSet* SelectByView(CWyView* pView);
  // The document must be given.
  static CWySelectionSet* SelectAll(CWyDocument* pDocument);
  static CWySelectionSet* SelectLast(CWyDocument* pDocument);
  static CWySelectionSet* SelectPrevious(CWyDocument* pDocument);
  // The group's members, from the document of the group's database.
  static CWySelectionSet* SelectGroup(const OdDbObjectId& group);
  // The objects around what the view shows, for hatching; see
  // CWySelectionSetImpl::SelectForHatch.
  static CWySelectionSet* SelectForHatch(CWyView* pView, const OdGePoint3d& point, OdGeExtents3d* pExtents);

  // Entries are the selected objects, indexed 0 … count − 1.
  virtual OdUInt64 GetEntityCount() const = 0;
  virtual const OdDbObjectId& GetObjectId(OdUInt64 entry) const = 0;
  // 0: the whole object was selected.
  virtual OdUInt64 GetSubentCount(OdUInt64 entry) const = 0;
  // Its id list may be empty: the entry's object is meant.
  virtual const OdDbFullSubentPath& GetSubentPath(OdUInt64 entry, OdUInt64 path) const = 0;
  // Right before a single-pick prompt on a fresh set.
  virtual void BeginSinglePick() = 0;
  // Whether the set counts the path as one of its own.
  virtual bool ContainsObjectPath(const OdDbFullSubentPath& path) const = 0;
  // Sets made for a command get true right after creation.
  virtual void SetSelectionFlag(bool flag) = 0;
  virtual bool IsSelectionComplete() const = 0;
};

class HALDEMOR_EXPORT CWySelectionSetImpl : public CWySelectionSet
{
public:
  ~CWySelectionSetImpl() override;

  // What one removal took out of the set, in six counts of the
  // application's; empty when all are zero.
  struct RemoveInfo
  {
    OdUInt32 m_counts[6] = {};
    bool IsEmpty() const
    {
      for (const OdUInt32 count : m_counts)
        if (count != 0)
          return false;
      return true;
    }
  };

  // Per paper-space viewport, the selection made through it, whose entries
  // lie in the viewport's model space; the sets stay this set's.
  typedef std::pair<OdDbObjectId, CWySelectionSet*> ViewportSelection;
  typedef OdArray<ViewportSelection> ViewportSelections;

  // The selection steps; the records stay the set's.
  virtual OdUInt64 GetSelectionDataCount() const = 0;
  virtual CWySelectionData* GetSelectionData(OdUInt64 index) const = 0;
  virtual void SetSelectionOptions(int options) = 0;
  // The graphics-system markers of a sub-entity path of an entry.
  virtual const OdArray<long>& GetSubentMarkers(OdUInt64 entry, OdUInt64 path) const = 0;

  // The selections by kind, with points in world coordinates.
  virtual void DoSelectByPoint(const OdGePoint3d& point, CWyView* pView, int arg1, int arg2, double size) = 0;
  virtual void DoSelectByBox(const OdGePoint3d& corner1, const OdGePoint3d& corner2, CWyView* pView, int arg) = 0;
  virtual void DoSelectByWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2, CWyView* pView,
                                int arg) = 0;
  virtual void DoSelectByCrossingWindow(const OdGePoint3d& corner1, const OdGePoint3d& corner2, CWyView* pView,
                                        int arg) = 0;
  virtual void DoSelectByPolygon(const OdGePoint3dArray& points, CWyView* pView, int arg) = 0;
  virtual void DoSelectByCrossingPolygon(const OdGePoint3dArray& points, CWyView* pView, int arg) = 0;
  virtual void DoSelectByFence(const OdGePoint3dArray& points, CWyView* pView, int arg) = 0;
  virtual void DoSelectAll(int arg) = 0;
  virtual void DoSelectLast(CWyDocument* pDocument) = 0;
  virtual void DoSelectGroup(const OdDbObjectId& group, int arg) = 0;
  virtual void DoSelectPrevious(CWyDocument* pDocument, int arg) = 0;

  virtual const ViewportSelections& GetViewportSelections() const = 0;
  // For the coming selection; the caller keeps the filter.
  virtual void SetFilter(CWySelectionSetFilter* pFilter) = 0;

  // Keep and bring back the set's contents; nothing unless the set does so.
  virtual void Save();
  virtual void Restore();
  virtual void AllowDuplicates();

  // Pick shapes in world points, built in the view's coordinates, where x
  // grows to the right of the screen and y upwards; the view must not be
  // null. A drag whose second corner is not right of the first crosses.
  static bool IsCrossingMode(const OdGePoint3d& corner1, const OdGePoint3d& corner2, const CWyView* pView);
  // The square of the half size around the centre; the array becomes its
  // four corners.
  static void MakeRect(OdGePoint3dArray& points, const OdGePoint3d& centre, double halfSize, const CWyView* pView);
  // The rectangle of two corners, which keep their places 0 and 2.
  static void MakeRect(OdGePoint3dArray& points, const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                       const CWyView* pView);
  // The rectangle of the corners' device pixels reaching half a pixel beyond
  // them, on the view's plane; appended.
  static void MakeNormalizedRect(OdGePoint3dArray& points, const OdGePoint3d& corner1, const OdGePoint3d& corner2,
                                 const CWyView* pView);

  // What crosses the view and its surroundings: the box of the objects
  // crossing the view and of the view's outline, grown by a tenth of its size
  // on every side, selected by crossing. The point is not used; pExtents, when
  // given, receives the box in view coordinates; flag goes to the document's
  // set factory. Null for a null view or a database without a document.
  static CWySelectionSet* SelectForHatch(CWyView* pView, const OdGePoint3d& point, OdGeExtents3d* pExtents,
                                         bool flag);
};

// Every set the library handles is the application's implementation; null
// stays null.
HALDEMOR_EXPORT CWySelectionSetImpl* ss_impl(CWySelectionSet* pSet);
HALDEMOR_EXPORT const CWySelectionSetImpl* ss_impl(const CWySelectionSet* pSet);
