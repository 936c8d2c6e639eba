// CWyViewDrawInfo: the complete parameter set for drawing a view or a
// viewport somewhere other than its own window (a bitmap, a preview, a plot,
// a thumbnail), with the transforms and the active area the projection
// encloses. The application reads the fields directly.
#pragma once
#include "HaldemorExport.h"
#include "cm/CmAcadPalette.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "gs/GsView.h"
#include "root/OdArray.h"
#include "root/OdString.h"
#include "root/OdTypes.h"

class CWyDatabase;
class CWyView;
class OdDbStub;
struct OdGiClipBoundary;

class HALDEMOR_EXPORT CWyViewDrawInfo
{
public:
  CWyViewDrawInfo();
  virtual ~CWyViewDrawInfo();

  virtual void SetUseGsModel(bool use);
  // The box the projection encloses, in eye coordinates.
  virtual const OdGeExtents3d& GetInitialActiveAreaInViewCoordinates() const;
  virtual void SetInitialActiveAreaInViewCoordinates(const OdGeExtents3d& area);
  virtual void SetInitialActiveAreaByViewport(const CWyView* pView);

  void InitializeView(const OdGePoint3d& position, const OdGePoint3d& target,
                      const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                      OdGsView::Projection projection);
  // A plan view that shows the extents.
  void InitializeViewByExtents(const OdGeExtents3d& extents);
  void InitializeOutputSize(double width, double height);
  void InitializePalette(const ODCOLORREF* pPalette);
  void InitializeDatabase(CWyDatabase* pDatabase);
  bool InitializeFromWyView(const CWyView* pView);
  // False, with nothing changed, when the object does not open or has no
  // abstract-viewport extension or no database.
  bool InitializeFromDbViewport(const OdDbObjectId& viewportId, int width, int height,
                                bool plotGeneration);

  // The window number of a viewport record or viewport; -1 when none.
  static int GetCadWindowId(const OdDbObjectId& viewportId);
  const OdDbObjectId& GetLayoutId(bool& isModelLayout) const;
  bool IsScalingLineweights() const;
  OdArray<OdDbStub*> GetFrozenLayerStubs() const;
  // Built on the first call and kept.
  const OdArray<OdString>& GetFrozenLayerListNames() const;
  void SetScalePixelSize(double factor);
  void AllowHardwareTransformations(bool allow) { m_bAllowHardwareTransformations = allow; }
  void SetClipBoundary(const OdGiClipBoundary* pBoundary) { m_pClipBoundary = pBoundary; }
  const OdGiClipBoundary* GetClipBoundary() const { return m_pClipBoundary; }

  static OdGeMatrix3d GetWorldToEyeMatrix(const CWyViewDrawInfo* pInfo);
  static OdGeMatrix3d GetViewportMatrix(const CWyViewDrawInfo* pInfo);
  static OdGeMatrix3d GetAdjustedViewportMatrix(const CWyViewDrawInfo* pInfo);
  static OdGeMatrix3d GetAdjustedProjectionMatrix(const CWyViewDrawInfo* pInfo, double frontDepth,
                                                  double backDepth);

  void SetInitialActiveAreaByEYEContour(const CWyView* pView, const OdGePoint2d* pPoints, int count);
  void SetInitialActiveAreaByWCSContour(const CWyView* pView, const OdGePoint3d* pPoints, int count);

  double m_dOutputWidth = 1.0;
  double m_dOutputHeight = 1.0;
  // 1 x 1 until an initialiser sets them.
  double m_dPixelWidth = 1.0;
  double m_dPixelHeight = 1.0;
  ODCOLORREF m_palette[256] = {};
  OdGeVector3d m_viewDirection = OdGeVector3d::kZAxis;
  OdGePoint3d m_position{0.0, 0.0, 1.0};
  OdGeVector3d m_upVector = OdGeVector3d::kYAxis;
  OdGePoint3d m_target;
  double m_dFieldWidth = 1.0;
  double m_dFieldHeight = 1.0;
  double m_dLensLength = 50.0;
  OdGsView::RenderMode m_renderMode = OdGsView::k2DOptimized;
  OdUInt8 m_bReserved1 = 0;
  OdInt32 m_nPdfFrame = 1;
  OdUInt16 m_nCircleZoomPercent = 10000;
  bool m_bPerspective = false;
  bool m_bCachedExtentsOnly = false;
  bool m_bPlotGeneration = false;
  bool m_bFillMode = true;
  bool m_bTextFill = true;
  bool m_bQuickText = false;
  bool m_bXclipFrame = false;
  OdUInt8 m_bReserved2 = 1;
  OdInt16 m_nCadWindowId = 0;
  OdDbObjectId m_viewportId;
  bool m_bDeviceFlag = false;
  OdGeExtents3d m_initialActiveArea;
  double m_dFrontClip = 0.0;
  double m_dBackClip = 0.0;
  bool m_bFrontClip = false;
  bool m_bBackClip = false;
  double m_dLensRatio = 0.0;
  OdUInt8 m_bReserved3 = 0;
  OdInt32 m_nImageFrame = -1;
  bool m_bUseGsModel = false;
  bool m_bDocumentFlag = false;
  OdUInt32 m_nHostFlags = 0;
  CWyDatabase* m_pDatabase = nullptr;
  OdDbObjectIdArray m_frozenLayers;
  mutable OdArray<OdString> m_frozenLayerNames;
  mutable bool m_bFrozenNamesBuilt = false;
  bool m_bDrawFlag = true;
  bool m_bAllowScaleLineweights = true;
  const CWyView* m_pView = nullptr;
  OdGeMatrix3d m_viewAdjustment;
  OdGePoint2d m_viewportRect[2];
  OdGsDCRectDouble m_deviceRect;
  OdGeExtents2d m_visibleArea{OdGePoint2d(), OdGePoint2d()};
  bool m_bAllowHardwareTransformations = false;
  OdUInt8 m_bReserved4 = 0;
  bool m_bModelLayout = true;
  OdDbObjectId m_layoutId;
  const OdGiClipBoundary* m_pClipBoundary = nullptr;

private:
  void SetCamera(const OdGePoint3d& position, const OdGePoint3d& target,
                 const OdGeVector3d& direction, const OdGeVector3d& upVector, double fieldWidth,
                 double fieldHeight);
  void SetSizes(double width, double height);
  void ReadDrawingSettings();
  void SetClip(bool front, double frontDistance, bool back, double backDistance);
  void SetDefaultPalette(bool modelSpace);
  void AppendFrozenLayersOfTable();
};

// The point seen with perspective from the distance d along z, when it lies
// in front of the eye (z < d); else unchanged.
HALDEMOR_EXPORT void DoPerspective(OdGePoint3d& point, double distance);
