/*
 * Orders snap points by the sub-entities they came from and stores them under that order. Small
 * comparisons of paths and piece indices build up to Compare, which ranks the map's keys and also
 * serves isEqualTo, where a result of 1 or -1 has a meaning of its own. The store keeps its nodes
 * in lists inside a map, while a second list holds map and list positions in order of arrival.
 * Insertion and removal must change both together, since the total size is read from the arrival
 * list.
 */
#include "snap/WyOsnapPointNode.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{
// The two extremes mean "different, and not by a countable step"; since 1 and -1 are read as
// adjacent pieces, a plain ordering result must not use them.
constexpr int kFirst = std::numeric_limits<int>::max();
constexpr int kSecond = std::numeric_limits<int>::min();
constexpr int kNoIndex = -1;
constexpr int kSame = 0;

// kFirst when only b is given, kSecond when only a is, else kSame with
// both (or neither) given, both set.
template <class Ptr>
int compareGiven(const Ptr& a, const Ptr& b, bool& both)
{
  both = !a.isNull() && !b.isNull();
  if (a.isNull() == b.isNull())
    return kSame;
  return a.isNull() ? kFirst : kSecond;
}

int comparePaths(const CWySubentPathPtr& a, const CWySubentPathPtr& b)
{
  // One path object: the intersection index compares keys that share it.
  if (a.get() == b.get())
    return kSame;
  bool both = false;
  const int given = compareGiven(a, b, both);
  // With both paths set, given is kSame, so equal paths held by different objects also answer
  // kSame here.
  if (!both || a->path() == b->path())
    return given;
  return a->path() < b->path() ? kFirst : kSecond;
}

// b - a, held within the range of int: the sign stays right for any two
// indices, and adjacent ones answer 1 or -1.
int indexDifference(int a, int b)
{
  // The subtraction is done in 64 bits because it can leave the range of int: a = -2 and b =
  // 2147483647 give 2147483649, which is held at 2147483647.
  const std::int64_t difference = static_cast<std::int64_t>(b) - a;
  return static_cast<int>(std::clamp<std::int64_t>(difference, kSecond, kFirst));
}

int compareIndices(const OdIntArray& a, const OdIntArray& b)
{
  if (a.size() != b.size())
    return a.size() < b.size() ? kFirst : kSecond;
  for (unsigned int i = 0; i < a.size(); ++i)
  {
    if (a[i] == b[i])
      continue;
    // Index -1 is kept out of the subtraction: -1 against 0 would otherwise answer 1 and pass for
    // an adjacent piece.
    if (a[i] == kNoIndex || b[i] == kNoIndex)
      return a[i] == kNoIndex ? kFirst : kSecond;
    return indexDifference(a[i], b[i]);
  }
  return kSame;
}

int comparePieces(const CWySubentRxPathPtr& a, const CWySubentRxPathPtr& b)
{
  if (a.get() == b.get())
    return kSame;
  bool both = false;
  const int given = compareGiven(a, b, both);
  return both ? compareIndices(a->indices(), b->indices()) : given;
}

int compareDetailed(const CWyDetailedSubentPath& a, const CWyDetailedSubentPath& b)
{
  const int paths = comparePaths(a.m_pPath, b.m_pPath);
  // The pieces are compared only when the paths agree, so a result of 1 or -1 always concerns two
  // indices under the same path.
  return paths != kSame ? paths : comparePieces(a.m_pDetail, b.m_pDetail);
}

// End points and extensions of adjacent pieces of one entity coincide.
bool allowsAdjacentPieces(CWyOsnapPoint::OsnapMode mode)
{
  return mode == CWyOsnapPoint::kOsnapEnd || mode == CWyOsnapPoint::kOsnapExtension;
}
} // namespace

CWyDetailedSubentPathKeyPair::CWyDetailedSubentPathKeyPair(const CWyDetailedSubentPathPair& pair)
{
  set(pair.m_first, pair.m_second);
}

