// A selection set that holds the entries a test gives it and counts what
// commands ask of it: Save, Restore and the selection flag; each selection by
// kind is kept in m_selections with its arguments. m_restoreError,
// when set, is thrown by Restore after counting. Asking for a sub-entity
// path or its markers beyond an entry's count throws eInvalidIndex, as an
// application's set may.
#pragma once
#include <string>
#include <vector>

#include "root/OdError.h"
#include "selection/WySelectionSet.h"

// Plays both sides of a selection: entries is the content that callers read, and the DoSelect
// methods only log their arguments. A selection call therefore never changes entries; a test that
// needs a result has to fill it in itself.
class CWyFakeSelectionSet : public CWySelectionSetImpl
{
public:
  // One selected object with its sub-entity paths; an entry without paths reports a sub-entity
  // count of 0.
  struct Entry
  {
    OdDbObjectId id;
    std::vector<OdDbFullSubentPath> paths;
    // Matched to paths by index, and may be shorter than paths.
    std::vector<OdArray<long>> markers; // one per path, or none
  };

  // The SDK's own view of the set stays empty apart from numEntities: there is no database or
  // iterator, isMember is false even for ids in entries, and append and remove do nothing.
  // Contents are read through the index methods below.
  OdDbDatabase* baseDatabase() const override { return nullptr; }
  OdSelectionSetIteratorPtr newIterator() const override { return OdSelectionSetIteratorPtr(); }
  OdUInt32 numEntities() const override { return OdUInt32(entries.size()); }
  bool isMember(const OdDbObjectId&) const override { return false; }
  void append(const OdDbObjectId&, OdDbSelectionMethod*) override {}
  void remove(const OdDbObjectId&) override {}
  using CWySelectionSetImpl::append;
  using CWySelectionSetImpl::remove;

  OdUInt64 GetEntityCount() const override { return entries.size(); }
  // An entry index out of range throws std::out_of_range from at, not an OdError as a bad path
  // index does. The reference is valid only while entries is unchanged.
  const OdDbObjectId& GetObjectId(OdUInt64 entry) const override { return entries.at(entry).id; }
  OdUInt64 GetSubentCount(OdUInt64 entry) const override { return entries.at(entry).paths.size(); }
  const OdDbFullSubentPath& GetSubentPath(OdUInt64 entry, OdUInt64 path) const override
  {
    const Entry& e = entries.at(entry);
    if (path >= e.paths.size())
      throw OdError(eInvalidIndex);
    return e.paths[path];
  }
  void BeginSinglePick() override {}
  bool ContainsObjectPath(const OdDbFullSubentPath& path) const override
  {
    // The answer is the preset containsObjectPaths and does not depend on entries; the path asked
    // is logged for the test to check.
    askedPaths.push_back(path);
    return containsObjectPaths;
  }
  void SetSelectionFlag(bool flag) override { selectionFlags.push_back(flag); }
  bool IsSelectionComplete() const override { return false; }

  const OdArray<long>& GetSubentMarkers(OdUInt64 entry, OdUInt64 path) const override
  {
    const Entry& e = entries.at(entry);
    if (path >= e.paths.size())
      throw OdError(eInvalidIndex);
    // With two paths and one marker array, path 0 gives its markers, path 1 the empty array and
    // path 2 has already thrown.
    return path < e.markers.size() ? e.markers[path] : m_noMarkers;
  }
  OdUInt64 GetSelectionDataCount() const override { return selectionData.size(); }
  CWySelectionData* GetSelectionData(OdUInt64 index) const override { return selectionData.at(index); }
  void SetSelectionOptions(int options) override { selectionOptions.push_back(options); }

