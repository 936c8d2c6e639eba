/*
 * Defines the runtime-class members of the geometry and drawing interfaces, and derives a
 * viewport's default chord deviation from its pixel density.
 */
#include "gi/GiGeometry.h"

#include <algorithm>
#include <cmath>

#include "gi/GiWorldDraw.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiPolyline, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiGeometry, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiWorldGeometry, OdGiGeometry)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewportGeometry, OdGiGeometry)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiCommonDraw, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiWorldDraw, OdGiCommonDraw)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewport, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewportDraw, OdGiCommonDraw)

double OdGiViewport::deviation(OdGiDeviationType, const OdGePoint3d& point) const
{
  OdGePoint2d pixels;
  getNumPixelsInUnitSquare(point, pixels);
  // The denser axis decides, which keeps the error within half a pixel on both: 10 by 20 pixels a
  // unit give 0.5 / 20 = 0.025.
  const double density = std::max(pixels.x, pixels.y);
  // A view without pixels resolves nothing finer than a drawing unit.
  return std::isfinite(density) && density > 0.0 ? 0.5 / density : 1.0;
}
