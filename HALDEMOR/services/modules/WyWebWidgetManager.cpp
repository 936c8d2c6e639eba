#include "services/modules/WyWebWidgetManager.h"

#include "root/RxDynamicLinker.h"
#include "services/modules/WyWebView.h"
#include "services/modules/WyWebWidgetFactory.h"

namespace
{
const OdChar kModuleName[] = L"WyWebWidget";
} // namespace

struct CWyWebWidgetManager::Private
{
  OdInt32 m_nViews = 0;
  CWyWebWidgetFactory* m_pFactory = nullptr;
  OdRxModulePtr m_pModule;
};

CWyWebWidgetManager::CWyWebWidgetManager() : m_pPrivate(new Private()) {}

CWyWebWidgetManager::~CWyWebWidgetManager() = default;

CWyWebWidgetManager* CWyWebWidgetManager::GetManager()
{
  static CWyWebWidgetManager s_manager;
  return &s_manager;
}

void CWyWebWidgetManager::SetFactory(CWyWebWidgetFactory* factory)
{
  m_pPrivate->m_pFactory = factory;
}

CWyWebView* CWyWebWidgetManager::CreateView()
{
  Private& d = *m_pPrivate;
  if (d.m_nViews++ == 0 && d.m_pModule.isNull())
    LoadModule();
  CWyWebView* pView = d.m_pFactory ? d.m_pFactory->CreateWebView(this) : nullptr;
  if (!pView)
    --d.m_nViews;
  return pView;
}

void CWyWebWidgetManager::OnViewDeleted(CWyWebView* view)
{
  if (!view || view->m_pManager != this)
    return;
  view->m_pManager = nullptr;
  Private& d = *m_pPrivate;
  if (--d.m_nViews != 0 && d.m_pModule.isNull())
    LoadModule();
}

bool CWyWebWidgetManager::CheckModule()
{
  return m_pPrivate->m_nViews == 0 || LoadModule();
}

bool CWyWebWidgetManager::LoadModule()
{
  Private& d = *m_pPrivate;
  if (d.m_pModule.isNull())
    d.m_pModule = odrxDynamicLinker()->loadModule(kModuleName, true);
  return !d.m_pModule.isNull();
}

bool CWyWebWidgetManager::UnloadModule()
{
  Private& d = *m_pPrivate;
  if (d.m_pModule.isNull())
    return true;
  d.m_pModule.release();
  return odrxDynamicLinker()->unloadModule(kModuleName);
}
