// A view and its scene whose answers a test sets; the test owns them, so
// reference counting does nothing.
#pragma once
#include <atomic>

#include "views/WyScene.h"
#include "views/WyView.h"

class CWyFakeScene : public CWyScene
{
public:
  bool IsUpdateLocked() const override { return m_bLocked; }
  // Counted, so that a test sees a lock that was already held left alone.
  void SetUpdateLock(bool locked) override
  {
    m_bLocked = locked;
    ++m_nLockCalls;
  }

  // A task body reads it on a thread of its own.
  std::atomic<bool> m_bLocked{false};
  int m_nLockCalls = 0;
};

class CWyFakeView : public CWyView
{
public:
  CWyFakeView() = default;
  explicit CWyFakeView(CWyScene* pScene) : m_pScene(pScene) {}

  void addRef() override {}
  void release() override {}

  CWyScene* GetScene() const override { return m_pScene; }
  bool IsActiveView() const override { return m_bActive; }

  CWyScene* m_pScene = nullptr;
  bool m_bActive = false;
};
