// SceneUpdateLocker: freezes the scene of a document's active view for the
// lifetime of the locker and repaints the view when it ends. A scene that
// was locked before is left as it is. Closing the document releases the lock
// at once. GUI-thread code.
#pragma once
#include <memory>

#include "HaldemorExport.h"
#include "documents/WyDocumentManagerReactor.h"

class CWyScene;

namespace WyProgressorUtils
{
// The locker's state; it listens to the document manager while it holds a
// document. Not reference-counted.
class HALDEMOR_EXPORT SceneUpdateLockerImpl : public OdStaticRxObject<CWyDocumentManagerReactor>
{
public:
  SceneUpdateLockerImpl() = default;
  ~SceneUpdateLockerImpl() override;

  // Releases what is held and locks the scene of the new document, if any.
  void Lock(CWyDocument* pDocument);
  void DocumentToBeDestroyed(CWyDocument* pDocument) override;

private:
  // Stops listening, unlocks the scene this locker locked and repaints.
  void releaseDocument();

  CWyDocument* m_pDocument = nullptr;
  CWyScene* m_pScene = nullptr;
};

class HALDEMOR_EXPORT SceneUpdateLocker
{
public:
  // Locks the active document.
  SceneUpdateLocker();
  explicit SceneUpdateLocker(CWyDocument* pDocument);
  ~SceneUpdateLocker();
  SceneUpdateLocker(const SceneUpdateLocker&) = delete;
  SceneUpdateLocker& operator=(const SceneUpdateLocker&) = delete;

private:
  std::unique_ptr<SceneUpdateLockerImpl> m_pImpl;
};
} // namespace WyProgressorUtils
