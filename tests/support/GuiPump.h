// Lets the GUI thread process its events until a condition holds, as the
// application's cooperative waits do; gives up after a few seconds so that a
// broken dispatch fails the test instead of hanging it.
#pragma once
#include <chrono>
#include <functional>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>

inline bool pumpUntil(const std::function<bool()>& done)
{
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done())
  {
    if (std::chrono::steady_clock::now() > limit)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}
