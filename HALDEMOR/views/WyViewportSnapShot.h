// CWyViewportSnapShot: a value record of a view's camera, to tell whether a
// view changed since something was drawn for it, to compute pixel density
// without the view and to put the camera back later. While a snapshot is
// applied, taking one is refused, so that the view's notifications cannot
// overwrite the state being restored.
#pragma once
#include "HaldemorExport.h"
#include "ge/GeExtents2d.h"
#include "ge/GeExtents3d.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"

class CWyView;
class CWyViewDrawInfo;
class OdDbViewport;
class OdGsView;

class HALDEMOR_EXPORT CWyViewportSnapShot
{
public:
  CWyViewportSnapShot();

  bool InitializeFromView(const CWyView* pView);
  bool InitializeFromViewInfo(const CWyViewDrawInfo* pInfo);
  void ApplyToView(CWyView* pView);
  // Pixels per drawing unit in x and y.
  OdGePoint2d GetNumPixelsInUnitSquare(double pixelWidth, double pixelHeight,
                                       const OdGePoint3d& point, bool usePerspective) const;

  static bool IsViewSettingsValid(const OdGsView* pView);
  static bool IsViewSettingsValid(const OdDbViewport* pViewport);
  static bool IsViewExtentsValid(const OdGeExtents3d& extents);

  OdGePoint3d m_position{0.0, 0.0, -1.0};
  OdGePoint3d m_target;
  OdGeVector3d m_viewDirection = OdGeVector3d::kZAxis;
  OdGeVector3d m_upVector = OdGeVector3d::kYAxis;
  double m_dFieldWidth = 12.0;
  double m_dFieldHeight = 9.0;
  double m_dLensRatio = 50.0;
  double m_dOutputWidth = 1.0;
  double m_dOutputHeight = 1.0;
  OdGeMatrix3d m_worldToEye;
  OdGeExtents2d m_visibleArea{OdGePoint2d(), OdGePoint2d()};

  // Set while ApplyToView runs; GUI thread only, not nested.
  static bool m_bEvent;
};
