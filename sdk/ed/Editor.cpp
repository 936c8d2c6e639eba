#include "ed/Editor.h"

#include <algorithm>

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

void OdEditor::fireSaveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
  // A copy: a reactor may remove itself while it is told.
  const std::vector<OdEditorReactor*> reactors = m_reactors;
  for (OdEditorReactor* pReactor : reactors)
    pReactor->saveComplete(pDb, fileName);
}

OdEditor* odedEditor()
{
  // Never destroyed: reactors of static objects may still leave at exit.
  static OdStaticRxObject<OdEditor>* const s_pEditor = new OdStaticRxObject<OdEditor>();
  return s_pEditor;
}
