#include "services/resources/WyUserInfo.h"

CWyUserInfo* g_wyUserInfo = nullptr;

CWyUserInfo::~CWyUserInfo() = default;

const QString& CWyUserInfoImpl::GetName()
{
  // The composition is kept: later changes of either part leave it alone.
  if (m_name.isEmpty() && !m_firstName.isEmpty() && !m_lastName.isEmpty())
    m_name = m_firstName + QLatin1Char(' ') + m_lastName;
  return m_name;
}

CWyUserInfo* GetWyUserInfo()
{
  if (!g_wyUserInfo)
    g_wyUserInfo = new CWyUserInfoImpl();
  return g_wyUserInfo;
}

void ResetWyUserInfo()
{
  delete g_wyUserInfo;
  g_wyUserInfo = nullptr;
}
