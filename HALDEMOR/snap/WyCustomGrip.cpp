#include "snap/WyCustomGrip.h"

#include <algorithm>
#include <cmath>

#include "cm/CmTransparency.h"
#include "db/entities/DbDimData.h"
#include "documents/WyHostAppServices.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeMatrix3d.h"
#include "gi/GiWorldDraw.h"
#include "services/accessors/WySystemServices.h"

namespace
{
const double kFacingAngle = 1.0471975511965976;     // 60 degrees
const double kOrientationAngle = 0.17453292519943295; // 10 degrees
const double kTriangleSide = 1.414;
const int kCircleSamples = 10;
const OdInt16 kDefaultGripColour = 5;

bool facesViewer(const OdGeVector3d& normal, const OdGeVector3d& viewDir)
{
  return normal.angleTo(viewDir) <= kFacingAngle;
}

// The four corners of the square of half side s about the centre, in the
// plane z of the centre.
OdGePoint3dArray squareAbout(const OdGePoint3d& c, double s)
{
  OdGePoint3dArray corners;
  corners.append(OdGePoint3d(c.x - s, c.y - s, c.z));
  corners.append(OdGePoint3d(c.x - s, c.y + s, c.z));
  corners.append(OdGePoint3d(c.x + s, c.y + s, c.z));
  corners.append(OdGePoint3d(c.x + s, c.y - s, c.z));
  return corners;
}

OdInt16 hostGripColour(OdDbGripOperations::DrawType type)
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  if (!pHost)
    return kDefaultGripColour;
  switch (type)
  {
  case OdDbGripOperations::kWarmGrip:
    return pHost->getGRIPCOLOR();
  case OdDbGripOperations::kHoverGrip:
    return pHost->getGRIPHOVER();
  case OdDbGripOperations::kHotGrip:
  case OdDbGripOperations::kDragImageGrip:
    return pHost->getGRIPHOT();
  }
  return kDefaultGripColour;
}
} // namespace

OD_RX_DEFINE_MEMBERS(CWyCustomGrip, OdRxObject, OdRxObjectImpl<CWyCustomGrip>::createObject())

CWyCustomGrip::CWyCustomGrip() = default;
CWyCustomGrip::~CWyCustomGrip() = default;

OdDbGripData* CWyCustomGrip::SetGripData(const OdGePoint3d& point, unsigned int index, int mask, int)
{
  m_pGripData = new OdDbGripData();
  m_pGripData->setGripPoint(point);
  m_index = static_cast<int>(index);
  if (mask & kHotGrip)
    m_pGripData->setHotGripFunc(&GlobalCustomGripHotGrip);
  if (mask & kHover)
    m_pGripData->setHoverFunc(&GlobalCustomGripHover);
  if (mask & kViewportDraw)
    m_pGripData->setViewportDraw(&GlobalCustomGripViewportDraw);
  if (mask & kOpStatus)
    m_pGripData->setGripOpStatFunc(&GlobalCustomGripOpStatus);
  if (mask & kToolTip)
    m_pGripData->setToolTipFunc(&GlobalCustomGripToolTip);
  if (mask & kHoverDimension)
    m_pGripData->setHoverDimensionFunc(&GlobalCustomGripHoverDimension);
  if (mask & kHotGripDimension)
    m_pGripData->setHotGripDimensionFunc(&GlobalCustomGripHotGripDimension);
  if (mask & kRtClk)
    m_pGripData->setRtClk(&GlobalCustomGripRtClk);
  if (mask & kInputPoint)
    m_pGripData->setInputPointFunc(&GlobalCustomGripInputPointFunc);
  m_pGripData->setAppDataOdRxClass(isA());
  m_pGripData->setAppData(static_cast<OdRxObject*>(this));
  return m_pGripData;
}

bool CWyCustomGrip::IsPlanner() const
{
  return false;
}

bool CWyCustomGrip::IsUsingViewPlane() const
{
  return false;
}

const OdGeVector3d& CWyCustomGrip::GetPlane() const
{
  return OdGeVector3d::kZAxis;
}

const OdGeVector3d& CWyCustomGrip::GetOrientation()
{
  return OdGeVector3d::kXAxis;
}

OdResult CWyCustomGrip::HotGripFunc(OdDbGripData*, OdDbStub*, int)
{
  return eNotSupported;
}

OdResult CWyCustomGrip::HoverFunc(OdDbGripData*, OdDbStub*, int)
{
  return eNotSupported;
}

