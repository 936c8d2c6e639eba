#include "commands/WyExecutionContext.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <list>
#include <utility>

#include "platform/FiberCurrentPrivate.h"
#include "platform/fiber.h"
#include "services/resources/WyResources.h"

namespace
{
enum class State
{
  eCreated,
  // Its fiber is the current one, or waits inside a Start or Resume.
  eRunning,
  eSuspended,
  eFinished
};
} // namespace

class CWyExecutionContextInternal
{
public:
  explicit CWyExecutionContextInternal(CWyExecutionContext* pOwner)
    : m_pOwner(pOwner), m_pOutput(OdResBuf::newRb(OdResBuf::kRtNone))
  {
  }

  // The fiber entry. It never returns: the fiber layer would continue the
  // newest live fiber, which need not be the one that is waiting.
  static void ThreadProc(void* pRecord);

  // Switches to the context's fiber until it suspends or finishes, then
  // hands the evaluation's exception, if any, to the caller.
  OdResBufPtr Run();
  OdResBufPtr Reclaim();
  void Unlink();

  CWyExecutionContext* m_pOwner;
  CWyExecutionContextInternal* m_pParent = nullptr;
  CWyExecutionContextInternal* m_pNext = nullptr;
  fiber_t* m_pFiber = nullptr;
  OdResBufPtr m_pOutput;
  CWyExpressionParser* m_pParser = nullptr;
  bool m_bFinished = false;
  State m_state = State::eCreated;
  // The fiber whose Start or Resume is running this context.
  fiber_t* m_pReturnFiber = nullptr;
  std::exception_ptr m_failure;

  static std::list<CWyExecutionContextInternal*>& Registry();
  static bool s_bFibersEnabled;
  static fiber_t* m_pMainFiber;
};

bool CWyExecutionContextInternal::s_bFibersEnabled = false;
fiber_t* CWyExecutionContextInternal::m_pMainFiber = nullptr;

namespace
{
// Stands for the main fiber when fibers are off; no fiber function sees it.
fiber_t s_noFiber{};

using Internal = CWyExecutionContextInternal;

bool fibersOn()
{
  return Internal::s_bFibersEnabled;
}

bool configuredFibers()
{
  const CWyResources* pResources = GetWyResources();
  return pResources && pResources->fibersEnabled();
}

void setUpMainFiber(Internal* pRecord)
{
  Internal::s_bFibersEnabled = configuredFibers();
  if (!Internal::s_bFibersEnabled)
    Internal::m_pMainFiber = &s_noFiber;
  else if (!(Internal::m_pMainFiber = GetCurrentFiber()))
    Internal::m_pMainFiber = ConvertThreadToFiber(pRecord);
}

// A call the caller must not make: stops debug builds, does nothing in others.
bool refused(bool misuse)
{
  assert(!misuse && "execution context misused");
  return misuse;
}
} // namespace

std::list<CWyExecutionContextInternal*>& CWyExecutionContextInternal::Registry()
{
  static std::list<CWyExecutionContextInternal*> s_Threads;
  return s_Threads;
}

void CWyExecutionContextInternal::ThreadProc(void* pRecord)
{
  auto* pThis = static_cast<Internal*>(pRecord);
  try
  {
    pThis->m_pOutput = pThis->m_pOwner->Evaluate(pThis->m_pParser);
  }
  catch (...)
  {
    pThis->m_failure = std::current_exception();
  }
  pThis->m_pParser = nullptr;
  pThis->m_bFinished = true;
  pThis->m_state = State::eFinished;
  if (pThis->m_pParent)
    pThis->m_pParent->m_pNext = nullptr;
  SwitchToFiber(pThis->m_pReturnFiber);
  std::fputs("FATAL - a finished execution context was resumed\n", stderr);
  std::abort();
}

// Inlined into Start and Resume: the return from each call level between the
// caller and the switch is mispredicted, the other fiber's calls having been
// the last ones the processor saw.
__attribute__((always_inline)) inline OdResBufPtr CWyExecutionContextInternal::Run()
{
  m_pReturnFiber = CurrentFiber();
  m_state = State::eRunning;
  SwitchFromFiber(m_pReturnFiber, m_pFiber);
  if (!m_pOwner && m_state == State::eFinished)
    return Reclaim();
  if (m_failure)
    std::rethrow_exception(std::exchange(m_failure, nullptr));
  return m_pOutput;
}

// The record of a context destroyed while running waited for its fiber to
// finish; that fiber has been left for good now.
OdResBufPtr CWyExecutionContextInternal::Reclaim()
{
  const OdResBufPtr pOutput = m_pOutput;
  const std::exception_ptr failure = m_failure;
  DeleteFiber(m_pFiber);
  delete this;
  if (failure)
    std::rethrow_exception(failure);
  return pOutput;
}

