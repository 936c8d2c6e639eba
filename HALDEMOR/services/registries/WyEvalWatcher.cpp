/*
 * Keeps a stack of running operations, pushed on start and popped on end, and calls an evaluation
 * hook at some of the ends. The hook and the database notifications are empty here, for derived
 * classes to override. Separately, managers enter a file-wide list when constructed and leave it
 * when destroyed.
 */
#include "services/registries/WyEvalWatcher.h"

#include <algorithm>

namespace
{
std::vector<CWyEvalWatcherManager*> s_apEventWatcherManagers;
} // namespace

void CWyEvalWatcher::OperationStarted(CWyDocument*, const CWyString& name, OperationType type)
{
  m_data.operations.push_back({name, type});
}

// Ending the outermost operation evaluates; an inner one only where an
// evaluating kind meets another kind.
bool CWyEvalWatcher::evaluatesOnEnd() const
{
  // Needs at least one operation on the stack; OperationEnded returns early when there is none.
  const std::vector<Operation>& ops = m_data.operations;
  if (ops.size() == 1)
    return true;
  const OperationType top = ops.back().type;
  const OperationType below = ops[ops.size() - 2].type;
  // Type 3 ending inside 5, or 5 inside 3, evaluates; 3 inside 3 or 5 inside 4 does not.
  return top != below && (top == kEvaluatingOperation || below == kEvaluatingOperation);
}

void CWyEvalWatcher::OperationEnded(CWyDocument* pDocument, const CWyString&, OperationType, bool)
{
  if (m_data.operations.empty())
    return;
  // Evaluates before the pop, so the hook still sees the ending operation as the current one.
  if (evaluatesOnEnd() && pDocument)
    OperationEvaluate(pDocument);
  // The outermost end switches the flag on again, so SetEnabled(false) lasts no longer than that.
  if (m_data.operations.size() == 1)
    m_data.enabled = true;
  m_data.operations.pop_back();
}

void CWyEvalWatcher::OperationEvaluate(CWyDocument*) {}
void CWyEvalWatcher::DatabaseToBeDestroyed(OdDbDatabase*) {}
void CWyEvalWatcher::BeginReadingDatabase(CWyDocument*, OdDbDatabase*) {}
void CWyEvalWatcher::EndReadingDatabase(CWyDocument*, OdDbDatabase*) {}
void CWyEvalWatcher::IgnoreObject(const OdDbObjectId&) {}

const CWyString& CWyEvalWatcher::GetCurrentOperationName() const
{
  static const CWyString s_empty;
  return m_data.operations.empty() ? s_empty : m_data.operations.back().name;
}

CWyEvalWatcher::OperationType CWyEvalWatcher::GetCurrentOperationType() const
{
  return m_data.operations.empty() ? kNoOperation : m_data.operations.back().type;
}

CWyEvalWatcherManager::CWyEvalWatcherManager()
{
  s_apEventWatcherManagers.push_back(this);
}

CWyEvalWatcherManager::~CWyEvalWatcherManager()
{
  auto& managers = s_apEventWatcherManagers;
  // Managers may go in any order, so this one is searched for, not just popped.
  managers.erase(std::remove(managers.begin(), managers.end(), this), managers.end());
}

CWyEvalWatcherManager* CWyEvalWatcherManager::Get()
{
  return s_apEventWatcherManagers.empty() ? nullptr : s_apEventWatcherManagers.back();
}
