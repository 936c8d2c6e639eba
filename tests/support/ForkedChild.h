// A second process for tests that need one: a fork of the test itself, so it
// needs nothing at test time.
#pragma once
#include <cstdio>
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
