#include "services/modules/WyWebView.h"

#include <QtCore/QString>

#include "core/WyString.h"
#include "services/modules/WyWebWidgetManager.h"

CWyWebView::CWyWebView(CWyWebWidgetManager* manager) : m_pManager(manager) {}

CWyWebView::~CWyWebView()
{
  if (m_pManager)
    m_pManager->OnViewDeleted(this);
}

void CWyWebView::Load(const CWyString& url)
{
  LoadPage(url);
}

void CWyWebView::SetURL(const CWyString& url)
{
  SetPageUrl(url);
}
