#include "platform/WyIPCChannelPrivate.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QThreadPool>
#include <QtCore/QtEndian>

#include "core/WyWriteAll.h"
#include "platform/WyIPCServer.h"
#include "services/diagnostics/WyPrivateFile.h"

namespace
{
using Clock = std::chrono::steady_clock;

// The receipt the service writes for every message it took.
const char kReceipt = 'A';
// Bounds against a flood from a local process of our own user.
const int kMaxConnections = 32;
const int kMaxQueued = 256;
const int kMaxThreads = 8;
// Bytes read from a connection at a time.
const int kReadChunk = 16 * 1024;

std::atomic<int> g_idleTimeoutMs{WyIPC::ConnectionTimeouts().idleMs};
std::atomic<int> g_frameTimeoutMs{WyIPC::ConnectionTimeouts().frameMs};

QThreadPool& MessagePool()
{
  // Kept for the life of the process, like the services it serves.
  static QThreadPool* pool = [] {
    auto* p = new QThreadPool;
    p->setMaxThreadCount(kMaxThreads);
    return p;
  }();
  return *pool;
}

struct PeerCredentials
{
  bool known = false;
  uid_t uid = 0;
  pid_t pid = 0;
};

PeerCredentials CredentialsOf(int fd)
{
  struct ucred cred = {};
  socklen_t size = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) != 0)
    return {};
  return {true, cred.uid, cred.pid};
}

bool IsOurUser(int fd)
{
  const PeerCredentials cred = CredentialsOf(fd);
  return cred.known && cred.uid == getuid();
}

void SetTimeouts(int fd)
{
  struct timeval tv = {WyIPC::kTimeoutMs / 1000, (WyIPC::kTimeoutMs % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
}

// The path's length was checked by SocketPath.
sockaddr_un AddressOf(const QByteArray& path)
{
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
  return address;
}

int ConnectTo(int fd, const QByteArray& path)
{
  const sockaddr_un address = AddressOf(path);
  return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

// True when a live service listens at the path; one that is busy counts.
bool Answers(const QByteArray& path)
{
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return false;
  const bool answers = ConnectTo(fd, path) == 0 || errno == EAGAIN || errno == EINPROGRESS;
  ::close(fd);
  return answers;
}

void AppendText(QByteArray& out, const QByteArray& text)
{
  const quint32 size = qToBigEndian<quint32>(static_cast<quint32>(text.size()));
  out.append(reinterpret_cast<const char*>(&size), sizeof size);
  out.append(text);
}

// Appends the frame of the texts; false when one is longer than the limit.
bool AppendTexts(QByteArray& out, std::initializer_list<const QString*> texts)
{
  bool within = true;
  for (const QString* text : texts)
  {
    const QByteArray bytes = text->toUtf8();
    within = within && bytes.size() <= WyIPC::kMaxTextBytes;
    AppendText(out, bytes);
  }
  return within;
}

// The message the current thread receives or handles, if any.
struct RunningMessage
{
  CWyIPCService* service;
  // The connection a received message came on; -1 once the root has dealt
  // with it, and for a handled one.
  int fd;
  bool taken;
};
thread_local RunningMessage* t_running = nullptr;

// Sets the running message of the thread for the life of the object.
class RunningScope
{
public:
  explicit RunningScope(RunningMessage& running) : m_outer(t_running) { t_running = &running; }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
  ~RunningScope() { t_running = m_outer; }

private:
  RunningMessage* m_outer;
};
} // namespace

void WyIPC::SetConnectionTimeouts(const ConnectionTimeouts& timeouts)
{
  g_idleTimeoutMs = timeouts.idleMs;
  g_frameTimeoutMs = timeouts.frameMs;
}

WyIPC::ConnectionTimeouts WyIPC::GetConnectionTimeouts()
{
  return {g_idleTimeoutMs, g_frameTimeoutMs};
}

QString WyIPC::SocketFolder()
{
  QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (base.isEmpty())
    base = QDir::tempPath();
  const QString folder = base + QStringLiteral("/haldemor-ipc-") + QString::number(getuid());
  // Someone else's folder, a link or a folder others may enter is refused.
  return WyPrivateFile::EnsurePrivateFolder(folder) ? folder : QString();
}

QString WyIPC::SocketPath(const QString& name)
{
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
      name == QLatin1String(".."))
    return QString();
  const QString folder = SocketFolder();
  if (folder.isEmpty())
    return QString();
  const QString path = folder + QLatin1Char('/') + name;
  if (QFile::encodeName(path).size() >= static_cast<int>(sizeof(sockaddr_un::sun_path)))
    return QString();
  return path;
}

QByteArray WyIPC::EncodeFrame(const QString& message, const QString& protocol, const QString& sender)
{
  QByteArray out;
  AppendTexts(out, {&message, &protocol, &sender});
  return out;
}

int WyIPC::DecodeFrame(QByteArray& buffer, Frame& frame)
{
  QString* texts[] = {&frame.message, &frame.protocol, &frame.sender};
  int at = 0;
  for (QString* text : texts)
  {
    if (buffer.size() - at < 4)
      return 0;
    const quint32 size = qFromBigEndian<quint32>(buffer.constData() + at);
    if (size > static_cast<quint32>(kMaxTextBytes))
      return -1;
    at += 4;
    if (static_cast<quint32>(buffer.size() - at) < size)
      return 0;
    *text = QString::fromUtf8(buffer.constData() + at, static_cast<int>(size));
    at += static_cast<int>(size);
  }
  buffer.remove(0, at);
  return 1;
}

bool WyIPC::IsSenderOf(const QString& sender, qint64 pid)
{
  if (sender.isEmpty())
    return true;
  static const QRegularExpression pattern(
      QStringLiteral("^%1\\.(\\d+)\\.\\d+$")
          .arg(QRegularExpression::escape(QLatin1String(CWyIPCServer::kPeerPrefix))));
  const QRegularExpressionMatch match = pattern.match(sender);
  return match.hasMatch() && match.captured(1).toLongLong() == pid;
}

// ---- Client side

CWyIPCChannel::~CWyIPCChannel()
{
  Close();
}

bool CWyIPCChannel::Fail(const QString& error)
{
  m_error = error;
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  return false;
}

bool CWyIPCChannel::Connect(const QString& name)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_name = name;
  return Open();
}

