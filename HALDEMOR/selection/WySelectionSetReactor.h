// Notifications of the changes of a selection set, for the application's
// receivers: every notification does nothing unless overridden. The
// library sends none; the application registers both classes and decides
// when its sets send each one. CWySelectionSetReactor2 also names the
// sending set.
#pragma once
#include "HaldemorExport.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint3d.h"
#include "root/OdArray.h"
#include "root/RxObject.h"
#include "selection/WySelectionSet.h"

class CWyView;

class HALDEMOR_EXPORT CWySelectionSetReactor : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWySelectionSetReactor);

  virtual void OnSelectionStarted(CWySelectionData::SelectionMethod method, const OdArray<OdGePoint3d>& points,
                                  const CWyView* pView);
  virtual void OnSelectionStarted(const CWySelectionData* pData);
  virtual void OnSelectionEnded();
  virtual void OnObjectAppended(const OdDbObjectId& id);
  virtual void OnObjectRemoved(const OdDbObjectId& id);
  virtual void OnObjectModified(const OdDbObjectId& id);
  virtual void OnClearStarted();
  virtual void OnClearEnded();
};

class HALDEMOR_EXPORT CWySelectionSetReactor2 : public CWySelectionSetReactor
{
  OD_RX_DECLARE_MEMBERS(CWySelectionSetReactor2);

  virtual void OnSelectionStarted2(const CWySelectionSet* pSet, bool, const CWySelectionData* pData);
  virtual void OnSelectionEnded2(const CWySelectionSet* pSet, bool, const CWySelectionSet::MergeResult* pResult);
  virtual void OnObjectAppended2(const CWySelectionSet* pSet, const OdDbObjectId& id);
  virtual void OnObjectRemoved2(const CWySelectionSet* pSet, const OdDbObjectId& id);
  virtual void OnObjectModified2(const CWySelectionSet* pSet, const OdDbObjectId& id);
};
