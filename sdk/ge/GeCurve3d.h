// A parametric curve in space. Parameters, ranges and the projections of
// each kind are listed in sdk/Decisions.md under "Ge curves".
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeEntity3d.h"
#include "ge/GeInterval.h"

class OdGePlane;

class SDK_EXPORT OdGeCurve3d : public OdGeEntity3d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;

  // The parameter range; unbounded sides read -/+infinity.
  virtual void getInterval(OdGeInterval& interval) const = 0;
  void getInterval(OdGeInterval& interval, OdGePoint3d& start, OdGePoint3d& end) const;
  // Trims or extends a bounded curve to the range; false where the kind
  // cannot take it (an unbounded line, a reversed range).
  virtual bool setInterval(const OdGeInterval& interval) = 0;

  virtual OdGePoint3d evalPoint(double param) const = 0;
  // derivatives receives the first numDeriv derivatives (at most 3).
  virtual OdGePoint3d evalPoint(double param, int numDeriv, OdGeVector3dArray& derivatives) const = 0;

  // The parameter of the point of the curve nearest to point (within the
  // range of a bounded curve).
  virtual double paramOf(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  OdGePoint3d closestPointTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint3d closestPointTo(const OdGePoint3d& point, double& param,
                             const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const;

  // Within tol.equalPoint() of the curve.
  bool isOn(const OdGePoint3d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  // The same, and param receives paramOf(point) when it is on.
  bool isOn(const OdGePoint3d& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const;

  // Bounded, with its ends within tol.equalPoint().
  virtual bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  bool hasStartPoint(OdGePoint3d& startPoint) const;
  bool hasEndPoint(OdGePoint3d& endPoint) const;

  // Arc length between two parameters (negative when toParam < fromParam).
  virtual double length(double fromParam, double toParam,
                        double tol = OdGeContext::gTol.equalPoint()) const;

  // Sampling (D-175): the parameters rise strictly from fromParam to toParam,
  // both ends included, and no chord strays more than approxEps from the
  // curve. approxEps <= 0, a bound that is not finite or toParam below
  // fromParam throw OdError(eInvalidInput).
  void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint3dArray& pointArray,
                       OdGeDoubleArray& paramArray) const;
  // Over the range, or over the curve's own interval for a null range.
  void getSamplePoints(const OdGeInterval* range, double approxEps, OdGePoint3dArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  void getSamplePoints(const OdGeInterval& range, double approxEps, OdGePoint3dArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  // numSample points at equal parameter steps over the bounded interval,
  // both ends included (a closed curve repeats its first point); fewer than
  // two throw OdError(eInvalidInput).
  void getSamplePoints(int numSample, OdGePoint3dArray& pointArray) const;
  // As getSamplePoints, after what the arrays hold.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint3dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;

  // The parallel projection onto the plane along projectDirection as a new
  // curve the caller deletes: lines stay lines of their kind, arcs become
  // arcs, ellipses or segments, splines stay splines. Null when the
  // direction runs parallel to the plane or the image is a single point.
  virtual OdGeEntity3d* project(const OdGePlane& projectionPlane, const OdGeVector3d& projectDirection,
                                const OdGeTol& tol = OdGeContext::gTol) const = 0;
  OdGeEntity3d* orthoProject(const OdGePlane& projectionPlane,
                             const OdGeTol& tol = OdGeContext::gTol) const;

  // Runs the curve the other way over the same point set.
  virtual OdGeCurve3d& reverseParam() = 0;

protected:
  OdGeCurve3d() = default;
};
