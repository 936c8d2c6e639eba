// The contexts a drawable draws in: the world draw, the same for every view,
// and the viewport draw with the viewport it draws for. Callers reach the
// virtuals by slot, so their order is fixed.
#pragma once
#include "SdkExport.h"
#include "gi/GiDrawable.h"
#include "gi/GiDrawableTraits.h"
#include "gi/GiGeometry.h"

class OdGiContext;

// Why the graphics are made.
enum OdGiRegenType
{
  eOdGiRegenTypeInvalid = 0,
  kOdGiStandardDisplay = 2,
  kOdGiHideOrShadeCommand = 3,
  kOdGiRenderCommand = 4,
  kOdGiForExplode = 5,
  kOdGiSaveWorldDrawForProxy = 6,
  // Drawn only to measure the drawable's extents.
  kOdGiForExtents = 7
};

class SDK_EXPORT OdGiCommonDraw : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiCommonDraw);

public:
  virtual OdGiGeometry& rawGeometry() const = 0;
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
  virtual OdGiRegenType regenType() const = 0;
  virtual bool regenAbort() const = 0;
  virtual bool isDragging() const = 0;
  // The device's context; may be null.
  virtual OdGiContext* context() const = 0;
  // The largest distance of a chord from the curve it stands for, at the
  // point.
  virtual double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const = 0;
  virtual OdUInt32 numberOfIsolines() const = 0;

protected:
  OdGiCommonDraw() = default;
};

class SDK_EXPORT OdGiWorldDraw : public OdGiCommonDraw
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiWorldDraw);

public:
  virtual OdGiWorldGeometry& geometry() const = 0;

protected:
  OdGiWorldDraw() = default;
};

// The view a viewport draw is made for.
class SDK_EXPORT OdGiViewport : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiViewport);

public:
  virtual OdGeMatrix3d getModelToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToModelTransform() const = 0;
  virtual OdGeMatrix3d getWorldToEyeTransform() const = 0;
  virtual OdGeMatrix3d getEyeToWorldTransform() const = 0;
  virtual bool isPerspective() const = 0;
  // Pixels per drawing unit along x and y at the point.
  virtual void getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelArea,
                                        bool includePerspective = true) const = 0;
  virtual OdGePoint3d getCameraLocation() const = 0;
  virtual OdGePoint3d getCameraTarget() const = 0;
  virtual OdGeVector3d getCameraUpVector() const = 0;
  // From the target towards the camera.
  virtual OdGeVector3d viewDir() const = 0;
  // The chord deviation that stays under a display's resolution at the point,
  // for every type: half a pixel of the denser direction.
  virtual double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const;

protected:
  OdGiViewport() = default;
};

class SDK_EXPORT OdGiViewportDraw : public OdGiCommonDraw
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGiViewportDraw);

public:
  virtual OdGiViewport& viewport() const = 0;
  virtual OdGiViewportGeometry& geometry() const = 0;
  virtual OdUInt32 sequenceNumber() const = 0;

protected:
  OdGiViewportDraw() = default;
};