bool CWyIPCChannel::Open()
{
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  m_carried = false;
  const QByteArray path = QFile::encodeName(WyIPC::SocketPath(m_name));
  if (path.isEmpty())
    return Fail(m_name.isEmpty() ? QStringLiteral("not connected") : QStringLiteral("no socket for the name"));
  m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (m_fd < 0)
    return Fail(QString::fromLocal8Bit(strerror(errno)));
  SetTimeouts(m_fd);
  if (ConnectTo(m_fd, path) != 0)
    return Fail(QString::fromLocal8Bit(strerror(errno)));
  // Our folder is ours alone, but a service of another user is never trusted.
  if (!IsOurUser(m_fd))
    return Fail(QStringLiteral("the service belongs to another user"));
  return true;
}

bool CWyIPCChannel::Usable() const
{
  // Between messages nothing comes: anything readable is an end or a fault.
  pollfd ready = {m_fd, POLLIN, 0};
  return m_fd >= 0 && ::poll(&ready, 1, 0) == 0;
}

CWyIPCChannel::Outcome CWyIPCChannel::Exchange(const QByteArray& frame)
{
  if (!WyDescriptor::WriteAll(m_fd, frame.constData(), size_t(frame.size()), WyDescriptor::Kind::kSocket))
  {
    const int error = errno;
    Fail(QString::fromLocal8Bit(strerror(error)));
    return error == EPIPE || error == ECONNRESET ? Outcome::kClosed : Outcome::kFailed;
  }
  char receipt = 0;
  ssize_t n;
  do
    n = ::recv(m_fd, &receipt, 1, 0);
  while (n < 0 && errno == EINTR);
  if (n == 1 && receipt == kReceipt)
  {
    m_carried = true;
    return Outcome::kTaken;
  }
  // A time-out leaves the stream out of step: the connection is closed.
  const bool closed = n == 0 || (n < 0 && errno == ECONNRESET);
  Fail(closed ? QStringLiteral("connection closed") : QStringLiteral("no receipt in time"));
  return closed ? Outcome::kClosed : Outcome::kFailed;
}

