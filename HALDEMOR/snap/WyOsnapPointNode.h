// Snap-point records: the sub-entities a snap point came from (a path pair,
// and its key in which a pair and its mirror image are one), the record of
// one snap candidate, the result slot of a mode, and the node store, which
// keeps points by key and remembers the order they came in so that the
// oldest can be dropped. The search keeps centre points in a store across
// calls, so that a centre found while the cursor passed over a circle can be
// snapped to later.
#pragma once
#include <list>
#include <map>
#include <utility>

#include "HaldemorExport.h"
#include "core/WyString.h"
#include "core/WySubentId.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "snap/WyOsnapPoint.h"

// Two sub-entities: an ordinary snap point fills the first, an intersection
// both. Copies share the paths.
class HALDEMOR_EXPORT CWyDetailedSubentPathPair
{
public:
  CWyDetailedSubentPathPair() = default;
  CWyDetailedSubentPathPair(const CWyDetailedSubentPath& first, const CWyDetailedSubentPath& second)
    : m_first(first), m_second(second)
  {
  }

  CWyDetailedSubentPath m_first;
  CWyDetailedSubentPath m_second;
};

// The pair in canonical order: the greater path first (the second argument
// when they are equal), so that (A, B) and (B, A) make the same key.
class HALDEMOR_EXPORT CWyDetailedSubentPathKeyPair
{
public:
  explicit CWyDetailedSubentPathKeyPair(const CWyDetailedSubentPathPair& pair);
  void set(const CWyDetailedSubentPath& a, const CWyDetailedSubentPath& b);

  const CWyDetailedSubentPath& first() const { return m_first; }
  const CWyDetailedSubentPath& second() const { return m_second; }

private:
  CWyDetailedSubentPath m_first;
  CWyDetailedSubentPath m_second;
};

// Three-way, with the sign reversed: positive when a comes before b. Paths
// first (null before any; different full paths by their order), then the
// pieces (null before any; fewer indices first; then the first differing
// index). Any difference answers 2147483647 or -2147483648, but two
// differing indices of which neither is -1 answer b[i] - a[i], held within
// those two, so that adjacent pieces of one entity answer 1 or -1.
HALDEMOR_EXPORT int Compare(const CWyDetailedSubentPathKeyPair& a, const CWyDetailedSubentPathKeyPair& b);

class HALDEMOR_EXPORT CWyOsnapPointNode
{
public:
  typedef CWyOsnapPoint::OsnapMode OsnapMode;

  // Mode kOsnapEmpty, the origin, no paths, no name.
  CWyOsnapPointNode();
  CWyOsnapPointNode(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths);
  CWyOsnapPointNode(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths,
                    const CWyString& name);

  // Keeps the name.
  void set(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths);
  void set(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths,
           const CWyString& name);
  // Mode kOsnapEmpty, no paths, no name; the point stays.
  void clear();

  // The same mode, points within tol, the same sub-entities (for end points
  // and extensions also adjacent pieces of one entity, which share their end
  // point) and names equal but for case.
  bool isEqualTo(const CWyOsnapPointNode& other, double tol) const;

  OsnapMode m_mode;
  OdGePoint3d m_point;
  CWyDetailedSubentPathPair m_paths;
  CWyString m_name;
};

namespace WyCurvePointsHelper
{
// The best candidate of one mode; an empty slot has the largest distance.
struct HALDEMOR_EXPORT OsnapPointNodePickPointCtx
{
  OsnapPointNodePickPointCtx();
  OsnapPointNodePickPointCtx(double distance, const CWyOsnapPointNode& node, bool inAperture);
  ~OsnapPointNodePickPointCtx();

  // Empty again; the node's point stays.
  void Clear();

  // In the view plane, from the pick point.
  double m_distance;
  CWyOsnapPointNode m_node;
  // The pick point lies inside the aperture box around the snap point.
  bool m_bInAperture;
};
} // namespace WyCurvePointsHelper

// The map's order: key a before key b when Compare(a, b) is positive.
struct HALDEMOR_EXPORT CWyDetailedSubentPathKeyPairLess
{
  bool operator()(const CWyDetailedSubentPathKeyPair& a, const CWyDetailedSubentPathKeyPair& b) const
  {
    return Compare(a, b) > 0;
  }
};

class CWyOsnapPointNodes;

// A position in a store: a key and one of its nodes; at the end no node.
// Walks the nodes of a key in the order they came, then the next key's.
template <class Map, class EntryIt, class NodeIt, class Node>
class CWyOsnapPointNodesIteratorT
{
public:
  CWyOsnapPointNodesIteratorT() = default;
  CWyOsnapPointNodesIteratorT(Map* pMap, EntryIt entry, NodeIt node) : m_pMap(pMap), m_entry(entry), m_node(node) {}
  // A constant position from a mutable one.
  template <class M, class E, class I, class N>
  CWyOsnapPointNodesIteratorT(const CWyOsnapPointNodesIteratorT<M, E, I, N>& other)
    : m_pMap(other.m_pMap), m_entry(other.m_entry), m_node(other.m_node)
  {
  }

