/*
 * Connects each watcher to the document manager and the editor through a reactor of its own, kept
 * in a registry keyed by the watcher's address. The constructor attaches the reactor to whichever
 * of the two sources exists and then registers it; the destructor detaches it before dropping it.
 * In between, a document or save event reaches the reactor, which passes it on to its watcher's
 * virtual handler.
 */
#include "services/cloud/WyApplicationWatcher.h"

#include <map>
#include <memory>

#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "ed/Editor.h"
#include "services/accessors/WySystemServices.h"

namespace
{
typedef std::map<CWyApplicationWatcher*, std::shared_ptr<CWyCommentingGeneralReactor>> Registry;

Registry& registry()
{
  static Registry s_registry;
  return s_registry;
}

CWyDocumentManager* documentManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetDocumentManager() : nullptr;
}

CWyDocumentManagerReactor* managerSide(CWyCommentingGeneralReactor& reactor)
{
  return &reactor;
}

// Goes by way of CWyEditorReactor because the reactor has two reactor bases. Adding and removing
// through this one helper hands the editor the same address both times.
OdEditorReactor* editorSide(CWyCommentingGeneralReactor& reactor)
{
  return static_cast<CWyEditorReactor*>(&reactor);
}
} // namespace

CWyApplicationWatcher::CWyApplicationWatcher()
{
  auto pReactor = std::make_shared<CWyCommentingGeneralReactor>(this);
  if (CWyDocumentManager* pManager = documentManager())
    pManager->AddReactor(managerSide(*pReactor));
  if (OdEditor* pEditor = odedEditor())
    pEditor->addReactor(editorSide(*pReactor));
  registry()[this] = std::move(pReactor);
}

CWyApplicationWatcher::~CWyApplicationWatcher()
{
  const auto found = registry().find(this);
  if (found == registry().end())
    return;
  CWyCommentingGeneralReactor& reactor = *found->second;
  if (CWyDocumentManager* pManager = documentManager())
    pManager->RemoveReactor(managerSide(reactor));
  if (OdEditor* pEditor = odedEditor())
    pEditor->removeReactor(editorSide(reactor));
  // Comes last because it drops the registry's reference to the reactor; the manager and the
  // editor must have let go of their pointers by then.
  registry().erase(found);
}

void CWyApplicationWatcher::OnContextCreated(OdRxObject*) {}

void CWyApplicationWatcher::OnContextActivated(OdRxObject*) {}

void CWyApplicationWatcher::OnContextToBeDestroyed(OdRxObject*, bool) {}

void CWyApplicationWatcher::OnContextDestroyed(OdRxObject*) {}

void CWyApplicationWatcher::OnSaveComplete(OdRxObject*, const OdString&) {}

CWyCommentingGeneralReactor::CWyCommentingGeneralReactor(CWyApplicationWatcher* pWatcher)
    : m_pWatcher(pWatcher)
{
}

void CWyCommentingGeneralReactor::DocumentCreated(CWyDocument* pDocument)
{
  m_pWatcher->OnContextCreated(pDocument);
}

void CWyCommentingGeneralReactor::DocumentActivated(CWyDocument* pDocument)
{
  m_pWatcher->OnContextActivated(pDocument);
}

void CWyCommentingGeneralReactor::DocumentToBeDestroyed(CWyDocument* pDocument)
{
  m_pWatcher->OnContextToBeDestroyed(pDocument, false);
}

void CWyCommentingGeneralReactor::DocumentDestroyed(CWyDocument* pDocument, const CWyString&)
{
  m_pWatcher->OnContextDestroyed(pDocument);
}

void CWyCommentingGeneralReactor::saveComplete(OdDbDatabase* pDb, const OdString& fileName)
{
  CWyDocumentManager* pManager = documentManager();
  // Without a document manager the watcher still hears of the save, but with a null context.
  m_pWatcher->OnSaveComplete(pManager ? pManager->GetDocumentOfDatabase(pDb) : nullptr, fileName);
}

std::vector<CWyApplicationWatcher*> GetApplicationWatchers()
{
  // The vector is a snapshot: creating or destroying watchers while walking it does not disturb
  // the walk, but it may then hold pointers to destroyed ones.
  std::vector<CWyApplicationWatcher*> watchers;
  for (const auto& entry : registry())
    watchers.push_back(entry.first);
  return watchers;
}
