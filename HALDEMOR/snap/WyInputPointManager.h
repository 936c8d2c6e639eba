// CWyInputPointManager: the point input of a document (snaps, trackers, the
// working plane), implemented by the application, one per document. The
// library's dialogs and message boxes tell it when a modal box opens and
// closes; long computations ask it whether the user wants them stopped. The
// statics give the coordinate systems that cursor input uses: the elevated
// UCS plane of a view and the cursor system, which follows the snap angle,
// the isometric snap plane and the snap base.
//
// CWyInputContextReactor hears of every interactive input request; its
// notifications do nothing, so a reactor overrides what it needs.
// CWyHitTestInfo is the hit-test record the manager hands to trackers.
//
// The application is built against the order of the operations (one list
// each below, counted after those of OdRxObject); ReservedNN keeps place NN
// of an operation only the application uses.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "core/WyString.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/RxObject.h"

class CWyInputContextReactor;
class CWyTracker;
class CWyUserIO;
class CWyView;
class OdGePlane;

class HALDEMOR_EXPORT CWyModalBoxNotifier
{
public:
  virtual void OnModalBoxShown() = 0;
  virtual void OnModalBoxHidden() = 0;

protected:
  ~CWyModalBoxNotifier() = default;
};

#define WY_INPUT_POINT_MANAGER_OPERATIONS(OP, SLOT, DECADE, CENTURY)               \
  OP(1, virtual void AddInputContextReactor(CWyInputContextReactor* pReactor) = 0;) \
  OP(2, virtual void RemoveInputContextReactor(CWyInputContextReactor* pReactor) = 0;) \
  /* The library passes true. */                                                   \
  OP(3, virtual void AddTracker(CWyTracker* pTracker, bool flag) = 0;)             \
  OP(4, virtual void RemoveTracker(CWyTracker* pTracker) = 0;)                     \
  /* Null when the application wants no word of modal boxes. */                    \
  OP(5, virtual CWyModalBoxNotifier* GetModalBoxNotifier() = 0;)                   \
  SLOT(6) SLOT(7) SLOT(8) SLOT(9) DECADE(1) DECADE(2) DECADE(3)                    \
  SLOT(40) SLOT(41) SLOT(42) SLOT(43)                                              \
  OP(44, virtual const OdGePlane& GetWorkingPlane() const = 0;)                    \
  SLOT(45) SLOT(46) SLOT(47) SLOT(48)                                              \
  /* World coordinates to those of the working plane's own frame. */               \
  OP(49, virtual OdGeMatrix3d WorldToWorkingPlaneMatrix() const;)                  \
  /* The working plane's origin and axes. */                                       \
  OP(50, virtual void GetWorkingPlaneSystem(OdGePoint3d& origin, OdGeVector3d& xAxis, \
                                            OdGeVector3d& yAxis) const;)           \
  SLOT(51) SLOT(52)                                                                \
  /* True when the user asked to abort the running calculation. */                 \
  OP(53, virtual bool IsCalculationAbortEvent() = 0;)                              \
  SLOT(54) SLOT(55) SLOT(56) SLOT(57) SLOT(58) SLOT(59) SLOT(60) SLOT(61) SLOT(62)

class HALDEMOR_EXPORT CWyInputPointManager : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyInputPointManager);

  WY_DECLARE_OPERATIONS(WY_INPUT_POINT_MANAGER_OPERATIONS)

  // The view's UCS (from its abstract-view extension), moved along its
  // normal by the view's elevation. A view whose extension gives no UCS
  // throws OdError_NotThatKindOfClass.
  static void GetElevatedUcsPlane(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                                  OdGeVector3d& yAxis);
  // The same plane.
  static void GetWorkPlane(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                           OdGeVector3d& yAxis);
  // The elevated UCS with its axes turned by the snap angle (and the
  // isometric plane's angles: 30° and 90° for plane 2, -30° and 30° for
  // plane 1, 150° and 90° for plane 0) and its origin moved to the snap
  // base. An angle within 1e-10 of 0 or not finite turns nothing; a base
  // farther than 1e10 from (0, 0) or not finite moves nothing; axes that
  // span no plane are not turned. Seen edge-on, the axes are the view's
  // screen axes (kept when the view gives none).
  static void GetCursorSystem(const CWyView* pView, OdGePoint3d& origin, OdGeVector3d& xAxis,
                              OdGeVector3d& yAxis);

protected:
  CWyInputPointManager() = default;
};

WY_CHECK_OPERATIONS(CWyInputPointManager, WY_INPUT_POINT_MANAGER_OPERATIONS, 62)

