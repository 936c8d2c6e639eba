// CWyCloudStorageService: broadcasts the results of cloud uploads to the
// reactors the application registered. GUI thread only.
#pragma once
#include <QtCore/QList>

// Implemented by the application.
class CWyCloudStorageReactor
{
public:
  virtual void OnFileUploaded() = 0;
  virtual void OnFileUploadFailed() = 0;

protected:
  virtual ~CWyCloudStorageReactor();
};

class CWyCloudStorageService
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

CWyCloudStorageService& GetWyCloudStorageService();
