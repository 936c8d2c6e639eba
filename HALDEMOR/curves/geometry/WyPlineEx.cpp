/*
 * Turns lightweight and 2D database polylines into flat modeler contours and builds polylines back
 * from contours. On the way out each vertex gets a number, the caller's base plus its position in
 * the source, as metadata. On the way back that number finds the source vertex again, so its
 * widths can be restored even if the contour's vertices were reordered, dropped or added to in
 * between. Both directions must therefore use the same base and the same source polyline. The
 * plane is not part of the contour: it leaves as a matrix and returns from the source's normal and
 * elevation.
 */
#include "curves/geometry/WyPlineEx.h"

#include <utility>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbVertex.h"
#include "fm/FMContour2D.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"

namespace WyPlineEx
{
namespace
{
typedef std::pair<double, double> Widths;

template <class Polyline>
void writePlaneToWorld(const Polyline& polyline, OdGeMatrix3d* pPlaneToWorld)
{
  // The translation acts first, while z still points along the normal, and the rotation follows.
  // With normal (0, 0, 1) and elevation 5 the contour point (1, 2) lands at (1, 2, 5).
  if (pPlaneToWorld)
    *pPlaneToWorld = OdGeMatrix3d::planeToWorld(polyline.normal()) *
                     OdGeMatrix3d::translation(OdGeVector3d(0.0, 0.0, polyline.elevation()));
}

OdUInt64 metadataOf(unsigned int base, unsigned int k)
{
  // Base 100 and vertex 3 give 103, which lookUp turns back into index 3.
  return OdUInt64(OdUInt32(base + k));
}

// Calls take(vertex) for each vertex a contour is made of (spline-fit
// control vertices left out) and answers false at an entity that is no 2D
// vertex, unless such entities are to be passed over.
template <class Take>
bool walkVertices(OdDbObjectIterator& iterator, bool passOverOthers, Take take)
{
  for (; !iterator.done(); iterator.step())
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(iterator.entity().get());
    if (pVertex.isNull())
    {
      if (passOverOthers)
        continue;
      return false;
    }
    // Skipped vertices never reach take, so a number counted inside take matches the position in
    // the list widthsOf builds with the same walk.
    if (pVertex->vertexType() != OdDb::k2dSplineCtlVertex)
      take(*pVertex);
  }
  return true;
}

// The widths of the source vertex the metadata names, or the carried ones.
Widths lookUp(const std::vector<Widths>& source, OdUInt64 metadata, unsigned int base, const Widths& carried)
{
  // The first test keeps the unsigned difference from wrapping round; the second catches numbers
  // past the end, and every number when the source list is empty.
  if (metadata < base || metadata - base >= source.size())
    return carried;
  return source[std::size_t(metadata - base)];
}

std::vector<Widths> widthsOf(const OdDbPolyline* pSource)
{
  std::vector<Widths> widths;
  // The empty list makes lookUp hand back the carried widths, which start at zero.
  if (!pSource || !pSource->hasWidth())
    return widths;
  for (unsigned int i = 0; i < pSource->numVerts(); ++i)
  {
    Widths w;
    pSource->getWidthsAt(i, w.first, w.second);
    widths.push_back(w);
  }
  return widths;
}

std::vector<Widths> widthsOf(const OdDb2dPolyline* pSource)
{
  std::vector<Widths> widths;
  const OdDbObjectIteratorPtr pIterator = pSource ? pSource->vertexIterator() : OdDbObjectIteratorPtr();
  if (!pIterator.isNull())
    walkVertices(*pIterator, true,
                 [&](const OdDb2dVertex& v) { widths.emplace_back(v.startWidth(), v.endWidth()); });
  return widths;
}

// Walks the contour's vertices with the widths each one takes.
template <class Add>
void forEachVertex(const FacetModeler::Contour2D& contour, const std::vector<Widths>& source, unsigned int base,
                   Add add)
{
  // A vertex that names no source vertex takes the widths of the contour vertex before it. With
  // base 0 and source widths (1,1) and (2,2), the metadata 0, 9, 1 gives (1,1), (1,1), (2,2).
  Widths carried(0.0, 0.0);
  for (OdUInt32 i = 0; i < contour.numVerts(); ++i)
  {
    OdGePoint2d point;
    double bulge = 0.0;
    OdUInt64 metadata = 0;
    contour.getVertexAt(i, &point, &bulge, &metadata);
    carried = lookUp(source, metadata, base, carried);
    add(i, point, bulge, carried);
  }
}
} // namespace

unsigned int convertToAECGe(const OdDbPolyline* pPolyline, FacetModeler::Contour2D& contour,
                            OdGeMatrix3d* pPlaneToWorld, unsigned int metadataBase)
{
  // Cleared before any test, so a null or empty polyline never leaves an earlier contour behind.
  contour.reset();
  if (!pPolyline)
    return kNullPolyline;
  // Written before the vertices are counted, so the matrix is set even when the answer is
  // kNoVertices.
  writePlaneToWorld(*pPolyline, pPlaneToWorld);
  const unsigned int count = pPolyline->numVerts();
  if (count == 0)
    return kNoVertices;
  contour.reserveVertices(count);
  const bool bulges = pPolyline->hasBulges();
  for (unsigned int i = 0; i < count; ++i)
  {
    OdGePoint2d point;
    pPolyline->getPointAt(i, point);
    contour.appendVertex(point, bulges ? pPolyline->getBulgeAt(i) : 0.0, metadataOf(metadataBase, i));
  }
  contour.setClosed(pPolyline->isClosed());
  return kConverted;
}

