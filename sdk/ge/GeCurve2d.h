// A parametric curve in the plane; the 2D counterpart of OdGeCurve3d.
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "ge/GeEntity2d.h"
#include "ge/GeInterval.h"

class SDK_EXPORT OdGeCurve2d : public OdGeEntity2d
{
public:
  bool isKindOf(OdGe::EntityId entType) const override;

  virtual void getInterval(OdGeInterval& interval) const = 0;
  void getInterval(OdGeInterval& interval, OdGePoint2d& start, OdGePoint2d& end) const;
  virtual bool setInterval(const OdGeInterval& interval) = 0;

  virtual OdGePoint2d evalPoint(double param) const = 0;
  // derivatives receives the first numDeriv derivatives (at most 3).
  virtual OdGePoint2d evalPoint(double param, int numDeriv, OdGeVector2dArray& derivatives) const = 0;

  virtual double paramOf(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const = 0;
  OdGePoint2d closestPointTo(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;
  OdGePoint2d closestPointTo(const OdGePoint2d& point, double& param,
                             const OdGeTol& tol = OdGeContext::gTol) const;
  double distanceTo(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const;

  bool isOn(const OdGePoint2d& point, const OdGeTol& tol = OdGeContext::gTol) const override;
  bool isOn(const OdGePoint2d& point, double& param, const OdGeTol& tol = OdGeContext::gTol) const;

  virtual bool isClosed(const OdGeTol& tol = OdGeContext::gTol) const;
  bool hasStartPoint(OdGePoint2d& startPoint) const;
  bool hasEndPoint(OdGePoint2d& endPoint) const;

  virtual double length(double fromParam, double toParam,
                        double tol = OdGeContext::gTol.equalPoint()) const;

  // Sampling (D-175): the parameters rise strictly from fromParam to toParam,
  // both ends included, and no chord strays more than approxEps from the
  // curve. approxEps <= 0, a bound that is not finite or toParam below
  // fromParam throw OdError(eInvalidInput).
  void getSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray& paramArray) const;
  // Over the range, or over the curve's own interval for a null range.
  void getSamplePoints(const OdGeInterval* range, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  void getSamplePoints(const OdGeInterval& range, double approxEps, OdGePoint2dArray& pointArray,
                       OdGeDoubleArray* pParamArray = nullptr) const;
  // numSample points at equal parameter steps over the bounded interval,
  // both ends included (a closed curve repeats its first point); fewer than
  // two throw OdError(eInvalidInput).
  void getSamplePoints(int numSample, OdGePoint2dArray& pointArray) const;
  // As getSamplePoints, after what the arrays hold.
  void appendSamplePoints(double fromParam, double toParam, double approxEps, OdGePoint2dArray& pointArray,
                          OdGeDoubleArray* pParamArray = nullptr) const;

  virtual OdGeCurve2d& reverseParam() = 0;

protected:
  OdGeCurve2d() = default;
};
