// Edge curves as Ge curves.
#include "br/BrBodyPrivate.h"

#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>

#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"

namespace
{
OdGeCurve3d* nurbsOf(const Handle(Geom_BSplineCurve)& source, double first, double last)
{
  // SetNotPeriodic and Segment change the curve in place, and the source may belong to the shape,
  // so the work is done on a copy.
  const Handle(Geom_BSplineCurve) curve = Handle(Geom_BSplineCurve)::DownCast(source->Copy());
  if (curve->IsPeriodic())
    curve->SetNotPeriodic();
  // Cuts only when the range is narrower than the curve: 0.25 to 0.75 of a curve over 0 to 1 is
  // cut, the full range is left as it is.
  if (first > curve->FirstParameter() || last < curve->LastParameter())
    curve->Segment(first, last);
  const int count = curve->NbPoles();
  OdGePoint3dArray points;
  OdGeDoubleArray weights;
  for (int i = 1; i <= count; ++i)
  {
    points.append(odBrPointOf(curve->Pole(i)));
    // The weights stay empty for a curve that is not rational.
    if (curve->IsRational())
      weights.append(curve->Weight(i));
  }
  // Knots are repeated by their multiplicity, which gives poles + degree + 1 values once the curve
  // is not periodic: a cubic with 4 poles has 8.
  TColStd_Array1OfReal flat(1, count + curve->Degree() + 1);
  curve->KnotSequence(flat);
  const OdGeKnotVector knots(flat.Length(), &flat.First());
  return new OdGeNurbCurve3d(curve->Degree(), knots, points, weights);
}

OdGeCurve3d* curveOf(const Handle(Geom_Curve)& curve, double first, double last)
{
  // A trimmed curve shares the parameters of its basis curve, so first and last carry over and the
  // inner type can be matched.
  if (const Handle(Geom_TrimmedCurve) trimmed = Handle(Geom_TrimmedCurve)::DownCast(curve))
    return curveOf(trimmed->BasisCurve(), first, last);
  if (!Handle(Geom_Line)::DownCast(curve).IsNull())
    return new OdGeLineSeg3d(odBrPointOf(curve->Value(first)), odBrPointOf(curve->Value(last)));
  if (const Handle(Geom_Circle) circle = Handle(Geom_Circle)::DownCast(curve))
  {
    const gp_Ax2& frame = circle->Position();
    // The parameter of a circle is the angle from the frame's X direction, so first and last serve
    // directly as start and end angles.
    return new OdGeCircArc3d(odBrPointOf(frame.Location()), odBrVectorOf(frame.Direction()), odBrVectorOf(frame.XDirection()),
                             circle->Radius(), first, last);
  }
  if (const Handle(Geom_Ellipse) ellipse = Handle(Geom_Ellipse)::DownCast(curve))
  {
    const gp_Ax2& frame = ellipse->Position();
    return new OdGeEllipArc3d(odBrPointOf(frame.Location()), odBrVectorOf(frame.XDirection()), odBrVectorOf(frame.YDirection()),
                              ellipse->MajorRadius(), ellipse->MinorRadius(), first, last);
  }
  if (const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(curve))
    return nurbsOf(spline, first, last);
  // Trimming comes first because an unbounded curve, such as a parabola, cannot be converted
  // whole. The result is then taken over its own parameter range.
  const Handle(Geom_Curve) piece = new Geom_TrimmedCurve(curve, first, last);
  const Handle(Geom_BSplineCurve) converted = GeomConvert::CurveToBSplineCurve(piece);
  return nurbsOf(converted, converted->FirstParameter(), converted->LastParameter());
}
} // namespace

OdGeCurve3d* odBrCurveOfEdge(const TopoDS_Edge& edge)
{
  double first = 0.0, last = 0.0;
  const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
  // An edge can lack a 3D curve, as the degenerated edge at the tip of a cone does; the result is
  // then null.
  return curve.IsNull() ? nullptr : curveOf(curve, first, last);
}
