#include "solids/WyBBox.h"

#include "db/entities/DbCurve.h"
#include "services/modules/WyOstrelModelerExtension.h"
#include "solids/WyFacesPrivate.h"

namespace WyBBox
{
void inflateBox(OdGeExtents3d& box, double amount)
{
  if (!(amount > 1e-8))
    return;
  const OdGeVector3d grow(amount, amount, amount);
  box.set(box.minPoint() - grow, box.maxPoint() + grow);
}

double areaofBox(const OdGeExtents3d& box, double tol)
{
  const OdGeVector3d sides = box.maxPoint() - box.minPoint();
  double product = 1.0;
  for (const double side : {sides.x, sides.y, sides.z})
    if (side > tol)
      product *= side;
  return product;
}
} // namespace WyBBox

namespace WyFaces
{
int getFaceType(OdSmartPtr<OdDbEntity> entity, const OdDbSubentId& face)
{
  CWyOstrelModelerExtension* pExtension = entity.isNull() ? nullptr : GetWyOstrelModelerExtension();
  if (!pExtension)
    return -1;
  return faceTypeOfKind(pExtension->GetFaceType(entity, face));
}

int faceTypeOfKind(int kind)
{
  // The modeler's kinds 1 to 7 (plane, cone, cylinder, sphere, spline,
  // torus, other) in the order of the face types.
  static const int kTypeOfKind[] = {-1, 0, 2, 1, 3, 4, 5, 6};
  return kind >= 1 && kind <= 7 ? kTypeOfKind[kind] : -1;
}
} // namespace WyFaces

namespace WySolids
{
void getBoundingBox(OdArray<OdRxObjectPtr> entities, OdGeExtents3d& box)
{
  OdGeExtents3d all;
  CWyOstrelModelerExtension* pExtension = GetWyOstrelModelerExtension();
  for (const OdRxObjectPtr& pObject : entities)
  {
    OdGeExtents3d one;
    const OdDbCurvePtr pCurve = OdDbCurve::cast(pObject);
    if (pExtension && !pCurve.isNull())
      pExtension->GetCurveExtents(pCurve, one);
    else if (const OdDbEntity* pEntity = OdDbEntity::cast(pObject).get())
      pEntity->getGeomExtents(one);
    all.addExt(one);
  }
  // Starting the union from the invalid box would pull every box to it.
  box = all.isValidExtents() ? all : OdGeExtents3d(OdGePoint3d(1, 1, 1), OdGePoint3d(-1, -1, -1));
}
} // namespace WySolids
