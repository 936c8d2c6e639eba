// Execution contexts run as scripts: every step of every evaluation and of
// the main fiber is logged, and the logs are compared as data with the same
// scripts run on Boost.Context continuations, whose resume always returns to
// the resumer. The fibers switch and the main fiber are fixed once per
// process, so each script runs in a process of its own.
#include "commands/WyExecutionContext.h"

#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/context/continuation.hpp>
#include <sys/resource.h>
#include <unistd.h>

#include "support/FibersSwitch.h"
#include "support/Sanitizers.h"

namespace
{
namespace ctx = boost::context;

using Log = std::vector<std::string>;

enum class Op
{
  eLog,
  eOutput,
  eSuspend,
  eStart,
  eResume,
  eThrow,
  eActive,
  eDestroy
};

// target: a context id, or the output value for eOutput; parent: for eStart,
// a context id or kNone.
struct Step
{
  Op op;
  int target = 0;
  int parent = 0;
};

const int kNone = -1;
// Context 0 is constructed first and holds the main fiber; the main fiber's
// own steps run as its steps.
const int kRoot = 0;

struct Script
{
  const char* name;
  int contexts;
  std::map<int, std::vector<Step>> evaluations;
  std::vector<Step> main;
};

int resultOf(int id)
{
  return 7000 + id;
}

// Runs the steps of a script on some implementation of the contexts.
class Engine
{
public:
  explicit Engine(const Script& script) : m_script(script) {}
  virtual ~Engine() = default;

  Log Run()
  {
    Steps(kRoot, m_script.main);
    return m_log;
  }

  // The body of context id's evaluation.
  int Evaluate(int id)
  {
    Write(id, "begins");
    const auto found = m_script.evaluations.find(id);
    if (found != m_script.evaluations.end())
      Steps(id, found->second);
    Write(id, "ends");
    return resultOf(id);
  }

protected:
  virtual int Start(int id, int parent) = 0;
  virtual int Resume(int id) = 0;
  virtual void Suspend(int id) = 0;
  virtual void SetOutput(int id, int value) = 0;
  virtual int Active() = 0;
  virtual void Destroy(int id) = 0;

private:
  void Write(int self, const std::string& text) { m_log.push_back(std::to_string(self) + " " + text); }

  template <class Call>
  void Logged(int self, const std::string& what, Call call)
  {
    try
    {
      Write(self, what + " = " + std::to_string(call()));
    }
    catch (const std::exception& error)
    {
      Write(self, what + " threw " + error.what());
    }
  }

  void Steps(int self, const std::vector<Step>& steps)
  {
    for (const Step& step : steps)
      Do(self, step);
  }

  void Do(int self, const Step& step)
  {
    const std::string target = std::to_string(step.target);
    switch (step.op)
    {
    case Op::eLog:
      Write(self, "step " + target);
      break;
    case Op::eOutput:
      SetOutput(self, step.target);
      break;
    case Op::eSuspend:
      Write(self, "waits");
      Suspend(self);
      Write(self, "continues");
      break;
    case Op::eStart:
      Logged(self, "start " + target, [&] { return Start(step.target, step.parent); });
      break;
    case Op::eResume:
      Logged(self, "resume " + target, [&] { return Resume(step.target); });
      break;
    case Op::eThrow:
      throw std::runtime_error("failed in " + std::to_string(self));
    case Op::eActive:
      Write(self, "active " + std::to_string(Active()));
      break;
    case Op::eDestroy:
      Destroy(step.target);
      Write(self, "destroyed " + target);
      break;
    }
  }

  const Script& m_script;
  Log m_log;
};

// The model: a continuation per context; resuming returns to the resumer.
class ContinuationEngine : public Engine
{
public:
  using Engine::Engine;

protected:
  struct Context
  {
    ctx::continuation self;
    ctx::continuation caller;
    int parent = kNone;
    int output = 5000;
    bool started = false;
    std::exception_ptr failure;
  };

  int Start(int id, int parent) override
  {
    Context& context = m_contexts[id];
    if (context.started)
      return context.output;
    context.started = true;
    context.parent = parent;
    return Switched(id, [&] {
      context.self = ctx::callcc([this, id](ctx::continuation&& caller) {
        Context& running = m_contexts[id];
        running.caller = std::move(caller);
        try
        {
          running.output = Evaluate(id);
        }
        catch (...)
        {
          running.failure = std::current_exception();
        }
        return std::move(running.caller);
      });
    });
  }

