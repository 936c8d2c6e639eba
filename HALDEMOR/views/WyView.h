// CWyView: one view of a drawing (a window's model-space view or a
// paper-space viewport), drawn by the SDK's graphics system and implemented
// by the application; the library only calls it. The application registers
// the class with rxInit.
#pragma once
#include "HaldemorExport.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeArrays.h"
#include "ge/GeExtents2d.h"
#include "ge/GeMatrix3d.h"
#include "gi/GiDrawable.h"
#include "gs/GsView.h"
#include "root/OdTypes.h"
#include "core/WyResultCodes.h"

class CWyScene;
class CWyVectorizeDevice;
class OdDbPlotSettings;
class OdGePlane;
class QPointF;

class HALDEMOR_EXPORT CWyView : public OdGsView
{
  OD_RX_DECLARE_MEMBERS(CWyView);

  // The scene drawn in the view; may be null.
  virtual CWyScene* GetScene() const = 0;

  // The device that draws the view; may be null.
  virtual CWyVectorizeDevice* GetVectorizeDevice() const = 0;
  // The device presenting the view.
  virtual CWyVectorizeDevice* GetDevice() = 0;
  // The polygon of the visible area in world coordinates.
  virtual const OdGePoint3dArray& GetViewBoundary() const = 0;
  virtual bool IsLayoutView() const = 0;
  // True when the view shows the paper space of a layout.
  virtual bool IsPaperSpaceView() const = 0;
  // True for the document's active view.
  virtual bool IsActiveView() const = 0;
  // The ray through the pixel met with the plane; WyResult::kOk when
  // found, any other value when not.
  virtual int DeviceToWorld(const OdGsDCPoint& point, const OdGePlane& plane,
                            OdGePoint3d& worldPoint) const = 0;
  virtual void PixelToWorld(const QPointF& pixel, const OdGePlane& plane,
                            OdGePoint3d& worldPoint) const = 0;
  virtual void WorldToDevice(const OdGePoint3d& worldPoint, OdGsDCPoint& point) const = 0;
  virtual void WorldToPixel(const OdGePoint3d& worldPoint, QPointF& pixel) const = 0;
  virtual OdInt16 GetCadWindowId() const = 0;
  // True makes draw information taken from the view clear its draw flag.
  virtual bool IsDrawFlagCleared() const = 0;
  // Unit vector from the target towards the camera.
  virtual OdGeVector3d GetViewDirection() const = 0;
  // Lens length over the field diagonal.
  virtual double GetLensRatio() const = 0;
  virtual OdGeMatrix3d GetWorldToEyeTransform() const = 0;
  virtual OdGeMatrix3d GetEyeToWorldTransform() const = 0;
  virtual double GetDeviation(OdGiDeviationType type, const OdGePoint3d& point) const = 0;
  virtual void GetViewportCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const = 0;
  virtual OdGsDCRectDouble GetDeviceRect() const = 0;
  // The visible field in eye coordinates.
  virtual OdGeExtents2d GetVisibleArea() const = 0;
  virtual double GetOutputWidth() const = 0;
  virtual double GetOutputHeight() const = 0;
  virtual double GetPixelWidth() const = 0;
  virtual double GetPixelHeight() const = 0;
  // An OdDbViewportTableRecord for a model-space window, an OdDbViewport
  // for a paper-space viewport.
  virtual OdDbObjectId GetViewportObjectId() const = 0;
  virtual OdUInt32 GetDrawableCount() const = 0;
  virtual OdGiDrawablePtr GetDrawableAt(OdUInt32 index) const = 0;
  // DeviceToWorld for a fractional device point, with the same answers.
  virtual int DeviceToWorld(const OdGePoint2d& point, const OdGePlane& plane,
                            OdGePoint3d& worldPoint) const = 0;
  // The focus of a perspective view lies at the camera position plus this
  // factor times the direction from the target to the camera.
  virtual double GetFocalRatio() const = 0;
  // The elevation of the view's UCS, added along its normal.
  virtual double GetElevation() const = 0;

  // Eye coordinates of a paper-space viewport to paper space; the identity
  // for an id that does not open as a viewport.
  static void EyeToPaperSpace(const OdDbObjectId& viewportId, OdGeMatrix3d& result);
  static void PaperSpaceToEye(const OdDbObjectId& viewportId, OdGeMatrix3d& result);
  // World to view coordinates of a viewport record or a viewport; the
  // identity for anything else.
  static void WorldToView(const OdDbObjectId& viewId, OdGeMatrix3d& result);
};

// The paper outline and the printable area of plot settings in drawing
// units, each four corners from the lower left clockwise.
HALDEMOR_EXPORT void GetPaperProperties(const OdDbPlotSettings* pSettings, OdGePoint3dArray& paper,
                        OdGePoint3dArray& printable);
// Bit 0 of flags ignores the plot origin.
HALDEMOR_EXPORT void GetPaperPropertiesImpl(const OdDbPlotSettings* pSettings, OdGePoint3dArray& paper,
                            OdGePoint3dArray& printable, int flags);

class HALDEMOR_EXPORT CWyView_private
{
public:
  static CWyView* GetPrivate(CWyView* pView) { return pView; }
};

// Notifications of a view, sent by the application.
class HALDEMOR_EXPORT CWyViewReactor
{
public:
  virtual ~CWyViewReactor();
  virtual void OnWorldToEyeChanged(CWyView* pView);
};
