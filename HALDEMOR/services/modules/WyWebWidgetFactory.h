// CWyWebWidgetFactory: makes the web views; the "WyWebWidget" module installs
// one with CWyWebWidgetManager::SetFactory when it starts.
#pragma once
#include "HaldemorExport.h"

class CWyWebView;
class CWyWebWidgetManager;

class HALDEMOR_EXPORT CWyWebWidgetFactory
{
public:
  virtual ~CWyWebWidgetFactory();
  // A new view bound to the manager, owned by the caller; or null.
  virtual CWyWebView* CreateWebView(CWyWebWidgetManager* manager) = 0;
};
