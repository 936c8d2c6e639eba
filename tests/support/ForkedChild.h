// A second process for tests that need one: a fork of the test itself, so it
// needs nothing at test time.
#pragma once
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

// The exit code of f() run in a fork of this process; -1 when the fork
// failed or the child did not exit normally. The child leaves with _exit, so
// nothing of the test's state is torn down twice.
template <class F>
int exitCodeInChild(F&& f)
{
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(f());
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
    return -1;
  return WEXITSTATUS(status);
}

// A forked process that runs setUp, tells the test whether it succeeded and
// lives until the test lets it go (it then runs tearDown) or kills it.
class ChildProcess
{
public:
  ChildProcess(const std::function<bool()>& setUp, const std::function<void()>& tearDown)
  {
    int ready[2], go[2];
    if (::pipe(ready) || ::pipe(go))
      return;
    std::fflush(stdout);
    std::fflush(stderr);
    m_pid = ::fork();
    if (m_pid == 0)
    {
      ::close(go[1]);
      const char answer = setUp() ? 'y' : 'n';
      char ignored;
      if (::write(ready[1], &answer, 1) == 1)
        while (::read(go[0], &ignored, 1) < 0 && errno == EINTR)
          ;
      tearDown();
      ::_exit(0);
    }
    char answer = 'n';
    m_bReady = m_pid > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
    m_nGo = go[1];
    ::close(ready[0]);
    ::close(ready[1]);
    ::close(go[0]);
  }
  ~ChildProcess()
  {
    ::close(m_nGo);
    if (m_pid > 0)
      ::waitpid(m_pid, nullptr, 0);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool ready() const { return m_bReady; }
  int pid() const { return m_pid; }
  void kill()
  {
    ::kill(m_pid, SIGKILL);
    ::waitpid(m_pid, nullptr, 0);
    m_pid = -1;
  }

private:
  pid_t m_pid = -1;
  int m_nGo = -1;
  bool m_bReady = false;
};