void CWyDetailedSubentPathKeyPair::set(const CWyDetailedSubentPath& a, const CWyDetailedSubentPath& b)
{
  // A negative result means b comes before a, so a is the greater. Pieces {2} and {5} of one path
  // answer 3, so {5} becomes the first whichever way they are passed. A null path ranks lowest, so
  // a lone sub-entity ends up first.
  const bool aGreater = compareDetailed(a, b) < 0;
  m_first = aGreater ? a : b;
  m_second = aGreater ? b : a;
}

int Compare(const CWyDetailedSubentPathKeyPair& a, const CWyDetailedSubentPathKeyPair& b)
{
  const int first = compareDetailed(a.first(), b.first());
  return first != kSame ? first : compareDetailed(a.second(), b.second());
}

CWyOsnapPointNode::CWyOsnapPointNode() : m_mode(CWyOsnapPoint::kOsnapEmpty) {}

CWyOsnapPointNode::CWyOsnapPointNode(OsnapMode mode, const OdGePoint3d& point,
                                     const CWyDetailedSubentPathPair& paths)
  : m_mode(mode), m_point(point), m_paths(paths)
{
}

CWyOsnapPointNode::CWyOsnapPointNode(OsnapMode mode, const OdGePoint3d& point,
                                     const CWyDetailedSubentPathPair& paths, const CWyString& name)
  : m_mode(mode), m_point(point), m_paths(paths), m_name(name)
{
}

void CWyOsnapPointNode::set(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths)
{
  m_mode = mode;
  m_point = point;
  m_paths = paths;
}

void CWyOsnapPointNode::set(OsnapMode mode, const OdGePoint3d& point, const CWyDetailedSubentPathPair& paths,
                            const CWyString& name)
{
  set(mode, point, paths);
  m_name = name;
}

void CWyOsnapPointNode::clear()
{
  m_mode = CWyOsnapPoint::kOsnapEmpty;
  m_paths = CWyDetailedSubentPathPair();
  m_name = CWyString();
}

bool CWyOsnapPointNode::isEqualTo(const CWyOsnapPointNode& other, double tol) const
{
  if (m_mode != other.m_mode || !m_point.isEqualTo(other.m_point, OdGeTol(tol, tol)))
    return false;
  // The paths are stored as given, so both sides are put in key order before comparing; otherwise
  // an intersection found as (A, B) would differ from (B, A).
  const int order = Compare(CWyDetailedSubentPathKeyPair(m_paths), CWyDetailedSubentPathKeyPair(other.m_paths));
  // This equality does not carry over: for end points at one place, pieces 4 and 5 match and 5 and
  // 6 match, but 4 and 6 answer 2 and differ.
  const bool samePieces = order == kSame || (allowsAdjacentPieces(m_mode) && (order == 1 || order == -1));
  return samePieces && m_name.equalNoCase(other.m_name);
}

namespace WyCurvePointsHelper
{
OsnapPointNodePickPointCtx::OsnapPointNodePickPointCtx()
  : m_distance(std::numeric_limits<double>::max()), m_bInAperture(false)
{
}

OsnapPointNodePickPointCtx::OsnapPointNodePickPointCtx(double distance, const CWyOsnapPointNode& node,
                                                       bool inAperture)
  : m_distance(distance), m_node(node), m_bInAperture(inAperture)
{
}

OsnapPointNodePickPointCtx::~OsnapPointNodePickPointCtx() = default;

void OsnapPointNodePickPointCtx::Clear()
{
  m_distance = std::numeric_limits<double>::max();
  m_node.clear();
  m_bInAperture = false;
}
} // namespace WyCurvePointsHelper

CWyOsnapPointNodes::CWyOsnapPointNodes() = default;

CWyOsnapPointNodes::~CWyOsnapPointNodes() = default;

std::pair<CWyOsnapPointNodes::iterator, bool> CWyOsnapPointNodes::insert(const value_type& item, const OdGeTol& tol)
{
  // A new key starts with an empty list, in which insertAt can find no equal node, so it always
  // adds one and no key is left without points.
  const NodeMap::iterator entry = m_nodes.try_emplace(item.first).first;
  return insertAt(entry, item.second, tol);
}

