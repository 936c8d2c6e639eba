/*
 * Forwards three curve operations to the extension object that CWyCurvePE::cast() finds for the
 * first curve and reduces the result code to true or false. A failed lookup throws instead of
 * returning false, so callers must be ready for both.
 */
#include "snap/WyCurvePE.h"

#include "root/OdError.h"

namespace
{
// The first curve's extension, or OdError_NotThatKindOfClass.
CWyCurvePEPtr extensionOf(const OdDbCurve* pCurve)
{
  CWyCurvePEPtr pExtension = CWyCurvePE::cast(pCurve);
  // A null curve that yields no extension ends here too; the error then carries no source class.
  if (pExtension.isNull())
    throw OdError_NotThatKindOfClass(pCurve ? pCurve->isA() : nullptr, CWyCurvePE::desc());
  return pExtension;
}
} // namespace

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyCurvePE, OdDbCurvePE)

bool CWyCurvePE::_getExtensionPoints(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve> pOther,
                                     OdGePoint3dArray& points, bool flag)
{
  return extensionOf(pCurve.get())->getExtensionPoints(pCurve.get(), pOther.get(), points, flag, 0) == eOk;
}

bool CWyCurvePE::_getFilletPoints(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve> pOther,
                                  OdGePoint3dArray& points, bool flag)
{
  return extensionOf(pCurve.get())->getFilletPoints(pCurve.get(), pOther.get(), points, flag, 0) == eOk;
}

bool CWyCurvePE::_getGeneralCurve(OdSmartPtr<OdDbCurve> pCurve, OdSmartPtr<OdDbCurve>& pResult, bool flag)
{
  return extensionOf(pCurve.get())->getGeneralCurve(pCurve.get(), pResult, flag, 0) == eOk;
}
