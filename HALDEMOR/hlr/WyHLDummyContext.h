// The drawing context of the hidden-line engine's drawing vectorizers: the
// database is the active document's, and no drawable is opened by id.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiContext.h"

namespace WyHLR
{
class HALDEMOR_EXPORT CWyDummyContext : public OdGiContext
{
public:
  // The active document's database; null without one.
  OdDbDatabase* database() const override;
  OdGiDrawablePtr openDrawable(OdDbStub*) override { return OdGiDrawablePtr(); }
};

// Shared by every drawing vectorizer of every thread; it keeps no state.
HALDEMOR_EXPORT extern OdStaticRxObject<CWyDummyContext> g_dummyContext;
} // namespace WyHLR
