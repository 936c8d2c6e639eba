/*
 * Gives each layout notification an empty body, so that a derived reactor overrides just the ones
 * it needs.
 */
#include "db/core/DbLayoutManagerReactor.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdDbLayoutManagerReactor, OdRxObject)

OdDbLayoutManagerReactor::~OdDbLayoutManagerReactor() = default;

// These bodies must stay although they do nothing: the functions are virtual but not pure, and the
// class would not link without them. The parameters are unnamed because no body reads them. A
// derived class need not call them from its overrides, as nothing would be lost.
void OdDbLayoutManagerReactor::layoutCreated(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeRemoved(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutRemoved(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::abortLayoutRemoved(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeCopied(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutCopied(const OdString&, const OdDbObjectId&, const OdString&,
                                            const OdDbObjectId&)
{
}
void OdDbLayoutManagerReactor::abortLayoutCopied(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutToBeRenamed(const OdString&, const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutRenamed(const OdString&, const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::abortLayoutRename(const OdString&, const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::layoutSwitched(const OdString&, const OdDbObjectId&) {}
void OdDbLayoutManagerReactor::plotStyleTableChanged(const OdString&, const OdDbObjectId&) {}
