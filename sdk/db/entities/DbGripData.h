// The record of one grip that an entity's grip-points extension hands to the
// editor: the point, the owner's data and the callbacks the editor calls
// while the grip is hovered, made hot, dragged and drawn.
#pragma once
#include "SdkExport.h"
#include "cm/CmEntityColor.h"
#include "db/core/OdDb.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"
#include "root/OdResult.h"
#include "root/OdString.h"
#include "root/SharedPtr.h"
#include "root/SmartPtr.h"

// Forward declarations are enough for this header: the types are used only through pointers,
// references and array typedefs, and a typedef does not instantiate its template. Code that works
// with the arrays needs the full types.
class OdDbCustomOsnapMode;
class OdDbDimData;
class OdDbGripData;
class OdDbStub;
class OdGeCurve3d;
class OdGiViewport;
class OdGiViewportDraw;
class OdRxClass;

namespace OdDbGripOperations
{
// How a grip is drawn.
enum DrawType
{
  kWarmGrip = 0,
  kHoverGrip = 1,
  kHotGrip = 2,
  kDragImageGrip = 3
};

// The stages of a grip operation the status callback hears of.
enum GripStatus
{
  kGripStart = 0,
  kGripEnd = 1,
  kGripAbort = 2,
  kStretch = 3,
  kMove = 4,
  kRotate = 5,
  kScale = 6,
  kMirror = 7,
  kDimFocusChanged = 8,
  kPopUpMenu = 9
};
} // namespace OdDbGripOperations

// The arrays of raw pointers and integers name OdMemoryAllocator, which handles elements as plain
// memory. The arrays whose elements are smart pointers, shared pointers, arrays or grip records
// keep the default allocator, because those elements need their constructors and destructors run.
typedef OdArray<OdDbStub*, OdMemoryAllocator<OdDbStub*>> OdDbStubPtrArray;
typedef OdArray<OdDbStubPtrArray> OdDbStubPtrArrayArray;
typedef OdArray<OdDbDimData*, OdMemoryAllocator<OdDbDimData*>> OdDbDimDataPtrArray;
typedef OdArray<OdSmartPtr<OdDbCustomOsnapMode>> OdDbCustomOsnapModeArray;
typedef OdArray<OdInt64, OdMemoryAllocator<OdInt64>> OdInt64Array;
typedef OdArray<OdSharedPtr<OdGeCurve3d>> OdGeCurve3dSharedPtrArray;
typedef OdArray<OdDbGripData> OdDbGripDataArray;
// Holds pointers only, so destroying or clearing the array does not delete the records.
typedef OdArray<OdDbGripData*, OdMemoryAllocator<OdDbGripData*>> OdDbGripDataPtrArray;
typedef OdArray<void*, OdMemoryAllocator<void*>> OdDbVoidPtrArray;

// The callbacks are plain function pointers and carry no state of their own. This one gets its
// record as pThis and can reach the owner's data through appData(). Hot and hover functions share
// the type.
typedef OdResult (*GripOperationPtr)(OdDbGripData* pThis, OdDbStub* entId, int contextFlags);
typedef const OdChar* (*GripToolTipPtr)(OdDbGripData* pThis);
// Returns nothing, so the dimensions come back only through dimData, which is passed by reference.
typedef void (*GripDimensionPtr)(OdDbGripData* pThis, OdDbStub* entId, double dimScale,
                                 OdDbDimDataPtrArray& dimData);
// The one callback type without a pThis: it serves all the hot grips at once and gets them as an
// array of records. The menu name, the menu and the command callback are references, for the
// handler to fill in.
typedef OdResult (*GripRtClkHandler)(OdDbGripDataArray& hotGrips, const OdDbStubPtrArray& ents,
                                     OdString& menuName, void*& menu, void (*&cb)(unsigned int));
// Of the many arguments only changedPoint and newPoint are non-const references, so a replaced
// point is reported through these two. The rest describe the input: the points, the snap settings
// and the entities involved.
typedef OdResult (*GripInputPointPtr)(
  OdDbGripData* pThis, OdDbStub* entId, bool& changedPoint, OdGePoint3d& newPoint, const OdGiViewport& viewContext,
  OdDbStub* viewportId, bool pointComputed, int history, const OdGePoint3d& lastPoint,
  const OdGePoint3d& rawPoint, const OdGePoint3d& grippedPoint, const OdGePoint3d& cartesianSnappedPoint,
  const OdGePoint3d& osnappedPoint, OdDb::OsnapMask osnapMask, const OdDbCustomOsnapModeArray& customOsnapModes,
  OdDb::OsnapMask osnapOverrides, const OdDbCustomOsnapModeArray& customOsnapOverrides,
  const OdDbStubPtrArray& apertureEntities, const OdDbStubPtrArrayArray& nestedApertureEntities,
  const OdInt64Array& gsSelectionMark, const OdDbStubPtrArray& keyPointEntities,
  const OdDbStubPtrArrayArray& nestedKeyPointEntities, const OdInt64Array& keyPointGsSelectionMark,
  const OdGeCurve3dSharedPtrArray& alignmentPaths, const OdGePoint3d& computedPoint);
