// A tracker context whose answers a test sets.
#pragma once
#include "FakeView.h"
#include "snap/WyTrackerContext.h"

// The getters return the members as they stand at the call, so a test may change an answer between
// two calls. The pointers are borrowed: they start null, and the test keeps their objects alive
// while the context is used.
class CWyFakeTrackerContext : public CWyTrackerContext
{
public:
  QPainter* GetPainter() override { return m_pPainter; }
  CWyView* GetOwnerView() const override { return m_pOwnerView; }
  CWyView* GetDrawingView() override { return m_pDrawingView; }
  CWyDocument* GetDocument() override { return m_pDocument; }
  OdUInt32 GetBackgroundColor() override { return m_backgroundColor; }
  OdUInt32 GetMarkColor() override { return m_markColor; }

  QPainter* m_pPainter = nullptr;
  CWyView* m_pOwnerView = nullptr;
  CWyView* m_pDrawingView = nullptr;
  CWyDocument* m_pDocument = nullptr;
  OdUInt32 m_backgroundColor = 0;
  OdUInt32 m_markColor = 0;
};
