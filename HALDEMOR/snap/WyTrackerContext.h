// CWyTrackerContext: where and how a tracker draws, implemented by the
// application for the duration of the calls that receive it. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "root/OdTypes.h"
#include "core/WyReservedSlots.h"

class CWyDocument;
class CWyView;
class QPainter;

class HALDEMOR_EXPORT CWyTrackerContext
{
public:
  CWyTrackerContext() = default;
  virtual ~CWyTrackerContext();

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
  // Null when nothing may be drawn.
  virtual QPainter* GetPainter() = 0;
  WY_RESERVED_SLOT(04)
  // The view the context belongs to, or null.
  virtual CWyView* GetOwnerView() const = 0;
  // The view in which trackers draw.
  virtual CWyView* GetDrawingView() = 0;
  // Whether the owner view is the active view; false without one.
  virtual bool IsForActiveView() const;
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
  // The object the temporary-override tracker reads the input point from.
  WY_RESERVED_SLOT(10)
  virtual CWyDocument* GetDocument() = 0;
  // Red, green and blue in the low three bytes.
  virtual OdUInt32 GetBackgroundColor() = 0;
  // The colour of centre marks and blips, as the background colour.
  virtual OdUInt32 GetMarkColor() = 0;
  WY_RESERVED_SLOT(14)
  WY_RESERVED_SLOT(15)
  WY_RESERVED_SLOT(16)
};
