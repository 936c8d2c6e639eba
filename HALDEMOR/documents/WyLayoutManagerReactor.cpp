/*
 * Defines the layout reactor's class members and gives both switch notifications empty bodies, so
 * overriding either is optional.
 */
#include "documents/WyLayoutManagerReactor.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyLayoutManagerReactor, OdDbLayoutManagerReactor)

CWyLayoutManagerReactor::~CWyLayoutManagerReactor() = default;

void CWyLayoutManagerReactor::layoutToBeDeactivated(const OdString&, const OdDbObjectId&) {}
void CWyLayoutManagerReactor::layoutToBeActivated(const OdString&, const OdDbObjectId&) {}
