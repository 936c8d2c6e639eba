#include "curves/sisl/WyCurvesSisl.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "curves/geometry/WyCurvesNurbPrivate.h"
#include "curves/geometry/WyCurvesSegments.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbSpline.h"
#include "ext/GeExtArc.h"
#include "ext/GeExtVector.h"
#include "ge/GeCircArc2d.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc2d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeKnotVector.h"
#include "ge/GeLineSeg2d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve2d.h"

namespace WyCurvesHelper
{
namespace
{
// ---- Straight lines ------------------------------------------------------

SISLCurve* newLine(const double* start, const double* end, int dimension)
{
  double knots[] = {0.0, 0.0, 1.0, 1.0};
  double coefs[6];
  std::copy(start, start + dimension, coefs);
  std::copy(end, end + dimension, coefs + dimension);
  return newCurve(2, 2, knots, coefs, 1, dimension, 1);
}

bool lineToSisl(const OdGePoint3d& start, const OdGePoint3d& end, SISLCurve*& pCurve)
{
  const double s[] = {start.x, start.y, start.z};
  const double e[] = {end.x, end.y, end.z};
  pCurve = newLine(s, e, 3);
  return pCurve != nullptr;
}

// ---- Arcs and ellipses ---------------------------------------------------

double* coords(OdGePoint3d& p)
{
  return &p.x;
}

double* coords(OdGeVector3d& v)
{
  return &v.x;
}

// What s1522 needs of an elliptical arc, in 2D (no normal) or in 3D.
struct EllipseFrame
{
  double normal[3] = {};
  double centre[3] = {};
  double axis[3] = {};
  bool hasNormal = false;
  int dimension = 3;
  bool clockwise = false;
};

EllipseFrame frameOf(const OdGeEllipArc3d& arc)
{
  EllipseFrame frame;
  OdGeVector3d normal = arc.normal();
  OdGePoint3d centre = arc.center();
  OdGeVector3d axis = arc.majorAxis() * arc.majorRadius();
  std::copy(coords(normal), coords(normal) + 3, frame.normal);
  std::copy(coords(centre), coords(centre) + 3, frame.centre);
  std::copy(coords(axis), coords(axis) + 3, frame.axis);
  frame.hasNormal = true;
  return frame;
}

EllipseFrame frameOf(const OdGeEllipArc2d& arc)
{
  EllipseFrame frame;
  const OdGeVector2d axis = arc.majorAxis() * arc.majorRadius();
  frame.centre[0] = arc.center().x;
  frame.centre[1] = arc.center().y;
  frame.axis[0] = axis.x;
  frame.axis[1] = axis.y;
  frame.dimension = 2;
  frame.clockwise = arc.isClockWise();
  return frame;
}

// The full ellipse of the arc, null when SISL cannot make it.
SISLCurve* fullEllipse(const EllipseFrame& frame, double majorRadius, double minorRadius)
{
  if (!(majorRadius > 0.0 && minorRadius > 0.0))
    return nullptr;
  EllipseFrame f = frame;
  SISLCurve* pEllipse = nullptr;
  int status = 0;
  s1522(f.hasNormal ? f.normal : nullptr, f.centre, f.axis, majorRadius / minorRadius, f.dimension, &pEllipse,
        &status);
  if (status != 0 && pEllipse)
  {
    freeCurve(pEllipse);
    pEllipse = nullptr;
  }
  return pEllipse;
}

bool makePeriodic(SISLCurve* pCurve)
{
  int status = 0;
  make_cv_cyclic(pCurve, 1, &status);
  return status == 0;
}

template <class Arc>
bool ellipseToSisl(const Arc& arc, SISLCurve*& pCurve, const OdGeTol& tol, OptionalClosed closed)
{
  const EllipseFrame frame = frameOf(arc);
  CWySislCurveAutoPtr full(fullEllipse(frame, arc.majorRadius(), arc.minorRadius()));
  pCurve = nullptr;
  if (!full.get())
    return false;
  if (closed ? *closed : arc.isClosed(tol))
  {
    pCurve = full.get();
    full.clear();
    return makePeriodic(pCurve);
  }
  double t1 = 0.0;
  double t2 = 0.0;
  if (!GetClosestPointTo(full.get(), arc.startPoint(), t1, tol, true) ||
      !GetClosestPointTo(full.get(), arc.endPoint(), t2, tol, true))
    return false;
  if (t1 == t2)
  {
    pCurve = full.get();
    full.clear();
    return true;
  }
  // The full ellipse runs counter-clockwise; a clockwise arc covers the
  // stretch from its end to its start.
  return CreateSplineSegment(full.get(), t1, t2, pCurve, frame.clockwise) && pCurve;
}

// ---- Splines -------------------------------------------------------------

bool isBSpline(int controlPoints, int order, unsigned knots, unsigned weights)
{
  return order >= 1 && controlPoints >= order && knots == unsigned(controlPoints + order) &&
         (weights == 0 || weights == unsigned(controlPoints));
}

// The knots of the same curve run backwards over the same range [a, b]:
// t'(i) = a + b - t(m - 1 - i).
std::vector<double> mirroredKnots(const double* knots, int controlPoints, int order)
{
  const int count = controlPoints + order;
  const double sum = knots[order - 1] + knots[controlPoints];
  std::vector<double> mirrored(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    mirrored[std::size_t(i)] = sum - knots[count - 1 - i];
  return mirrored;
}

// What newCurve is given. SISL drops superfluous knots at the start by
// moving the arrays it is handed down in place (with an overlapping memcpy),
// whatever the copy flag, and make_cv_cyclic writes the periodic form into
// the curve's arrays: a curve borrows the caller's arrays only when neither
// happens, else SISL gets copies of its own.
struct NurbsInput
{
  int controlPoints = 0;
  int order = 0;
  int kind = 1;
  int dimension = 3;
  int stride = 3;
  double* knots = nullptr;
  double* coefs = nullptr;
  bool borrow = false;
  bool periodic = false;
};

// The control points at the start whose basis functions vanish on the
// whole range, counted as newCurve counts them.
int superfluousAtStart(const double* knots, int controlPoints, int order)
{
  int count = 0;
  while (count < controlPoints && !(knots[order - 1] < knots[order + count]))
    ++count;
  return count;
}

// Copy mode 0 borrows only what SISL will leave as it is.
bool mayBorrow(int copyMode, bool periodic, const OdGeDoubleArray& knots, int controlPoints, int order)
{
  return copyMode == 0 && !periodic && superfluousAtStart(knots.getPtr(), controlPoints, order) == 0;
}

bool newNurbs(const NurbsInput& in, SISLCurve*& pCurve)
{
  // Trimmed here, on copies, so that SISL finds nothing to move.
  const int skip = superfluousAtStart(in.knots, in.controlPoints, in.order);
  std::vector<double> knots, coefs;
  double* pKnots = in.knots;
  double* pCoefs = in.coefs;
  if (skip > 0)
  {
    knots.assign(in.knots + skip, in.knots + in.controlPoints + in.order);
    coefs.assign(in.coefs + skip * in.stride, in.coefs + in.controlPoints * in.stride);
    pKnots = knots.data();
    pCoefs = coefs.data();
  }
  pCurve = newCurve(in.controlPoints - skip, in.order, pKnots, pCoefs, in.kind, in.dimension, in.borrow ? 0 : 1);
  if (pCurve && in.periodic && !makePeriodic(pCurve))
  {
    freeCurve(pCurve);
    pCurve = nullptr;
  }
  return pCurve != nullptr;
}

// SISL reads the arrays it copies and never writes them (trimming goes to a
// copy), so const data may be handed over.
double* readOnly(const double* values)
{
  return const_cast<double*>(values);
}

template <class Array>
double* readOnly(const Array& values)
{
  return readOnly(reinterpret_cast<const double*>(values.getPtr()));
}

// A borrowed array is unshared first, so that the curve refers to a buffer
// of the data alone and no array that shared it sees SISL's work.
template <class Array>
double* borrowed(const Array& values)
{
  return reinterpret_cast<double*>(const_cast<Array&>(values).asArrayPtr());
}

template <class Array>
double* handedOver(const Array& values, bool borrow)
{
  return borrow ? borrowed(values) : readOnly(values);
}

// The knots as given, or mirrored for the reversed curve.
double* knotsFor(const OdGeDoubleArray& knots, int controlPoints, int order, bool reverse, bool borrow,
                 std::vector<double>& mirrored)
{
  if (!reverse)
    return handedOver(knots, borrow);
  mirrored = mirroredKnots(knots.getPtr(), controlPoints, order);
  return mirrored.data();
}

bool data1ToSisl(const SplineNurbsData1& data, SISLCurve*& pCurve, bool reverse, int copyMode)
{
  const int n = int(data.m_controlPoints.size());
  const int order = data.m_degree + 1;
  if (!isBSpline(n, order, data.m_knots.size(), data.m_weights.size()))
    return false;
  const bool rational = !data.m_weights.isEmpty();
  NurbsInput in;
  in.controlPoints = n;
  in.order = order;
  in.periodic = data.m_periodic;
  in.borrow = !rational && !reverse && mayBorrow(copyMode, data.m_periodic, data.m_knots, n, order);
  std::vector<double> knots, coefs;
  in.knots = knotsFor(data.m_knots, n, order, reverse, in.borrow, knots);
  if (rational || reverse)
  {
    in.kind = rational ? 2 : 1;
    in.stride = rational ? 4 : 3;
    coefs.reserve(std::size_t(n * in.stride));
    for (int i = 0; i < n; ++i)
    {
      const unsigned j = unsigned(reverse ? n - 1 - i : i);
      const OdGePoint3d& p = data.m_controlPoints[j];
      const double w = rational ? data.m_weights[j] : 1.0;
      coefs.insert(coefs.end(), {p.x * w, p.y * w, p.z * w});
      if (rational)
        coefs.push_back(w);
    }
    in.coefs = coefs.data();
  }
  else
    in.coefs = handedOver(data.m_controlPoints, in.borrow);
  return newNurbs(in, pCurve);
}

bool data2ToSisl(const SplineNurbsData2& data, SISLCurve*& pCurve, bool reverse, int copyMode)
{
  const int n = int(data.m_controlPoints.size());
  const int order = data.m_degree + 1;
  if (!isBSpline(n, order, data.m_knots.size(), 0))
    return false;
  NurbsInput in;
  in.controlPoints = n;
  in.order = order;
  in.kind = 2;
  in.stride = 4;
  in.periodic = data.m_periodic;
  in.borrow = !reverse && mayBorrow(copyMode, data.m_periodic, data.m_knots, n, order);
  std::vector<double> knots, coefs;
  in.knots = knotsFor(data.m_knots, n, order, reverse, in.borrow, knots);
  if (reverse)
  {
    coefs.reserve(std::size_t(4 * n));
    for (int i = n - 1; i >= 0; --i)
    {
      const SislRationalCoef3d& c = data.m_controlPoints[unsigned(i)];
      coefs.insert(coefs.end(), {c.x, c.y, c.z, c.weight});
    }
    in.coefs = coefs.data();
  }
  else
    in.coefs = handedOver(data.m_controlPoints, in.borrow);
  return newNurbs(in, pCurve);
}

// ---- Closest points ------------------------------------------------------

void coordsOf(const OdGePoint2d& p, double* out)
{
  out[0] = p.x;
  out[1] = p.y;
}

void coordsOf(const OdGePoint3d& p, double* out)
{
  out[0] = p.x;
  out[1] = p.y;
  out[2] = p.z;
}

void pointOf(const double* values, OdGePoint2d& p)
{
  p.set(values[0], values[1]);
}

void pointOf(const double* values, OdGePoint3d& p)
{
  p.set(values[0], values[1], values[2]);
}

bool globalParam(SISLCurve* pCurve, double* point, int dimension, double eps, double& param)
{
  int points = 0;
  int curves = 0;
  double* pParams = nullptr;
  SISLIntcurve** pCurves = nullptr;
  int status = 0;
  s1953(pCurve, point, dimension, eps, eps, &points, &pParams, &curves, &pCurves, &status);
  const CWySislParamsAutoPtr params(pParams);
  const CWySislIntcurveAutoPtr intersections(curves, pCurves);
  if (status != 0)
    return false;
  if (points > 0)
    param = pParams[0];
  else if (curves > 0 && pCurves[0]->ipoint > 0 && pCurves[0]->epar1)
    param = pCurves[0]->epar1[0];
  else
    return false;
  return true;
}

// s1957's status 1 is a closest point at an end of the curve: a result too.
bool localParam(SISLCurve* pCurve, double* point, int dimension, double eps, double& param)
{
  double found = param;
  double distance = 0.0;
  int status = 0;
  s1957(pCurve, point, dimension, eps, eps, &found, &distance, &status);
  if (status != 0 && status != 1)
    return false;
  param = found;
  return true;
}

template <class Point>
bool closestParam(SISLCurve* pCurve, const Point& point, int dimension, double& param, const OdGeTol& tol,
                  bool global, Point* pClosest)
{
  if (!pCurve || pCurve->idim != dimension)
    return false;
  double p[3] = {};
  coordsOf(point, p);
  const double eps = tol.equalPoint();
  double found = param;
  if (!(global ? globalParam(pCurve, p, dimension, eps, found) : localParam(pCurve, p, dimension, eps, found)))
    return false;
  if (pClosest)
  {
    double position[3] = {};
    int left = 0;
    int status = 0;
    s1221(pCurve, 0, found, &left, position, &status);
    if (status != 0)
      return false;
    pointOf(position, *pClosest);
  }
  param = found;
  return true;
}
} // namespace

bool CreateSislObjectFromDbObject(const OdDbLine* pLine, SISLCurve*& pCurve)
{
  pCurve = nullptr;
  OdGePoint3d start, end;
  double param = 0.0;
  if (!pLine || pLine->getStartPoint(start) != eOk || pLine->getEndPoint(end) != eOk ||
      pLine->getStartParam(param) != eOk)
    return false;
  return lineToSisl(start, end, pCurve);
}

bool CreateSislObjectFromGeObject(const OdGeLineSeg2d& line, SISLCurve*& pCurve)
{
  const double s[] = {line.startPoint().x, line.startPoint().y};
  const double e[] = {line.endPoint().x, line.endPoint().y};
  pCurve = newLine(s, e, 2);
  return pCurve != nullptr;
}

bool CreateSislObjectFromGeObject(const OdGeLineSeg3d& line, SISLCurve*& pCurve)
{
  pCurve = nullptr;
  return lineToSisl(line.startPoint(), line.endPoint(), pCurve);
}

bool CreateSislObjectFromDbObject(const OdDbCircle* pCircle, SISLCurve*& pCurve)
{
  pCurve = nullptr;
  if (!pCircle)
    return false;
  OdGeVector3d normal = pCircle->normal();
  OdGeVector3d axis;
  if (!geNormalize(normal.perpVector(), axis, OdGeContext::gTol))
    return false;
  axis *= pCircle->radius();
  OdGePoint3d centre = pCircle->center();
  int status = 0;
  s1522(coords(normal), coords(centre), coords(axis), 1.0, 3, &pCurve, &status);
  if (status != 0 || !pCurve)
    return false;
  return makePeriodic(pCurve);
}

bool CreateSislObjectFromDbObject(const OdDbArc* pArc, SISLCurve*& pCurve, const OdGeTol& tol)
{
  OdGeCircArc3d arc;
  if (!geConvertToGeObject(pArc, arc, true))
    return false;
  const bool open = false;
  return CreateSislObjectFromGeObject(arc, pCurve, tol, OptionalClosed(open));
}

bool CreateSislObjectFromDbObject(const OdDbEllipse* pEllipse, SISLCurve*& pCurve, const OdGeTol& tol)
{
  OdGeEllipArc3d arc;
  if (!geConvertToGeObject(pEllipse, arc, true))
    return false;
  return CreateSislObjectFromGeObject(arc, pCurve, tol);
}

bool CreateSislObjectFromGeObject(const OdGeCircArc2d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed)
{
  OdGeEllipArc2d ellipse;
  return geConvertToGeObject(arc, ellipse) && ellipseToSisl(ellipse, pCurve, tol, closed);
}

bool CreateSislObjectFromGeObject(const OdGeCircArc3d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed)
{
  OdGeEllipArc3d ellipse;
  return geConvertToGeObject(arc, ellipse) && ellipseToSisl(ellipse, pCurve, tol, closed);
}

bool CreateSislObjectFromGeObject(const OdGeEllipArc2d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed)
{
  return ellipseToSisl(arc, pCurve, tol, closed);
}

bool CreateSislObjectFromGeObject(const OdGeEllipArc3d& arc, SISLCurve*& pCurve, const OdGeTol& tol,
                                  OptionalClosed closed)
{
  return ellipseToSisl(arc, pCurve, tol, closed);
}

bool CreateSislObjectFromDbObject(const OdDbSpline* pSpline, SISLCurve*& pCurve, bool reverse)
{
  pCurve = nullptr;
  if (!pSpline)
    return false;
  SplineNurbsData1 data = GetSplineNurbsData(*pSpline);
  SplineNurbsData view;
  view.m_pData = &data;
  return CreateSislObjectFromDbObject(view, pCurve, reverse, 1);
}

bool CreateSislObjectFromDbObject(const SplineNurbsData& data, SISLCurve*& pCurve, bool reverse, int copyMode)
{
  pCurve = nullptr;
  if (!data.m_pData)
    return false;
  switch (data.m_kind)
  {
  case SplineNurbsData::kData1:
    return data1ToSisl(*static_cast<const SplineNurbsData1*>(data.m_pData), pCurve, reverse, copyMode);
  case SplineNurbsData::kData2:
    return data2ToSisl(*static_cast<const SplineNurbsData2*>(data.m_pData), pCurve, reverse, copyMode);
  }
  return false;
}

bool CreateSislObjectFromGeObject(const OdGeNurbCurve2d& nurb, SISLCurve*& pCurve, const OdGeTol&, OptionalClosed)
{
  const auto& [degree, rational, periodic, knots, points, weights] = NurbDefinition<OdGePoint2dArray>(nurb);
  const int n = int(points.size());
  if (n == 0 || knots.isEmpty() || !isBSpline(n, degree + 1, unsigned(knots.length()), weights.size()))
    return false;
  std::vector<double> coefs;
  const int stride = weights.isEmpty() ? 2 : 3;
  coefs.reserve(std::size_t(n * stride));
  for (unsigned i = 0; i < unsigned(n); ++i)
  {
    const double w = weights.isEmpty() ? 1.0 : weights[i];
    coefs.insert(coefs.end(), {points[i].x * w, points[i].y * w});
    if (!weights.isEmpty())
      coefs.push_back(w);
  }
  NurbsInput in;
  in.controlPoints = n;
  in.order = degree + 1;
  in.kind = weights.isEmpty() ? 1 : 2;
  in.dimension = 2;
  in.stride = stride;
  in.knots = readOnly(knots.getPtr());
  in.coefs = coefs.data();
  SISLCurve* pNew = nullptr;
  if (!newNurbs(in, pNew))
    return false;
  pCurve = pNew;
  return true;
}

bool GetClosestPointTo(SISLCurve* pCurve, const OdGePoint2d& point, double& param, const OdGeTol& tol,
                       bool global, OdGePoint2d* pClosest)
{
  return closestParam(pCurve, point, 2, param, tol, global, pClosest);
}

bool GetClosestPointTo(SISLCurve* pCurve, const OdGePoint3d& point, double& param, const OdGeTol& tol,
                       bool global, OdGePoint3d* pClosest)
{
  return closestParam(pCurve, point, 3, param, tol, global, pClosest);
}

bool CreateSplineSegment(SISLCurve* pCurve, double t1, double t2, SISLCurve*& pPiece, bool swap)
{
  if (!pCurve)
    return false;
  if (swap)
    std::swap(t1, t2);
  int status = 0;
  if (pCurve->cuopen > 0)
    s1712(pCurve, t1, t2, &pPiece, &status);
  else
    s1713(pCurve, t1, t2, &pPiece, &status);
  return status == 0;
}
} // namespace WyCurvesHelper