bool CWyIPCChannel::Send(const QString& message, const QString& protocol, const QString& sender)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  QByteArray frame;
  if (!AppendTexts(frame, {&message, &protocol, &sender}))
    return Fail(QStringLiteral("text too long"));
  if (!Usable() && !Open())
    return false;
  const bool waited = m_carried;
  Outcome outcome = Exchange(frame);
  // The service may have closed a connection that waited since its last
  // message as the frame went out; it closes none with a message of it
  // unconfirmed, so this one was not taken.
  if (outcome == Outcome::kClosed && waited && Open())
    outcome = Exchange(frame);
  return outcome == Outcome::kTaken;
}

void CWyIPCChannel::Close()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_fd >= 0)
    ::close(m_fd);
  m_fd = -1;
  m_name.clear();
}

QString CWyIPCChannel::Error() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_error;
}

// ---- Service side

// The receiving side of a service: accepts connections of our own user,
// cuts frames out of their bytes, hands each message to the service and
// closes connections that stay idle or send too slowly. Two threads take
// turns: one receives, the other stands by. The receiving one may keep the
// handler of a message it took; it then hands receiving over and runs that
// handler itself, so that the message needs no further thread switch.
class CWyIPCListener
{
public:
  explicit CWyIPCListener(CWyIPCService* service);
  CWyIPCListener(const CWyIPCListener&) = delete;
  CWyIPCListener& operator=(const CWyIPCListener&) = delete;
  ~CWyIPCListener();

  bool Listen(const QString& path);
  // Returns once no thread uses the listening socket; the name is free then.
  void Close();
  // Called by the receiving thread: keeps the task to run once receiving is
  // handed over; false when the other thread does not stand by or a task is
  // kept already.
  bool Keep(std::function<void()>& task);

private:
  struct Connection
  {
    int fd = -1;
    pid_t pid = 0;
    QByteArray buffer;
    // Since when the connection is idle, or its incomplete frame began.
    Clock::time_point since;
    // The last sender checked against the process.
    QString sender;
    bool closed = false;
  };

  void Serve();
  // Receives until a task is kept or the listener stops.
  void Receive();
  void Wake() const;
  void Accept(int listening);
  bool Read(Connection& connection, Clock::time_point now);
  bool Deliver(Connection& connection, const WyIPC::Frame& frame);
  static Clock::time_point Deadline(const Connection& connection);
  int WaitMs(Clock::time_point now) const;
  void Expire(Clock::time_point now);

  CWyIPCService* m_service;
  const int m_wake;
  // Only the receiving thread touches these.
  std::vector<Connection> m_connections;
  std::function<void()> m_kept;
  // Listen and Close take turns.
  std::mutex m_listenMutex;
  // Guards what the thread takes at the start of every round.
  std::mutex m_mutex;
  std::condition_variable m_roundStarted;
  int m_listening = -1;
  QByteArray m_path;
  unsigned long long m_changes = 0;
  unsigned long long m_seenChanges = 0;
  bool m_stopping = false;
  // Whether a thread receives, and how many wait to.
  bool m_receiving = false;
  int m_waiting = 0;
  std::condition_variable m_receivingFree;
  std::thread m_threads[2];
};

CWyIPCListener::CWyIPCListener(CWyIPCService* service)
  : m_service(service), m_wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
  for (std::thread& thread : m_threads)
    thread = std::thread([this] { Serve(); });
}

CWyIPCListener::~CWyIPCListener()
{
  Close();
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_receivingFree.notify_all();
  Wake();
  for (std::thread& thread : m_threads)
    thread.join();
  for (const Connection& connection : m_connections)
    ::close(connection.fd);
  ::close(m_wake);
}

void CWyIPCListener::Serve()
{
  std::unique_lock<std::mutex> lock(m_mutex);
  for (;;)
  {
    ++m_waiting;
    m_receivingFree.wait(lock, [&] { return m_stopping || !m_receiving; });
    --m_waiting;
    if (m_stopping)
      return;
    m_receiving = true;
    lock.unlock();
    Receive();
    std::function<void()> kept = std::move(m_kept);
    m_kept = nullptr;
    lock.lock();
    m_receiving = false;
    m_receivingFree.notify_one();
    if (kept)
    {
      lock.unlock();
      kept();
      lock.lock();
    }
  }
}

