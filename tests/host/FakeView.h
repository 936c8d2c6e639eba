// A view and its scene whose answers a test sets; the test owns them, so
// reference counting does nothing.
#pragma once
#include "views/WyScene.h"
#include "views/WyView.h"

class CWyFakeScene : public CWyScene
{
public:
  bool IsUpdateLocked() const override { return m_bLocked; }
  void SetUpdateLock(bool locked) override { m_bLocked = locked; }

  bool m_bLocked = false;
};

class CWyFakeView : public CWyView
{
public:
  void addRef() override {}
  void release() override {}

  CWyScene* GetScene() const override { return m_pScene; }
  bool IsActiveView() const override { return m_bActive; }

  CWyScene* m_pScene = nullptr;
  bool m_bActive = false;
};
