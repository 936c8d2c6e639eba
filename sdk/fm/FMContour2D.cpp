#include "fm/FMContour2D.h"


#include "fm/FMPiecesPrivate.h"

namespace FacetModeler
{
OdGeTol FMGeGbl::gTol(1e-10, 1e-10);

void Contour2D::reset()
{
  m_vertices.clear();
  m_closed = false;
}

Result Contour2D::appendVertex(const OdGePoint2d& point, double bulge, OdUInt64 metadata, OdUInt32 flags)
{
  m_vertices.push_back({point, bulge, metadata, flags});
  return erOk;
}

void Contour2D::setClosed(bool closed)
{
  m_closed = closed;
}

OdUInt32 Contour2D::numSegments() const
{
  const OdUInt32 n = numVerts();
  return m_closed || n == 0 ? n : n - 1;
}

Result Contour2D::getVertexAt(OdUInt32 index, OdGePoint2d* pPoint, double* pBulge, OdUInt64* pMetadata,
                              OdUInt32* pFlags) const
{
  if (index >= numVerts())
    return erParamBounds;
  const Vertex& v = m_vertices[index];
  if (pPoint)
    *pPoint = v.point;
  if (pBulge)
    *pBulge = v.bulge;
  if (pMetadata)
    *pMetadata = v.metadata;
  if (pFlags)
    *pFlags = v.flags;
  return erOk;
}

Result Contour2D::getBulgeAt(OdUInt32 index, double& bulge) const
{
  return getVertexAt(index, nullptr, &bulge);
}

Result Contour2D::setBulgeAt(OdUInt32 index, double bulge)
{
  if (index >= numVerts())
    return erParamBounds;
  m_vertices[index].bulge = bulge;
  return erOk;
}

bool Contour2D::isSelfIntersecting(const OdGeTol& tol, bool bAllowVertexTouch) const
{
  std::vector<FMPieces::Piece> pieces;
  for (OdUInt32 i = 0; i < numSegments(); ++i)
  {
    const Vertex& from = m_vertices[i];
    const Vertex& to = m_vertices[(i + 1) % numVerts()];
    FMPieces::Piece piece;
    if (FMPieces::makePiece(from.point, to.point, from.bulge, tol.equalPoint(), piece))
      pieces.push_back(piece);
  }
  // An open contour whose ends meet closes on itself there.
  const bool looped = m_closed || (pieces.size() > 1 && pieces.front().start.isEqualTo(pieces.back().end, tol));
  return FMPieces::anyForbiddenContact(pieces, looped, tol.equalPoint(), bAllowVertexTouch);
}
} // namespace FacetModeler
