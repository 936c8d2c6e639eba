// CWyGeomUtils: static geometry functions over the drawing SDK. So far the
// clip boundary of a raster image and its pixel-to-model transform.
#pragma once
#include "ge/GeArrays.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class CWyGeomUtils
{
public:
  // The closed boundary in model space of clip-boundary vertices in pixel
  // coordinates: two points are opposite corners of a rectangle (five points
  // come back), other lists gain a copy of the first point unless they end
  // on it. Each vertex moves by half a pixel, (x + 0.5, y + 0.5), before the
  // transform: DXF vertices count from pixel centres, so pixelToModel is to
  // count from the image's top-left corner. With GetPixelToModelTransform,
  // which counts from the centre of the top-left pixel, the boundary lies
  // half a pixel right of and below the DXF one.
  static OdGePoint3dArray GetImageBoundary(const OdGeMatrix3d& pixelToModel, const OdGePoint2d* points,
                                           unsigned int count);
  // Pixel (x, y), rows counted downwards from the top, of an image inserted
  // at origin with one pixel u wide and v high and height pixels tall, to
  // model space: origin + (x + 0.5) u + (height - y - 0.5) v.
  static OdGeMatrix3d GetPixelToModelTransform(const OdGePoint3d& origin, const OdGeVector3d& u,
                                               const OdGeVector3d& v, double height);
};
