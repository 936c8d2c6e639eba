// The contours of an offset's result profile turned into new polylines of the
// source's kind, taking the source's plane, properties and widths.
#pragma once
#include "HaldemorExport.h"
#include "root/OdArray.h"
#include "root/RxObject.h"

class OdDb2dPolyline;
class OdDbPolyline;
namespace FacetModeler
{
class Profile2D;
}

namespace WyOffset
{
// Clears out first; 4 for a profile without a non-empty contour, else 0. A
// contour that yields no polyline (fewer than 2 vertices) is left out.
HALDEMOR_EXPORT unsigned int convertToDb(const FacetModeler::Profile2D& profile, const OdDbPolyline* pSource,
                                         OdRxObjectPtrArray& out, unsigned int metadataBase);
HALDEMOR_EXPORT unsigned int convertToDb(const FacetModeler::Profile2D& profile, const OdDb2dPolyline* pSource,
                                         OdRxObjectPtrArray& out, unsigned int metadataBase);
} // namespace WyOffset
