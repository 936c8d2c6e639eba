// The application's registry of add-in applications, with the applications
// a test describes. LoadApplication keeps every call and loads the
// application of that name unless it is m_bRefusesLoad.
#pragma once
#include <functional>
#include <vector>

#include <QtCore/QString>

#include "core/WyString.h"
#include "services/accessors/WyAppInfo.h"
#include "services/accessors/WyApplications.h"

class CWyFakeAppInfo : public CWyAppInfo
{
public:
  void GetPrimaryCommandNames(std::vector<CWyString>& names) const override { names = m_primary; }
  void GetSecondaryCommandNames(std::vector<CWyString>& names) const override { names = m_secondary; }
  int GetLoadState() const override { return m_loadState; }
  CWyString GetAppName() const override { return m_name; }

  CWyString m_name;
  std::vector<CWyString> m_primary;
  std::vector<CWyString> m_secondary;
  int m_loadState = 0;
  bool m_bRefusesLoad = false;
};

class CWyFakeApplications : public CWyApplications
{
public:
  struct LoadCall
  {
    CWyDocument* pDocument;
    CWyString appName;
  };

  int GetAppCount() override { return static_cast<int>(m_apps.size()); }
  CWyAppInfo* GetAppAt(int index) override { return m_apps.at(static_cast<std::size_t>(index)); }
  void LoadApplication(CWyDocument* pDocument, const CWyString& appName) override
  {
    m_loads.push_back({pDocument, appName});
    for (CWyFakeAppInfo* pApp : m_apps)
      if (QString(pApp->m_name) == QString(appName) && !pApp->m_bRefusesLoad)
      {
        pApp->m_loadState = CWyAppInfo::kLoaded;
        if (m_onLoad)
          m_onLoad(*pApp);
      }
  }

  std::vector<CWyFakeAppInfo*> m_apps;
  std::vector<LoadCall> m_loads;
  // What loading does besides the state, e.g. registering the commands.
  std::function<void(CWyFakeAppInfo& app)> m_onLoad;
};
