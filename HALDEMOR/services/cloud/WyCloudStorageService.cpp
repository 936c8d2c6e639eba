/*
 * Keeps one process-wide list of reactors and tells them, in the order they were added, whether an
 * upload succeeded or failed; both results go through notify.
 */
#include "services/cloud/WyCloudStorageService.h"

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
  notify(&CWyCloudStorageReactor::OnFileUploaded);
}

void CWyCloudStorageService::FileUploadFailed()
{
  notify(&CWyCloudStorageReactor::OnFileUploadFailed);
}

void CWyCloudStorageService::notify(void (CWyCloudStorageReactor::*notification)())
{
  // A reactor may leave (and be destroyed) while it is told: walk a copy, and
  // tell only those still registered.
  const QList<CWyCloudStorageReactor*> reactors = m_reactors;
  // If the list is A, A, B and A removes itself during its first call, the second A is skipped and
  // B is still told. A reactor added during the walk hears only later notifications.
  for (CWyCloudStorageReactor* pReactor : reactors)
    if (m_reactors.contains(pReactor))
      (pReactor->*notification)();
}
