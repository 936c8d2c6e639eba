// CWyInputPointManager: the point input of a document (snaps, trackers and
// grips), implemented by the application. The library's dialogs and message
// boxes tell it when a modal box opens and closes; long computations ask it
// whether the user wants them stopped.
#pragma once
#include "HaldemorExport.h"

class HALDEMOR_EXPORT CWyModalBoxNotifier
{
public:
  virtual void OnModalBoxShown() = 0;
  virtual void OnModalBoxHidden() = 0;

protected:
  ~CWyModalBoxNotifier() = default;
};

class HALDEMOR_EXPORT CWyInputPointManager
{
public:
  // Null when the application wants no word of modal boxes.
  virtual CWyModalBoxNotifier* GetModalBoxNotifier() = 0;
  // True when the user asked to abort the running calculation.
  virtual bool IsAbortRequested() = 0;

protected:
  ~CWyInputPointManager() = default;
};