const OdChar* CWyCustomGrip::ToolTipFunc(OdDbGripData*)
{
  return nullptr;
}

void CWyCustomGrip::HoverDimensionFunc(OdDbGripData*, OdDbStub*, double, OdDbDimDataPtrArray&) {}

void CWyCustomGrip::HotGripDimensionFunc(OdDbGripData*, OdDbStub*, double, OdDbDimDataPtrArray&) {}

OdResult CWyCustomGrip::RtClkFunc(OdDbGripDataArray&, const OdDbStubPtrArray&, OdString&, void*&,
                                  void (*&)(unsigned int))
{
  return eNotSupported;
}

OdResult CWyCustomGrip::InputPointFunc(OdDbGripData*, OdDbStub*, bool&, OdGePoint3d&, const OdGiViewport&, OdDbStub*,
                                       bool, int, const OdGePoint3d&, const OdGePoint3d&, const OdGePoint3d&,
                                       const OdGePoint3d&, const OdGePoint3d&, OdDb::OsnapMask,
                                       const OdDbCustomOsnapModeArray&, OdDb::OsnapMask,
                                       const OdDbCustomOsnapModeArray&, const OdDbStubPtrArray&,
                                       const OdDbStubPtrArrayArray&, const OdInt64Array&, const OdDbStubPtrArray&,
                                       const OdDbStubPtrArrayArray&, const OdInt64Array&,
                                       const OdGeCurve3dSharedPtrArray&, const OdGePoint3d&)
{
  return eNotSupported;
}

void CWyCustomGrip::ViewportDrawFunc(OdGiViewportDraw*, OdDbStub*, OdDbGripOperations::DrawType, OdGePoint3d*,
                                     int)
{
}

void CWyCustomGrip::OpStatusFunc(OdDbStub*, OdDbGripOperations::GripStatus status)
{
  if (status != OdDbGripOperations::kGripEnd && status != OdDbGripOperations::kGripAbort)
    return;
  if (!m_pGripData || m_pGripData->appDataOdRxClass() != isA() || !m_pGripData->appData())
    return;
  // The record forgets the grip first: an end followed by an abort, or any
  // later callback, then finds no grip instead of a released one.
  auto* pSelf = static_cast<OdRxObject*>(m_pGripData->appData());
  m_pGripData->setAppData(nullptr);
  pSelf->release();
}

double CWyCustomGrip::GetGripSize(OdGiViewportDraw* pDraw, const OdGePoint3d& point, int gripSize, bool eye)
{
  const OdGiViewport& viewport = pDraw->viewport();
  OdGePoint2d pixels;
  viewport.getNumPixelsInUnitSquare(point, pixels, true);
  OdGeVector3d size(gripSize / std::min(pixels.x, pixels.y), 0.0, 0.0);
  if (!IsPlanner() || eye)
    size.transformBy(viewport.getWorldToEyeTransform());
  return size.length();
}

OdCmEntityColor CWyCustomGrip::GetGripColor(OdDbGripOperations::DrawType type)
{
  OdCmEntityColor colour;
  colour.setColorIndex(hostGripColour(type));
  return colour;
}

OdCmEntityColor CWyCustomGrip::GetGripBorderColor()
{
  return OdCmEntityColor(127, 127, 127);
}

void CWyCustomGrip::drawFilled(OdGiViewportDraw* pDraw, const OdCmEntityColor& colour,
                               const OdGePoint3dArray& outline, bool eye, bool repeatFirst)
{
  OdGiSubEntityTraits& traits = pDraw->subEntityTraits();
  OdGiViewportGeometry& geometry = pDraw->geometry();
  const auto draw = [&](const OdGePoint3dArray& points) {
    if (eye)
      geometry.polygonEye(points.size(), points.getPtr());
    else
      geometry.polygon(static_cast<OdInt32>(points.size()), points.getPtr());
  };
  traits.setColor(static_cast<OdUInt16>(colour.colorIndex()));
  traits.setFillType(kOdGiFillAlways);
  traits.setTransparency(OdCmTransparency(OdUInt8(255)));
  traits.setLineWeight(OdDb::kLnWt000);
  traits.setMaterial(nullptr);
  draw(outline);
  traits.setTrueColor(GetGripBorderColor());
  traits.setFillType(kOdGiFillNever);
  OdGePoint3dArray border = outline;
  if (repeatFirst && !border.isEmpty())
    border.append(OdGePoint3d(outline.first()));
  draw(border);
}

