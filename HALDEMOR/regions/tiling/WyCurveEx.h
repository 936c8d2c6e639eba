// The curve graph of the tiling and the boundary search: each node is one
// planar curve piece with its box, the input item it comes from, its walk
// state, length and turning angle, its number, and the nodes that touch its
// start and its end. The nodes of one computation stand in a CCurveExList,
// whose order is significant (ties of the walk, node numbers).
#pragma once
#include <list>
#include <map>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "ge/GeExtents3d.h"

class CCurveEx;
typedef std::vector<CCurveEx*> CCurveExVec;
// For a node number, every node that carries it: after splitting, the
// replaced node and all its pieces, in list order.
typedef std::map<int, CCurveExVec> CCurveExMap;

class HALDEMOR_EXPORT CCurveEx
{
public:
  enum : OdUInt32
  {
    kWalkedForward = 0x01,
    kWalkedBackward = 0x02,
    kReversed = 0x04,
    kReplaced = 0x20,
    kLoopMember = 0x40,
    kRemoved = 0x80,
    // Either bit makes a node dead.
    kDead = kReplaced | kRemoved,
    kWalkedBoth = kWalkedForward | kWalkedBackward,
  };

  // Flags 0, empty box, length -1, the lowest angle, index -1, no
  // neighbours; the creator sets the source index.
  explicit CCurveEx(OdSmartPtr<OdDbCurve> curve);
  CCurveEx(const CCurveEx&) = delete;
  CCurveEx& operator=(const CCurveEx&) = delete;

  // The box becomes the modeler's box of the curve (empty without one).
  void computeBox();
  // A new node of the same curve object with this node's box, source index,
  // flags, length and angle; index -1 and no neighbours.
  CCurveEx* clone() const;

  bool isLive() const { return (m_nFlags & kDead) == 0; }
  bool isReplaced() const { return (m_nFlags & kReplaced) != 0; }
  bool isFullyWalked() const { return (m_nFlags & kWalkedBoth) == kWalkedBoth; }

  OdSmartPtr<OdDbCurve> m_pCurve;
  OdGeExtents3d m_extents;
  // A negative number makes the walk drop the node.
  OdInt32 m_nSourceIndex = -1;
  OdUInt32 m_nFlags = 0;
  double m_dLength = -1.0;
  // In (-pi, pi] once the walk has set it.
  double m_dAngle;
  OdInt32 m_nIndex = -1;
  // The nodes touching the start point and the end point; not owned.
  CCurveExVec m_prev;
  CCurveExVec m_next;
};

// The nodes are created by append (and the split stage) and freed only by
// remove and removeAll: destroying the list frees its cells, not the nodes.
class HALDEMOR_EXPORT CCurveExList : public std::list<CCurveEx*>
{
public:
  // A node for the curve, its box computed, at the end of the list.
  CCurveEx* append(OdSmartPtr<OdDbCurve> curve);
  // Takes the node out of the graph, joining the neighbours it had at each
  // end to the nodes that held it there, frees it, and answers the entry
  // after it.
  iterator remove(iterator& it);
  // Frees every node and empties the list.
  void removeAll();
  // Whether some node, whatever its flags, holds a curve equal to the given
  // one in either direction within 1e-5; the first such node, or null.
  bool findEqual(OdSmartPtr<OdDbCurve> curve) const;
  CCurveEx* findEqualCCurveEx(OdSmartPtr<OdDbCurve> curve) const;
  // The first node's box grown by the boxes of the later nodes that are not
  // replaced; empty for an empty list.
  OdGeExtents3d getBBox() const;

  // Moves links that still name a replaced node to the piece of it that
  // really touches.
  void replaceInvalidPrevNexts(CCurveExMap& map);
  // Links every two live nodes of the map that meet at their ends, each at
  // the end where it meets the other: the fans of the junctions.
  void treatSplitelems(CCurveExMap& map, double tol);
};