// Nothing that lives on may point at this record afterwards.
void CWyExecutionContextInternal::Unlink()
{
  Registry().remove(this);
  for (Internal* pOther : Registry())
    if (pOther->m_pParent == this)
      pOther->m_pParent = nullptr;
  if (m_pParent && m_pParent->m_pNext == this)
    m_pParent->m_pNext = nullptr;
}

CWyExecutionContext::CWyExecutionContext(Type) : m_pInternal(new CWyExecutionContextInternal(this))
{
  if (!Internal::m_pMainFiber)
  {
    setUpMainFiber(m_pInternal);
    m_pInternal->m_pFiber = Internal::m_pMainFiber;
  }
  Internal::Registry().push_back(m_pInternal);
}

// A context still running (on its own fiber or on one that waits for it)
// keeps its record and stack until its evaluation ends: freeing them would
// leave a fiber to jump into a dead stack.
CWyExecutionContext::~CWyExecutionContext()
{
  m_pInternal->Unlink();
  if (refused(fibersOn() && m_pInternal->m_state == State::eRunning))
  {
    m_pInternal->m_pOwner = nullptr;
    return;
  }
  fiber_t* pFiber = m_pInternal->m_pFiber;
  if (fibersOn() && pFiber != Internal::m_pMainFiber)
    DeleteFiber(pFiber);
  delete m_pInternal;
}

OdResBufPtr CWyExecutionContext::Start(CWyExecutionContext* pParent, CWyExpressionParser* pParser)
{
  Internal& record = *m_pInternal;
  if (refused(record.m_state != State::eCreated))
    return record.m_pOutput;
  if (fibersOn())
  {
    // A thread that is no fiber could never be switched back to.
    if (refused(!CurrentFiber()))
      return record.m_pOutput;
    fiber_t* pFiber = CreateFiber(0, &Internal::ThreadProc, m_pInternal);
    if (!pFiber)
      return record.m_pOutput;
    record.m_pFiber = pFiber;
  }
  record.m_pParser = pParser;
  record.m_pParent = pParent ? pParent->m_pInternal : nullptr;
  if (record.m_pParent)
    record.m_pParent->m_pNext = m_pInternal;
  if (!fibersOn())
  {
    record.m_state = State::eRunning;
    return record.m_pOutput;
  }
  return record.Run();
}

void CWyExecutionContext::Suspend()
{
  Internal& record = *m_pInternal;
  if (!fibersOn() || !record.m_pParent)
    return;
  if (refused(record.m_state != State::eRunning || CurrentFiber() != record.m_pFiber))
    return;
  record.m_state = State::eSuspended;
  SwitchFromFiber(record.m_pFiber, record.m_pReturnFiber);
}

OdResBufPtr CWyExecutionContext::Resume()
{
  Internal& record = *m_pInternal;
  if (!fibersOn() || refused(record.m_state != State::eSuspended || !CurrentFiber()))
    return record.m_pOutput;
  return record.Run();
}

void CWyExecutionContext::SetOutput(const OdResBufPtr& pOutput)
{
  m_pInternal->m_pOutput = pOutput;
}

bool CWyExecutionContext::IsSuspended() const
{
  return fibersOn() && m_pInternal->m_state == State::eSuspended;
}

bool CWyExecutionContext::IsFinished() const
{
  return fibersOn() && m_pInternal->m_bFinished;
}

CWyExecutionContext* CWyExecutionContext::GetNextExecutionContext() const
{
  return m_pInternal->m_pNext ? m_pInternal->m_pNext->m_pOwner : nullptr;
}

CWyExecutionContext* CWyExecutionContext::GetParentExecutionContext() const
{
  return m_pInternal->m_pParent ? m_pInternal->m_pParent->m_pOwner : nullptr;
}

// Finished contexts leave the registry and give back their stacks here; the
// application that owns them destroys them.
CWyExecutionContext* CWyExecutionContext::GetActiveWyExecutionContext()
{
  auto& registry = Internal::Registry();
  if (!fibersOn())
    return registry.empty() ? nullptr : registry.front()->m_pOwner;
  fiber_t* pCurrent = GetCurrentFiber();
  for (auto it = registry.begin(); it != registry.end();)
  {
    Internal* pRecord = *it;
    if (pRecord->m_pFiber == pCurrent)
      return pRecord->m_pOwner;
    if (!pRecord->m_bFinished)
    {
      ++it;
      continue;
    }
    it = registry.erase(it);
    DeleteFiber(std::exchange(pRecord->m_pFiber, nullptr));
  }
  return nullptr;
}

bool CWyExecutionContext::IsFibersEnabled()
{
  return fibersOn();
}

void CWyExecutionContext::CreateAllocator(unsigned char*, int) {}