  int Resume(int id) override
  {
    Context& context = m_contexts[id];
    if (!context.self)
      return context.output;
    return Switched(id, [&] { context.self = context.self.resume(); });
  }

  void Suspend(int id) override
  {
    Context& context = m_contexts[id];
    if (context.parent != kNone)
      context.caller = context.caller.resume();
  }

  void SetOutput(int id, int value) override { m_contexts[id].output = value; }
  int Active() override { return m_current; }
  void Destroy(int) override {}

private:
  template <class Switch>
  int Switched(int id, Switch doSwitch)
  {
    const int previous = m_current;
    m_current = id;
    doSwitch();
    m_current = previous;
    Context& context = m_contexts[id];
    if (context.failure)
      std::rethrow_exception(std::exchange(context.failure, nullptr));
    return context.output;
  }

  std::map<int, Context> m_contexts;
  int m_current = kRoot;
};

// The configuration, with a count of how often the fibers switch is read.
char g_parser;
CWyExpressionParser* theParser()
{
  return reinterpret_cast<CWyExpressionParser*>(&g_parser);
}

class ContextEngine;

class ScriptedContext : public CWyExecutionContext
{
public:
  ScriptedContext(ContextEngine& engine, int id, int& destroyed)
    : CWyExecutionContext(eScript), m_id(id), m_engine(engine), m_destroyed(destroyed)
  {
  }
  ~ScriptedContext() override { ++m_destroyed; }

  void Cancel() override {}
  OdResBufPtr Evaluate(CWyExpressionParser* pParser) override;
  Type GetType() const override { return eScript; }
  OdString GetDescription() const override { return OdString(); }

  const int m_id;

private:
  ContextEngine& m_engine;
  int& m_destroyed;
};

// The library's contexts, constructed in id order.
class ContextEngine : public Engine
{
public:
  explicit ContextEngine(const Script& script) : Engine(script)
  {
    for (int id = 0; id < script.contexts; ++id)
      m_contexts.push_back(std::make_unique<ScriptedContext>(*this, id, m_destroyed));
  }

  CWyExecutionContext* At(int id) { return id == kNone ? nullptr : m_contexts[id].get(); }

  void Destroy(int id) override { m_contexts[id].reset(); }

