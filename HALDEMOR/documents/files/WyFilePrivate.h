// The handle behind a CWyFile: a Qt file that also owns the handles parked
// with its lock and the security-scope token of its last open.
#pragma once
#include <memory>
#include <vector>

#include <QtCore/QFile>

class CWyFilePrivate : public QFile
{
public:
  explicit CWyFilePrivate(const QString& name = QString()) : QFile(name) {}
  // Ends the security-scoped access of the last open, then closes the file.
  ~CWyFilePrivate() override;
  CWyFilePrivate(const CWyFilePrivate&) = delete;
  CWyFilePrivate& operator=(const CWyFilePrivate&) = delete;

  // Handles given up by their file objects while this handle held the lock on
  // their path; this handle itself is among them once its own file object has
  // let it go.
  std::vector<std::unique_ptr<CWyFilePrivate>> m_parkedHandles;
  void* m_pSecurityScope = nullptr;
};
