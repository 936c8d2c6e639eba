// A NURBS curve: degree, control points, knots and optional weights, or the
// fit points it passes through with optional end tangents. Parameters are
// the knot range. A spline given only by fit points stands for the cubic
// ezdxf interpolates through them.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/entities/DbCurve.h"
#include "db/entities/DbSplineFit.h"
#include "db/entities/DbSplineSisl.h"
#include "ge/GeArrays.h"
#include "ge/GeKnotVector.h"

class SDK_EXPORT OdDbSpline : public OdDbCurve
{
  ODDB_DECLARE_MEMBERS(OdDbSpline);

public:
  // How fit points are given parameters; kept, only chord lengths are built.
  enum KnotParameterization
  {
    kChord = 0,
    kSqrtChord = 1,
    kUniform = 2,
    kCustomParameterization = 15,
    kNotDefinedKnotParam = 16
  };

  int degree() const;
  bool isRational() const;
  int numControlPoints() const;
  OdResult getControlPointAt(int index, OdGePoint3d& point) const;
  // 1 for a polynomial spline.
  double weightAt(int index) const;
  int numFitPoints() const;
  OdResult getFitPointAt(int index, OdGePoint3d& point) const;

  // Weights empty for a polynomial spline.
  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeDoubleArray& knots, OdGeDoubleArray& weights, double& controlPtTol,
                    double& knotTol) const;
  // The same with the knots as a knot vector that carries the knot
  // tolerance.
  void getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic, OdGePoint3dArray& controlPoints,
                    OdGeKnotVector& knots, OdGeDoubleArray& weights, double& controlPtTol) const;
  // Throws eInvalidInput for data that is no B-spline; drops the
  // fit data.
  void setNurbsData(int degree, bool rational, bool closed, bool periodic, const OdGePoint3dArray& controlPoints,
                    const OdGeDoubleArray& knots, const OdGeDoubleArray& weights, double controlPtTol,
                    double knotTol = 1e-10);

  bool hasFitData() const;
  // eNotApplicable without fit points; the tangents are zero when not given.
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent) const;
  OdResult getFitData(OdGePoint3dArray& fitPoints, int& degree, double& fitTolerance, bool& tangentsExist,
                      OdGeVector3d& startTangent, OdGeVector3d& endTangent,
                      KnotParameterization& knotParam) const;
  // Replaces the control frame by the interpolating cubic; zero tangents
  // are estimated. Throws eInvalidInput for fewer than two distinct points.
  void setFitData(const OdGePoint3dArray& fitPoints, int degree, double fitTolerance,
                  const OdGeVector3d& startTangent, const OdGeVector3d& endTangent,
                  KnotParameterization knotParam = kChord);
  // Keeps the control frame and forgets the fit points.
  void purgeFitData();

  bool isClosed() const override;
  bool isPeriodic() const override;
  OdResult getStartParam(double& param) const override;
  OdResult getEndParam(double& param) const override;
  // Control points reversed, knots mirrored in the range, fit data reversed.
  OdResult reverseCurve() override;
  // A spline within 1e-9 of the exact offset in the spline's plane,
  // about the normal of the plane that points up; eInvalidInput
  // for a spline in no single plane.
  OdResult getOffsetCurves(double offsetDist, OdRxObjectPtrArray& offsetCurves) const override;
  // Control points, fit points and tangents through the matrix.
  OdResult transformBy(const OdGeMatrix3d& xform) override;
  // The box of the curve itself, tighter than its control points';
  // eInvalidExtents for a spline without data.
  OdResult getGeomExtents(OdGeExtents3d& extents) const override;

protected:
  OdGePoint3d evalPoint(double param) const override;
  void evalDerivs(double param, OdGeVector3d& first, OdGeVector3d& second) const override;
  double nearestParam(const OdGePoint3d& point, const OdGeVector3d& direction, bool extend) const override;
  // The distinct knots in the range, halved so that spans are small.
  void searchParams(double start, double end, std::vector<double>& params) const override;
  bool planeOf(OdGePoint3d& origin, OdGeVector3d& normal) const override;

private:
  friend struct OdDbCurveDxf;
  // Rebuilds the SISL curve from the frame.
  void rebuild();
  // Takes the interpolated cubic as the control frame.
  void setFrame(OdDbSplineFit::Frame& frame);

  int m_degree = 3;
  bool m_closed = false;
  bool m_periodic = false;
  std::vector<OdGePoint3d> m_controlPoints;
  std::vector<double> m_knots;
  std::vector<double> m_weights;
  double m_controlPtTol = 1e-10;
  double m_knotTol = 1e-10;

  std::vector<OdGePoint3d> m_fitPoints;
  OdGeVector3d m_startTangent, m_endTangent;
  double m_fitTol = 1e-10;
  KnotParameterization m_knotParam = kChord;
  // The frame was built from the fit points, not given (a file holds none).
  bool m_frameFromFit = false;

  // The plane normal a file gave (DXF 210), zero for none; the planar and
  // linear flags and the tolerances it wrote, so they are written again.
  OdGeVector3d m_normal;
  int m_shapeFlags = -1;
  unsigned int m_tolerancesGiven = 0;
  OdDbSplineSisl m_curve;
};

typedef OdSmartPtr<OdDbSpline> OdDbSplinePtr;
