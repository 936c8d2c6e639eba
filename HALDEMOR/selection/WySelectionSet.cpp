#include "selection/WySelectionSet.h"

CWySelectionSet::~CWySelectionSet() = default;

CWySelectionSetImpl::~CWySelectionSetImpl() = default;

void CWySelectionSetImpl::Save() {}

void CWySelectionSetImpl::Restore() {}

void CWySelectionSetImpl::AllowDuplicates() {}

CWySelectionSetImpl* ss_impl(CWySelectionSet* pSet)
{
  return static_cast<CWySelectionSetImpl*>(pSet);
}

const CWySelectionSetImpl* ss_impl(const CWySelectionSet* pSet)
{
  return static_cast<const CWySelectionSetImpl*>(pSet);
}