typedef void (*GripViewportDrawPtr)(OdDbGripData* pThis, OdGiViewportDraw* pWd, OdDbStub* entId,
                                    OdDbGripOperations::DrawType type, OdGePoint3d* imageGripPoint,
                                    int gripSize);
typedef void (*GripOpStatusPtr)(OdDbGripData* pThis, OdDbStub* entId, OdDbGripOperations::GripStatus status);

// A plain value: the editor copies records, and nothing here is owned.
class SDK_EXPORT OdDbGripData
{
public:
  const OdGePoint3d& gripPoint() const { return m_gripPoint; }
  // Stores a copy of the point, unlike setAlternateBasePoint, which keeps the caller's pointer.
  void setGripPoint(const OdGePoint3d& point) { m_gripPoint = point; }
  void* appData() const { return m_pAppData; }
  // Only the pointer is kept. Copies of the record share the same data, and the record never frees
  // it, so its lifetime is up to whoever set it.
  void setAppData(void* pAppData) { m_pAppData = pAppData; }
  OdRxClass* appDataOdRxClass() const { return m_pAppDataClass; }
  // Kept apart from the data pointer: setting one leaves the other as it was.
  void setAppDataOdRxClass(OdRxClass* pClass) { m_pAppDataClass = pClass; }
  // Where the grip is drawn when it is not at its point; null for there.
  OdGePoint3d* alternateBasePoint() const { return m_pAltBasePoint; }
  // The point itself is not copied, so it must outlive this record and every copy of it that is
  // still used.
  void setAlternateBasePoint(OdGePoint3d* pPoint) { m_pAltBasePoint = pPoint; }

  GripOperationPtr hotGripFunc() const { return m_pHotGrip; }
  // Takes the same function type as setHoverFunc, so the compiler does not notice if the two are
  // swapped. The same goes for the two dimension setters below.
  void setHotGripFunc(GripOperationPtr pFunc) { m_pHotGrip = pFunc; }
  GripOperationPtr hoverFunc() const { return m_pHover; }
  void setHoverFunc(GripOperationPtr pFunc) { m_pHover = pFunc; }
  GripViewportDrawPtr viewportDraw() const { return m_pViewportDraw; }
  void setViewportDraw(GripViewportDrawPtr pFunc) { m_pViewportDraw = pFunc; }
  GripOpStatusPtr gripOpStatFunc() const { return m_pOpStatus; }
  void setGripOpStatFunc(GripOpStatusPtr pFunc) { m_pOpStatus = pFunc; }
  GripToolTipPtr toolTipFunc() const { return m_pToolTip; }
  void setToolTipFunc(GripToolTipPtr pFunc) { m_pToolTip = pFunc; }
  GripDimensionPtr hoverDimensionFunc() const { return m_pHoverDimension; }
  void setHoverDimensionFunc(GripDimensionPtr pFunc) { m_pHoverDimension = pFunc; }
  GripDimensionPtr hotGripDimensionFunc() const { return m_pHotGripDimension; }
  void setHotGripDimensionFunc(GripDimensionPtr pFunc) { m_pHotGripDimension = pFunc; }
  GripRtClkHandler rtClk() const { return m_pRtClk; }
  void setRtClk(GripRtClkHandler pFunc) { m_pRtClk = pFunc; }
  GripInputPointPtr inputPointFunc() const { return m_pInputPoint; }
  void setInputPointFunc(GripInputPointPtr pFunc) { m_pInputPoint = pFunc; }

private:
  OdGePoint3d m_gripPoint;
  void* m_pAppData = nullptr;
  OdRxClass* m_pAppDataClass = nullptr;
  OdGePoint3d* m_pAltBasePoint = nullptr;
  // The callbacks start out null, and the getters return them as they are without calling them, so
  // a caller has to test for null before a call.
  GripOperationPtr m_pHotGrip = nullptr;
  GripOperationPtr m_pHover = nullptr;
  GripViewportDrawPtr m_pViewportDraw = nullptr;
  GripOpStatusPtr m_pOpStatus = nullptr;
  GripToolTipPtr m_pToolTip = nullptr;
  GripDimensionPtr m_pHoverDimension = nullptr;
  GripDimensionPtr m_pHotGripDimension = nullptr;
  GripRtClkHandler m_pRtClk = nullptr;
  GripInputPointPtr m_pInputPoint = nullptr;
};