unsigned int convertToAECGe(const OdDb2dPolyline* pPolyline, FacetModeler::Contour2D& contour,
                            OdGeMatrix3d* pPlaneToWorld, unsigned int metadataBase)
{
  contour.reset();
  if (!pPolyline)
    return kNullPolyline;
  writePlaneToWorld(*pPolyline, pPlaneToWorld);
  const OdDbObjectIteratorPtr pIterator = pPolyline->vertexIterator();
  if (pIterator.isNull())
    return kNullPolyline;
  unsigned int k = 0;
  const bool complete = walkVertices(*pIterator, false, [&](const OdDb2dVertex& v) {
    const OdGePoint3d position = v.position();
    // The vertex's z is left out because the elevation is already in the matrix. The number k
    // grows only with vertices that are really appended.
    contour.appendVertex(OdGePoint2d(position.x, position.y), v.bulge(), metadataOf(metadataBase, k++));
  });
  // The vertices taken before a foreign entity are still in the contour at this point, so the
  // contour may be used only when kConverted is returned.
  if (!complete)
    return kNullPolyline;
  contour.setClosed(pPolyline->isClosed());
  return kConverted;
}

unsigned int convertToDb(const FacetModeler::Contour2D& contour, OdSmartPtr<OdDbPolyline>& out,
                         const OdDbPolyline* pSource, unsigned int metadataBase)
{
  if (contour.numVerts() < 2)
  {
    // The output is emptied rather than left alone, so a caller never mistakes an earlier polyline
    // for the result.
    out = OdSmartPtr<OdDbPolyline>();
    return kTooFewVertices;
  }
  const OdSmartPtr<OdDbPolyline> pPolyline = OdDbPolyline::createObject();
  if (pSource)
  {
    pPolyline->setPropertiesFrom(pSource, true);
    pPolyline->setThickness(pSource->thickness());
    pPolyline->setConstantWidth(pSource->getConstantWidth());
    pPolyline->setElevation(pSource->elevation());
    pPolyline->setNormal(pSource->normal());
  }
  const std::vector<Widths> source = widthsOf(pSource);
  const auto add = [&](OdUInt32 i, const OdGePoint2d& point, double bulge, const Widths& w) {
    // The contour is walked from index 0 upwards, so each insertion lands at the end. The widths
    // passed here are placeholders that the next call replaces.
    pPolyline->addVertexAt(i, point, bulge, -1.0, -1.0);
    pPolyline->setWidthsAt(i, w.first, w.second);
  };
  forEachVertex(contour, source, metadataBase, add);
  pPolyline->setClosed(contour.isClosed());
  // Assigned last, after everything has been read from the source, so pSource may be the very
  // polyline that out holds.
  out = pPolyline;
  return kConverted;
}

unsigned int convertToDb(const FacetModeler::Contour2D& contour, OdSmartPtr<OdDb2dPolyline>& out,
                         const OdDb2dPolyline* pSource, unsigned int metadataBase)
{
  if (contour.numVerts() < 2)
  {
    out = OdSmartPtr<OdDb2dPolyline>();
    return kTooFewVertices;
  }
  const std::vector<Widths> source = widthsOf(pSource);
  const OdSmartPtr<OdDb2dPolyline> pPolyline = OdDb2dPolyline::createObject();
  // Vertices of this kind store 3D positions, so the elevation is kept for them as well as set on
  // the polyline. Without a source it stays 0.
  double elevation = 0.0;
  if (pSource)
  {
    pPolyline->setPropertiesFrom(pSource, true);
    pPolyline->setThickness(pSource->thickness());
    pPolyline->setDefaultStartWidth(pSource->defaultStartWidth());
    pPolyline->setDefaultEndWidth(pSource->defaultEndWidth());
    elevation = pSource->elevation();
    pPolyline->setElevation(elevation);
    pPolyline->setNormal(pSource->normal());
  }
  const auto add = [&](OdUInt32, const OdGePoint2d& point, double bulge, const Widths& w) {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
    pVertex->setPosition(OdGePoint3d(point.x, point.y, elevation));
    // A straight piece keeps the bulge of a newly created vertex.
    if (bulge != 0.0)
      pVertex->setBulge(bulge);
    pVertex->setStartWidth(w.first);
    pVertex->setEndWidth(w.second);
    pPolyline->appendVertex(pVertex);
  };
  forEachVertex(contour, source, metadataBase, add);
  // Only a closed contour needs a call, as the polyline was created just above.
  if (contour.isClosed())
    pPolyline->makeClosed();
  out = pPolyline;
  return kConverted;
}
} // namespace WyPlineEx
