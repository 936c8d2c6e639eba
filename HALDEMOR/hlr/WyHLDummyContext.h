// The drawing context of the hidden-line engine's drawing vectorizers: the
// database is the run's, else the active document's, and no drawable is
// opened by id.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiContext.h"

namespace WyHLR
{
class HALDEMOR_EXPORT CWyDummyContext : public OdGiContext
{
public:
  // The database set, else the active document's; null without either.
  OdDbDatabase* database() const override;
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
  // Fixed before a run's vectorizers start on the pool's threads, which
  // must not ask the application for its active document.
  void setDatabase(OdDbDatabase* pDb) { m_pDb = pDb; }

private:
  OdDbDatabase* m_pDb = nullptr;
};

// The context without a database of its own.
HALDEMOR_EXPORT extern OdStaticRxObject<CWyDummyContext> g_dummyContext;
} // namespace WyHLR
