// Writers and readers that a FIFO might hold: a write to a FIFO nobody reads,
// or a read of one nobody writes, never ends on its own, so the tests run it
// on another thread and set it free.
#pragma once
#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <QtCore/QString>

// Runs `call` on another thread. When it has not returned after ten
// seconds, opens the FIFO's other end (reading for a writer, writing for a
// reader) so that a call held there goes on, and answers false.
template <class Call>
bool ReturnsDespiteFifo(const QString& fifo, Call call, bool callReads = false)
{
  std::future<void> done = std::async(std::launch::async, call);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
    return true;
  const int other =
    ::open(QFile::encodeName(fifo).constData(), (callReads ? O_WRONLY : O_RDONLY) | O_NONBLOCK);
  // A reader freed so then reads the end of the file once the writer closes.
  if (callReads && other >= 0)
    ::close(other);
  done.wait();
  if (!callReads && other >= 0)
    ::close(other);
  return false;
}

// The same for a call that would read the FIFO.
template <class Call>
bool ReturnsDespiteFifoToRead(const QString& fifo, Call call)
{
  return ReturnsDespiteFifo(fifo, call, true);
}

inline bool MakeFifo(const QString& path)
{
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