bool CWyIPCListener::Keep(std::function<void()>& task)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_kept || m_waiting == 0)
    return false;
  m_kept = std::move(task);
  return true;
}

void CWyIPCListener::Wake() const
{
  const uint64_t one = 1;
  ssize_t n;
  do
    n = ::write(m_wake, &one, sizeof one);
  while (n < 0 && errno == EINTR);
}

bool CWyIPCListener::Listen(const QString& path)
{
  std::lock_guard<std::mutex> turn(m_listenMutex);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_listening >= 0)
      return true;
  }
  const QByteArray file = QFile::encodeName(path);
  // A socket file that nobody answers on is left over from an ended process.
  if (Answers(file))
    return false;
  ::unlink(file.constData());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0)
    return false;
  const sockaddr_un address = AddressOf(file);
  if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, kMaxConnections) != 0)
  {
    ::close(fd);
    return false;
  }
  chmod(file.constData(), S_IRWXU);
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_listening = fd;
    m_path = file;
    ++m_changes;
  }
  Wake();
  return true;
}

void CWyIPCListener::Close()
{
  std::lock_guard<std::mutex> turn(m_listenMutex);
  int fd;
  QByteArray path;
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_listening < 0)
      return;
    fd = m_listening;
    path = m_path;
    m_listening = -1;
    const unsigned long long change = ++m_changes;
    Wake();
    m_roundStarted.wait(lock, [&] { return m_stopping || m_seenChanges >= change; });
  }
  ::close(fd);
  ::unlink(path.constData());
}

void CWyIPCListener::Receive()
{
  std::vector<pollfd> ready;
  while (!m_kept)
  {
    int listening;
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      if (m_stopping)
        return;
      listening = m_listening;
      m_seenChanges = m_changes;
    }
    m_roundStarted.notify_all();
    // A negative descriptor is left out by poll.
    ready.assign({{m_wake, POLLIN, 0}, {listening, POLLIN, 0}});
    for (const Connection& connection : m_connections)
      ready.push_back({connection.fd, POLLIN, 0});
    if (::poll(ready.data(), ready.size(), WaitMs(Clock::now())) < 0)
      continue;
    const Clock::time_point now = Clock::now();
    if (ready[0].revents)
    {
      uint64_t count;
      while (::read(m_wake, &count, sizeof count) > 0)
        ;
    }
    for (size_t i = 0; i < m_connections.size(); ++i)
      if (ready[i + 2].revents && !Read(m_connections[i], now))
        m_connections[i].closed = true;
    Expire(now);
    for (const Connection& connection : m_connections)
      if (connection.closed)
        ::close(connection.fd);
    m_connections.erase(std::remove_if(m_connections.begin(), m_connections.end(),
                                       [](const Connection& connection) { return connection.closed; }),
                        m_connections.end());
    if (ready[1].revents)
      Accept(listening);
  }
}

