// CWyCloudStorageService: broadcasts the results of cloud uploads to the
// reactors the application registered. GUI thread only.
#pragma once
#include <QtCore/QList>

#include "HaldemorExport.h"

// Implemented by the application.
class HALDEMOR_EXPORT CWyCloudStorageReactor
{
public:
  virtual void OnFileUploaded() = 0;
  virtual void OnFileUploadFailed() = 0;

protected:
  virtual ~CWyCloudStorageReactor();
};

class HALDEMOR_EXPORT CWyCloudStorageService
{
public:
  virtual ~CWyCloudStorageService();

  // Made on first use.
  static CWyCloudStorageService& instance();

  // Not owned; a reactor added twice is told twice. Null is ignored.
  void AddReactor(CWyCloudStorageReactor* pReactor);
  // Removes every occurrence.
  void RemoveReactor(CWyCloudStorageReactor* pReactor);
  void FileUploaded();
  void FileUploadFailed();

private:
  CWyCloudStorageService() = default;
  void notify(void (CWyCloudStorageReactor::*notification)());

  QList<CWyCloudStorageReactor*> m_reactors;
};

HALDEMOR_EXPORT CWyCloudStorageService& GetWyCloudStorageService();
