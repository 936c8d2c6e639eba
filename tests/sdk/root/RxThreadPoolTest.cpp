// The SDK's thread pool: a fixed set of threads behind every queue.
#include "root/OdError.h"
#include "root/RxThreadPoolService.h"
#include "support/ThreadPoolTestUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

// Lets a number of parties meet; a party that waits longer than the time-out
// gives up, so that a broken pool fails the test instead of hanging it.
class Meeting
{
public:
  explicit Meeting(int parties) : m_nMissing(parties) {}

  bool arriveAndWait()
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (--m_nMissing <= 0)
      m_allHere.notify_all();
    return m_allHere.wait_for(lock, 10s, [this] { return m_nMissing <= 0; });
  }

private:
  std::mutex m_mutex;
  std::condition_variable m_allHere;
  int m_nMissing;
};

// Records where and with what it ran.
class RecordingAtom : public OdApcAtom
{
public:
  void apcEntryPoint(OdRxObject* pMessage) override
  {
    {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_threads.insert(std::this_thread::get_id());
      m_messages.push_back(pMessage);
    }
    if (m_pMeeting && !m_pMeeting->arriveAndWait())
      m_bMet = false;
  }

  std::mutex m_mutex;
  std::set<std::thread::id> m_threads;
  std::vector<OdRxObject*> m_messages;
  Meeting* m_pMeeting = nullptr;
  std::atomic<bool> m_bMet{true};
};

// Runs a body given as a function.
template <class Body>
class BodyAtom : public OdApcAtom
{
public:
  explicit BodyAtom(Body body) : m_body(body) {}
  void apcEntryPoint(OdRxObject* pMessage) override { m_body(pMessage); }

private:
  Body m_body;
};

template <class Body>
OdStaticRxObject<BodyAtom<Body>> makeAtom(Body body)
{
  return OdStaticRxObject<BodyAtom<Body>>(body);
}

OdApcQueuePtr newQueue(const OdRxThreadPoolServicePtr& pService)
{
  return pService->newMTQueue(0x1A, 0, 3);
}
} // namespace

TEST(ThreadPoolTest, ReportsTheSizeItWasMadeWith)
{
  for (int size : {0, 1, 4})
  {
    ScopedThreadPool pool(size);
    EXPECT_EQ(ScopedThreadPool::load()->numThreads(), size);
  }
}

TEST(ThreadPoolTest, AbsentModuleGivesNoService)
{
  const ScopedThreadPool pool = ScopedThreadPool::absent();
  EXPECT_TRUE(ScopedThreadPool::load().isNull());
}

TEST(ThreadPoolTest, AtomsRunConcurrentlyOnPoolThreadsOnly)
{
  ScopedThreadPool pool(4);
  const OdRxThreadPoolServicePtr pService = ScopedThreadPool::load();
  Meeting meeting(4);
  OdStaticRxObject<RecordingAtom> atom;
  atom.m_pMeeting = &meeting;
  OdStaticRxObject<RecordingAtom> message;

  const OdApcQueuePtr pQueue = newQueue(pService);
  for (int i = 0; i < 4; ++i)
    pQueue->addEntryPoint(&atom, &message);
  pQueue->wait();

  EXPECT_TRUE(atom.m_bMet) << "four atoms must run at the same time on four threads";
  EXPECT_EQ(atom.m_threads.size(), 4u);
  EXPECT_EQ(atom.m_threads.count(std::this_thread::get_id()), 0u);
  EXPECT_EQ(atom.m_messages, std::vector<OdRxObject*>(4, &message));
}

TEST(ThreadPoolTest, ManyAtomsShareTheFixedThreads)
{
  ScopedThreadPool pool(3);
  const OdRxThreadPoolServicePtr pService = ScopedThreadPool::load();
  OdStaticRxObject<RecordingAtom> atom;
  // Two queues in turn: the threads stay the same.
  for (int round = 0; round < 2; ++round)
  {
    const OdApcQueuePtr pQueue = pService->newMTQueue(16, 0, 3);
    for (int i = 0; i < 200; ++i)
      pQueue->addEntryPoint(&atom);
    pQueue->wait();
  }
  EXPECT_EQ(atom.m_messages.size(), 400u);
  EXPECT_LE(atom.m_threads.size(), 3u);
}

TEST(ThreadPoolTest, OneThreadStartsAtomsInTheOrderAdded)
{
  ScopedThreadPool pool(1);
  std::vector<int> order;
  OdStaticRxObject<RecordingAtom> messages[5];
  auto atom = makeAtom([&](OdRxObject* pMessage) {
    order.push_back(static_cast<int>(static_cast<OdStaticRxObject<RecordingAtom>*>(pMessage) - messages));
  });
  const OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
  for (OdStaticRxObject<RecordingAtom>& message : messages)
    pQueue->addEntryPoint(&atom, &message);
  pQueue->wait();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ThreadPoolTest, PoolWithoutThreadsRunsAtomsOnTheWaitingThread)
{
  ScopedThreadPool pool(0);
  OdStaticRxObject<RecordingAtom> atom;
  const OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
  pQueue->addEntryPoint(&atom);
  pQueue->addEntryPoint(&atom);
  EXPECT_TRUE(atom.m_messages.empty()) << "nothing runs before the wait";
  pQueue->wait();
  EXPECT_EQ(atom.m_messages.size(), 2u);
  EXPECT_EQ(atom.m_threads, std::set<std::thread::id>{std::this_thread::get_id()});
}

