// Strings made on one thread and freed on another, as worker threads do with
// the texts they hand back. Each thread keeps its own free list of private
// objects, so these cases move objects between lists, past the lists' bound
// and through the end of threads.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/WyString.h"

namespace
{
// More than one thread's free list keeps, so every round also overflows it.
constexpr int kPerRound = 1000;
constexpr int kRounds = 20;

std::wstring textOf(int round, int i)
{
  return L"round " + std::to_wstring(round) + L" string " + std::to_wstring(i);
}

// Strings of every kind of history: copies sharing text, strings with one or
// both caches built, and strings made from 8-bit text with a code page.
std::vector<CWyString> makeStrings(int round)
{
  std::vector<CWyString> strings;
  strings.reserve(kPerRound);
  for (int i = 0; i < kPerRound; ++i)
  {
    const std::wstring text = textOf(round, i);
    switch (i % 4)
    {
    case 0:
      strings.emplace_back(text.c_str());
      break;
    case 1:
      strings.emplace_back(strings.back()); // shares the previous one's text
      strings.back() = text.c_str();
      strings.back().wide_strU();
      break;
    case 2:
      strings.emplace_back(text.c_str(), 1251u);
      strings.back().ansi_str();
      strings.back().wide_strU();
      break;
    default:
      strings.emplace_back(std::string(text.begin(), text.end()).c_str(),
                           static_cast<int>(text.size()), 1252u);
      break;
    }
  }
  return strings;
}

// Reads both cached forms of every string on the calling thread and counts
// the strings that differ from their text (plain ASCII, the same bytes in
// every 8-bit form).
int mismatches(std::vector<CWyString> const& strings, int round)
{
  int wrong = 0;
  for (int i = 0; i < static_cast<int>(strings.size()); ++i)
  {
    const std::wstring text = textOf(round, i);
    if (strings[i].wide_strU() != text ||
        strings[i].ansi_str() != std::string(text.begin(), text.end()))
      ++wrong;
  }
  return wrong;
}

// A string made right after others were freed on this thread must start as
// new: null, code page 0, no stale cache of a former owner.
bool freshStringIsClean()
{
  CWyString fresh;
  return fresh.isNull() && fresh.GetCodePage() == 0 && std::wstring(fresh.wide_strU()).empty() &&
         std::string(fresh.ansi_str()).empty();
}

template <class F>
void onNewThread(F&& f)
{
  std::thread thread(std::forward<F>(f));
  thread.join();
}
} // namespace

TEST(WyStringThreads, StringsMadeOnOneThreadAreFreedOnAnother)
{
  for (int round = 0; round < kRounds; ++round)
  {
    // Made on a worker, read and freed here.
    std::vector<CWyString> fromWorker;
    onNewThread([&] { fromWorker = makeStrings(round); });
    ASSERT_EQ(mismatches(fromWorker, round), 0) << round;
    fromWorker.clear();
    ASSERT_TRUE(freshStringIsClean()) << round;

    // Made here, read and freed on a worker.
    std::vector<CWyString> toWorker = makeStrings(round);
    int wrong = -1;
    bool clean = false;
    onNewThread([&] {
      wrong = mismatches(toWorker, round);
      toWorker.clear();
      clean = freshStringIsClean();
    });
    ASSERT_EQ(wrong, 0) << round;
    ASSERT_TRUE(clean) << round;
  }
}

TEST(WyStringThreads, OneThreadMakesWhileAnotherFrees)
{
  // A queue between two live threads: the maker's list stays empty, the
  // freer's list fills to its bound and overflows to the heap.
  std::mutex mutex;
  std::condition_variable ready;
  std::deque<std::vector<CWyString>> queue;
  bool done = false;
  int wrong = 0;

  std::thread freer([&] {
    for (int round = 0;; ++round)
    {
      std::unique_lock<std::mutex> lock(mutex);
      ready.wait(lock, [&] { return done || !queue.empty(); });
      if (queue.empty())
        return;
      std::vector<CWyString> batch = std::move(queue.front());
      queue.pop_front();
      lock.unlock();
      wrong += mismatches(batch, round);
    }
  });
  for (int round = 0; round < kRounds; ++round)
  {
    std::vector<CWyString> batch = makeStrings(round);
    const std::lock_guard<std::mutex> lock(mutex);
    queue.push_back(std::move(batch));
    ready.notify_one();
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    done = true;
    ready.notify_one();
  }
  freer.join();
  EXPECT_EQ(wrong, 0);
}

namespace
{
// Lives on a thread from its start; its destructor runs as the thread ends,
// after the thread's free list has been freed, and still copies, edits and
// frees strings there.
struct LastWordsAtThreadEnd
{
  CWyString text{L"last"};
  std::wstring* said = nullptr;
  ~LastWordsAtThreadEnd()
  {
    CWyString copy(text);
    copy += L" words";
    *said = copy.wide_strU();
  }
};
} // namespace

TEST(WyStringThreads, StringsWorkWhileTheirThreadEnds)
{
  std::wstring said;
  onNewThread([&] {
    static thread_local LastWordsAtThreadEnd lastWords;
    lastWords.said = &said;
    // Frees on this thread after lastWords was made, so its list is set up
    // (and freed at the end) before lastWords goes.
    for (int i = 0; i < 10; ++i)
      CWyString(L"passing").wide_strU();
  });
  EXPECT_EQ(said, L"last words");
}

// Copying reads the source only, so threads may copy one shared string that
// never had a text of its own, as variant loads copy the null variant's.
TEST(WyStringThreads, CopiesOfOneUntouchedStringFromManyThreads)
{
  const CWyString shared;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&shared] {
      for (int i = 0; i < kPerRound; ++i)
      {
        const CWyString copy(shared);
        CWyString assigned(L"x");
        assigned = shared;
        EXPECT_TRUE(copy.isEmpty());
        EXPECT_TRUE(assigned.isEmpty());
      }
    });
  for (std::thread& thread : threads)
    thread.join();
}
