#include "services/WyCloudStorageService.h"

CWyCloudStorageReactor::~CWyCloudStorageReactor() = default;

CWyCloudStorageService::~CWyCloudStorageService() = default;

CWyCloudStorageService& CWyCloudStorageService::instance()
{
  static CWyCloudStorageService s_service;
  return s_service;
}

CWyCloudStorageService& GetWyCloudStorageService()
{
  return CWyCloudStorageService::instance();
}

void CWyCloudStorageService::AddReactor(CWyCloudStorageReactor* pReactor)
{
  if (pReactor)
    m_reactors.append(pReactor);
}

void CWyCloudStorageService::RemoveReactor(CWyCloudStorageReactor* pReactor)
{
  m_reactors.removeAll(pReactor);
}

void CWyCloudStorageService::FileUploaded()
{
  for (CWyCloudStorageReactor* pReactor : qAsConst(m_reactors))
    pReactor->OnFileUploaded();
}

void CWyCloudStorageService::FileUploadFailed()
{
  for (CWyCloudStorageReactor* pReactor : qAsConst(m_reactors))
    pReactor->OnFileUploadFailed();
}
