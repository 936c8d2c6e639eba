// A view and its scene whose answers a test sets; the test owns them, so
// reference counting does nothing. The view is a camera, parallel or with
// perspective, drawing into m_dPixelWidth x m_dPixelHeight device pixels
// (origin top left, y down), so every transform of it is invertible.
#pragma once
#include <atomic>
#include <vector>

#include "ge/GePlane.h"
#include "views/WyScene.h"
#include "views/WyVectorizeDevice.h"
#include "views/WyView.h"

class CWyFakeScene : public CWyScene
{
public:
  bool IsUpdateLocked() const override { return m_bLocked; }
  // Counted, so that a test sees a lock that was already held left alone.
  void SetUpdateLock(bool locked) override
  {
    m_bLocked = locked;
    ++m_nLockCalls;
  }

  // A task body reads it on a thread of its own.
  std::atomic<bool> m_bLocked{false};
  int m_nLockCalls = 0;
};

// The application registers its view class before it hands out views; the
// abstract-view extension of a view is found through that class.
class CWyViewClassRegistration
{
public:
  CWyViewClassRegistration() : m_bOwn(CWyView::desc() == nullptr)
  {
    if (m_bOwn)
      CWyView::rxInit();
  }
  ~CWyViewClassRegistration()
  {
    if (m_bOwn)
      CWyView::rxUninit();
  }
  CWyViewClassRegistration(const CWyViewClassRegistration&) = delete;
  CWyViewClassRegistration& operator=(const CWyViewClassRegistration&) = delete;

private:
  bool m_bOwn;
};

class CWyFakeView : public CWyView
{
public:
  CWyFakeView() = default;
  explicit CWyFakeView(CWyScene* pScene) : m_pScene(pScene) {}

  void addRef() override {}
  void release() override {}

  CWyScene* GetScene() const override { return m_pScene; }