// Status is the result code the request ended with.
#define WY_INPUT_CONTEXT_REACTOR_OPERATIONS(OP, SLOT, DECADE, CENTURY)             \
  OP(1, virtual void BeginQuiescentState() {})                                     \
  OP(2, virtual void EndQuiescentState() {})                                       \
  OP(3, virtual void BeginGetPoint(CWyUserIO*) {})                                 \
  OP(4, virtual void EndGetPoint(int, CWyUserIO*, const OdGePoint3d&) {})          \
  OP(5, virtual void BeginGetAngle(CWyUserIO*) {})                                 \
  OP(6, virtual void EndGetAngle(int, CWyUserIO*, const double&) {})               \
  OP(7, virtual void BeginGetDistance(CWyUserIO*) {})                              \
  OP(8, virtual void EndGetDistance(int, CWyUserIO*, const double&) {})            \
  OP(9, virtual void BeginGetOrientation(CWyUserIO*) {})                           \
  OP(10, virtual void EndGetOrientation(int, CWyUserIO*, const double&) {})        \
  OP(11, virtual void BeginGetCorner(CWyUserIO*) {})                               \
  OP(12, virtual void EndGetCorner(int, CWyUserIO*, const OdGePoint3d&) {})        \
  OP(13, virtual void BeginGetScaleFactor(CWyUserIO*) {})                          \
  OP(14, virtual void EndGetScaleFactor(int, CWyUserIO*, const double&) {})        \
  OP(15, virtual void BeginGetString(CWyUserIO*) {})                               \
  OP(16, virtual void EndGetString(int, CWyUserIO*, const CWyString&) {})          \
  OP(17, virtual void BeginGetKeyword(CWyUserIO*) {})                              \
  OP(18, virtual void EndGetKeyword(int, CWyUserIO*, const CWyString&) {})         \
  OP(19, virtual void BeginGetInteger(int*, CWyUserIO*) {})                        \
  OP(20, virtual void EndGetInteger(int, CWyUserIO*, const int&) {})               \
  OP(21, virtual void BeginGetFileName(CWyUserIO*) {})                             \
  OP(22, virtual void EndGetFileName(int, CWyUserIO*, const CWyString&) {})        \
  OP(23, virtual void BeginGetFileNames(CWyUserIO*) {})                            \
  OP(24, virtual void EndGetFileNames(int, CWyUserIO*, const std::vector<CWyString>&) {}) \
  OP(25, virtual void BeginGetColor(int*, CWyUserIO*) {})                          \
  OP(26, virtual void EndGetColor(int, CWyUserIO*, const int&) {})                 \
  OP(27, virtual void BeginGetReal(double*, CWyUserIO*) {})                        \
  OP(28, virtual void EndGetReal(int, CWyUserIO*, const double&) {})               \
  OP(29, virtual void BeginEntsel(CWyUserIO*) {})                                  \
  OP(30, virtual void EndEntsel(int, CWyUserIO*, const OdDbObjectId&) {})          \
  OP(31, virtual void BeginNentsel(CWyUserIO*) {})                                 \
  OP(32, virtual void EndNentsel(int, CWyUserIO*, const OdDbFullSubentPath&, const OdGePoint3d&) {}) \
  OP(33, virtual void BeginSSGet(CWyUserIO*) {})                                   \
  OP(34, virtual void EndSSGet(int, CWyUserIO*, const OdDbObjectIdArray&) {})      \
  OP(35, virtual void BeginDragSequence(CWyUserIO*) {})                            \
  OP(36, virtual void EndDragSequence(int, OdGePoint3d&, OdGeVector3d&, CWyUserIO*) {})

class HALDEMOR_EXPORT CWyInputContextReactor : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyInputContextReactor);

  WY_DECLARE_OPERATIONS(WY_INPUT_CONTEXT_REACTOR_OPERATIONS)

protected:
  CWyInputContextReactor() = default;
};

WY_CHECK_OPERATIONS(CWyInputContextReactor, WY_INPUT_CONTEXT_REACTOR_OPERATIONS, 36)

// Sixty-two operations of the application's, after the destructor; the
// library calls the thirteenth before a tracker draws.
#define WY_HIT_TEST_INFO_OPERATIONS(OP, SLOT, DECADE, CENTURY)                     \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7) SLOT(8) SLOT(9)          \
  SLOT(10) SLOT(11) SLOT(12)                                                       \
  OP(13, virtual void UpdateBeforeDraw() = 0;)                                     \
  SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18) SLOT(19)                            \
  DECADE(2) DECADE(3) DECADE(4) DECADE(5) SLOT(60) SLOT(61) SLOT(62)

class HALDEMOR_EXPORT CWyHitTestInfo
{
public:
  virtual ~CWyHitTestInfo();

  WY_DECLARE_OPERATIONS(WY_HIT_TEST_INFO_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyHitTestInfo, WY_HIT_TEST_INFO_OPERATIONS, 62)
