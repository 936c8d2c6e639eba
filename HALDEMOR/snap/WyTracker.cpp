/*
 * Supplies the neutral defaults that trackers inherit, and tests whether a drawable's space
 * matches that of a view.
 */
#include "snap/WyTracker.h"

#include "db/core/DbDatabase.h"
#include "db/entities/DbEntity.h"
#include "views/WyView.h"

CWyTracker::CWyTracker() : m_name(L"noname") {}

CWyTracker::~CWyTracker() = default;

void CWyTracker::DrawDDTracker(CWyTrackerContext*, const CWyHitTestInfo*) const {}

bool CWyTracker::CheckRegenAbort(const CWyInputPointManager*) const
{
  return false;
}

const CWyString& CWyTracker::GetName() const
{
  return m_name;
}

bool CWyTracker::IsEager(const CWyHitTestInfo*) const
{
  return false;
}

bool CWyTracker::DoAction(const CWyHitTestInfo*)
{
  return false;
}

void CWyTracker::OnMainSelectionSetChanged(const CWyHitTestInfo*) {}

bool IsDrawableSuitableForContext(const OdGiDrawable* pDrawable, const CWyView* pView)
{
  const OdDbEntityPtr pEntity = OdDbEntity::cast(pDrawable);
  // An entity's block is its owner.
  const OdDbObjectId blockId = pEntity.isNull() ? OdDbObjectId() : pEntity->ownerId();
  if (blockId.isNull())
    return true;
  OdDbDatabase* pDb = pEntity->database();
  const bool inModel = pDb && blockId == pDb->getModelSpaceId();
  const bool paperView = pView && pView->IsPaperSpaceView();
  // The flags must differ: a model-space entity (true) suits a view that is not of paper space
  // (false) and is refused by a paper view (true). A null view counts as not of paper space.
  return paperView != inModel;
}
