/*
 * Gives a tracker its neutral defaults: it adds no drawables, draws nothing and is its own
 * drawable. A new point reaches a subclass through SetValue alone, since setValueFinal passes the
 * final point there too. The document and the working plane are looked up at every call, so they
 * follow the active document.
 */
#include "commands/WyEdInputTracker.h"

#include "documents/WyDocument.h"
#include "documents/WyHostAppServices.h"
#include "services/accessors/WySystemServices.h"
#include "snap/WyInputPointManager.h"
#include "snap/WyTracker.h"

namespace
{
const OdInt16 kAutomaticDragMode = 2;

// The mode is read once, when a tracker is made; a later change of it leaves existing trackers
// alone. Without services or host the preview starts off.
bool dragsAutomatically()
{
  CWySystemServices* pServices = GetWySystemServices();
  const CWyHostAppServices* pHost = pServices ? pServices->GetHostAppServices() : nullptr;
  return pHost && pHost->getDRAGMODE() == kAutomaticDragMode;
}
} // namespace

CWyEdInputTracker::CWyEdInputTracker() : m_bPreview(dragsAutomatically()), m_name(L"noname") {}

int CWyEdInputTracker::addDrawables(OdGsView*)
{
  return 0;
}

void CWyEdInputTracker::removeDrawables(OdGsView*) {}

bool CWyEdInputTracker::IsDrawInAllViewports() const
{
  return false;
}

OdUInt32 CWyEdInputTracker::subSetAttributes(OdGiDrawableTraits*) const
{
  return kDrawableUsesNesting;
}

bool CWyEdInputTracker::subWorldDraw(OdGiWorldDraw*) const
{
  return false;
}

const OdGiDrawable* CWyEdInputTracker::drawable() const
{
  return this;
}

void CWyEdInputTracker::setValueFinal(const OdGePoint3d& point)
{
  SetValue(point);
}

bool CWyEdInputTracker::IsSuitableForContext(const CWyView* pView) const
{
  return IsDrawableSuitableForContext(drawable(), pView);
}

CWyDocument* CWyEdInputTracker::GetWyDocument() const
{
  return ACTIVE_DOCUMENT();
}

OdGePlane CWyEdInputTracker::GetWorkingPlane() const
{
  // GetWyDocument is virtual, so a subclass that answers another document gets that one's plane
  // here.
  return WorkingPlaneOf(GetWyDocument());
}

OdGePlane CWyEdInputTracker::WorkingPlaneOf(CWyDocument* pDocument)
{
  const CWyInputPointManager* pManager = pDocument ? pDocument->GetInputPointManager() : nullptr;
  return pManager ? pManager->GetWorkingPlane() : OdGePlane();
}

void CWyEdInputTracker::EnablePreview(bool bEnable)
{
  m_bPreview = bEnable;
}

bool CWyEdInputTracker::IsPreviewEnabled() const
{
  return m_bPreview;
}

CWyString CWyEdInputTracker::GetName() const
{
  return m_name;
}

bool CWyEdInputTracker::GetDrawDecoration() const
{
  return false;
}
