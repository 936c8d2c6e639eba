// The transport under the inter-process messages: local sockets in a folder
// of our own user, a frame of three UTF-8 texts and a one-byte receipt for
// a message the receiver took; a message it did not take gets no receipt
// and its connection is closed.
#pragma once
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "HaldemorExport.h"

class CWyIPCServer;
class CWyIPCListener;

namespace WyIPC
{
// Requests and replies give up after this long.
const int kTimeoutMs = 5000;
// Longer texts are refused on both sides.
const int kMaxTextBytes = 1 << 20;

// A service closes a connection on which no message begins for idleMs, or
// whose begun message is not whole within frameMs; a channel reconnects for
// its next message. Read by the services at every wait, so a change applies
// to the open connections too.
struct ConnectionTimeouts
{
  int idleMs = 10000;
  int frameMs = kTimeoutMs;
};
HALDEMOR_EXPORT void SetConnectionTimeouts(const ConnectionTimeouts& timeouts);
HALDEMOR_EXPORT ConnectionTimeouts GetConnectionTimeouts();

// The per-user folder of the sockets, made with mode 0700 when missing;
// empty when it exists but is not ours alone. Below $XDG_RUNTIME_DIR, or the
// temporary folder when that is not set.
HALDEMOR_EXPORT QString SocketFolder();
// The socket path of a service name; empty for a name that is not a plain
// file name or when there is no folder.
HALDEMOR_EXPORT QString SocketPath(const QString& name);

// The frame of one message: each text as a 32-bit big-endian length and its
// UTF-8 bytes, in the order message, protocol, sender.
HALDEMOR_EXPORT QByteArray EncodeFrame(const QString& message, const QString& protocol, const QString& sender);
struct Frame
{
  QString message, protocol, sender;
};
// Takes one frame from the front of buffer: 1 when one was taken, 0 when it
// is still incomplete, -1 when it is malformed.
HALDEMOR_EXPORT int DecodeFrame(QByteArray& buffer, Frame& frame);
// The sender the connecting process may claim: empty, or a peer name made
// from its own process id.
bool IsSenderOf(const QString& sender, qint64 pid);
} // namespace WyIPC

// The client side of one connection: a blocking socket that any thread may
// use; the sends of several threads take turns. A connection the service has
// closed (idle, or after a failure) is made again for the next message.
class CWyIPCChannel
{
public:
  CWyIPCChannel() = default;
  CWyIPCChannel(const CWyIPCChannel&) = delete;
  CWyIPCChannel& operator=(const CWyIPCChannel&) = delete;
  ~CWyIPCChannel();

  bool Connect(const QString& name);
  // True when the other side took the message within the time-out.
  bool Send(const QString& message, const QString& protocol, const QString& sender);
  // Closes the connection and forgets the name: no later send reconnects.
  void Close();
  // The reason of the last failure.
  QString Error() const;

private:
  enum class Outcome
  {
    kTaken,
    // The service closed the connection before the receipt: not taken.
    kClosed,
    kFailed
  };

  // The caller holds the mutex in all of them.
  bool Open();
  bool Usable() const;
  Outcome Exchange(const QByteArray& frame);
  bool Fail(const QString& error);

  mutable std::mutex m_mutex;
  QString m_name;
  int m_fd = -1;
  // The connection took a message before.
  bool m_carried = false;
  QString m_error;
};

// A registered name: a listening socket with threads of its own that receive.
// The receiving thread hands each message to the root object's
// ProcessMessage, or refuses it while there is none; the root takes the
// message with TakeRunning, which sends the receipt and runs the handler on
// a thread other than the receiving one.
class CWyIPCService
{
public:
  explicit CWyIPCService(const QString& name);
  CWyIPCService(const CWyIPCService&) = delete;
  CWyIPCService& operator=(const CWyIPCService&) = delete;
  ~CWyIPCService();

  const QString& Name() const { return m_name; }
  // Listens when it does not yet; false when the name is taken or the
  // folder is unsafe.
  bool Listen();
  void SetRoot(CWyIPCServer* root);
  // Clears the root when it is root, waits for its received and handled
  // messages (but the caller's own) and stops listening, so that the name is
  // free again.
  void Release(CWyIPCServer* root);

  // Called by the listener for a message of the connection fd; true when the
  // root took it, false when it was refused or dropped.
  bool Receive(const WyIPC::Frame& frame, int fd);
  // Takes the message the calling thread receives for a service: sends its
  // receipt and runs handle on a message thread, or drops the message when
  // the receipt cannot go out. False, doing neither, on any other thread:
  // the caller then handles the message itself.
  static bool TakeRunning(std::function<void()> handle);

private:
  // Runs handle on the receiving thread once it has handed receiving over,
  // or on a thread of the message pool.
  void Spawn(std::function<void()> handle);
  void EndRunning();

  QString m_name;
  std::unique_ptr<CWyIPCListener> m_listener;
  std::mutex m_mutex;
  std::condition_variable m_idle;
  CWyIPCServer* m_root = nullptr;
  int m_running = 0;
  std::atomic<int> m_queued{0};
};