TEST(ThreadPoolTest, AtomMayWaitForItsOwnQueueOnTheSamePool)
{
  // With one thread, the nested wait would starve if the waiting pool thread
  // did not run the inner atoms itself.
  ScopedThreadPool pool(1);
  const OdRxThreadPoolServicePtr pService = ScopedThreadPool::load();
  std::atomic<int> innerRuns{0};
  auto inner = makeAtom([&](OdRxObject*) { ++innerRuns; });
  auto outer = makeAtom([&](OdRxObject*) {
    const OdApcQueuePtr pInner = newQueue(pService);
    for (int i = 0; i < 3; ++i)
      pInner->addEntryPoint(&inner);
    pInner->wait();
  });
  const OdApcQueuePtr pQueue = newQueue(pService);
  pQueue->addEntryPoint(&outer);
  pQueue->addEntryPoint(&outer);
  pQueue->wait();
  EXPECT_EQ(innerRuns, 6);
}

TEST(ThreadPoolTest, WaitThrowsTheFirstErrorAfterEveryAtomRan)
{
  ScopedThreadPool pool(2);
  std::atomic<int> runs{0};
  auto atom = makeAtom([&](OdRxObject* pMessage) {
    std::this_thread::sleep_for(2ms);
    ++runs;
    if (pMessage)
      throw OdError(eInvalidInput);
  });
  OdStaticRxObject<RecordingAtom> fail;
  const OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
  for (int i = 0; i < 6; ++i)
    pQueue->addEntryPoint(&atom, i == 1 ? &fail : nullptr);
  try
  {
    pQueue->wait();
    ADD_FAILURE() << "the atom's error must reach the waiter";
  }
  catch (const OdError& error)
  {
    EXPECT_EQ(error.code(), eInvalidInput);
  }
  EXPECT_EQ(runs, 6);
  EXPECT_NO_THROW(pQueue->wait()) << "an error is reported once";
}

TEST(ThreadPoolTest, ReleasingAQueueWaitsForItsAtoms)
{
  ScopedThreadPool pool(2);
  std::atomic<int> runs{0};
  {
    auto atom = makeAtom([&](OdRxObject*) {
      std::this_thread::sleep_for(5ms);
      ++runs;
    });
    OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
    for (int i = 0; i < 4; ++i)
      pQueue->addEntryPoint(&atom);
    pQueue.release();
    EXPECT_EQ(runs, 4);
  }
}

TEST(ThreadPoolTest, QueueKeepsCountedAtomsAliveUntilTheyRan)
{
  ScopedThreadPool pool(1);
  static std::atomic<int> s_alive{0};
  class CountedAtom : public OdApcAtom
  {
  public:
    CountedAtom() { ++s_alive; }
    ~CountedAtom() override { --s_alive; }
    void apcEntryPoint(OdRxObject*) override { m_bRan = true; }
    bool m_bRan = false;
  };
  const OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
  OdApcAtomPtr pAtom(new OdRxObjectImpl<CountedAtom>(), kOdRxObjAttach);
  pQueue->addEntryPoint(pAtom.get());
  pAtom.release();
  pQueue->wait();
  EXPECT_EQ(s_alive, 0) << "the queue lets go of an atom once it ran";
}

TEST(ThreadPoolTest, QueueKeepsThePoolAfterTheModuleIsUnloaded)
{
  OdApcQueuePtr pQueue;
  std::atomic<int> runs{0};
  auto atom = makeAtom([&](OdRxObject*) { ++runs; });
  {
    ScopedThreadPool pool(2);
    pQueue = newQueue(ScopedThreadPool::load());
  }
  pQueue->addEntryPoint(&atom);
  pQueue->addEntryPoint(&atom);
  pQueue->wait();
  EXPECT_EQ(runs, 2);
}

// An atom that holds its own queue (to add more work, say) may drop the last
// reference to it on the pool thread, while it still counts as unfinished:
// releasing the queue there must not wait for that very atom.
TEST(ThreadPoolTest, AtomMayReleaseTheLastReferenceToItsOwnQueue)
{
  ScopedThreadPool pool(1);
  // Shared with the atom: the pool thread may still be signalling when the
  // test ends.
  struct Released
  {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
  };
  const auto pReleased = std::make_shared<Released>();
  class QueueHoldingAtom : public OdApcAtom
  {
  public:
    ~QueueHoldingAtom() override
    {
      m_pQueue.release();
      const std::lock_guard<std::mutex> lock(m_pReleased->mutex);
      m_pReleased->done = true;
      m_pReleased->changed.notify_all();
    }
    void apcEntryPoint(OdRxObject*) override {}
    OdApcQueuePtr m_pQueue;
    std::shared_ptr<Released> m_pReleased;
  };
  {
    OdApcQueuePtr pQueue = newQueue(ScopedThreadPool::load());
    OdSmartPtr<QueueHoldingAtom> pAtom(new OdRxObjectImpl<QueueHoldingAtom>(), kOdRxObjAttach);
    pAtom->m_pQueue = pQueue;
    pAtom->m_pReleased = pReleased;
    pQueue->addEntryPoint(pAtom.get());
    pAtom.release();
    // Not the last reference: the atom still holds the queue, or has run.
    pQueue.release();
  }
  std::unique_lock<std::mutex> lock(pReleased->mutex);
  EXPECT_TRUE(pReleased->changed.wait_for(lock, 10s, [&] { return pReleased->done; }))
    << "the pool thread must not wait for the atom it is finishing";
}
