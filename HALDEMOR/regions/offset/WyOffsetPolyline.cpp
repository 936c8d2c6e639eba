/*
 * Offsets a database polyline by way of a plain contour: the polyline is converted, offset by a
 * fresh OffsetBuilder and converted back to its own kind. Both DoOffset overloads share one
 * template, and the overloads of prepare supply the one step that differs between the two kinds.
 */
#include "regions/offset/WyOffsetPolyline.h"

#include "curves/geometry/WyPlineEx.h"
#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "fm/FMContour2D.h"
#include "fm/FMProfile2D.h"
#include "regions/offset/WyOffsetBuilder.h"
#include "regions/offset/WyOffsetConvert.h"

namespace WyOffset
{
OdGe::OffsetCrvExtType GetGapType(WyCurvesHelper::GapType setting)
{
  switch (setting)
  {
  case WyCurvesHelper::kGapTypeFillet:
    return OdGe::kFillet;
  case WyCurvesHelper::kGapTypeChamfer:
    return OdGe::kChamfer;
  default:
    return OdGe::kExtend;
  }
}
} // namespace WyOffset

namespace WyCurvesHelper
{
namespace
{
// The lightweight polyline's coincident vertices go before the offset; a 2D
// polyline's contour is offset as converted.
void prepare(const OdDbPolyline*, FacetModeler::Contour2D& contour, const OdGeTol& tol)
{
  contour.deleteCoincident(tol);
}

void prepare(const OdDb2dPolyline*, FacetModeler::Contour2D&, const OdGeTol&) {}

template <class Polyline>
bool offsetPolyline(const Polyline* pPolyline, double d, OdRxObjectPtrArray& out, const OdGeTol& tol)
{
  out.clear();
  FacetModeler::Contour2D contour;
  // The metadata base 1 is also handed to convertToDb below; change both together, since the
  // offset's contours carry their source pieces' metadata back to it.
  const unsigned int converted = WyPlineEx::convertToAECGe(pPolyline, contour, nullptr, 1);
  if (converted >= FacetModeler::erWarningsEnd || contour.numVerts() < 2)
    return false;
  prepare(pPolyline, contour, tol);
  WyOffset::OffsetBuilder builder;
  FacetModeler::Profile2D profile;
  if (builder.getTrimmedOffset(contour, profile, d, WyOffset::GetGapType(OffsetGapType()), tol) >=
      FacetModeler::erWarningsEnd)
    return false;
  // An empty profile gives convertToDb's code 4, which is below the warning limit, so an offset
  // that vanishes counts as success.
  return WyOffset::convertToDb(profile, pPolyline, out, 1) < FacetModeler::erWarningsEnd;
}
} // namespace

bool DoOffset(const OdDbPolyline* pPolyline, double d, OdRxObjectPtrArray& out, const OdGeTol& tol)
{
  return offsetPolyline(pPolyline, d, out, tol);
}

bool DoOffset(const OdDb2dPolyline* pPolyline, double d, OdRxObjectPtrArray& out, const OdGeTol& tol)
{
  return offsetPolyline(pPolyline, d, out, tol);
}
} // namespace WyCurvesHelper
