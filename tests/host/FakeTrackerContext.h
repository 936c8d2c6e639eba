// A tracker context whose answers a test sets.
#pragma once
#include "FakeReserved.h"
#include "FakeView.h"
#include "snap/WyTrackerContext.h"

class CWyFakeTrackerContext : public CWyTrackerContext
{
public:
  WY_FAKE_RESERVED(01)
  WY_FAKE_RESERVED(02)
  QPainter* GetPainter() override { return m_pPainter; }
  WY_FAKE_RESERVED(04)
  CWyView* GetOwnerView() const override { return m_pOwnerView; }
  CWyView* GetDrawingView() override { return m_pDrawingView; }
  WY_FAKE_RESERVED(08)
  WY_FAKE_RESERVED(09)
  WY_FAKE_RESERVED(10)
  CWyDocument* GetDocument() override { return m_pDocument; }
  OdUInt32 GetBackgroundColor() override { return m_backgroundColor; }
  OdUInt32 GetMarkColor() override { return m_markColor; }
  WY_FAKE_RESERVED(14)
  WY_FAKE_RESERVED(15)
  WY_FAKE_RESERVED(16)

  QPainter* m_pPainter = nullptr;
  CWyView* m_pOwnerView = nullptr;
  CWyView* m_pDrawingView = nullptr;
  CWyDocument* m_pDocument = nullptr;
  OdUInt32 m_backgroundColor = 0;
  OdUInt32 m_markColor = 0;
};
