/*
 * Holds the out-of-line destructors, the empty defaults of Save, Restore and AllowDuplicates, and
 * the casts from the selection interfaces to their implementation classes.
 */
#include "selection/WySelectionSet.h"

CWySelectionData::~CWySelectionData() = default;

CWyEntityData::~CWyEntityData() = default;

CWyEntityDataImpl::~CWyEntityDataImpl() = default;

const CWyEntityDataImpl& CWyEntityDataImpl::Get(const CWyEntityData& data)
{
  // The cast is unchecked: a record not derived from CWyEntityDataImpl would make its use
  // undefined behaviour.
  return static_cast<const CWyEntityDataImpl&>(data);
}

CWyEntityDataImpl& CWyEntityDataImpl::GetForModify(CWyEntityData& data)
{
  return static_cast<CWyEntityDataImpl&>(data);
}

CWySelectionSetFilter::~CWySelectionSetFilter() = default;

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
