// CWyTrackerContext: where and how a tracker draws, implemented by the
// application for the duration of the calls that receive it. The
// application is built against the order of its operations (one list below,
// counted after the destructor); ReservedNN keeps place NN of an operation
// that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "root/OdTypes.h"

class CWyDocument;
class CWyView;
class OdGePoint3d;
class QPainter;

// Where the cursor's current input point can be read, in world coordinates.
class HALDEMOR_EXPORT CWyTrackerInputPoint
{
public:
  virtual const OdGePoint3d& GetInputPoint() const = 0;

protected:
  ~CWyTrackerInputPoint() = default;
};

#define WY_TRACKER_CONTEXT_OPERATIONS(OP, SLOT, DECADE, CENTURY)                   \
  SLOT(1) SLOT(2)                                                                  \
  /* Null when nothing may be drawn. */                                            \
  OP(3, virtual QPainter* GetPainter() = 0;)                                       \
  SLOT(4)                                                                          \
  /* The view the context belongs to, or null. */                                  \
  OP(5, virtual CWyView* GetOwnerView() const = 0;)                                \
  /* The view in which trackers draw. */                                           \
  OP(6, virtual CWyView* GetDrawingView() = 0;)                                    \
  /* Whether the owner view is the active view; false without one. */              \
  OP(7, virtual bool IsForActiveView() const;)                                     \
  SLOT(8) SLOT(9)                                                                  \
  /* The object the temporary-override tracker reads the input point from; */     \
  /* null when there is none. */                                                   \
  OP(10, virtual const CWyTrackerInputPoint* GetInputPointSource();)               \
  OP(11, virtual CWyDocument* GetDocument() = 0;)                                  \
  /* Red, green and blue in the low three bytes. */                                \
  OP(12, virtual OdUInt32 GetBackgroundColor() = 0;)                               \
  /* The colour of centre marks and blips, as the background colour. */            \
  OP(13, virtual OdUInt32 GetMarkColor() = 0;)                                     \
  SLOT(14) SLOT(15) SLOT(16)

class HALDEMOR_EXPORT CWyTrackerContext
{
public:
  CWyTrackerContext() = default;
  virtual ~CWyTrackerContext();

  WY_DECLARE_OPERATIONS(WY_TRACKER_CONTEXT_OPERATIONS)
};

WY_CHECK_OPERATIONS(CWyTrackerContext, WY_TRACKER_CONTEXT_OPERATIONS, 16)
