/*
 * Copies a database spline's NURBS data and builds the spline-library curve over that copy,
 * leaving the curve null on failure.
 */
#include "curves/WyCurvesParamByPointPrivate.h"

#include "curves/WyCurvesSisl.h"
#include "db/DbSpline.h"

namespace WyCurvesHelper
{
SislSplineCopy::SislSplineCopy(const OdDbSpline* pSpline)
{
  if (!pSpline)
    return;
  m_data = GetSplineNurbsData(*pSpline);
  SplineNurbsData view;
  view.m_pData = &m_data;
  if (!CreateSislObjectFromDbObject(view, m_curve.slot(), false, 0))
    m_curve = nullptr;
}
} // namespace WyCurvesHelper
