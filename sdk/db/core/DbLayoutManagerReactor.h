// The reactor to the layouts of the drawings: told when a layout is made,
// removed, copied, renamed or made current, and when a plot-style table
// changes. Every notification is empty here.
#pragma once
#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "root/OdString.h"
#include "root/RxObject.h"

// Base for classes that listen to layout changes. Removing, copying and renaming each have three
// notifications, one for the change to come, one for the change made and one for its abort, while
// creating and switching have one each. A listener that prepares something in a ToBe call should
// therefore handle both outcomes. The constructor is protected, so only derived classes can be
// made.
class SDK_EXPORT OdDbLayoutManagerReactor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbLayoutManagerReactor);

public:
  ~OdDbLayoutManagerReactor() override;

  virtual void layoutCreated(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void abortLayoutRemoved(const OdString& layoutName, const OdDbObjectId& layoutId);
  virtual void layoutToBeCopied(const OdString& layoutName, const OdDbObjectId& oldLayoutId);
  // The one notification with two ids: the layout copied from comes first, then the new one.
  virtual void layoutCopied(const OdString& oldLayoutName, const OdDbObjectId& oldLayoutId,
                            const OdString& newLayoutName, const OdDbObjectId& newLayoutId);
  virtual void abortLayoutCopied(const OdString& layoutName, const OdDbObjectId& layoutId);
  // A rename passes both names but a single id, so a listener that keys its data by id has nothing
  // to move.
  virtual void layoutToBeRenamed(const OdString& oldName, const OdString& newName,
                                 const OdDbObjectId& layoutId);
  virtual void layoutRenamed(const OdString& oldName, const OdString& newName, const OdDbObjectId& layoutId);
  virtual void abortLayoutRename(const OdString& oldName, const OdString& newName,
                                 const OdDbObjectId& layoutId);
  virtual void layoutSwitched(const OdString& newLayoutName, const OdDbObjectId& newLayoutId);
  virtual void plotStyleTableChanged(const OdString& newTableName, const OdDbObjectId& layoutId);

protected:
  OdDbLayoutManagerReactor() = default;
};

typedef OdSmartPtr<OdDbLayoutManagerReactor> OdDbLayoutManagerReactorPtr;
