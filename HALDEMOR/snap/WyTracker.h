// CWyTracker: a small object the input point manager keeps while the user
// moves the cursor; it updates on every cursor move and draws its marks over
// the view. The base gives the defaults; whoever makes a tracker destroys it.
#pragma once
#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyHitTestInfo;
class CWyInputPointManager;
class CWyTrackerContext;
class CWyView;
class OdGiDrawable;

class HALDEMOR_EXPORT CWyTracker
{
public:
  CWyTracker();
  virtual ~CWyTracker();

  virtual void Update(CWyTrackerContext* pContext, CWyHitTestInfo* pInfo) = 0;
  virtual void DrawTracker(CWyTrackerContext* pContext, const CWyHitTestInfo* pInfo) const = 0;
  // Nothing.
  virtual void DrawDDTracker(CWyTrackerContext* pContext, const CWyHitTestInfo* pInfo) const;
  // False.
  virtual bool CheckRegenAbort(const CWyInputPointManager* pManager) const;
  // "noname" unless a derived tracker names itself.
  virtual const CWyString& GetName() const;
  // False.
  virtual bool IsEager(const CWyHitTestInfo* pInfo) const;
  // False.
  virtual bool DoAction(const CWyHitTestInfo* pInfo);
  // Nothing.
  virtual void OnMainSelectionSetChanged(const CWyHitTestInfo* pInfo);

protected:
  CWyString m_name;
  bool m_bFlag = false;
};

// Whether the drawable belongs to the view's space: anything that is no
// entity, or is in no database, belongs to every view; a model-space entity
// to the views that are not of paper space, any other entity to those that
// are.
HALDEMOR_EXPORT bool IsDrawableSuitableForContext(const OdGiDrawable* pDrawable, const CWyView* pView);
