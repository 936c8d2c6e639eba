// Grips whose behaviour lives in a class: the grip fills a new grip record
// whose callbacks are the global ones below, and each of them finds the grip
// through the record's application data and calls the matching operation.
// A plug-in derives from CWyCustomGrip, overrides what it needs, chooses the
// callbacks by a bit mask and draws its image with the circle, square and
// triangle operations in the configured grip colours.
#pragma once
#include "HaldemorExport.h"
#include "cm/CmEntityColor.h"
#include "db/entities/DbGripData.h"
#include "ge/GeArrays.h"
#include "ge/GeVector3d.h"
#include "root/RxObject.h"

class OdDbDatabase;

class HALDEMOR_EXPORT CWyCustomGrip : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyCustomGrip);

  // The callbacks SetGripData installs, by bit of its mask.
  enum CallbackBits
  {
    kHotGrip = 0x1,
    kHover = 0x2,
    kViewportDraw = 0x4,
    kOpStatus = 0x8,
    kToolTip = 0x10,
    kHoverDimension = 0x20,
    kHotGripDimension = 0x40,
    kRtClk = 0x80,
    kInputPoint = 0x100
  };

  ~CWyCustomGrip() override;

  // A new record at the point with the callbacks of the mask and this grip
  // as its application data. The grip's own reference passes to the record:
  // the default OpStatusFunc gives it up at the end of the grip operation.
  virtual OdDbGripData* SetGripData(const OdGePoint3d& point, unsigned int index, int mask, int unused);
  // A planar grip lies in GetPlane (or the view plane); others face the
  // viewer and are drawn at eye coordinates.
  virtual bool IsPlanner() const;
  virtual bool IsUsingViewPlane() const;
  virtual const OdGeVector3d& GetPlane() const;
  virtual const OdGeVector3d& GetOrientation();
  virtual OdResult HotGripFunc(OdDbGripData* pGrip, OdDbStub* entId, int contextFlags);
  virtual OdResult HoverFunc(OdDbGripData* pGrip, OdDbStub* entId, int contextFlags);
  virtual const OdChar* ToolTipFunc(OdDbGripData* pGrip);
  virtual void HoverDimensionFunc(OdDbGripData* pGrip, OdDbStub* entId, double dimScale,
                                  OdDbDimDataPtrArray& dimData);
  virtual void HotGripDimensionFunc(OdDbGripData* pGrip, OdDbStub* entId, double dimScale,
                                    OdDbDimDataPtrArray& dimData);
  virtual OdResult RtClkFunc(OdDbGripDataArray& hotGrips, const OdDbStubPtrArray& ents, OdString& menuName,
                             void*& menu, void (*&cb)(unsigned int));
  virtual OdResult InputPointFunc(
    OdDbGripData* pGrip, OdDbStub* entId, bool& changedPoint, OdGePoint3d& newPoint,
    const OdGiViewport& viewContext, OdDbStub* viewportId, bool pointComputed, int history,
    const OdGePoint3d& lastPoint, const OdGePoint3d& rawPoint, const OdGePoint3d& grippedPoint,
    const OdGePoint3d& cartesianSnappedPoint, const OdGePoint3d& osnappedPoint, OdDb::OsnapMask osnapMask,
    const OdDbCustomOsnapModeArray& customOsnapModes, OdDb::OsnapMask osnapOverrides,
    const OdDbCustomOsnapModeArray& customOsnapOverrides, const OdDbStubPtrArray& apertureEntities,
    const OdDbStubPtrArrayArray& nestedApertureEntities, const OdInt64Array& gsSelectionMark,
    const OdDbStubPtrArray& keyPointEntities, const OdDbStubPtrArrayArray& nestedKeyPointEntities,
    const OdInt64Array& keyPointGsSelectionMark, const OdGeCurve3dSharedPtrArray& alignmentPaths,
    const OdGePoint3d& computedPoint);
  virtual void ViewportDrawFunc(OdGiViewportDraw* pDraw, OdDbStub* entId, OdDbGripOperations::DrawType type,
                                OdGePoint3d* imageGripPoint, int gripSize);
  // Gives up the record's reference at the end or abort of the operation.
  virtual void OpStatusFunc(OdDbStub* entId, OdDbGripOperations::GripStatus status);
  // The drawing size of a grip of the pixel size at the point.
  virtual double GetGripSize(OdGiViewportDraw* pDraw, const OdGePoint3d& point, int gripSize, bool eye);
  // The host's grip colour for the draw type; index 5 without one.
  virtual OdCmEntityColor GetGripColor(OdDbGripOperations::DrawType type);
  virtual OdCmEntityColor GetGripBorderColor();
  virtual void DrawCircle(OdGiViewportDraw* pDraw, const OdGePoint3d& centre, const OdCmEntityColor& colour,
                          int gripSize, OdGeVector3d* unused);
  virtual void DrawSquare(OdGiViewportDraw* pDraw, const OdGePoint3d& centre, const OdCmEntityColor& colour,
                          int gripSize, OdGeVector3d* unused);
  virtual void DrawTriangle(OdGiViewportDraw* pDraw, const OdGePoint3d& reference, const OdCmEntityColor& colour,
                            int gripSize, const OdGeVector3d& direction, OdGeVector3d* unused);

  OdDbGripData* GetGripData() { return m_pGripData; }
  int GetIndex() const { return m_index; }
  const OdGePoint3dArray& GetAdditionalBasePoints() const { return m_additionalBasePoints; }
  // Shares the array's buffer until either side changes it.
  void SetAdditionalBasePoints(OdGePoint3dArray& points) { m_additionalBasePoints = points; }

  // The grip of a record, no reference added; null for a record without
  // one. Never throws.
  static CWyCustomGrip* GetCustomGrip(OdDbGripData* pGrip);
  static CWyCustomGrip* GetCustomGripFromRawPointer(void* pObject);
  // A new aligned dimension of the drawing through the three points, for
  // the dimension callbacks; the caller owns the record.
  static OdDbDimData* createDimensionData(OdDbDatabase* pDb, OdGePoint3d xLine1, OdGePoint3d xLine2,
                                          OdGePoint3d dimLine, int bitFlags);

