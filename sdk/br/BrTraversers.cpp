/*
 * Walks the pieces of a body by number. A set call obtains a row of numbers from the object's body
 * and passes it to start, which resets the walk; done, next and restart then move one shared
 * position, and the get calls turn the current number into a piece of the same body. Whole-body
 * walks store no row and count from 1 instead. Set the object first, then test done before each
 * get.
 */
#include "br/BrTraversers.h"

#include <functional>

#include "br/BrBodyPrivate.h"

namespace
{
// The pieces a body lists for the object, none for a null object.
template <class Lister>
OdBrIndexRange listed(const OdBrEntity& from, Lister lister)
{
  const OdBrBody* pBody = OdBrAccess::body(from).get();
  return pBody ? lister(*pBody, OdBrAccess::index(from)) : OdBrIndexRange();
}

// Every piece of a kind, for the whole-body walks.
OdBrIndexRange allOf(const OdBrEntity& from, TopAbs_ShapeEnum kind)
{
  const OdBrBody* pBody = OdBrAccess::body(from).get();
  // The null pointer with a count is the mark by which current() knows a whole-body walk.
  return {nullptr, pBody ? std::size_t(pBody->count(kind)) : 0};
}

template <class Piece>
Piece pieceAt(const std::shared_ptr<const OdBrBody>& pBody, int index)
{
  // Number 0 is what current() gives at the end of a walk, so a get call there returns a null
  // piece.
  return index == 0 ? Piece() : OdBrAccess::make<Piece>(pBody, index);
}
} // namespace

OdBrTraverser::~OdBrTraverser() = default;

bool OdBrTraverser::done() const
{
  return m_position >= m_count;
}

OdBrErrorStatus OdBrTraverser::next()
{
  if (!m_pBody)
    return odbrUninitialisedObject;
  // Stepping past the end changes nothing and still reports odbrOK, so loops must end on done(),
  // not on the status.
  if (!done())
    ++m_position;
  return odbrOK;
}

OdBrErrorStatus OdBrTraverser::restart()
{
  if (!m_pBody)
    return odbrUninitialisedObject;
  m_position = 0;
  return odbrOK;
}

OdBrErrorStatus OdBrTraverser::start(const OdBrEntity& from, const OdBrIndexRange& row)
{
  m_pBody = OdBrAccess::body(from);
  // The row is borrowed, not copied; m_pBody holds the body it came from. Starting from a null
  // object drops the former walk and leaves an empty one.
  m_pIndices = row.first;
  m_count = m_pBody ? row.count : 0;
  m_position = 0;
  return m_pBody ? odbrOK : odbrUninitialisedObject;
}

int OdBrTraverser::current() const
{
  if (done())
    return 0;
  // With the row 4 7, positions 0 and 1 give 4 and 7; without a row they give 1 and 2.
  return m_pIndices ? m_pIndices[m_position] : int(m_position) + 1;
}


OdBrErrorStatus OdBrBrepFaceTraverser::setBrep(const OdBrBrep& brep)
{
  return start(brep, allOf(brep, TopAbs_FACE));
}

OdBrFace OdBrBrepFaceTraverser::getFace() const
{
  return pieceAt<OdBrFace>(m_pBody, current());
}

OdBrErrorStatus OdBrBrepEdgeTraverser::setBrep(const OdBrBrep& brep)
{
  return start(brep, allOf(brep, TopAbs_EDGE));
}

OdBrEdge OdBrBrepEdgeTraverser::getEdge() const
{
  return pieceAt<OdBrEdge>(m_pBody, current());
}

OdBrErrorStatus OdBrBrepVertexTraverser::setBrep(const OdBrBrep& brep)
{
  return start(brep, allOf(brep, TopAbs_VERTEX));
}

OdBrVertex OdBrBrepVertexTraverser::getVertex() const
{
  return pieceAt<OdBrVertex>(m_pBody, current());
}

OdBrErrorStatus OdBrFaceLoopTraverser::setFace(const OdBrFace& face)
{
  // mem_fn makes the member function callable with body and number, the form in which listed calls
  // it; a null face gives an empty row.
  return start(face, listed(face, std::mem_fn(&OdBrBody::loopsOfFace)));
}

OdBrLoop OdBrFaceLoopTraverser::getLoop() const
{
  return pieceAt<OdBrLoop>(m_pBody, current());
}

OdBrErrorStatus OdBrLoopEdgeTraverser::setLoop(const OdBrLoop& loop)
{
  return start(loop, listed(loop, std::mem_fn(&OdBrBody::edgesOfLoop)));
}

OdBrEdge OdBrLoopEdgeTraverser::getEdge() const
{
  return pieceAt<OdBrEdge>(m_pBody, current());
}

OdBrErrorStatus OdBrEdgeLoopTraverser::setEdge(const OdBrEdge& edge)
{
  return start(edge, listed(edge, std::mem_fn(&OdBrBody::loopsOfEdge)));
}

OdBrLoop OdBrEdgeLoopTraverser::getLoop() const
{
  return pieceAt<OdBrLoop>(m_pBody, current());
}

OdBrErrorStatus OdBrVertexEdgeTraverser::setVertex(const OdBrVertex& vertex)
{
  return start(vertex, listed(vertex, std::mem_fn(&OdBrBody::edgesOfVertex)));
}

OdBrEdge OdBrVertexEdgeTraverser::getEdge() const
{
  return pieceAt<OdBrEdge>(m_pBody, current());
}
