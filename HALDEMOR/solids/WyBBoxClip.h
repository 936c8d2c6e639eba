// Box utilities over axis-aligned boxes: shrinking, interval and line
// clipping by the slab method, entity and piece boxes, octants.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbXline.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"

namespace WyBBox
{
// Shrinks the box by amount on every side; amounts up to 1e-8 leave it. A
// box thinner than twice the amount becomes invalid.
HALDEMOR_EXPORT void deflateBox(OdGeExtents3d& box, double amount);

// Narrows [lo, hi] to what it shares with [c, d] (ends included); false,
// and both left, when they do not meet.
HALDEMOR_EXPORT bool intersectIntervals(double& lo, double& hi, double c, double d);

// The range [t0, t1] of the line p + t v inside the box. An axis along which
// v has no component (|v_i| <= 1e-5) bounds nothing when p lies within the
// box's slab and rejects the line otherwise. False, and t0, t1 left, for a
// miss, a direction without length, an invalid box or a value that is not
// finite.
HALDEMOR_EXPORT bool clipInfiniteLineAgainstBox(const OdGePoint3d& p, const OdGeVector3d& v,
                                                const OdGeExtents3d& box, double& t0, double& t1);

// The piece inside the box as a new line in out; out is left when there is
// none (or no construction line, ray or line).
HALDEMOR_EXPORT void clipXlineAgainstBox(OdSmartPtr<OdDbXline> xline, const OdGeExtents3d& box,
                                         OdSmartPtr<OdDbLine>& out);
HALDEMOR_EXPORT void clipRayAgainstBox(OdSmartPtr<OdDbRay> ray, const OdGeExtents3d& box, OdSmartPtr<OdDbLine>& out);
HALDEMOR_EXPORT void clipLineAgainstBox(OdSmartPtr<OdDbLine> line, const OdGeExtents3d& box,
                                        OdSmartPtr<OdDbLine>& out);

// The entity's box; the invalid box (1, 1, 1)-(-1, -1, -1) without an entity
// or extents. With solids enabled the modeler measures curves, solids,
// surfaces and regions; without a modeler, or when it cannot, the entity's
// own extents.
HALDEMOR_EXPORT void minmaxBox(OdSmartPtr<OdDbEntity> entity, OdGeExtents3d& box);
// The box of a face or an edge, added to the caller's box; any other piece,
// or no modeler, leaves the box.
HALDEMOR_EXPORT void minmaxBox(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& subentity, OdGeExtents3d& box);

// Adds to out[0..7] the octants of box in the order (x, y, z low/high)
// LLL, HLL, HHL, LHL, LLH, HLH, HHH, LHH, each inset by tol from the box's
// faces and from the division point (moved by 10 tol on each axis when
// shift is true).
HALDEMOR_EXPORT void divideBox(const OdGeExtents3d& box, OdGeExtents3d* out, bool shift, double tol);
} // namespace WyBBox