  // One logged selection. Fields that a kind does not use keep their defaults, so kind tells which
  // ones carry meaning.
  struct Selection
  {
    std::string kind;
    OdGePoint3dArray points;
    // Only the pointer is kept, so the view must still exist if a test looks inside it.
    const CWyView* pView = nullptr;
    // The integer arguments in call order: two for "point", none for "last", one for the other
    // kinds.
    std::vector<int> args;
    double size = 0.0;
    CWyDocument* pDocument = nullptr;
    OdDbObjectId group;
  };
  void DoSelectByPoint(const OdGePoint3d& point, CWyView* pView, int arg1, int arg2, double size) override
  {
    // keep returns the stored record, so the extra field is set on the log entry itself and not on
    // a copy.
    keep("point", points({point}), pView, {arg1, arg2}).size = size;
  }
  void DoSelectByBox(const OdGePoint3d& c1, const OdGePoint3d& c2, CWyView* pView, int arg) override
  {
    keep("box", points({c1, c2}), pView, {arg});
  }
  void DoSelectByWindow(const OdGePoint3d& c1, const OdGePoint3d& c2, CWyView* pView, int arg) override
  {
    keep("window", points({c1, c2}), pView, {arg});
  }
  void DoSelectByCrossingWindow(const OdGePoint3d& c1, const OdGePoint3d& c2, CWyView* pView, int arg) override
  {
    keep("crossing window", points({c1, c2}), pView, {arg});
  }
  void DoSelectByPolygon(const OdGePoint3dArray& outline, CWyView* pView, int arg) override
  {
    keep("polygon", outline, pView, {arg});
  }
  void DoSelectByCrossingPolygon(const OdGePoint3dArray& outline, CWyView* pView, int arg) override
  {
    keep("crossing polygon", outline, pView, {arg});
  }
  void DoSelectByFence(const OdGePoint3dArray& outline, CWyView* pView, int arg) override
  {
    keep("fence", outline, pView, {arg});
  }
  // No points or view belong to this kind, so only the argument is logged.
  void DoSelectAll(int arg) override { keep("all", {}, nullptr, {arg}); }
  void DoSelectLast(CWyDocument* pDocument) override { keep("last", {}, nullptr, {}).pDocument = pDocument; }
  void DoSelectGroup(const OdDbObjectId& group, int arg) override
  {
    keep("group", {}, nullptr, {arg}).group = group;
  }
  void DoSelectPrevious(CWyDocument* pDocument, int arg) override
  {
    keep("previous", {}, nullptr, {arg}).pDocument = pDocument;
  }

  const ViewportSelections& GetViewportSelections() const override { return viewportSelections; }
  // Every call is logged, null included, so clearing a filter can be seen in filters.
  void SetFilter(CWySelectionSetFilter* pFilter) override { filters.push_back(pFilter); }

  void Save() override { ++saves; }
  void Restore() override
  {
    // Counted first, so a Restore that throws still shows in restores.
    ++restores;
    if (m_restoreError != eOk)
      throw OdError(m_restoreError);
  }

  std::vector<Entry> entries;
  std::vector<CWySelectionData*> selectionData;
  std::vector<int> selectionOptions;
  std::vector<Selection> m_selections;
  std::vector<CWySelectionSetFilter*> filters;
  ViewportSelections viewportSelections;
  bool containsObjectPaths = true;
  // Mutable because ContainsObjectPath is const but has to log its question.
  mutable std::vector<OdDbFullSubentPath> askedPaths;
  int saves = 0;
  int restores = 0;
  std::vector<bool> selectionFlags;
  OdResult m_restoreError = eOk;

private:
  // Lets the callers above write their corners as a braced list, in the order given.
  static OdGePoint3dArray points(std::initializer_list<OdGePoint3d> list)
  {
    OdGePoint3dArray result;
    for (const OdGePoint3d& point : list)
      result.append(point);
    return result;
  }
  // Appends a record and returns a reference to it. The next call may reallocate m_selections, so
  // callers use the reference at once and do not store it.
  Selection& keep(const char* kind, const OdGePoint3dArray& given, const CWyView* pView, std::vector<int> args)
  {
    Selection selection;
    selection.kind = kind;
    selection.points = given;
    selection.pView = pView;
    selection.args = std::move(args);
    m_selections.push_back(selection);
    return m_selections.back();
  }

  // A member because GetSubentMarkers returns a reference, which must outlive the call. It stays
  // empty.
  OdArray<long> m_noMarkers;
};
