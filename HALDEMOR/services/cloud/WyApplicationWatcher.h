// CWyApplicationWatcher: the base through which commenting code hears about
// documents being created, activated, closed and saved. From the end of its
// constructor to the start of its destructor a watcher is registered: a
// reactor of its own listens to the document manager and to the SDK's editor
// and forwards to it. Watchers are made and destroyed on the GUI thread while
// the document manager of the system services exists.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "commands/WyEditorReactor.h"
#include "documents/WyDocumentManagerReactor.h"
#include "root/OdString.h"

class HALDEMOR_EXPORT CWyApplicationWatcher
{
public:
  CWyApplicationWatcher();
  virtual ~CWyApplicationWatcher();
  CWyApplicationWatcher(const CWyApplicationWatcher&) = delete;
  CWyApplicationWatcher& operator=(const CWyApplicationWatcher&) = delete;

  // The context is the CWyDocument concerned.
  virtual void OnContextCreated(OdRxObject* pContext);
  virtual void OnContextActivated(OdRxObject* pContext);
  virtual void OnContextToBeDestroyed(OdRxObject* pContext, bool flag);
  virtual void OnContextDestroyed(OdRxObject* pContext);
  virtual void OnSaveComplete(OdRxObject* pContext, const OdString& fileName);
};

// The reactor of one watcher; reference counting does nothing, the watcher
// registry owns it.
class HALDEMOR_EXPORT CWyCommentingGeneralReactor : public OdStaticRxObject<CWyDocumentManagerReactor>,
                                    public OdStaticRxObject<CWyEditorReactor>
{
public:
  explicit CWyCommentingGeneralReactor(CWyApplicationWatcher* pWatcher);

  void DocumentCreated(CWyDocument* pDocument) override;
  void DocumentActivated(CWyDocument* pDocument) override;
  void DocumentToBeDestroyed(CWyDocument* pDocument) override;
  void DocumentDestroyed(CWyDocument* pDocument, const CWyString& fileName) override;
  // Forwarded with the document of the database.
  void saveComplete(OdDbDatabase* pDb, const OdString& fileName) override;

private:
  CWyApplicationWatcher* m_pWatcher;
};

// The registered watchers, in the registry's order (by address).
HALDEMOR_EXPORT std::vector<CWyApplicationWatcher*> GetApplicationWatchers();
