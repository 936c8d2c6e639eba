// The curve extension of the application's curve classes: the points where
// a curve meets another when extended, the points of a fillet with another,
// and a general curve that stands for it. Implementations attach to curve
// classes; the static entries ask the first curve's extension.
#pragma once
#include "HaldemorExport.h"
#include "db/entities/DbCurvePE.h"
#include "ge/GeArrays.h"

class HALDEMOR_EXPORT CWyCurvePE : public OdDbCurvePE
{
  OD_RX_DECLARE_MEMBERS(CWyCurvePE);

  // Each entry throws OdError_NotThatKindOfClass when the first curve has
  // no such extension, and answers whether the operation returned eOk.
  static bool _getExtensionPoints(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve> pOther,
                                  OdGePoint3dArray& points, bool flag);
  static bool _getFilletPoints(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve> pOther,
                               OdGePoint3dArray& points, bool flag);
  static bool _getGeneralCurve(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve>& pResult, bool flag);

  virtual OdResult getStartParam(const OdDbCurve* pCurve, double& param) const = 0;
  virtual OdResult getEndParam(const OdDbCurve* pCurve, double& param) const = 0;
  virtual OdResult getPointAtParam(const OdDbCurve* pCurve, double param, OdGePoint3d& point) const = 0;
  virtual OdResult getParamAtPoint(const OdDbCurve* pCurve, const OdGePoint3d& point, double& param) const = 0;
  virtual OdResult getDistAtParam(const OdDbCurve* pCurve, double param, double& dist) const = 0;
  virtual OdResult getParamAtDist(const OdDbCurve* pCurve, double dist, double& param) const = 0;
  virtual OdResult getFirstDeriv(const OdDbCurve* pCurve, double param, OdGeVector3d& deriv) const = 0;
  virtual OdResult getSecondDeriv(const OdDbCurve* pCurve, double param, OdGeVector3d& deriv) const = 0;
  virtual OdResult getClosestPointTo(const OdDbCurve* pCurve, const OdGePoint3d& point,
                                     OdGePoint3d& closest, bool extend) const = 0;
  virtual OdResult getArea(const OdDbCurve* pCurve, double& area) const = 0;
  virtual bool isClosed(const OdDbCurve* pCurve) const = 0;
  virtual OdResult getExtensionPoints(OdDbCurve* pCurve, OdDbCurve* pOther, OdGePoint3dArray& points, bool flag,
                                      int reserved) const = 0;
  virtual OdResult getFilletPoints(OdDbCurve* pCurve, OdDbCurve* pOther, OdGePoint3dArray& points, bool flag,
                                   int reserved) const = 0;
  virtual OdResult getGeneralCurve(OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& pResult, bool flag,
                                   int reserved) const = 0;
  virtual bool isPlanar(const OdDbCurve* pCurve) const = 0;
};

typedef OdSmartPtr<CWyCurvePE> CWyCurvePEPtr;
