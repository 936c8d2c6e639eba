/*
 * Gives each notification an empty body, so a derived class can leave out those it ignores.
 */
#include "services/cloud/WyCommentingContextWatcher.h"

CWyCommentingContextWatcher::~CWyCommentingContextWatcher() = default;

void CWyCommentingContextWatcher::OnObjectErased(const OdRxObject*, const OdRxObject*, bool) {}

void CWyCommentingContextWatcher::OnSelectionStarted() {}

void CWyCommentingContextWatcher::OnSelectionEnded() {}
