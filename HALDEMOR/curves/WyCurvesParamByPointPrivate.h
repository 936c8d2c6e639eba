// What the parameter, closest-point and derivative queries of database
// splines share: spline-library curves over a spline's data.
#pragma once
#include "core/WySislAutoPtr.h"
#include "curves/WyCurvesSegments.h"

class OdDbSpline;

namespace WyCurvesHelper
{
// A spline-library curve over a copy of a database spline's NURBS data,
// whose arrays it may borrow: the copy lives as long as the curve.
class SislSplineCopy
{
public:
  // Null when the spline is null or its data makes no curve.
  explicit SislSplineCopy(const OdDbSpline* pSpline);
  SislSplineCopy(const SislSplineCopy&) = delete;
  SislSplineCopy& operator=(const SislSplineCopy&) = delete;

  SISLCurve* curve() const { return m_curve.get(); }

private:
  SplineNurbsData1 m_data;
  // After the data, so that it goes first.
  CWySislCurveAutoPtr m_curve;
};
} // namespace WyCurvesHelper
