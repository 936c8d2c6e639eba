// Line segments in the XY plane as the SDK's lines and as one GEOS multi-line,
// the same input for the planar benchmarks and their GEOS peers.
#pragma once
#include <geos_c.h>

#include <vector>

#include "db/entities/DbLine.h"
#include "root/RxObject.h"

struct PlaneSegment
{
  double x0, y0, x1, y1;
};

inline OdRxObjectPtrArray dbLinesOf(const std::vector<PlaneSegment>& segments)
{
  OdRxObjectPtrArray curves;
  for (const PlaneSegment& s : segments)
  {
    const OdDbLinePtr pLine = OdDbLine::createObject();
    pLine->setStartPoint(OdGePoint3d(s.x0, s.y0, 0));
    pLine->setEndPoint(OdGePoint3d(s.x1, s.y1, 0));
    curves.append(OdRxObjectPtr(pLine));
  }
  return curves;
}

// The caller owns the collection.
inline GEOSGeometry* geosLinesOf(GEOSContextHandle_t context, const std::vector<PlaneSegment>& segments)
{
  std::vector<GEOSGeometry*> parts;
  for (const PlaneSegment& s : segments)
  {
    GEOSCoordSequence* pSequence = GEOSCoordSeq_create_r(context, 2, 2);
    GEOSCoordSeq_setXY_r(context, pSequence, 0, s.x0, s.y0);
    GEOSCoordSeq_setXY_r(context, pSequence, 1, s.x1, s.y1);
    parts.push_back(GEOSGeom_createLineString_r(context, pSequence));
  }
  return GEOSGeom_createCollection_r(context, GEOS_MULTILINESTRING, parts.data(), unsigned(parts.size()));
}
