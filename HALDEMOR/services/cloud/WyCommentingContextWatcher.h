// CWyCommentingContextWatcher: what commenting code hears about a
// commenting context; every notification is empty, so the application
// overrides only what it needs.
#pragma once
#include "HaldemorExport.h"

class OdRxObject;

class HALDEMOR_EXPORT CWyCommentingContextWatcher
{
public:
  virtual ~CWyCommentingContextWatcher();

  virtual void OnObjectErased(const OdRxObject* pContext, const OdRxObject* pObject, bool erased);
  virtual void OnSelectionStarted();
  virtual void OnSelectionEnded();
};
