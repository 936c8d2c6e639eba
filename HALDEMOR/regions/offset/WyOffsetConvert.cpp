/*
 * Turns the contours of an offset result into database polylines, one by one. Both overloads run
 * the same template, which creates polylines of the source's own type and collects them in contour
 * order.
 */
#include "regions/offset/WyOffsetConvert.h"

#include "curves/geometry/WyPlineEx.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "fm/FMProfile2D.h"

namespace WyOffset
{
namespace
{
template <class Polyline>
unsigned int convertProfile(const FacetModeler::Profile2D& profile, const Polyline* pSource, OdRxObjectPtrArray& out,
                            unsigned int metadataBase)
{
  out.clear();
  if (!profile.hasNonEmptyContours())
    return WyPlineEx::kNoVertices;
  // A contour whose conversion gives anything but kConverted is skipped and leaves no trace in the
  // return code, so success can come with fewer objects than contours, or with none.
  for (std::size_t i = 0; i < profile.size(); ++i)
  {
    OdSmartPtr<Polyline> pPolyline;
    if (WyPlineEx::convertToDb(profile[i], pPolyline, pSource, metadataBase) == WyPlineEx::kConverted)
      out.append(OdRxObjectPtr(pPolyline.get()));
  }
  return WyPlineEx::kConverted;
}
} // namespace

unsigned int convertToDb(const FacetModeler::Profile2D& profile, const OdDbPolyline* pSource,
                         OdRxObjectPtrArray& out, unsigned int metadataBase)
{
  return convertProfile(profile, pSource, out, metadataBase);
}

unsigned int convertToDb(const FacetModeler::Profile2D& profile, const OdDb2dPolyline* pSource,
                         OdRxObjectPtrArray& out, unsigned int metadataBase)
{
  return convertProfile(profile, pSource, out, metadataBase);
}
} // namespace WyOffset
