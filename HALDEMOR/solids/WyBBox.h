// Boxes of entities and their sizes, and the kind of a solid's face.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbEntity.h"
#include "db/ids/DbSubentId.h"
#include "ge/GeExtents3d.h"
#include "root/OdArray.h"

namespace WyBBox
{
// Grows the box by amount on every side; amounts up to 1e-8 leave it.
HALDEMOR_EXPORT void inflateBox(OdGeExtents3d& box, double amount);
// The product of the sides longer than tol; 1.0 when none is.
HALDEMOR_EXPORT double areaofBox(const OdGeExtents3d& box, double tol);
} // namespace WyBBox

namespace WyFaces
{
// 0 plane, 1 cylinder, 2 cone, 3 sphere, 4 spline, 5 torus, 6 other; -1 for
// a null entity, no solid modeler or no such face.
HALDEMOR_EXPORT int getFaceType(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face);
} // namespace WyFaces

namespace WySolids
{
// The union of the entities' boxes; an empty union gives the invalid box
// minimum (1, 1, 1), maximum (-1, -1, -1).
HALDEMOR_EXPORT void getBoundingBox(OdArray<OdRxObjectPtr> entities, OdGeExtents3d& box);
} // namespace WySolids
