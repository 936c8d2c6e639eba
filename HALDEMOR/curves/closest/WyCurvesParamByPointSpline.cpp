/*
 * Builds a SISL curve over a copy of a spline's NURBS data, and runs a given point search on a
 * SISL curve, turning its finds into a flat list of parameters.
 */
#include "curves/closest/WyCurvesParamByPointPrivate.h"

#include <sisl.h>

#include "curves/sisl/WyCurvesSisl.h"
#include "db/entities/DbSpline.h"

namespace WyCurvesHelper
{
SislSplineCopy::SislSplineCopy(const OdDbSpline* pSpline)
{
  if (!pSpline)
    return;
  m_data = GetSplineNurbsData(*pSpline);
  // The view is temporary but points at m_data, a member, so arrays the curve borrows from it
  // outlast the constructor.
  SplineNurbsData view;
  view.m_pData = &m_data;
  if (!CreateSislObjectFromDbObject(view, m_curve.slot(), false, 0))
    m_curve = nullptr;
}

bool FindSislPointParams(SISLCurve* pCurve, const double* point, int dimension, const OdGeTol& tol,
                         SislPointSearch search, bool stretches, OdGeDoubleArray& params)
{
  if (!pCurve || pCurve->idim != dimension)
    return false;
  // A plane point has only two values, so point[2] is not read: (4, 7) becomes (4, 7, 0).
  double coords[3] = {point[0], point[1], dimension == 3 ? point[2] : 0.0};
  SislPointFinds finds;
  if (!search(pCurve, coords, dimension, tol, finds))
    return false;
  params.clear();
  for (int i = 0; i < finds.count; ++i)
    params.append(finds.params.get()[i]);
  // A stretch counts once, by its first parameter.
  for (int i = 0; stretches && i < finds.stretches.count(); ++i)
  {
    const SISLIntcurve* pStretch = finds.stretches.get()[i];
    if (pStretch->ipoint > 0 && pStretch->epar1)
      params.append(pStretch->epar1[0]);
  }
  return !params.isEmpty();
}
} // namespace WyCurvesHelper
