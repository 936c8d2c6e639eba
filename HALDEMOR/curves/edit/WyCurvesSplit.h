// Splitting database curves at parameters into new entities of the same
// class. The source is never changed; the pieces belong to no database and
// are the caller's.
//
// Arcs and ellipses copy the source with its own clone, so each piece keeps
// every property, and set only its start and end. Lightweight polylines are
// rebuilt from the SDK's split of their exploded lines and arcs; 2D and 3D
// polylines from copies of their own vertices.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GeTol.h"
#include "root/OdArray.h"

class OdDb2dPolyline;
class OdDb3dPolyline;
class OdDbArc;
class OdDbEllipse;
class OdDbPolyline;

namespace WyCurvesHelper
{
// Arc angles in list order, each accepted only beyond the last cut and up to
// the end; nothing accepted gives one unchanged copy. The output is emptied
// first; false for an empty list or unreadable ends.
HALDEMOR_EXPORT bool SplitDbObject(const OdDbArc* pArc, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol);
// Ellipse parameters. Ascending parameters are cut without point tests; a
// closed ellipse (unless treated as open) is opened at the first parameter,
// so its last piece runs through the seam back to it.
HALDEMOR_EXPORT bool SplitDbObject(const OdDbEllipse* pEllipse, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol, bool bTreatClosedAsOpen);
// Polyline parameters k + f (f along the segment leaving vertex k). New
// vertices get the bulge of their part of an arc and the widths interpolated
// at the cuts. With bHandleClosed, a piece returning to its first point is
// closed and a closed source's pieces on both sides of its seam are joined
// into the last piece. The output is emptied first.
HALDEMOR_EXPORT bool SplitDbObject(const OdDbPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol, bool bHandleClosed);
// Ascending polyline parameters; the pieces are appended to the output.
// False only when nothing could be walked: an empty list, no usable vertex
// or none after the first, an unreadable start parameter.
HALDEMOR_EXPORT bool SplitDbObject(const OdDb2dPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol);
HALDEMOR_EXPORT bool SplitDbObject(const OdDb3dPolyline* pPolyline, const OdGeDoubleArray& params, OdRxObjectPtrArray& pieces,
                   const OdGeTol& tol);
} // namespace WyCurvesHelper
