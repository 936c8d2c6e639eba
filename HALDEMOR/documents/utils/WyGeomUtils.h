// CWyGeomUtils: static geometry functions over the drawing SDK: transforms
// along object-id paths, the clip boundary of a raster image and its
// pixel-to-model transform, the segment of a polyline under a point and the
// lightweight polyline of a curve. The class keeps no state.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeArrays.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

class OdDbFullSubentPath;

class HALDEMOR_EXPORT CWyGeomUtils
{
public:
  // The product, outermost first, of the transforms of the containers along
  // the path: it maps the coordinates of the last object into the space of
  // the first. A viewport adds the translation to its centre, its custom
  // scale and its world-to-eye matrix; a compound object (a block reference)
  // its compound-object transform; the last object nothing. The product
  // stops at the first object that does not open as an entity; an empty
  // path gives the identity. A viewport without the abstract-view extension
  // raises OdError_NotThatKindOfClass.
  static OdGeMatrix3d GetTransform(const OdDbObjectIdArray& path);
  // The same for the path's object ids; the sub-entity plays no part.
  static OdGeMatrix3d GetTransform(const OdDbFullSubentPath& path);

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

  // A 2D polyline as a new lightweight polyline outside any database, with
  // its entity properties; a lightweight polyline itself; null for anything
  // else.
  static OdDbPolylinePtr ConvertToStdPolyline(OdSmartPtr<OdDbCurve> curve);
  // The line or arc segment of a lightweight or 2D polyline under the point:
  // the segment of the polyline's closest point, which is the one that starts
  // there at an inner vertex and the last one at the very end. An arc comes
  // with its normal codirectional with the polyline's. False, the flags
  // untouched, for curves that are no polylines; false with both flags false
  // for a segment that is no line or arc.
  static bool GetSegmentAtPoint(OdSmartPtr<OdDbCurve> curve, OdGePoint3d point, OdGeCircArc3d& arc,
                                OdGeLineSeg3d& line, bool& isArc, bool& isLine);
  // A new line or arc (outside any database) of the polyline segment under
  // the point; for a multiline that of its exploded piece nearest to the
  // point seen along its plane's normal. Otherwise the entity itself, or the
  // multiline's nearest piece. An entity that is no curve, or a multiline
  // without a curve piece, raises OdError_NotThatKindOfClass; null gives
  // null.
  static OdDbEntityPtr GetPolySegment(OdSmartPtr<OdDbEntity> entity, const OdGePoint3d& point);
};
