// Writers that a FIFO might hold: a write to a FIFO nobody reads never ends
// on its own, so the tests run it on another thread and set it free.
#pragma once
#include <chrono>
#include <fcntl.h>
#include <future>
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