  bool atEnd() const { return !m_pMap || m_entry == m_pMap->end(); }
  bool operator==(const CWyOsnapPointNodesIteratorT& other) const
  {
    return m_entry == other.m_entry && (atEnd() || m_node == other.m_node);
  }
  bool operator!=(const CWyOsnapPointNodesIteratorT& other) const { return !(*this == other); }
  Node& operator*() const { return *m_node; }
  Node* operator->() const { return &*m_node; }

  CWyOsnapPointNodesIteratorT& operator++()
  {
    if (++m_node == m_entry->second.end() && ++m_entry != m_pMap->end())
      m_node = m_entry->second.begin();
    return *this;
  }
  CWyOsnapPointNodesIteratorT operator++(int)
  {
    CWyOsnapPointNodesIteratorT before = *this;
    ++*this;
    return before;
  }
  // From the end to the last node of the last key.
  CWyOsnapPointNodesIteratorT& operator--()
  {
    if (atEnd() || m_node == m_entry->second.begin())
      m_node = (--m_entry)->second.end();
    --m_node;
    return *this;
  }
  CWyOsnapPointNodesIteratorT operator--(int)
  {
    CWyOsnapPointNodesIteratorT before = *this;
    --*this;
    return before;
  }

private:
  template <class M, class E, class I, class N>
  friend class CWyOsnapPointNodesIteratorT;
  friend class CWyOsnapPointNodes;

  Map* m_pMap = nullptr;
  EntryIt m_entry{};
  NodeIt m_node{};
};

// Snap points by key, each key's points in the order they came; no key
// without points, and no two equal points (isEqualTo at the tolerance of the
// later insertion) under one key.
class HALDEMOR_EXPORT CWyOsnapPointNodes
{
  typedef std::list<CWyOsnapPointNode> NodeList;
  typedef std::map<CWyDetailedSubentPathKeyPair, NodeList, CWyDetailedSubentPathKeyPairLess> NodeMap;

public:
  typedef CWyOsnapPointNodesIteratorT<NodeMap, NodeMap::iterator, NodeList::iterator, CWyOsnapPointNode> iterator;
  typedef CWyOsnapPointNodesIteratorT<const NodeMap, NodeMap::const_iterator, NodeList::const_iterator,
                                      const CWyOsnapPointNode>
    const_iterator;
  typedef std::pair<CWyDetailedSubentPathKeyPair, CWyOsnapPointNode> value_type;

  CWyOsnapPointNodes();
  ~CWyOsnapPointNodes();
  CWyOsnapPointNodes(const CWyOsnapPointNodes&) = delete;
  CWyOsnapPointNodes& operator=(const CWyOsnapPointNodes&) = delete;

  // A copy of the node under its key, unless the key holds an equal one
  // within the point tolerance of tol: then false and the position of that
  // one.
  std::pair<iterator, bool> insert(const value_type& item, const OdGeTol& tol);
  // The same; the hint's key position helps to place a new key.
  std::pair<iterator, bool> insert(const iterator& hint, const value_type& item, const OdGeTol& tol);
  // Drops the node that came first, and its key when it was the key's last;
  // false for an empty store.
  bool removeFirstAdded();

  // Nodes in all, keys, and nodes under the position's key (0 at the end).
  size_t size() const { return m_order.size(); }
  size_t numKeys() const { return m_nodes.size(); }
  size_t size(const const_iterator& it) const;

  // The key's first node, or end.
  iterator find(const CWyDetailedSubentPathKeyPair& key);
  const_iterator find(const CWyDetailedSubentPathKeyPair& key) const;
  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;
  void clear();

private:
  std::pair<iterator, bool> insertAt(NodeMap::iterator entry, const CWyOsnapPointNode& node, const OdGeTol& tol);
  iterator at(NodeMap::iterator entry);
  const_iterator at(NodeMap::const_iterator entry) const;

  NodeMap m_nodes;
  // Oldest first.
  std::list<std::pair<NodeMap::iterator, NodeList::iterator>> m_order;
};

typedef CWyOsnapPointNodes::iterator CWyOsnapPointNodesIterator;
typedef CWyOsnapPointNodes::const_iterator CWyOsnapPointNodesConstIterator;

// z first, then y, then x, exactly.
struct HALDEMOR_EXPORT CWyPoint3dLessFtor
{
  bool operator()(const OdGePoint3d& a, const OdGePoint3d& b) const;
};