std::pair<CWyOsnapPointNodes::iterator, bool> CWyOsnapPointNodes::insert(const iterator& hint, const value_type& item,
                                                                         const OdGeTol& tol)
{
  // The hint must come from this store; a poor one costs time but does not change where the key
  // goes.
  const NodeMap::iterator entry = m_nodes.try_emplace(hint.m_entry, item.first);
  return insertAt(entry, item.second, tol);
}

std::pair<CWyOsnapPointNodes::iterator, bool>
CWyOsnapPointNodes::insertAt(NodeMap::iterator entry, const CWyOsnapPointNode& node, const OdGeTol& tol)
{
  NodeList& nodes = entry->second;
  // Only this key's nodes are searched, so end points of adjacent pieces filed under different
  // keys stay separate nodes.
  for (NodeList::iterator it = nodes.begin(); it != nodes.end(); ++it)
    if (it->isEqualTo(node, tol.equalPoint()))
      return {iterator(&m_nodes, entry, it), false};
  const NodeList::iterator added = nodes.insert(nodes.end(), node);
  // The positions can be kept because adding or erasing other elements of a map or list leaves
  // them valid.
  m_order.emplace_back(entry, added);
  return {iterator(&m_nodes, entry, added), true};
}

bool CWyOsnapPointNodes::removeFirstAdded()
{
  if (m_order.empty())
    return false;
  // The positions are copied out, and the node goes before its key because it lives in the key's
  // list. With arrivals A1, B1, A2, the first call drops A1 and keeps key A for A2; the second
  // drops B1 and key B.
  const auto [entry, node] = m_order.front();
  entry->second.erase(node);
  if (entry->second.empty())
    m_nodes.erase(entry);
  m_order.pop_front();
  return true;
}

size_t CWyOsnapPointNodes::size(const const_iterator& it) const
{
  // A default-constructed position has no map and counts as being at the end, so it also answers
  // 0.
  return it.atEnd() ? 0 : it.m_entry->second.size();
}

CWyOsnapPointNodes::iterator CWyOsnapPointNodes::at(NodeMap::iterator entry)
{
  // The end entry has no list to read, so its node position stays blank; comparison ignores it
  // there. Any other entry has at least one node, so begin() can be dereferenced.
  return entry == m_nodes.end() ? iterator(&m_nodes, entry, NodeList::iterator())
                                : iterator(&m_nodes, entry, entry->second.begin());
}

CWyOsnapPointNodes::const_iterator CWyOsnapPointNodes::at(NodeMap::const_iterator entry) const
{
  return entry == m_nodes.end() ? const_iterator(&m_nodes, entry, NodeList::const_iterator())
                                : const_iterator(&m_nodes, entry, entry->second.begin());
}

CWyOsnapPointNodes::iterator CWyOsnapPointNodes::find(const CWyDetailedSubentPathKeyPair& key)
{
  return at(m_nodes.find(key));
}

CWyOsnapPointNodes::const_iterator CWyOsnapPointNodes::find(const CWyDetailedSubentPathKeyPair& key) const
{
  return at(m_nodes.find(key));
}

CWyOsnapPointNodes::iterator CWyOsnapPointNodes::begin()
{
  return at(m_nodes.begin());
}

CWyOsnapPointNodes::iterator CWyOsnapPointNodes::end()
{
  return at(m_nodes.end());
}

CWyOsnapPointNodes::const_iterator CWyOsnapPointNodes::begin() const
{
  return at(m_nodes.begin());
}

CWyOsnapPointNodes::const_iterator CWyOsnapPointNodes::end() const
{
  return at(m_nodes.end());
}

void CWyOsnapPointNodes::clear()
{
  // The arrival list goes first, so it never holds positions into an emptied map.
  m_order.clear();
  m_nodes.clear();
}

bool CWyPoint3dLessFtor::operator()(const OdGePoint3d& a, const OdGePoint3d& b) const
{
  // Exact comparison keeps this a strict ordering, as sorted containers need; a tolerance could
  // make a equal b and b equal c while a is less than c. (5, 0, 1) comes before (0, 0, 2), as z
  // decides first.
  if (a.z != b.z)
    return a.z < b.z;
  if (a.y != b.y)
    return a.y < b.y;
  return a.x < b.x;
}
