/*
 * Runs at most one temporary override at a time through a single global handler. BeginTempOverride
 * creates the item and hooks up the editor reactor and the tracker; while recording is on,
 * sysVarWillChange saves values into the item. Every ending goes through RemoveOverride, which
 * undoes the hooks and restores if asked. A key release only sets a flag, which the next Update
 * acts on, whereas the end of a point prompt or command acts directly.
 */
#include "commands/WyTempOverrideHandler.h"

#include <QtGui/QKeyEvent>

#include "commands/WyTempOverrideHandlerPrivate.h"
#include "documents/WyDatabase.h"
#include "documents/WyDocument.h"
#include "ed/Editor.h"

namespace
{
CWyTempOverrideHandler* g_pHandler = nullptr;

CWyInputPointManager* inputPointManagerOf(CWyDocument* pDocument)
{
  return pDocument ? pDocument->GetInputPointManager() : nullptr;
}
} // namespace

CWyTempOverrideHandler::~CWyTempOverrideHandler() = default;

void CWyTempOverrideHandler::Init()
{
  // Destroys the old handler first, so its destructor unhooks it before the new one exists.
  Uninit();
  g_pHandler = new CWyTempOverrideHandlerImpl();
}

void CWyTempOverrideHandler::Uninit()
{
  delete g_pHandler;
  g_pHandler = nullptr;
}

CWyTempOverrideHandler* CWyTempOverrideHandler::Get()
{
  return g_pHandler;
}

CWyTempOverrideHandlerImpl::CWyTempOverrideHandlerImpl() = default;

CWyTempOverrideHandlerImpl::~CWyTempOverrideHandlerImpl()
{
  // Leaves no reactor or tracker of this handler behind.
  RemoveOverride(false);
}

bool CWyTempOverrideHandlerImpl::BeginTempOverride(CWyDocument* pDocument, const QKeySequence& keys)
{
  if (!pDocument)
    return false;
  // Restoring first lets the new override record the drawing's real values, not those of the
  // previous override. This happens even if the call then returns false.
  RemoveOverride(true);
  auto pItem = std::make_shared<CWyTempOverrideItem>(pDocument, pDocument->GetDatabase(), keys);
  // Nothing to restore, so the item is dropped and no hooks are set.
  if (!pItem->NeedRestore())
    return true;
  if (!m_bPicking || m_bSelecting)
    return false;
  m_pItem = std::move(pItem);
  odedEditor()->addReactor(this);
  if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
    pManager->AddTracker(&m_tracker, true);
  m_bRecording = true;
  // Only a release after this key went down ends the override.
  m_bKeyReleased = false;
  return true;
}

void CWyTempOverrideHandlerImpl::EndTempOverride(CWyDocument*)
{
  m_bRecording = false;
}

void CWyTempOverrideHandlerImpl::InitDocument(CWyDocument* pDocument)
{
  DropOverrideOf(pDocument);
  if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
    pManager->AddInputContextReactor(this);
}

void CWyTempOverrideHandlerImpl::UninitDocument(CWyDocument* pDocument)
{
  DropOverrideOf(pDocument);
  if (CWyInputPointManager* pManager = inputPointManagerOf(pDocument))
    pManager->RemoveInputContextReactor(this);
}

void CWyTempOverrideHandlerImpl::Update(CWyDocument*)
{
  if (m_pItem && m_bKeyReleased)
    RemoveOverride(true);
}

void CWyTempOverrideHandlerImpl::RemoveOverride(bool restore)
{
  if (!m_pItem)
    return;
  // Setting the variables back is no change to record.
  m_bRecording = false;
  // Emptying m_pItem before anything else makes a nested call return at once, for instance if
  // restoring sets off another ending. The local pointer keeps the item alive until Restore is
  // done.
  const std::shared_ptr<CWyTempOverrideItem> pItem = std::move(m_pItem);
  m_bKeyReleased = false;
  odedEditor()->removeReactor(this);
  // The tracker went to the document the override began in.
  if (CWyInputPointManager* pManager = inputPointManagerOf(pItem->Document()))
    pManager->RemoveTracker(&m_tracker);
  if (restore)
    pItem->Restore();
}

void CWyTempOverrideHandlerImpl::DropOverrideOf(CWyDocument* pDocument)
{
  // An override in another document is left running.
  if (m_pItem && m_pItem->Document() == pDocument)
    RemoveOverride(false);
}

void CWyTempOverrideHandlerImpl::EndAfterCommand()
{
  // While recording is still on, the end of a command leaves the override alone; EndTempOverride
  // has to come first.
  if (!m_bRecording)
    RemoveOverride(true);
}

void CWyTempOverrideHandlerImpl::BeginSSGet(CWyUserIO*)
{
  m_bSelecting = true;
}

void CWyTempOverrideHandlerImpl::EndSSGet(int, CWyUserIO*, const OdDbObjectIdArray&)
{
  m_bSelecting = false;
}

void CWyTempOverrideHandlerImpl::BeginGetPoint(CWyUserIO*)
{
  m_bPicking = true;
}

void CWyTempOverrideHandlerImpl::EndGetPoint(int, CWyUserIO*, const OdGePoint3d&)
{
  m_bPicking = false;
  RemoveOverride(true);
}

void CWyTempOverrideHandlerImpl::commandEnded(OdEdCommand*, OdEdCommandContext*)
{
  EndAfterCommand();
}

void CWyTempOverrideHandlerImpl::commandCancelled(OdEdCommand*, OdEdCommandContext*)
{
  EndAfterCommand();
}

void CWyTempOverrideHandlerImpl::commandFailed(OdEdCommand*, OdEdCommandContext*)
{
  EndAfterCommand();
}

void CWyTempOverrideHandlerImpl::sysVarWillChange(OdDbDatabase* pDb, const OdString& name)
{
  // The notice comes before the change, so Save still reads the old value.
  if (m_pItem && m_bRecording && pDb == m_pItem->Database())
    m_pItem->Save(name, m_pItem->Database());
}

bool CWyTempOverrideHandlerImpl::eventFilter(QObject*, QEvent* pEvent)
{
  // A held key can send repeated releases, which must not end the override.
  if (m_pItem && pEvent->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(pEvent)->isAutoRepeat())
    m_bKeyReleased = true;
  return false;
}