  int m_destroyed = 0;
  bool m_bParserSeen = true;

protected:
  int Start(int id, int parent) override { return At(id)->Start(At(parent), theParser())->restype(); }
  int Resume(int id) override { return At(id)->Resume()->restype(); }
  void Suspend(int id) override { At(id)->Suspend(); }
  void SetOutput(int id, int value) override { At(id)->SetOutput(OdResBuf::newRb(value)); }
  int Active() override
  {
    const auto* pActive = static_cast<ScriptedContext*>(CWyExecutionContext::GetActiveWyExecutionContext());
    return pActive ? pActive->m_id : kNone;
  }
private:
  std::vector<std::unique_ptr<ScriptedContext>> m_contexts;
};

OdResBufPtr ScriptedContext::Evaluate(CWyExpressionParser* pParser)
{
  m_engine.m_bParserSeen = m_engine.m_bParserSeen && pParser == theParser();
  return OdResBuf::newRb(m_engine.Evaluate(m_id));
}

std::string joined(const Log& log)
{
  std::string text;
  for (const std::string& line : log)
    text += "  " + line + "\n";
  return text;
}

std::string compared(const char* what, const Log& actual, const Log& expected)
{
  if (actual == expected)
    return std::string();
  return std::string(what) + ":\n" + joined(actual) + "expected:\n" + joined(expected);
}

Step log(int n) { return {Op::eLog, n}; }
Step output(int value) { return {Op::eOutput, value}; }
Step suspend() { return {Op::eSuspend}; }
Step start(int id, int parent) { return {Op::eStart, id, parent}; }
Step resume(int id) { return {Op::eResume, id}; }
Step fail() { return {Op::eThrow}; }
Step active() { return {Op::eActive}; }
Step destroy(int id) { return {Op::eDestroy, id}; }

// The scripts with fibers on; expected is what the continuations log too.
// An empty expected log leaves the continuations as the only truth; misuse
// marks scripts that debug builds stop at.
struct Case
{
  Script script;
  Log expected;
  bool misuse = false;
};

// Context 0 starts 1, which starts 2, and so on; the innermost waits, and the
// main fiber continues it.
Script nested(int depth)
{
  Script script{"nested contexts", depth + 1, {}, {start(1, kRoot), resume(depth)}};
  for (int id = 1; id < depth; ++id)
    script.evaluations[id] = {start(id + 1, id), log(id)};
  script.evaluations[depth] = {suspend(), log(depth)};
  return script;
}

// Children of the root that all wait at once, then finish in order.
Script waiting(int count)
{
  Script script{"waiting contexts", count + 1, {}, {}};
  for (int id = 1; id <= count; ++id)
  {
    script.evaluations[id] = {suspend(), log(id)};
    script.main.push_back(start(id, kRoot));
  }
  for (int id = 1; id <= count; ++id)
    script.main.push_back(resume(id));
  return script;
}

const std::vector<Case>& onCases()
{
  static const std::vector<Case> cases = {
      // The child of the root suspends after publishing 5001; Resume goes on
      // after Suspend; the main fiber's look-up gives the root.
      {{"child suspends and resumes", 2, {{1, {output(5001), suspend(), log(1)}}},
        {start(1, kRoot), resume(1), active()}},
       {"1 begins", "1 waits", "0 start 1 = 5001", "1 continues", "1 step 1", "1 ends",
        "0 resume 1 = 7001", "0 active 0"}},
      // A top-level evaluation cannot suspend: Suspend returns at once.
      {{"top level never suspends", 2, {{1, {suspend()}}}, {start(1, kNone)}},
       {"1 begins", "1 waits", "1 continues", "1 ends", "0 start 1 = 7001"}},
      // A nested start from inside an evaluation comes back to that evaluation.
      {{"grandchild returns to its starter", 3,
        {{1, {start(2, 1), log(1), resume(2)}}, {2, {suspend(), active()}}},
        {start(1, kRoot)}},
       {"1 begins", "2 begins", "2 waits", "1 start 2 = 5000", "1 step 1", "2 continues",
        "2 active 2", "2 ends", "1 resume 2 = 7002", "1 ends", "0 start 1 = 7001"}},
      // A suspended child resumed from the main fiber comes back to the main
      // fiber, not to the parent that started it.
      {{"resumer gets control back", 3,
        {{1, {start(2, 1), log(1)}}, {2, {suspend(), log(2)}}},
        {start(1, kRoot), resume(2)}},
       {"1 begins", "2 begins", "2 waits", "1 start 2 = 5000", "1 step 1", "1 ends",
        "0 start 1 = 7001", "2 continues", "2 step 2", "2 ends", "0 resume 2 = 7002"}},
      // The fault of the "most recently created" rule: a top-level context
      // that finishes while a child of the root waits goes back to its
      // starter; the waiting child is not continued without input.
      {{"top level finishing beside a waiting child", 3, {{1, {suspend(), log(1)}}, {2, {log(2)}}},
        {start(1, kRoot), start(2, kNone), resume(1)}},
       {"1 begins", "1 waits", "0 start 1 = 5000", "2 begins", "2 step 2", "2 ends",
        "0 start 2 = 7002", "1 continues", "1 step 1", "1 ends", "0 resume 1 = 7001"}},
      // An exception ends the context and reaches its starter, also from a
      // resumed evaluation.
      {{"exception reaches the starter", 3, {{1, {fail()}}, {2, {suspend(), fail()}}},
        {start(1, kNone), start(2, kRoot), resume(2), active()}},
       {"1 begins", "0 start 1 threw failed in 1", "2 begins", "2 waits", "0 start 2 = 5000",
        "2 continues", "0 resume 2 threw failed in 2", "0 active 0"}},
      // Refusals: Resume of an unstarted or finished context and a second
      // Start neither switch nor evaluate.
      {{"refused calls do not switch", 2, {{1, {output(5004)}}},
        {resume(1), start(1, kRoot), start(1, kRoot), resume(1)}},
       {"0 resume 1 = 5000", "1 begins", "1 ends", "0 start 1 = 7001", "0 start 1 = 7001",
        "0 resume 1 = 7001"},
       true},
      // A context destroyed from its own fiber keeps its stack until its
      // evaluation ends, and control returns to its starter.
      {{"destroyed from its own fiber", 2, {{1, {destroy(1), log(1)}}}, {start(1, kRoot), active()}},
       {"1 begins", "1 destroyed 1", "1 step 1", "1 ends", "0 start 1 = 7001", "0 active 0"},
       true},
      {nested(1000), {}},
      {waiting(1000), {}},
  };
  return cases;
}

std::string runOn(const Case& test)
{
  FibersSwitch config(true);
  SetWyResources(&config);
  ContextEngine library(test.script);
  const Log model = ContinuationEngine(test.script).Run();
  std::string report = compared("fibers", library.Run(), model);
  if (!test.expected.empty())
    report += compared("continuations", model, test.expected);
  if (!library.m_bParserSeen)
    report += "Evaluate did not get the parser given to Start\n";
  if (config.m_nReads != 1)
    report += "the fibers switch was read " + std::to_string(config.m_nReads) + " times\n";
  return report;
}

TEST(WyExecutionContextTest, FibersOnScriptsLogTheOrderOfContinuations)
{
  for (const Case& test : onCases())
  {
    SCOPED_TRACE(test.script.name);
#if !defined(NDEBUG)
    if (test.misuse)
    {
      EXPECT_DEATH(runOn(test), "misused");
      continue;
    }
#endif
    EXPECT_EXIT(exitWithReport(runOn(test)), ::testing::ExitedWithCode(0), "");
  }
}

// With fibers off, nothing evaluates or switches; the look-up gives the
// oldest living context.
std::string runOff(const Case& test)
{
  FibersSwitch config(false);
  SetWyResources(&config);
  ContextEngine library(test.script);
  std::string report = compared("fibers off", library.Run(), test.expected);
  CWyExecutionContext* pUnstarted = library.At(2);
  pUnstarted->SetOutput(OdResBuf::newRb(5005));
  if (pUnstarted->Start(nullptr, theParser())->restype() != 5005)
    report += "Start did not return the published output\n";
  if (pUnstarted->IsSuspended() || pUnstarted->IsFinished() || CWyExecutionContext::IsFibersEnabled())
    report += "a context claims to be suspended or finished with fibers off\n";
  if (config.m_nReads != 1)
    report += "the fibers switch was read " + std::to_string(config.m_nReads) + " times\n";
  return report;
}

TEST(WyExecutionContextTest, FibersOffNeverEvaluates)
{
  const std::vector<Case> cases = {
      {{"start returns the initial output", 3, {{1, {log(1)}}}, {start(1, kRoot), resume(1), active()}},
       {"0 start 1 = 5000", "0 resume 1 = 5000", "0 active 0"}},
      {{"the oldest living context answers", 3, {}, {destroy(0), active()}},
       {"0 destroyed 0", "0 active 1"}},
  };
  for (const Case& test : cases)
  {
    SCOPED_TRACE(test.script.name);
    EXPECT_EXIT(exitWithReport(runOff(test)), ::testing::ExitedWithCode(0), "");
  }
}

std::string ownershipReport()
{
  FibersSwitch config(true);
  SetWyResources(&config);
  const Script script{"owned", 2, {{1, {output(5001), suspend()}}}, {}};
  ContextEngine library(script);
  CWyExecutionContext* pRoot = library.At(kRoot);
  CWyExecutionContext* pChild = library.At(1);
  std::string report;
  const auto check = [&report](bool bHolds, const char* what) {
    if (!bHolds)
      report += std::string(what) + "\n";
  };
  check(CWyExecutionContext::IsFibersEnabled(), "fibers are off");
  check(pChild->Start(pRoot, theParser())->restype() == 5001, "Start gave no published output");
  check(pRoot->GetNextExecutionContext() == pChild, "the waiting child is not the root's next");
  check(pChild->GetParentExecutionContext() == pRoot, "the child has no parent");
  check(pChild->IsSuspended() && !pChild->IsFinished(), "the child does not wait");
  check(pChild->Resume()->restype() == resultOf(1), "Resume gave no result");
  check(!pRoot->GetNextExecutionContext(), "the finished child is still the root's next");
  check(CWyExecutionContext::GetActiveWyExecutionContext() == pRoot,
        "the main fiber's context is not the root");
  check(library.m_destroyed == 0, "the look-up destroyed a context");
  check(pChild->IsFinished() && !pChild->IsSuspended(), "the finished child lost its state");
  library.Destroy(1);
  check(library.m_destroyed == 1, "the application's delete did not destroy the child");
  library.Destroy(kRoot);
  check(!CWyExecutionContext::GetActiveWyExecutionContext(), "a destroyed root still answers");
  return report;
}

// The application owns its contexts: the look-up that drops a finished child
// from the registry leaves it alive, and the application's delete is the only
// one. A waiting child is its parent's next until it finishes.
TEST(WyExecutionContextTest, RegistryLeavesFinishedContextsToTheirOwner)
{
  EXPECT_EXIT(exitWithReport(ownershipReport()), ::testing::ExitedWithCode(0), "");
}
// The address space the process has mapped, in bytes.
rlim_t mappedBytes()
{
  long pages = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r"))
  {
    if (std::fscanf(statm, "%ld", &pages) != 1)
      pages = 0;
    std::fclose(statm);
  }
  return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// Without address space for a stack, Start neither switches nor evaluates,
// and the context can still be started later.
std::string withoutStackReport()
{
  FibersSwitch config(true);
  SetWyResources(&config);
  const Script script{"no stack", 2, {{1, {log(1)}}}, {}};
  ContextEngine library(script);
  CWyExecutionContext* pChild = library.At(1);
  rlimit limit{};
  getrlimit(RLIMIT_AS, &limit);
  const rlimit saved = limit;
  limit.rlim_cur = mappedBytes() + 4 * 1024 * 1024;
  setrlimit(RLIMIT_AS, &limit);
  std::string report;
  if (pChild->Start(library.At(kRoot), theParser())->restype() != 5000 || pChild->IsFinished())
    report += "Start without a stack evaluated\n";
  setrlimit(RLIMIT_AS, &saved);
  if (pChild->Start(library.At(kRoot), theParser())->restype() != resultOf(1) || !pChild->IsFinished())
    report += "the context could not be started once a stack could be mapped\n";
  return report;
}

TEST(WyExecutionContextTest, StartWithoutAStackLeavesTheContextUnstarted)
{
  if (addressSanitized())
    GTEST_SKIP() << "the sanitizer needs its address space";
  EXPECT_EXIT(exitWithReport(withoutStackReport()), ::testing::ExitedWithCode(0), "");
}
// A thread that is no fiber could never be switched back to: Start and Resume
// from it are refused, and the context works on from the main fiber.
std::string otherThreadReport()
{
  FibersSwitch config(true);
  SetWyResources(&config);
  const Script script{"other thread", 3, {{1, {log(1)}}, {2, {suspend(), log(2)}}}, {}};
  ContextEngine library(script);
  CWyExecutionContext* pRoot = library.At(kRoot);
  CWyExecutionContext* pFresh = library.At(1);
  CWyExecutionContext* pWaiting = library.At(2);
  std::string report;
  pWaiting->Start(pRoot, theParser());
  int started = 0;
  int resumed = 0;
  std::thread([&] {
    started = pFresh->Start(pRoot, theParser())->restype();
    resumed = pWaiting->Resume()->restype();
  }).join();
  if (started != 5000 || resumed != 5000 || pFresh->IsFinished() || !pWaiting->IsSuspended())
    report += "a thread that is no fiber switched\n";
  if (pFresh->Start(pRoot, theParser())->restype() != resultOf(1) || pWaiting->Resume()->restype() != resultOf(2))
    report += "the refused contexts did not run from the main fiber\n";
  return report;
}

TEST(WyExecutionContextTest, AThreadThatIsNoFiberIsRefused)
{
#if !defined(NDEBUG)
  EXPECT_DEATH(otherThreadReport(), "misused");
#else
  EXPECT_EXIT(exitWithReport(otherThreadReport()), ::testing::ExitedWithCode(0), "");
#endif
}
} // namespace
