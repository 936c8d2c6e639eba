// The protocol extension through which callers read the whole camera and
// display settings of a viewport object of the drawing.
#pragma once
#include "SdkExport.h"
#include "db/views/AbstractViewPE.h"
#include "db/ids/DbObjectId.h"
#include "db/core/OdDb.h"
#include "root/OdTypes.h"

class SDK_EXPORT OdDbAbstractViewportData : public OdAbstractViewPE
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbAbstractViewportData);

public:
  // Each throws eNotApplicable for an object the extension does not know as
  // a viewport.
  virtual OdDb::RenderMode renderMode(const OdRxObject* pViewport) const = 0;
  virtual double lensLength(const OdRxObject* pViewport) const = 0;
  virtual bool isFrontClipOn(const OdRxObject* pViewport) const = 0;
  virtual double frontClipDistance(const OdRxObject* pViewport) const = 0;
  virtual bool isBackClipOn(const OdRxObject* pViewport) const = 0;
  virtual double backClipDistance(const OdRxObject* pViewport) const = 0;
  virtual OdUInt16 circleSides(const OdRxObject* pViewport) const = 0;
  // Replaces the array's content.
  virtual void frozenLayers(const OdRxObject* pViewport, OdDbObjectIdArray& layerIds) const = 0;

protected:
  OdDbAbstractViewportData() = default;
};

typedef OdSmartPtr<OdDbAbstractViewportData> OdDbAbstractViewportDataPtr;
