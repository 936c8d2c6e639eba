// The protocol extension through which callers read and set the user
// coordinate system of anything that is a view: viewport entities and
// viewport records here; the host registers its own views.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/RxObject.h"

class SDK_EXPORT OdAbstractViewPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdAbstractViewPE);

public:
  // False, with the outputs untouched, for an object this extension does not
  // know as a view.
  virtual bool getUcs(const OdRxObject* pViewport, OdGePoint3d& origin, OdGeVector3d& xAxis,
                      OdGeVector3d& yAxis) const = 0;
  // As the view's own setter; eNotApplicable for an object this
  // extension does not know as a view.
  virtual void setUcs(OdRxObject* pViewport, const OdGePoint3d& origin,
                      const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) const = 0;

  // The camera. Each throws eNotApplicable for an object this extension does
  // not know as a view.
  virtual OdGePoint3d target(const OdRxObject* pViewport) const = 0;
  // From the target towards the camera, as stored.
  virtual OdGeVector3d direction(const OdRxObject* pViewport) const = 0;
  virtual OdGeVector3d upVector(const OdRxObject* pViewport) const = 0;
  virtual double fieldWidth(const OdRxObject* pViewport) const = 0;
  virtual double fieldHeight(const OdRxObject* pViewport) const = 0;
  virtual bool isPerspective(const OdRxObject* pViewport) const = 0;
  // Eye to world: the target as origin, axes up x direction, up and
  // direction, each made unit.
  virtual OdGeMatrix3d eyeToWorld(const OdRxObject* pViewport) const;
  // World to eye: the inverse of eyeToWorld. A viewport entity, which keeps
  // no camera of its own, answers its view instead.
  virtual OdGeMatrix3d worldToEye(const OdRxObject* pViewport) const;
  // The offset moves the camera and target within the view plane.
  virtual void setView(OdRxObject* pViewport, const OdGePoint3d& target,
                       const OdGeVector3d& direction, const OdGeVector3d& upVector,
                       double fieldWidth, double fieldHeight, bool isPerspective,
                       const OdGeVector2d& viewOffset = OdGeVector2d::kIdentity) const = 0;

protected:
  OdAbstractViewPE() = default;
};

typedef OdSmartPtr<OdAbstractViewPE> OdAbstractViewPEPtr;
