// The SDK's editor as far as its reactors go: reactors added here hear the
// editor's notifications (see OdEditorReactor) in the order they were added.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "ed/EditorReactor.h"
#include "root/RxObject.h"

class SDK_EXPORT OdEditor : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdEditor);

public:
  // Reactors are not referenced: a reactor removes itself before it
  // goes. Adding one that is there already, or removing one that is not,
  // changes nothing.
  virtual void addReactor(OdEditorReactor* pReactor);
  virtual void removeReactor(OdEditorReactor* pReactor);

  const std::vector<OdEditorReactor*>& reactors() const { return m_reactors; }
  // Tells every reactor that the database has been saved under the name.
  void fireSaveComplete(OdDbDatabase* pDb, const OdString& fileName);
  // Tells every reactor of a change of the database's header variable.
  void fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name);
  void fireSysVarChanged(OdDbDatabase* pDb, const OdString& name);

private:
  template <class Notify>
  void tell(Notify notify);

  std::vector<OdEditorReactor*> m_reactors;
};

// The process-wide editor; it lives until the image unloads.
SDK_EXPORT OdEditor* odedEditor();
