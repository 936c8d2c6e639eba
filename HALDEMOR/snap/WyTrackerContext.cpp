/*
 * Gives the context's two defaults: activity is asked of the owner view, and the input point
 * source is null.
 */
#include "snap/WyTrackerContext.h"

#include "views/WyView.h"

CWyTrackerContext::~CWyTrackerContext() = default;

bool CWyTrackerContext::IsForActiveView() const
{
  const CWyView* pView = GetOwnerView();
  return pView && pView->IsActiveView();
}

const CWyTrackerInputPoint* CWyTrackerContext::GetInputPointSource()
{
  return nullptr;
}
