/*
 * Empty default bodies for both receiver classes, so that a derived receiver overrides just the
 * notifications it needs.
 */
#include "selection/WySelectionSetReactor.h"

// The second argument names the parent and must match the C++ base in the header.
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWySelectionSetReactor, OdRxObject)
OD_RX_DEFINE_ABSTRACT_MEMBERS(CWySelectionSetReactor2, CWySelectionSetReactor)

void CWySelectionSetReactor::OnSelectionStarted(CWySelectionData::SelectionMethod, const OdArray<OdGePoint3d>&,
                                                const CWyView*)
{
}
// Overriding just one of the two overloads in a derived class hides the other from calls made
// through that class.
void CWySelectionSetReactor::OnSelectionStarted(const CWySelectionData*) {}
void CWySelectionSetReactor::OnSelectionEnded() {}
void CWySelectionSetReactor::OnObjectAppended(const OdDbObjectId&) {}
void CWySelectionSetReactor::OnObjectRemoved(const OdDbObjectId&) {}
void CWySelectionSetReactor::OnObjectModified(const OdDbObjectId&) {}
// Neither class has a clear notification that names the set.
void CWySelectionSetReactor::OnClearStarted() {}
void CWySelectionSetReactor::OnClearEnded() {}

// These bodies do not forward to the base notifications: sending one does not reach an override of
// its counterpart without the 2.
void CWySelectionSetReactor2::OnSelectionStarted2(const CWySelectionSet*, bool, const CWySelectionData*) {}
void CWySelectionSetReactor2::OnSelectionEnded2(const CWySelectionSet*, bool, const CWySelectionSet::MergeResult*) {}
void CWySelectionSetReactor2::OnObjectAppended2(const CWySelectionSet*, const OdDbObjectId&) {}
void CWySelectionSetReactor2::OnObjectRemoved2(const CWySelectionSet*, const OdDbObjectId&) {}
void CWySelectionSetReactor2::OnObjectModified2(const CWySelectionSet*, const OdDbObjectId&) {}
