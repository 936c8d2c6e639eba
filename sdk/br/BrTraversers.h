// Walks over the pieces of a B-rep. The whole-body walks keep the order in
// which the body numbers its pieces, which is stable for a body: a piece's
// 1-based position in it names its sub-entity. A loop's edges come in their
// order around the loop.
#pragma once
#include <cstddef>
#include <memory>

#include "SdkExport.h"
#include "br/BrBrep.h"
#include "br/BrEdge.h"
#include "br/BrFace.h"
#include "br/BrLoop.h"
#include "br/BrVertex.h"

struct OdBrIndexRange;

class SDK_EXPORT OdBrTraverser
{
public:
  virtual ~OdBrTraverser();

  // Past the last piece; a traverser that was never set is done.
  bool done() const;
  OdBrErrorStatus next();
  OdBrErrorStatus restart();

protected:
  OdBrTraverser() = default;
  // The pieces to visit, as positions in the body's list of their kind:
  // the row's (which the body keeps), or 1 to its count when it has none.
  OdBrErrorStatus start(const OdBrEntity& from, const OdBrIndexRange& row);
  // The current position; 0 when done.
  int current() const;

  std::shared_ptr<const OdBrBody> m_pBody;

private:
  const int* m_pIndices = nullptr;
  std::size_t m_count = 0;
  std::size_t m_position = 0;
};

class SDK_EXPORT OdBrBrepFaceTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setBrep(const OdBrBrep& brep);
  OdBrFace getFace() const;
};

class SDK_EXPORT OdBrBrepEdgeTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setBrep(const OdBrBrep& brep);
  OdBrEdge getEdge() const;
};

class SDK_EXPORT OdBrBrepVertexTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setBrep(const OdBrBrep& brep);
  OdBrVertex getVertex() const;
};

// The loops of a face, the outer one first.
class SDK_EXPORT OdBrFaceLoopTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setFace(const OdBrFace& face);
  OdBrLoop getLoop() const;
};

// The edges of a loop, each once, in the order the loop runs.
class SDK_EXPORT OdBrLoopEdgeTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setLoop(const OdBrLoop& loop);
  OdBrEdge getEdge() const;
};

// The loops that use an edge.
class SDK_EXPORT OdBrEdgeLoopTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setEdge(const OdBrEdge& edge);
  OdBrLoop getLoop() const;
};

// The edges that end at a vertex, each once.
class SDK_EXPORT OdBrVertexEdgeTraverser : public OdBrTraverser
{
public:
  OdBrErrorStatus setVertex(const OdBrVertex& vertex);
  OdBrEdge getEdge() const;
};
