// A selection set that holds the entries a test gives it and counts what
// commands ask of it: Save, Restore and the selection flag. m_restoreError,
// when set, is thrown by Restore after counting. Asking for a sub-entity
// path or its markers beyond an entry's count throws eInvalidIndex, as an
// application's set may.
#pragma once
#include <vector>

#include "root/OdError.h"
#include "selection/WySelectionSet.h"

class CWyFakeSelectionSet : public CWySelectionSetImpl
{
public:
  struct Entry
  {
    OdDbObjectId id;
    std::vector<OdDbFullSubentPath> paths;
    std::vector<OdArray<long>> markers; // one per path, or none
  };

  OdDbDatabase* baseDatabase() const override { return nullptr; }
  OdSelectionSetIteratorPtr newIterator() const override { return OdSelectionSetIteratorPtr(); }
  OdUInt32 numEntities() const override { return OdUInt32(entries.size()); }
  bool isMember(const OdDbObjectId&) const override { return false; }
  void append(const OdDbObjectId&, OdDbSelectionMethod*) override {}
  void remove(const OdDbObjectId&) override {}
  using CWySelectionSetImpl::append;
  using CWySelectionSetImpl::remove;

  OdUInt64 GetEntityCount() const override { return entries.size(); }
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
    return path < e.markers.size() ? e.markers[path] : m_noMarkers;
  }
  const ViewportSelections& GetViewportSelections() const override { return viewportSelections; }

  void Save() override { ++saves; }
  void Restore() override
  {
    ++restores;
    if (m_restoreError != eOk)
      throw OdError(m_restoreError);
  }

  std::vector<Entry> entries;
  ViewportSelections viewportSelections;
  bool containsObjectPaths = true;
  mutable std::vector<OdDbFullSubentPath> askedPaths;
  int saves = 0;
  int restores = 0;
  std::vector<bool> selectionFlags;
  OdResult m_restoreError = eOk;

private:
  OdArray<long> m_noMarkers;
};