  // The graphics-system view.
  OdGsDevice* device() const override { return m_pDevice; }
  OdGePoint3d position() const override { return m_position; }
  OdGePoint3d target() const override { return m_target; }
  OdGeVector3d upVector() const override { return m_upVector; }
  double lensLength() const override { return m_dLensLength; }
  bool isPerspective() const override { return m_bPerspective; }
  double fieldWidth() const override { return m_dFieldWidth; }
  double fieldHeight() const override { return m_dFieldHeight; }
  bool isFrontClipped() const override { return m_bFrontClip; }
  double frontClip() const override { return m_dFrontClip; }
  bool isBackClipped() const override { return m_bBackClip; }
  double backClip() const override { return m_dBackClip; }
  RenderMode mode() const override { return m_renderMode; }
  OdGeMatrix3d worldToDeviceMatrix() const override;
  OdGeMatrix3d viewingMatrix() const override { return GetWorldToEyeTransform(); }
  // Eye to normalised device coordinates: the field onto [-1, 1], seen from
  // the lens ratio's distance with perspective; depth is kept.
  OdGeMatrix3d projectionMatrix() const override;
  void getViewport(OdGsDCRectDouble& rect) const override { rect = GetDeviceRect(); }
  void setView(const OdGePoint3d& position, const OdGePoint3d& target, const OdGeVector3d& upVector,
               double fieldWidth, double fieldHeight, Projection projection) override;
  OdGePoint2d& getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& pixelDensity,
                                        bool usePerspective) const override;

  // The view of the application.
  CWyVectorizeDevice* GetVectorizeDevice() const override { return m_pDevice; }
  CWyVectorizeDevice* GetDevice() override { return m_pDevice; }
  const OdGePoint3dArray& GetViewBoundary() const override { return m_boundary; }
  bool IsLayoutView() const override { return m_bLayoutView; }
  bool IsPaperSpaceView() const override { return m_bPaperSpaceView; }
  bool IsActiveView() const override { return m_bActive; }
  int DeviceToWorld(const OdGsDCPoint& point, const OdGePlane& plane,
                    OdGePoint3d& worldPoint) const override;
  void PixelToWorld(const QPointF& pixel, const OdGePlane& plane,
                    OdGePoint3d& worldPoint) const override;
  void WorldToDevice(const OdGePoint3d& worldPoint, OdGsDCPoint& point) const override;
  void WorldToPixel(const OdGePoint3d& worldPoint, QPointF& pixel) const override;
  OdInt16 GetCadWindowId() const override { return m_nCadWindowId; }
  bool IsDrawFlagCleared() const override { return m_bDrawFlagCleared; }
  OdGeVector3d GetViewDirection() const override { return (m_position - m_target).normal(); }
  double GetLensRatio() const override;
  OdGeMatrix3d GetWorldToEyeTransform() const override;
  OdGeMatrix3d GetEyeToWorldTransform() const override;
  double GetDeviation(OdGiDeviationType, const OdGePoint3d&) const override { return m_dDeviation; }
  void GetViewportCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const override;
  OdGsDCRectDouble GetDeviceRect() const override;
  OdGeExtents2d GetVisibleArea() const override;
  double GetOutputWidth() const override { return m_dPixelWidth; }
  double GetOutputHeight() const override { return m_dPixelHeight; }
  double GetPixelWidth() const override { return m_dPixelWidth; }
  double GetPixelHeight() const override { return m_dPixelHeight; }
  OdDbObjectId GetViewportObjectId() const override { return m_viewportId; }
  OdUInt32 GetDrawableCount() const override { return OdUInt32(m_drawables.size()); }
  OdGiDrawablePtr GetDrawableAt(OdUInt32 index) const override { return m_drawables[index]; }
  double GetElevation() const override { return m_dElevation; }
  int DeviceToWorld(const OdGePoint2d& point, const OdGePlane& plane,
                    OdGePoint3d& worldPoint) const override;
  // Perspective rays meet at the lens ratio's distance from the target.
  double GetFocalRatio() const override;

  CWyScene* m_pScene = nullptr;
  CWyVectorizeDevice* m_pDevice = nullptr;
  OdGePoint3d m_position{0.0, 0.0, 1.0};
  OdGePoint3d m_target;
  OdGeVector3d m_upVector = OdGeVector3d::kYAxis;
  double m_dFieldWidth = 100.0;
  double m_dFieldHeight = 50.0;
  double m_dLensLength = 50.0;
  bool m_bPerspective = false;
  bool m_bFrontClip = false;
  double m_dFrontClip = 0.0;
  bool m_bBackClip = false;
  double m_dBackClip = 0.0;
  RenderMode m_renderMode = k2DOptimized;
  double m_dPixelWidth = 100.0;
  double m_dPixelHeight = 50.0;
  OdGePoint3dArray m_boundary;
  bool m_bLayoutView = false;
  bool m_bPaperSpaceView = false;
  bool m_bActive = false;
  OdInt16 m_nCadWindowId = 2;
  bool m_bDrawFlagCleared = false;
  double m_dDeviation = 0.01;
  double m_dElevation = 0.0;
  // The UCS that CWyFakeViewUcs answers.
  OdGePoint3d m_ucsOrigin;
  OdGeVector3d m_ucsXAxis = OdGeVector3d::kXAxis;
  OdGeVector3d m_ucsYAxis = OdGeVector3d::kYAxis;
  OdDbObjectId m_viewportId;
  std::vector<OdGiDrawablePtr> m_drawables;
  int m_nSetViewCalls = 0;

private:
  // What every mapping of the camera as it stands needs.
  struct Transforms
  {
    OdGeMatrix3d eyeToWorld;
    OdGeMatrix3d worldToEye;
    OdGeMatrix3d worldToDevice;
    OdGeVector3d toCamera;
    double lensRatio = 0.0;
    // Device pixels onto the eye plane through the target: the point of
    // pixel (0, 0) and the steps of one pixel right and down.
    OdGePoint3d pixelOrigin;
    OdGeVector3d pixelRight;
    OdGeVector3d pixelDown;
  };
  const Transforms& CurrentTransforms() const;
  // Normalised device coordinates to device pixels.
  OdGeMatrix3d NdcToDevice() const;
  bool PixelOnPlane(double x, double y, const OdGePlane& plane, OdGePoint3d& worldPoint) const;
};
