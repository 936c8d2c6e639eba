// A view of the graphics system: a camera looking at what a device draws.
// The host implements it; the SDK only declares what callers ask.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "gs/GsDefs.h"
#include "root/RxObject.h"

class OdGsDevice;

class SDK_EXPORT OdGsView : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdGsView);

public:
  enum RenderMode
  {
    kBoundingBox = -1,
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6
  };

  enum Projection
  {
    kParallel = 0,
    kPerspective = 1
  };

  virtual OdGsDevice* device() const = 0;

  virtual OdGePoint3d position() const = 0;
  virtual OdGePoint3d target() const = 0;
  virtual OdGeVector3d upVector() const = 0;
  virtual double lensLength() const = 0;
  virtual bool isPerspective() const = 0;
  virtual double fieldWidth() const = 0;
  virtual double fieldHeight() const = 0;
  // Clip distances along the view direction from the target.
  virtual bool isFrontClipped() const = 0;
  virtual double frontClip() const = 0;
  virtual bool isBackClipped() const = 0;
  virtual double backClip() const = 0;
  virtual RenderMode mode() const = 0;

  // World to device pixels.
  virtual OdGeMatrix3d worldToDeviceMatrix() const = 0;
  // World to eye coordinates.
  virtual OdGeMatrix3d viewingMatrix() const = 0;
  // Eye to normalised device coordinates.
  virtual OdGeMatrix3d projectionMatrix() const = 0;
  // The view's rectangle on its device.
  virtual void getViewport(OdGsDCRectDouble& screenRect) const = 0;

  virtual void setView(const OdGePoint3d& position, const OdGePoint3d& target,
                       const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                       Projection projection = kParallel) = 0;

  // Pixels per drawing unit in x and y at the point.
  virtual OdGePoint2d& getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelDensity,
                                                bool usePerspective = true) const = 0;

protected:
  OdGsView() = default;
};

typedef OdSmartPtr<OdGsView> OdGsViewPtr;
