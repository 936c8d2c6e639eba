// An input-point manager whose abort answer the test sets: "abort" while
// `abort` is true, and from poll number allowedPolls + 1 on when it was made
// with a limit. It counts the polls and tells of no modal boxes.
#pragma once
#include "snap/WyInputPointManager.h"

class CWyFakeInputPointManager : public CWyInputPointManager
{
public:
  CWyFakeInputPointManager() = default;
  explicit CWyFakeInputPointManager(int allowedPolls) : m_allowedPolls(allowedPolls) {}

  CWyModalBoxNotifier* GetModalBoxNotifier() override { return nullptr; }
  bool IsAbortRequested() override;

  bool abort = false;
  int polls = 0;

private:
  // Negative: no limit.
  int m_allowedPolls = -1;
};
