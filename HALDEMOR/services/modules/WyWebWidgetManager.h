// CWyWebWidgetManager: the web views of the application and the module that
// makes them. The first view loads "WyWebWidget"; the module stays loaded
// until UnloadModule, also when the last view is gone. GUI thread only.
#pragma once
#include <memory>

#include <QtCore/QObject>

#include "HaldemorExport.h"

class CWyWebView;
class CWyWebWidgetFactory;

class HALDEMOR_EXPORT CWyWebWidgetManager : public QObject
{
  Q_OBJECT

public:
  CWyWebWidgetManager();
  // Gives back the reference on the module without unloading it.
  ~CWyWebWidgetManager() override;

  // The process-wide manager, made on first use.
  static CWyWebWidgetManager* GetManager();

  // Not owned; the module sets it when it starts.
  void SetFactory(CWyWebWidgetFactory* factory);
  // A new view owned by the caller, or null when there is no factory or it
  // makes none (the view count is then unchanged).
  CWyWebView* CreateView();
  // The view is gone; a null view, or one of another manager, is ignored.
  // The view's destructor then does not count it again.
  void OnViewDeleted(CWyWebView* view);
  // True when no view exists or the module is loaded; otherwise whether
  // loading it now works.
  bool CheckModule();
  // Whether the module is loaded afterwards.
  bool LoadModule();

public slots:
  // True when nothing was loaded; otherwise the linker's answer to unloading.
  bool UnloadModule();

private:
  struct Private;

  std::unique_ptr<Private> m_pPrivate;
};
