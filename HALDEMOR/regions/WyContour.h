// WyContour: an ordered chain of database curves bounding a planar area, the
// common record of the region toolkit. Its fields are read and filled by the
// application directly, so their order is part of the interface. Copies share
// the curves; clone is the only deep copy.
#pragma once
#include <list>
#include <vector>

#include "HaldemorExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbPolyline.h"
#include "ge/GeExtents3d.h"
#include "ge/GeVector3d.h"

class HALDEMOR_EXPORT WyContour
{
public:
  WyContour() = default;
  WyContour(const WyContour&) = default;
  WyContour& operator=(const WyContour&) = default;
  // Releases the curves from the last to the first.
  ~WyContour();

  // A new contour of fresh copies of the curves (the caller deletes it); the
  // flag of the copy is false.
  WyContour* clone() const;
  // The list holds the curves afterwards, shared, in stored or reversed order
  // (each curve keeps its own direction).
  void getCurvelemList(std::list<OdSmartPtr<OdDbCurve>>& curves) const;
  void getCurvelemListReversed(std::list<OdSmartPtr<OdDbCurve>>& curves) const;
  // A new closed polyline in the contour's plane that traces the chain (the
  // curves running head to tail): n pieces give n + 1 vertices. Null for an
  // empty chain and for one that holds anything but lines and arcs. Without a
  // normal the plane is the world XY plane.
  OdSmartPtr<OdDbPolyline> makePolyline() const;
  // Whether that polyline crosses itself; false when there is none.
  bool isSelfintersectingPolyline(double tol) const;

  std::vector<OdSmartPtr<OdDbCurve>> curves;
  OdGeVector3d normal{0.0, 0.0, 0.0};
  OdGeExtents3d extents;
  // Set and read by the producer of the record only.
  bool flag = false;
};
