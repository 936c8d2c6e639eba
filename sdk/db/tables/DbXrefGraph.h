// The graph of a drawing's external references: a root node for the drawing
// and a node for each drawing it attaches, directly or through others. A
// node's outgoing nodes are the drawings it attaches, its incoming nodes the
// drawings that attach it. Drawings that attach each other make a cycle.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "db/tables/DbXrefStatus.h"
#include "root/RxObject.h"

class OdDbBlockTableRecord;
class OdDbDatabase;

class SDK_EXPORT OdDbXrefGraphNode : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbXrefGraphNode);

public:
  // The block that attaches the drawing: the first one met while the graph
  // was built; null for the root.
  OdDbObjectId btrId() const { return m_btrId; }
  // The attached drawing; null for a reference that is not loaded.
  OdDbDatabase* database() const { return m_pDatabase; }
  OdString name() const { return m_name; }
  // The status of the block when the graph was built.
  OdDb::XrefStatus xrefStatus() const { return m_status; }

  int numOut() const { return int(m_out.size()); }
  OdDbXrefGraphNode* out(int index) const { return m_out.at(std::size_t(index)); }
  int numIn() const { return int(m_in.size()); }
  OdDbXrefGraphNode* in(int index) const { return m_in.at(std::size_t(index)); }

private:
  friend class OdDbXrefGraph;
  OdDbObjectId m_btrId;
  OdDbDatabase* m_pDatabase = nullptr;
  OdString m_name;
  OdDb::XrefStatus m_status = OdDb::kXrfNotAnXref;
  // The graph owns the nodes; edges are plain pointers between them.
  std::vector<OdDbXrefGraphNode*> m_out;
  std::vector<OdDbXrefGraphNode*> m_in;
};

typedef OdSmartPtr<OdDbXrefGraphNode> OdDbXrefGraphNodePtr;

class SDK_EXPORT OdDbXrefGraph
{
public:
  // Fills the graph from the drawing's blocks and, through every loaded
  // reference, from the drawings they attach; each drawing is one node,
  // met once. includeGhosts is not used: every reference counts.
  static OdResult getFrom(OdDbDatabase* pDb, OdDbXrefGraph& graph, bool includeGhosts = false);

  // Null for an empty graph.
  OdDbXrefGraphNode* rootNode() const;
  int numNodes() const { return int(m_nodes.size()); }
  OdDbXrefGraphNode* xrefNode(int index) const { return m_nodes.at(std::size_t(index)).get(); }
  void reset() { m_nodes.clear(); }

private:
  OdDbXrefGraphNode* addNode(OdDbDatabase* pDb, const OdDbBlockTableRecord* pBlock);
  static void addEdge(OdDbXrefGraphNode* pFrom, OdDbXrefGraphNode* pTo);

  std::vector<OdDbXrefGraphNodePtr> m_nodes;
};

// Loads the drawings attached by reference blocks.
class SDK_EXPORT OdDbXRefMan
{
public:
  // Finds the block's path, reads that drawing and, within the same
  // load, the drawings it attaches; a drawing already being loaded above, or
  // loaded below the outermost drawing of the load, is attached as it is, so
  // cycles end and a file attached twice is one drawing. On success the block is resolved and
  // the host drawing's DBMOD gets bit 1. A file that is not found makes the
  // block kXrfFileNotFound and answers eCantOpenFile; a file that does not
  // read leaves it unresolved and answers the reader's error. Not a
  // reference: eInvalidInput.
  static OdResult load(OdDbBlockTableRecord* pBlock);
};
