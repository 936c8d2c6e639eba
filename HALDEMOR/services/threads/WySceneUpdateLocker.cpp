/*
 * Holds the update lock of one scene and gives it back when the locker ends, moves to another
 * document or learns that its document is being destroyed. The implementation registers as a
 * document manager reactor for as long as it holds a document, so its pointers are dropped before
 * the document goes.
 */
#include "services/threads/WySceneUpdateLocker.h"

#include <QtWidgets/QWidget>

#include "documents/WyDocument.h"
#include "documents/WyDocumentManager.h"
#include "services/accessors/WySystemServices.h"
#include "views/WyScene.h"
#include "views/WyView.h"

namespace WyProgressorUtils
{
namespace
{
CWyDocumentManager* documentManager()
{
  CWySystemServices* pServices = GetWySystemServices();
  return pServices ? pServices->GetDocumentManager() : nullptr;
}

CWyScene* sceneOf(CWyDocument* pDocument)
{
  CWyView* pView = pDocument->GetActiveView();
  return pView ? pView->GetScene() : nullptr;
}
} // namespace

// The base destructor unregisters the reactor once more.
SceneUpdateLockerImpl::~SceneUpdateLockerImpl()
{
  releaseDocument();
}

// Leaves both pointers set; Lock and DocumentToBeDestroyed overwrite them afterwards, or a later
// release would unlock the scene a second time.
void SceneUpdateLockerImpl::releaseDocument()
{
  if (!m_pDocument)
    return;
  if (CWyDocumentManager* pManager = documentManager())
    pManager->RemoveReactor(this);
  if (!m_pScene)
    return;
  m_pScene->SetUpdateLock(false);
  if (QWidget* pWidget = m_pDocument->GetWidget())
    pWidget->update();
}

void SceneUpdateLockerImpl::Lock(CWyDocument* pDocument)
{
  releaseDocument();
  m_pScene = nullptr;
  m_pDocument = pDocument;
  if (!pDocument)
    return;
  if (CWyDocumentManager* pManager = documentManager())
    pManager->AddReactor(this);
  CWyScene* pScene = sceneOf(pDocument);
  // A nested locker finds the scene locked and keeps m_pScene null, so its end does not undo the
  // outer lock.
  if (pScene && !pScene->IsUpdateLocked())
  {
    pScene->SetUpdateLock(true);
    m_pScene = pScene;
  }
}

void SceneUpdateLockerImpl::DocumentToBeDestroyed(CWyDocument* pDocument)
{
  if (!pDocument || pDocument != m_pDocument)
    return;
  releaseDocument();
  m_pDocument = nullptr;
  m_pScene = nullptr;
}

SceneUpdateLocker::SceneUpdateLocker() : SceneUpdateLocker(ACTIVE_DOCUMENT()) {}

SceneUpdateLocker::SceneUpdateLocker(CWyDocument* pDocument) : m_pImpl(new SceneUpdateLockerImpl)
{
  m_pImpl->Lock(pDocument);
}

SceneUpdateLocker::~SceneUpdateLocker() = default;
} // namespace WyProgressorUtils