void CWyIPCListener::Accept(int listening)
{
  int fd;
  while ((fd = accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0)
  {
    const PeerCredentials cred = CredentialsOf(fd);
    if (!cred.known || cred.uid != getuid() || m_connections.size() >= size_t(kMaxConnections))
    {
      qWarning("CWyIPCServer: refused a connection of uid %d", cred.known ? static_cast<int>(cred.uid) : -1);
      ::close(fd);
      continue;
    }
    Connection connection;
    connection.fd = fd;
    connection.pid = cred.pid;
    // Reserved room survives the frames taken out of it.
    connection.buffer.reserve(kReadChunk);
    connection.since = Clock::now();
    m_connections.push_back(std::move(connection));
  }
}

bool CWyIPCListener::Read(Connection& connection, Clock::time_point now)
{
  QByteArray& buffer = connection.buffer;
  const bool wasIdle = buffer.isEmpty();
  const int kept = buffer.size();
  buffer.resize(kept + kReadChunk);
  ssize_t n;
  do
    n = ::recv(connection.fd, buffer.data() + kept, kReadChunk, 0);
  while (n < 0 && errno == EINTR);
  buffer.resize(kept + static_cast<int>(std::max<ssize_t>(n, 0)));
  if (n < 0)
    return errno == EAGAIN;
  // The other side has closed.
  if (n == 0)
    return false;
  WyIPC::Frame frame;
  int decoded;
  bool taken = false;
  while ((decoded = WyIPC::DecodeFrame(buffer, frame)) == 1)
  {
    // A message refused or not taken ends the connection: no receipt comes.
    if (!Deliver(connection, frame))
      return false;
    taken = true;
  }
  if (taken || wasIdle)
    connection.since = now;
  // So does a malformed frame.
  return decoded == 0;
}

bool CWyIPCListener::Deliver(Connection& connection, const WyIPC::Frame& frame)
{
  if (frame.sender != connection.sender)
  {
    if (!WyIPC::IsSenderOf(frame.sender, connection.pid))
    {
      qWarning("CWyIPCServer: refused a message that claims to be from %s", qPrintable(frame.sender));
      return false;
    }
    connection.sender = frame.sender;
  }
  return m_service->Receive(frame, connection.fd);
}

Clock::time_point CWyIPCListener::Deadline(const Connection& connection)
{
  const int ms = connection.buffer.isEmpty() ? g_idleTimeoutMs : g_frameTimeoutMs;
  return connection.since + std::chrono::milliseconds(ms);
}

int CWyIPCListener::WaitMs(Clock::time_point now) const
{
  if (m_connections.empty())
    return -1;
  Clock::time_point next = Clock::time_point::max();
  for (const Connection& connection : m_connections)
    next = std::min(next, Deadline(connection));
  // Rounded up, so that the thread wakes past the deadline.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() + 1;
  return static_cast<int>(std::max<long long>(left, 0));
}

void CWyIPCListener::Expire(Clock::time_point now)
{
  for (Connection& connection : m_connections)
    if (!connection.closed && now >= Deadline(connection))
    {
      if (!connection.buffer.isEmpty())
        qWarning("CWyIPCServer: closed a connection that sent a message too slowly");
      connection.closed = true;
    }
}

CWyIPCService::CWyIPCService(const QString& name) : m_name(name), m_listener(new CWyIPCListener(this)) {}

CWyIPCService::~CWyIPCService() = default;

bool CWyIPCService::Listen()
{
  const QString path = WyIPC::SocketPath(m_name);
  return !path.isEmpty() && m_listener->Listen(path);
}

void CWyIPCService::SetRoot(CWyIPCServer* root)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_root = root;
}

void CWyIPCService::Release(CWyIPCServer* root)
{
  {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_root != root)
      return;
    m_root = nullptr;
    // A handler that shuts its own receiver down does not wait for itself.
    const int own = t_running && t_running->service == this ? 1 : 0;
    m_idle.wait(lock, [&] { return m_running <= own; });
  }
  m_listener->Close();
}

bool CWyIPCService::Receive(const WyIPC::Frame& frame, int fd)
{
  if (m_queued >= kMaxQueued)
  {
    qWarning("CWyIPCServer: too many messages waiting, refused one");
    return false;
  }
  CWyIPCServer* root;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    root = m_root;
    if (!root)
      return false;
    ++m_running;
  }
  RunningMessage running{this, fd, false};
  {
    RunningScope scope(running);
    root->ProcessMessage(frame.sender, frame.protocol, frame.message);
  }
  EndRunning();
  return running.taken;
}

void CWyIPCService::EndRunning()
{
  std::lock_guard<std::mutex> lock(m_mutex);
  --m_running;
  m_idle.notify_all();
}

bool CWyIPCService::TakeRunning(std::function<void()> handle)
{
  RunningMessage* running = t_running;
  if (!running || running->fd < 0)
    return false;
  const int fd = running->fd;
  running->fd = -1;
  // A receipt that does not fit at once means a sender that reads none: its
  // stream is out of step, the message is dropped and the connection ends.
  if (::send(fd, &kReceipt, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
  {
    running->taken = true;
    running->service->Spawn(std::move(handle));
  }
  return true;
}

void CWyIPCService::Spawn(std::function<void()> handle)
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_running;
  }
  ++m_queued;
  std::function<void()> task = [this, handle] {
    // Handled: a root the handler calls takes its own messages itself.
    RunningMessage running{this, -1, true};
    {
      RunningScope scope(running);
      handle();
    }
    --m_queued;
    EndRunning();
  };
  if (!m_listener->Keep(task))
    MessagePool().start(std::move(task));
}
