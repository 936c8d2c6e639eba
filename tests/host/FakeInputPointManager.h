// An input-point manager whose abort answer the test sets: "abort" while
// `abort` is true, and from poll number allowedPolls + 1 on when it was made
// with a limit. It counts the polls, keeps the reactors and trackers it is
// given in order, answers m_workingPlane and tells m_pNotifier of modal
// boxes. The test owns it, so reference counting does nothing.
#pragma once
#include <vector>

#include "ge/GePlane.h"
#include "snap/WyInputPointManager.h"

class CWyFakeInputPointManager : public CWyInputPointManager
{
public:
  CWyFakeInputPointManager() = default;
  explicit CWyFakeInputPointManager(int allowedPolls) : m_allowedPolls(allowedPolls) {}

  void addRef() override {}
  void release() override {}

  void AddInputContextReactor(CWyInputContextReactor* pReactor) override { reactors.push_back(pReactor); }
  void RemoveInputContextReactor(CWyInputContextReactor* pReactor) override;
  void AddTracker(CWyTracker* pTracker, bool) override { trackers.push_back(pTracker); }
  void RemoveTracker(CWyTracker* pTracker) override;
  CWyModalBoxNotifier* GetModalBoxNotifier() override { return m_pNotifier; }
  const OdGePlane& GetWorkingPlane() const override { return m_workingPlane; }
  bool IsCalculationAbortEvent() override;

  bool abort = false;
  int polls = 0;
  std::vector<CWyInputContextReactor*> reactors;
  std::vector<CWyTracker*> trackers;
  CWyModalBoxNotifier* m_pNotifier = nullptr;
  OdGePlane m_workingPlane;

private:
  // Negative: no limit.
  int m_allowedPolls = -1;
};
