// CWyEventProcessor keeps the application responsive and interruptible while
// long work runs on the GUI thread. Such work calls Process() often; from the
// time that has passed the processor decides whether to let Qt handle the
// pending events. While it does, user input is held back, some of the
// application's own events are deferred until the work returns, the view
// shows a wait cursor, and Escape or Ctrl+C sets the user break that the work
// reads with IsUserBreak(). Ping() tells the processor that the event loop
// runs normally again; it also clears the user break.
//
// The processor is made by Init and destroyed by Uninit, which the
// application calls. GUI thread only.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyEventProcessor
{
public:
  virtual void Ping() = 0;
  // Cheap when it does not pump; never pumps inside a paint event or a pump.
  virtual void Process() = 0;
  virtual bool IsUserBreak() const = 0;

  // A second Init keeps the processor that exists; Uninit without Init does
  // nothing.
  static void Init();
  static void Uninit();
  // Null before Init and after Uninit.
  static CWyEventProcessor* Get();

protected:
  CWyEventProcessor() = default;
  ~CWyEventProcessor() = default;
};
