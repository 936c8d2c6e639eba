#include "services/threads/WyMainThread.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QSemaphore>
#include <QtCore/QThread>

namespace
{
struct DispatchState
{
  std::function<void()> function;
  std::exception_ptr error;
  bool ran = false;
  QSemaphore done;
};

// Releases the caller when the queued call is destroyed: after it ran, and
// also when the GUI thread drops it unrun (the application object goes away
// first), so the caller can never wait for a call that will not come.
class DispatchRelease
{
public:
  explicit DispatchRelease(std::shared_ptr<DispatchState> state) : m_state(std::move(state)) {}
  ~DispatchRelease() { m_state->done.release(); }
  DispatchRelease(const DispatchRelease&) = delete;
  DispatchRelease& operator=(const DispatchRelease&) = delete;

  void run() const
  {
    m_state->ran = true;
    try
    {
      m_state->function();
    }
    catch (...)
    {
      // Letting it escape would unwind Qt's event loop and keep the caller
      // blocked for ever.
      m_state->error = std::current_exception();
    }
  }

private:
  std::shared_ptr<DispatchState> m_state;
};
} // namespace

void DispatchToMainThread(std::function<void()> function)
{
  QCoreApplication* pApp = QCoreApplication::instance();
  // Without an application object there is no GUI thread to wait for.
  if (!pApp || QThread::currentThread() == pApp->thread())
  {
    function();
    return;
  }
  auto state = std::make_shared<DispatchState>();
  state->function = std::move(function);
  {
    auto release = std::make_shared<DispatchRelease>(state);
    QMetaObject::invokeMethod(pApp, [release] { release->run(); }, Qt::QueuedConnection);
  }
  state->done.acquire();
  if (!state->ran)
    throw std::runtime_error("DispatchToMainThread: the GUI thread dropped the call");
  if (state->error)
    std::rethrow_exception(state->error);
}
