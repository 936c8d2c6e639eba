// What the queries of database splines share (parameters, closest points,
// derivatives, areas, clips): spline-library curves over a spline's data,
// and the run of the library's point searches.
#pragma once
#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "ge/GeArrays.h"
#include "ge/GeTol.h"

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

// What a spline-library point search leaves: isolated parameters, and
// stretches of parameters, owned here.
struct SislPointFinds
{
  int count = 0;
  CWySislParamsAutoPtr params;
  CWySislIntcurveAutoPtr stretches;
};

// Calls the library's search with the point's coordinates (three, the third
// 0 in the plane); false when it reports a failure.
typedef bool (*SislPointSearch)(SISLCurve* pCurve, double* point, int dimension, const OdGeTol& tol,
                                SislPointFinds& finds);

// Runs the search on a curve of the point's dimension and writes what it
// finds to params: the isolated parameters, then, with stretches, the first
// parameter of each stretch. False, params untouched, for a missing curve, a
// curve of another dimension or a failed search; else whether any was found.
bool FindSislPointParams(SISLCurve* pCurve, const double* point, int dimension, const OdGeTol& tol,
                         SislPointSearch search, bool stretches, OdGeDoubleArray& params);
} // namespace WyCurvesHelper
