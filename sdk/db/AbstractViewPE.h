// The protocol extension through which callers read and set the user
// coordinate system of anything that is a view: viewport entities and
// viewport records here; the host registers its own views.
#pragma once
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/RxObject.h"

class OdAbstractViewPE : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdAbstractViewPE);

public:
  // False, with the outputs untouched, for an object this extension does not
  // know as a view.
  virtual bool getUcs(const OdRxObject* pViewport, OdGePoint3d& origin, OdGeVector3d& xAxis,
                      OdGeVector3d& yAxis) const = 0;
  // As the view's own setter (D-73); eNotApplicable for an object this
  // extension does not know as a view.
  virtual void setUcs(OdRxObject* pViewport, const OdGePoint3d& origin,
                      const OdGeVector3d& xAxis, const OdGeVector3d& yAxis) const = 0;

protected:
  OdAbstractViewPE() = default;
};

typedef OdSmartPtr<OdAbstractViewPE> OdAbstractViewPEPtr;
