#include "regions/curves/WyCurvesOffsetCurve.h"

#include "db/entities/DbLine.h"
#include "db/entities/DbRay.h"
#include "db/entities/DbSpline.h"
#include "db/entities/DbXline.h"
#include "root/OdError.h"
#include "services/modules/WyOstrelModelerExtension.h"

namespace
{
typedef OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>> ObjectArray;

// The kinds the modeler does not offset.
bool offsetBySdk(const OdDbCurve& curve)
{
  return (curve.isKindOf(OdDbSpline::desc()) && !curve.isClosed()) || curve.isKindOf(OdDbXline::desc()) ||
         curve.isKindOf(OdDbRay::desc());
}

// The offset as objects, in order.
bool offsetPieces(const OdSmartPtr<OdDbCurve>& curve, double distance, int side, bool useModeler, ObjectArray& pieces)
{
  if (curve.isNull())
    return false;
  if (!useModeler || offsetBySdk(*curve))
    return curve->getOffsetCurves(distance, pieces) == eOk;
  CWyOstrelModelerExtension* pModeler = GetWyOstrelModelerExtension();
  std::vector<OdSmartPtr<OdDbCurve>> made;
  if (!pModeler || !pModeler->MakeOffsetCurves(curve, distance, side, made))
    return false;
  for (const OdSmartPtr<OdDbCurve>& piece : made)
    pieces.append(OdRxObjectPtr(piece));
  return true;
}
} // namespace

bool WyCurves::offsetCurve(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                           std::vector<OdSmartPtr<OdDbCurve>>& curves, bool useModeler)
{
  curves.clear();
  ObjectArray pieces;
  if (!offsetPieces(curve, distance, side, useModeler, pieces))
    return false;
  for (const OdRxObjectPtr& piece : pieces)
  {
    OdSmartPtr<OdDbCurve> pCurve = OdDbCurve::cast(piece.get());
    if (pCurve.isNull())
      throw OdError_NotThatKindOfClass(piece.isNull() ? nullptr : piece->isA(), OdDbCurve::desc());
    curves.push_back(pCurve);
  }
  return true;
}

bool WyCurves::offsetCurve(OdSmartPtr<OdDbCurve> curve, double distance, int side,
                           OdArray<OdRxObjectPtr, OdObjectsAllocator<OdRxObjectPtr>>& curves, bool useModeler)
{
  curves.clear();
  ObjectArray pieces;
  if (!offsetPieces(curve, distance, side, useModeler, pieces))
    return false;
  curves = pieces;
  return true;
}

bool WyCurves::isLine(OdSmartPtr<OdDbObject> const& object)
{
  return !object.isNull() && (object->isKindOf(OdDbLine::desc()) || object->isKindOf(OdDbXline::desc()) ||
                              object->isKindOf(OdDbRay::desc()));
}
