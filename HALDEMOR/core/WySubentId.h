// Paths to the pieces of picked objects: the chain of containers down to the
// entity, the piece inside it and the accumulated transform of the nesting.
#pragma once
#include <utility>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbFullSubentPath.h"
#include "ge/GeMatrix3d.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

// A path of database object ids, outermost container first, the entity last.
class HALDEMOR_EXPORT CWySubentPath : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWySubentPath);

  enum SubentityType
  {
    kAtLevel = 1, // the object at the picked level
    kLast = 2     // the last object of the path
  };
  enum Flags : OdUInt32
  {
    kHasTransform = 1
  };
  static constexpr OdUInt32 kNoLevel = 0xFFFFFFFF;

  // The arrays are shared with the caller's (copy on write). A transform
  // equal to the identity is not stored.
  void set(const OdDbFullSubentPath& path, const OdIntArray* pIndices = nullptr,
           const OdGeMatrix3d* pTransform = nullptr, OdUInt32 level = 0,
           const OdArray<long>* pMarkers = nullptr);
  // Copies all but the markers, which are left empty.
  void copyFrom(const OdRxObject* pSource) override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  // The path cut after the picked level, without its piece and transform;
  // null for an empty path or no picked level.
  OdSmartPtr<CWySubentPath> selectionSubentPathCopy() const;

  // The entity the path names (null when it cannot be opened or is not an
  // entity). With no transformOut a stored transform is applied to a copy;
  // isCopy tells whether the caller got a copy of its own.
  OdDbEntityPtr subentPtr(int type, OdGeMatrix3d* pTransformOut = nullptr,
                          const OdGeTol* pTol = nullptr, bool clone = false,
                          bool* pIsCopy = nullptr, bool* pTransformGiven = nullptr) const;

  const OdDbFullSubentPath& path() const { return m_path; }
  const OdIntArray& indices() const { return m_indices; }
  const OdGeMatrix3d* transform() const;
  OdUInt32 level() const { return m_level; }
  const OdArray<long>& markers() const { return m_markers; }
  OdUInt32 flags() const { return m_flags; }

protected:
  CWySubentPath() = default;

private:
  OdDbObjectId idOfType(int type) const;
  bool handsOutTransformAtLevel() const;

  OdDbFullSubentPath m_path;
  OdIntArray m_indices;
  OdGeMatrix3d m_transform;
  OdUInt32 m_level = 0;
  OdArray<long> m_markers;
  OdUInt32 m_flags = 0;
};
typedef OdSmartPtr<CWySubentPath> CWySubentPathPtr;

// A path of run-time objects, for pieces that live only in memory; the piece
// itself is last.
class HALDEMOR_EXPORT CWySubentRxPath : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWySubentRxPath);

  void set(const OdRxObjectPtrArray& objects, const OdIntArray* pIndices = nullptr,
           const OdGeMatrix3d* pTransform = nullptr);
  void copyFrom(const OdRxObject* pSource) override;
  OdRxObject* queryX(const OdRxClass* pClass) const override;

  OdDbEntityPtr subentPtr(OdGeMatrix3d* pTransformOut = nullptr, const OdGeTol* pTol = nullptr,
                          bool clone = false, bool* pIsCopy = nullptr,
                          bool* pTransformGiven = nullptr) const;

  const OdRxObjectPtrArray& objects() const { return m_objects; }
  const OdIntArray& indices() const { return m_indices; }
  const OdGeMatrix3d* transform() const;
  OdUInt32 flags() const { return m_flags; }

protected:
  CWySubentRxPath() = default;

private:
  OdRxObjectPtrArray m_objects;
  OdIntArray m_indices;
  OdGeMatrix3d m_transform;
  OdUInt32 m_flags = 0;
};
typedef OdSmartPtr<CWySubentRxPath> CWySubentRxPathPtr;

// An object path plus the detail inside the object; either may be null.
class HALDEMOR_EXPORT CWyDetailedSubentPath
{
public:
  enum SubentityType
  {
    kAtLevel = 1,  // passed on to the object path
    kPiece = 2,    // the detail's piece, else the object path's last object
    kPathLast = 3  // the object path's last object
  };

  CWyDetailedSubentPath() = default;
  CWyDetailedSubentPath(const CWySubentPathPtr& pPath, const CWySubentRxPathPtr& pDetail)
    : m_pPath(pPath), m_pDetail(pDetail)
  {
  }

  OdDbEntityPtr subentPtr(int type, OdGeMatrix3d* pTransformOut = nullptr,
                          const OdGeTol* pTol = nullptr, bool clone = false,
                          bool* pIsCopy = nullptr, bool* pTransformGiven = nullptr,
                          bool* pFromObjectPath = nullptr) const;

  CWySubentPathPtr m_pPath;
  CWySubentRxPathPtr m_pDetail;

private:
  OdDbEntityPtr pieceOfDetail(OdGeMatrix3d* pTransformOut, const OdGeTol* pTol, bool clone,
                              bool* pIsCopy, bool* pTransformGiven) const;
};

// What selection found: per object path the pieces inside it, in the order
// they were found, and the number of pieces in all.
class HALDEMOR_EXPORT CWySubentPaths
{
public:
  typedef OdArray<CWySubentRxPathPtr> Value;
  typedef std::pair<CWySubentPathPtr, Value> Entry;
  typedef std::vector<Entry>::iterator iterator;
  typedef std::vector<Entry>::const_iterator const_iterator;

  // Appends; an entry without pieces counts as one.
  std::pair<iterator, bool> insert(const std::pair<const CWySubentPathPtr&, const Value&>& entry);

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  OdUInt32 totalCount() const { return m_totalCount; }

private:
  std::vector<Entry> m_entries;
  OdUInt32 m_totalCount = 0;
};

// A position among the pieces of a CWySubentPaths: an entry and the index of
// one of its pieces. Advancing takes the next piece, and after the last one
// (at once for an entry without pieces) index 0 of the next entry.
class HALDEMOR_EXPORT CWySubentPathsConstIterator2
{
public:
  CWySubentPathsConstIterator2() = default;
  CWySubentPathsConstIterator2(CWySubentPaths::const_iterator entry, OdUInt32 index = 0)
    : m_entry(entry), m_index(index)
  {
  }

  CWySubentPathsConstIterator2& operator++();
  bool operator==(const CWySubentPathsConstIterator2& other) const
  {
    return m_entry == other.m_entry && m_index == other.m_index;
  }
  bool operator!=(const CWySubentPathsConstIterator2& other) const { return !(*this == other); }

  CWySubentPaths::const_iterator entry() const { return m_entry; }
  OdUInt32 index() const { return m_index; }

private:
  CWySubentPaths::const_iterator m_entry{};
  OdUInt32 m_index = 0;
};

// The entry's path with the piece at the position, or with no piece when the
// entry has none.
HALDEMOR_EXPORT CWyDetailedSubentPath GetDetailedSubentPath(CWySubentPathsConstIterator2& position);

// Ids element by element, a prefix first; then the piece's type and index.
HALDEMOR_EXPORT bool operator<(const OdDbFullSubentPath& a, const OdDbFullSubentPath& b);
