// CWySelectionSet: a selection of entities of one document, implemented by
// the application and obtained from the document; CWySelectionSetImpl is the
// implementation base the application's set derives from. Declared here as
// far as the library uses them: the entries and their sub-entity paths, the
// selection flag of new sets, the viewport selections and the saving and
// restoring of the document's main selection set around commands.
// Sets are deleted by whoever made them, so reference counting does nothing.
#pragma once
#include <utility>

#include "HaldemorExport.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/select/DbSelectionSet.h"
#include "root/OdArray.h"

class HALDEMOR_EXPORT CWySelectionSet : public OdStaticRxObject<OdDbSelectionSet>
{
public:
  ~CWySelectionSet() override;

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

  // The graphics-system markers of a sub-entity path of an entry.
  virtual const OdArray<long>& GetSubentMarkers(OdUInt64 entry, OdUInt64 path) const = 0;
  virtual const ViewportSelections& GetViewportSelections() const = 0;

  // Keep and bring back the set's contents; nothing unless the set does so.
  virtual void Save();
  virtual void Restore();
  virtual void AllowDuplicates();
};

// Every set the library handles is the application's implementation; null
// stays null.
HALDEMOR_EXPORT CWySelectionSetImpl* ss_impl(CWySelectionSet* pSet);
HALDEMOR_EXPORT const CWySelectionSetImpl* ss_impl(const CWySelectionSet* pSet);
