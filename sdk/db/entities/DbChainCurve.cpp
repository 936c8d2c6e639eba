#include "db/entities/DbChainCurve.h"

#include <cmath>

#include "ge/GeExtents3d.h"

namespace
{
constexpr double kRelativeTol = 1e-10;
} // namespace

OdResult OdDbChainCurve::getStartParam(double& param) const
{
  param = 0.0;
  return eOk;
}

OdResult OdDbChainCurve::getEndParam(double& param) const
{
  param = double(chain().pieces.size());
  return eOk;
}

OdResult OdDbChainCurve::getGeomExtents(OdGeExtents3d& extents) const
{
  const OdDbPieceChain pieces = chain();
  if (pieces.pieces.empty())
    return eInvalidExtents;
  OdGeExtents3d box;
  for (const OdDbCurvePiece& piece : pieces.pieces)
    piece.addExtents(box);
  extents = box;
  return eOk;
}

OdResult OdDbChainCurve::getArea(double& area) const
{
  OdGePoint3d origin;
  OdGeVector3d normal;
  if (!planeOf(origin, normal))
    return eInvalidInput;
  const OdDbPieceChain pieces = chain();
  area = pieces.pieces.empty() ? 0.0 : 0.5 * std::fabs(pieces.sweptArea2(pieces.pointAt(0.0), normal));
  return eOk;
}

OdGePoint3d OdDbChainCurve::evalPoint(double param) const
{
  const OdDbPieceChain pieces = chain();
  return pieces.pieces.empty() ? firstPoint() : pieces.pointAt(param);
}

void OdDbChainCurve::evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const
{
  first = second = OdGeVector3d();
  const OdDbPieceChain pieces = chain();
  if (!pieces.pieces.empty())
    pieces.derivsAt(param, first, second);
}

double OdDbChainCurve::nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool) const
{
  const OdDbPieceChain pieces = chain();
  if (pieces.pieces.empty())
    return 0.0;
  if (!direction.isZeroLength())
    return numericNearest(point, direction, 0.0, double(pieces.pieces.size()));
  return pieces.nearest(point);
}

void OdDbChainCurve::searchParams(double start, double end, std::vector<double>& params) const
{
  chain().searchParams(start, end, params);
}

double OdDbChainCurve::lengthBetween(double a, double b) const
{
  const OdDbPieceChain pieces = chain();
  return pieces.pieces.empty() ? 0.0 : pieces.lengthBetween(a, b);
}

double OdDbChainCurve::paramAtLength(double dist) const
{
  const OdDbPieceChain pieces = chain();
  return pieces.pieces.empty() ? 0.0 : pieces.paramAtLength(dist);
}

void odDbReverseChain(bool closed, std::vector<std::size_t>& order, std::vector<OdDbSegmentData>& segments)
{
  const std::size_t n = order.size();
  if (n < 2)
    return;
  // Segment s runs from vertex s to s + 1; reversed, its data sit at the
  // vertex that now starts it.
  const auto newIndex = [n, closed](std::size_t k) { return closed ? (n - k) % n : n - 1 - k; };
  const std::size_t count = closed ? n : n - 1;
  std::vector<OdDbSegmentData> reversed(n);
  for (std::size_t k = 0; k < n; ++k)
    order[newIndex(k)] = k;
  for (std::size_t s = 0; s < count; ++s)
  {
    const OdDbSegmentData& from = segments[s];
    OdDbSegmentData& to = reversed[newIndex((s + 1) % n)];
    to.bulge = -from.bulge;
    to.startWidth = from.endWidth;
    to.endWidth = from.startWidth;
  }
  segments.swap(reversed);
}

OdResult OdDbOcsTransform::set(const OdGeMatrix3d& xform, const OdGeVector3d& oldNormal)
{
  const OdGeMatrix3d frame = OdGeMatrix3d::planeToWorld(oldNormal);
  const OdGeVector3d xAxis = xform * (frame * OdGeVector3d::kXAxis);
  const OdGeVector3d yAxis = xform * (frame * OdGeVector3d::kYAxis);
  const OdGeVector3d image = xAxis.crossProduct(yAxis);
  if (image.isZeroLength())
    return eInvalidInput;
  scale = xAxis.length();
  conformal = std::fabs(scale - yAxis.length()) <= kRelativeTol * scale &&
              std::fabs(xAxis.dotProduct(yAxis)) <= kRelativeTol * scale * scale;
  normal = image.normal();
  fromOcs = xform * frame;
  toOcs = OdGeMatrix3d::worldToPlane(normal);
  thicknessFactor = (xform * oldNormal).dotProduct(normal);
  return eOk;
}
