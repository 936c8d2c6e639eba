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

// Runs `write` on another thread. When it has not returned after ten seconds,
// opens the FIFO's reading end so that a writer held there goes on, and
// answers false.
template <class Write>
bool ReturnsDespiteFifo(const QString& fifo, Write write)
{
  std::future<void> done = std::async(std::launch::async, write);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
    return true;
  const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
  done.wait();
  if (reader >= 0)
    ::close(reader);
  return false;
}

// The same for a call that would read the FIFO: its writing end is opened,
// written a few bytes and closed again until the call returns, so that each
// open or read held there goes on.
template <class Read>
bool ReturnsDespiteFifoToRead(const QString& fifo, Read read)
{
  std::future<void> done = std::async(std::launch::async, read);
  if (done.wait_for(std::chrono::seconds(10)) == std::future_status::ready)
    return true;
  do
  {
    const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (writer < 0)
      continue;
    const ssize_t written = ::write(writer, "free", 4);
    static_cast<void>(written);
    ::close(writer);
  } while (done.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
  return false;
}

inline bool MakeFifo(const QString& path)
{
  return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}
