// Watchers of running operations: a stack of the operations in progress and
// an evaluation hook when an operation ends.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "core/WyString.h"

class CWyDocument;
class OdDbDatabase;
class OdDbObjectId;

class HALDEMOR_EXPORT CWyEvalWatcher
{
public:
  // 0 while no operation runs; kind 3 meeting another kind triggers an
  // evaluation. The other kinds are the application's.
  typedef int OperationType;
  static constexpr OperationType kNoOperation = 0;
  static constexpr OperationType kEvaluatingOperation = 3;

  virtual ~CWyEvalWatcher() = default;
  virtual void OperationStarted(CWyDocument* pDocument, const CWyString& name, OperationType type);
  virtual void OperationEnded(CWyDocument* pDocument, const CWyString& name, OperationType type,
                              bool flag);
  virtual void OperationEvaluate(CWyDocument* pDocument);
  virtual void DatabaseToBeDestroyed(OdDbDatabase* pDatabase);
  virtual void BeginReadingDatabase(CWyDocument* pDocument, OdDbDatabase* pDatabase);
  virtual void EndReadingDatabase(CWyDocument* pDocument, OdDbDatabase* pDatabase);
  virtual void IgnoreObject(const OdDbObjectId& id);

  // The watcher itself does not consult the flag.
  void SetEnabled(bool enabled) { m_data.enabled = enabled; }
  bool IsEnabled() const { return m_data.enabled; }
  bool HasOperations() const { return !m_data.operations.empty(); }
  const CWyString& GetCurrentOperationName() const;
  OperationType GetCurrentOperationType() const;

private:
  bool evaluatesOnEnd() const;

  struct Operation
  {
    CWyString name;
    OperationType type;
  };
  struct Data
  {
    std::vector<Operation> operations;
    bool enabled = true;
  };
  Data m_data;
};

// Managers of watchers, implemented by the application; the most recently
// made one still alive is current.
class HALDEMOR_EXPORT CWyEvalWatcherManager
{
public:
  CWyEvalWatcherManager();
  CWyEvalWatcherManager(const CWyEvalWatcherManager&) = delete;
  CWyEvalWatcherManager& operator=(const CWyEvalWatcherManager&) = delete;
  virtual ~CWyEvalWatcherManager();

  static CWyEvalWatcherManager* Get();
};
