// CWyTrackerContext: where and how a tracker draws, implemented by the
// application for the duration of the calls that receive it. ReservedNN
// keeps slot NN of an operation that only the application uses.
#pragma once
#include "root/OdTypes.h"

class CWyDocument;
class CWyView;
class QPainter;

class CWyTrackerContext
{
public:
  CWyTrackerContext() = default;
  virtual ~CWyTrackerContext();

  virtual void Reserved01() {}
  virtual void Reserved02() {}
  // Null when nothing may be drawn.
  virtual QPainter* GetPainter() = 0;
  virtual void Reserved04() {}
  // The view the context belongs to, or null.
  virtual CWyView* GetOwnerView() const = 0;
  // The view in which trackers draw.
  virtual CWyView* GetDrawingView() = 0;
  // Whether the owner view is the active view; false without one.
  virtual bool IsForActiveView() const;
  virtual void Reserved08() {}
  virtual void Reserved09() {}
  // The object the temporary-override tracker reads the input point from.
  virtual void Reserved10() {}
  virtual CWyDocument* GetDocument() = 0;
  // Red, green and blue in the low three bytes.
  virtual OdUInt32 GetBackgroundColor() = 0;
  // The colour of centre marks and blips, as the background colour.
  virtual OdUInt32 GetMarkColor() = 0;
  virtual void Reserved14() {}
  virtual void Reserved15() {}
  virtual void Reserved16() {}
};