protected:
  CWyCustomGrip();

private:
  // The polygon filled in the colour, then outlined in the border colour.
  void drawFilled(OdGiViewportDraw* pDraw, const OdCmEntityColor& colour, const OdGePoint3dArray& outline,
                  bool eye, bool repeatFirst);

  OdDbGripData* m_pGripData = nullptr;
  int m_index = -1;
  OdGePoint3dArray m_additionalBasePoints;
};

typedef OdSmartPtr<CWyCustomGrip> CWyCustomGripPtr;

// The record callbacks: each finds the grip of the record and calls its
// operation; a record without a grip answers 0, null or nothing.
HALDEMOR_EXPORT OdResult GlobalCustomGripHotGrip(OdDbGripData* pThis, OdDbStub* entId, int contextFlags);
HALDEMOR_EXPORT OdResult GlobalCustomGripHover(OdDbGripData* pThis, OdDbStub* entId, int contextFlags);
HALDEMOR_EXPORT void GlobalCustomGripViewportDraw(OdDbGripData* pThis, OdGiViewportDraw* pWd, OdDbStub* entId,
                                                  OdDbGripOperations::DrawType type, OdGePoint3d* imageGripPoint,
                                                  int gripSize);
HALDEMOR_EXPORT void GlobalCustomGripOpStatus(OdDbGripData* pThis, OdDbStub* entId,
                                              OdDbGripOperations::GripStatus status);
HALDEMOR_EXPORT const OdChar* GlobalCustomGripToolTip(OdDbGripData* pThis);
HALDEMOR_EXPORT void GlobalCustomGripHoverDimension(OdDbGripData* pThis, OdDbStub* entId, double dimScale,
                                                    OdDbDimDataPtrArray& dimData);
HALDEMOR_EXPORT void GlobalCustomGripHotGripDimension(OdDbGripData* pThis, OdDbStub* entId, double dimScale,
                                                      OdDbDimDataPtrArray& dimData);
HALDEMOR_EXPORT OdResult GlobalCustomGripRtClk(OdDbGripDataArray& hotGrips, const OdDbStubPtrArray& ents,
                                               OdString& menuName, void*& menu, void (*&cb)(unsigned int));
HALDEMOR_EXPORT OdResult GlobalCustomGripInputPointFunc(
  OdDbGripData* pThis, OdDbStub* entId, bool& changedPoint, OdGePoint3d& newPoint, const OdGiViewport& viewContext,
  OdDbStub* viewportId, bool pointComputed, int history, const OdGePoint3d& lastPoint, const OdGePoint3d& rawPoint,
  const OdGePoint3d& grippedPoint, const OdGePoint3d& cartesianSnappedPoint, const OdGePoint3d& osnappedPoint,
  OdDb::OsnapMask osnapMask, const OdDbCustomOsnapModeArray& customOsnapModes, OdDb::OsnapMask osnapOverrides,
  const OdDbCustomOsnapModeArray& customOsnapOverrides, const OdDbStubPtrArray& apertureEntities,
  const OdDbStubPtrArrayArray& nestedApertureEntities, const OdInt64Array& gsSelectionMark,
  const OdDbStubPtrArray& keyPointEntities, const OdDbStubPtrArrayArray& nestedKeyPointEntities,
  const OdInt64Array& keyPointGsSelectionMark, const OdGeCurve3dSharedPtrArray& alignmentPaths,
  const OdGePoint3d& computedPoint);
