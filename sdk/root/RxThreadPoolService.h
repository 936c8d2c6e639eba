// The thread-pool service of the "ThreadPool" module: work items (atoms) run
// on a fixed set of pool threads, gathered in queues that can be waited for.
#pragma once
#include "SdkExport.h"
#include "root/RxModule.h"

// A work item. The queue calls apcEntryPoint once per time it was added.
class SDK_EXPORT OdApcAtom : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdApcAtom);

public:
  virtual void apcEntryPoint(OdRxObject* pMessage) = 0;
};

typedef OdSmartPtr<OdApcAtom> OdApcAtomPtr;

// A multi-threaded queue: the atoms added to it run on the pool's threads in
// the order added (several at once), and wait() returns once all have run.
// Atoms and messages are referenced until they have run. Releasing the queue
// waits for what is still pending, so atoms on the caller's stack are safe.
class SDK_EXPORT OdApcQueue : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdApcQueue);

public:
  virtual void addEntryPoint(OdApcAtom* pAtom, OdRxObject* pMessage = nullptr) = 0;
  // Blocks until every atom added so far has run. When an atom threw, the
  // first such exception is thrown here, after all have run.
  virtual void wait() = 0;
};

typedef OdSmartPtr<OdApcQueue> OdApcQueuePtr;

// The service is the module object itself.
class SDK_EXPORT OdRxThreadPoolService : public OdRxModule
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdRxThreadPoolService);

public:
  // The number of pool threads; the SDK can be told to report 0.
  virtual int numThreads() const = 0;
  // The thread attributes, the thread count and the queue flags are accepted
  // and not used: every queue runs on the whole pool.
  virtual OdApcQueuePtr newMTQueue(unsigned attributes, int numThreads, unsigned flags) = 0;
  // Runs the function with the data, on the calling thread before it
  // returns, so that the data may live on the caller's stack.
  virtual void runFunction(void (*pFunction)(void*), void* pData) = 0;
};

typedef OdSmartPtr<OdRxThreadPoolService> OdRxThreadPoolServicePtr;

// The module name under which the linker offers the service.
SDK_EXPORT extern const OdChar* const kOdThreadPoolModuleName;

// For tests: the number of threads of the pool made by the next
// load of "ThreadPool" (initially the machine's hardware threads). A pool of 0
// threads runs every atom on the thread that waits for its queue.
// Answers the size it replaces.
SDK_EXPORT int odSdkSetThreadPoolSize(int numThreads);
