#include "ed/Editor.h"

#include <algorithm>

#include "db/core/DbEditorEventsPrivate.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdEditor, OdRxObject)

void OdEditor::addReactor(OdEditorReactor* pReactor)
{
  if (std::find(m_reactors.begin(), m_reactors.end(), pReactor) == m_reactors.end())
    m_reactors.push_back(pReactor);
}

void OdEditor::removeReactor(OdEditorReactor* pReactor)
{
  m_reactors.erase(std::remove(m_reactors.begin(), m_reactors.end(), pReactor), m_reactors.end());
}

template <class Notify>
void OdEditor::tell(Notify notify)
{
  // A copy: a reactor may remove itself while it is told.
  const std::vector<OdEditorReactor*> reactors = m_reactors;
  for (OdEditorReactor* pReactor : reactors)
    notify(*pReactor);
}

void OdEditor::fireSaveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
  tell([&](OdEditorReactor& reactor) { reactor.saveComplete(pDb, fileName); });
}

void OdEditor::fireSysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
  tell([&](OdEditorReactor& reactor) { reactor.sysVarWillChange(pDb, name); });
}

void OdEditor::fireSysVarChanged(OdDbDatabase* pDb, const OdString& name)
{
  tell([&](OdEditorReactor& reactor) { reactor.sysVarChanged(pDb, name); });
}

namespace
{
// The database's notifications reach the editor's reactors.
const OdDbEditorEvents kEditorEvents = {
  [](OdDbDatabase* pDb, const OdString& fileName) { odedEditor()->fireSaveComplete(pDb, fileName); },
  [](OdDbDatabase* pDb, const OdString& name) { odedEditor()->fireSysVarWillChange(pDb, name); },
  [](OdDbDatabase* pDb, const OdString& name) { odedEditor()->fireSysVarChanged(pDb, name); }};
[[maybe_unused]] const bool s_editorEventsInstalled = (odDbSetEditorEvents(&kEditorEvents), true);
} // namespace

OdEditor* odedEditor()
{
  // Never destroyed: reactors of static objects may still leave at exit.
  static OdStaticRxObject<OdEditor>* const s_pEditor = new OdStaticRxObject<OdEditor>();
  return s_pEditor;
}