void CWyCustomGrip::DrawSquare(OdGiViewportDraw* pDraw, const OdGePoint3d& centre, const OdCmEntityColor& colour,
                               int gripSize, OdGeVector3d*)
{
  if (IsPlanner())
  {
    const OdGeVector3d viewDir = pDraw->viewport().viewDir();
    const OdGeVector3d normal = IsUsingViewPlane() ? viewDir : GetPlane();
    const OdGeVector3d xAxis = GetOrientation();
    if (facesViewer(normal, viewDir) && xAxis.angleTo(viewDir) >= kOrientationAngle)
    {
      OdGeMatrix3d toPlane;
      toPlane.setCoordSystem(centre, xAxis, xAxis.crossProduct(normal), normal);
      const double s = GetGripSize(pDraw, centre, gripSize, false);
      OdGePoint3dArray corners = squareAbout(OdGePoint3d::kOrigin, s);
      for (OdGePoint3d& corner : corners)
        corner.transformBy(toPlane);
      drawFilled(pDraw, colour, corners, false, true);
      return;
    }
    const OdGePoint3d eyeCentre = OdGePoint3d(centre).transformBy(pDraw->viewport().getWorldToEyeTransform());
    drawFilled(pDraw, colour, squareAbout(eyeCentre, GetGripSize(pDraw, centre, gripSize, true)), true, true);
    return;
  }
  drawFilled(pDraw, colour, squareAbout(centre, GetGripSize(pDraw, centre, gripSize, false)), true, true);
}

void CWyCustomGrip::DrawCircle(OdGiViewportDraw* pDraw, const OdGePoint3d& centre, const OdCmEntityColor& colour,
                               int gripSize, OdGeVector3d*)
{
  const double radius = GetGripSize(pDraw, centre, gripSize, false);
  OdGeVector3d normal = OdGeVector3d::kZAxis;
  if (IsPlanner())
  {
    const OdGeVector3d viewDir = pDraw->viewport().viewDir();
    normal = facesViewer(GetPlane(), viewDir) ? GetPlane() : viewDir;
  }
  OdGePoint3dArray samples;
  OdGeCircArc3d(centre, normal, radius).getSamplePoints(kCircleSamples, samples);
  drawFilled(pDraw, colour, samples, !IsPlanner(), false);
}

void CWyCustomGrip::DrawTriangle(OdGiViewportDraw* pDraw, const OdGePoint3d& reference,
                                 const OdCmEntityColor& colour, int gripSize, const OdGeVector3d& direction,
                                 OdGeVector3d*)
{
  const double s = GetGripSize(pDraw, reference, gripSize, false);
  OdGeVector3d d = direction;
  d.normalize(OdGeContext::gTol);
  d *= s;
  OdGeVector3d axis = OdGeVector3d::kZAxis;
  if (IsPlanner())
  {
    const OdGeVector3d viewDir = pDraw->viewport().viewDir();
    const OdGeVector3d normal = IsUsingViewPlane() ? viewDir : GetPlane();
    axis = facesViewer(normal, viewDir) ? normal : viewDir;
  }
  const OdGeVector3d left = OdGeVector3d(d).rotateBy(M_PI * 0.75, axis) * kTriangleSide;
  const OdGeVector3d right = OdGeVector3d(d).rotateBy(M_PI * 1.25, axis) * kTriangleSide;
  OdGePoint3dArray corners;
  corners.append(reference + d * 2.0);
  corners.append(reference + left);
  corners.append(reference + right);
  drawFilled(pDraw, colour, corners, !IsPlanner(), true);
}

CWyCustomGrip* CWyCustomGrip::GetCustomGrip(OdDbGripData* pGrip)
{
  if (!pGrip || !pGrip->appDataOdRxClass() || !pGrip->appData())
    return nullptr;
  return GetCustomGripFromRawPointer(pGrip->appData());
}

CWyCustomGrip* CWyCustomGrip::GetCustomGripFromRawPointer(void* pObject)
{
  if (!pObject || !desc())
    return nullptr;
  try
  {
    auto* pRx = static_cast<OdRxObject*>(pObject);
    return pRx->isKindOf(desc()) ? static_cast<CWyCustomGrip*>(pRx) : nullptr;
  }
  catch (...)
  {
    return nullptr;
  }
}

OdDbDimData* CWyCustomGrip::createDimensionData(OdDbDatabase* pDb, OdGePoint3d xLine1, OdGePoint3d xLine2,
                                                OdGePoint3d dimLine, int bitFlags)
{
  OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::createObject();
  pDimension->setDatabaseDefaults(pDb);
  pDimension->setXLine1Point(xLine1);
  pDimension->setXLine2Point(xLine2);
  pDimension->setDimLinePoint(dimLine);
  return new OdDbDimData(pDimension.get(), static_cast<OdUInt32>(bitFlags));
}

