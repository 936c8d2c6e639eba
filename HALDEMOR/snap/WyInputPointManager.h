// CWyInputPointManager: the point input of a document (snaps, trackers and
// grips), implemented by the application. The library's dialogs and message
// boxes only tell it when a modal box opens and closes.
#pragma once

class CWyModalBoxNotifier
{
public:
  virtual void OnModalBoxShown() = 0;
  virtual void OnModalBoxHidden() = 0;

protected:
  ~CWyModalBoxNotifier() = default;
};

class CWyInputPointManager
{
public:
  // Null when the application wants no word of modal boxes.
  virtual CWyModalBoxNotifier* GetModalBoxNotifier() = 0;

protected:
  ~CWyInputPointManager() = default;
};
