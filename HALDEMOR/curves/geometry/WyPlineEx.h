// Lightweight and 2D polylines moved into bulge contours laid out in the
// polyline's own plane, and new polylines made of contours. Each contour
// vertex carries metadata base + k for the k-th vertex taken, so that a
// contour made from it (an offset, a cleaned copy) takes the widths of its
// source vertices back when it becomes a polyline again.
#pragma once
#include "HaldemorExport.h"
#include "root/SmartPtr.h"

class OdDb2dPolyline;
class OdDbPolyline;
class OdGeMatrix3d;
namespace FacetModeler
{
class Contour2D;
}

namespace WyPlineEx
{
// Codes below 4096 are success.
enum ConvertResult : unsigned int
{
  kConverted = 0,
  kNoVertices = 4,
  kTooFewVertices = 4103,
  kNullPolyline = 4106
};

// The contour is emptied first; the matrix, when given, receives the
// plane-to-world transform (the normal's frame raised by the elevation)
// before the vertices are counted. kNullPolyline for a null polyline, and for
// a 2D polyline without vertex iterator or with an entity among its vertices
// that is no 2D vertex (the contour keeps the vertices taken before it).
// Control vertices of a spline fit are not taken.
HALDEMOR_EXPORT unsigned int convertToAECGe(const OdDbPolyline* pPolyline, FacetModeler::Contour2D& contour,
                                            OdGeMatrix3d* pPlaneToWorld, unsigned int metadataBase);
HALDEMOR_EXPORT unsigned int convertToAECGe(const OdDb2dPolyline* pPolyline, FacetModeler::Contour2D& contour,
                                            OdGeMatrix3d* pPlaneToWorld, unsigned int metadataBase);

// A new polyline (in no database) tracing the contour, closed as the contour
// is. With a source it takes the source's plane, entity properties,
// thickness and default widths, and each vertex the widths of the source
// vertex its metadata names (metadata − base, among the vertices
// convertToAECGe takes); a vertex naming none keeps the widths of the vertex
// before it (0 and 0 before the first). Without a source: normal (0, 0, 1),
// elevation 0, zero widths. kTooFewVertices and a null out below 2 vertices.
HALDEMOR_EXPORT unsigned int convertToDb(const FacetModeler::Contour2D& contour, OdSmartPtr<OdDbPolyline>& out,
                                         const OdDbPolyline* pSource, unsigned int metadataBase);
HALDEMOR_EXPORT unsigned int convertToDb(const FacetModeler::Contour2D& contour, OdSmartPtr<OdDb2dPolyline>& out,
                                         const OdDb2dPolyline* pSource, unsigned int metadataBase);
} // namespace WyPlineEx