OdResult GlobalCustomGripHotGrip(OdDbGripData* pThis, OdDbStub* entId, int contextFlags)
{
  CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis);
  return pGrip ? pGrip->HotGripFunc(pThis, entId, contextFlags) : eOk;
}

OdResult GlobalCustomGripHover(OdDbGripData* pThis, OdDbStub* entId, int contextFlags)
{
  CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis);
  return pGrip ? pGrip->HoverFunc(pThis, entId, contextFlags) : eOk;
}

void GlobalCustomGripViewportDraw(OdDbGripData* pThis, OdGiViewportDraw* pWd, OdDbStub* entId,
                                  OdDbGripOperations::DrawType type, OdGePoint3d* imageGripPoint, int gripSize)
{
  if (CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis))
    pGrip->ViewportDrawFunc(pWd, entId, type, imageGripPoint, gripSize);
}

void GlobalCustomGripOpStatus(OdDbGripData* pThis, OdDbStub* entId, OdDbGripOperations::GripStatus status)
{
  if (CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis))
    pGrip->OpStatusFunc(entId, status);
}

const OdChar* GlobalCustomGripToolTip(OdDbGripData* pThis)
{
  CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis);
  return pGrip ? pGrip->ToolTipFunc(pThis) : nullptr;
}

void GlobalCustomGripHoverDimension(OdDbGripData* pThis, OdDbStub* entId, double dimScale,
                                    OdDbDimDataPtrArray& dimData)
{
  if (CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis))
    pGrip->HoverDimensionFunc(pThis, entId, dimScale, dimData);
}

void GlobalCustomGripHotGripDimension(OdDbGripData* pThis, OdDbStub* entId, double dimScale,
                                      OdDbDimDataPtrArray& dimData)
{
  if (CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis))
    pGrip->HotGripDimensionFunc(pThis, entId, dimScale, dimData);
}

OdResult GlobalCustomGripRtClk(OdDbGripDataArray& hotGrips, const OdDbStubPtrArray& ents, OdString& menuName,
                               void*& menu, void (*&cb)(unsigned int))
{
  if (hotGrips.isEmpty())
    return eOk;
  CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(const_cast<OdDbGripData*>(&hotGrips.first()));
  return pGrip ? pGrip->RtClkFunc(hotGrips, ents, menuName, menu, cb) : eOk;
}

// Forwarded like every other callback: answering eOk without asking the
// grip would report input handled that never ran.
OdResult GlobalCustomGripInputPointFunc(
  OdDbGripData* pThis, OdDbStub* entId, bool& changedPoint, OdGePoint3d& newPoint, const OdGiViewport& viewContext,
  OdDbStub* viewportId, bool pointComputed, int history, const OdGePoint3d& lastPoint, const OdGePoint3d& rawPoint,
  const OdGePoint3d& grippedPoint, const OdGePoint3d& cartesianSnappedPoint, const OdGePoint3d& osnappedPoint,
  OdDb::OsnapMask osnapMask, const OdDbCustomOsnapModeArray& customOsnapModes, OdDb::OsnapMask osnapOverrides,
  const OdDbCustomOsnapModeArray& customOsnapOverrides, const OdDbStubPtrArray& apertureEntities,
  const OdDbStubPtrArrayArray& nestedApertureEntities, const OdInt64Array& gsSelectionMark,
  const OdDbStubPtrArray& keyPointEntities, const OdDbStubPtrArrayArray& nestedKeyPointEntities,
  const OdInt64Array& keyPointGsSelectionMark, const OdGeCurve3dSharedPtrArray& alignmentPaths,
  const OdGePoint3d& computedPoint)
{
  CWyCustomGrip* pGrip = CWyCustomGrip::GetCustomGrip(pThis);
  if (!pGrip)
    return eOk;
  return pGrip->InputPointFunc(pThis, entId, changedPoint, newPoint, viewContext, viewportId, pointComputed, history,
                               lastPoint, rawPoint, grippedPoint, cartesianSnappedPoint, osnappedPoint, osnapMask,
                               customOsnapModes, osnapOverrides, customOsnapOverrides, apertureEntities,
                               nestedApertureEntities, gsSelectionMark, keyPointEntities, nestedKeyPointEntities,
                               keyPointGsSelectionMark, alignmentPaths, computedPoint);
}
