/*
 * Sockets-based messaging between instances: a server keeps a list of peers, and a peer is itself
 * a server with its own service plus a client channel to one remote name. An incoming message
 * reaches ProcessMessage on a receiving thread, which picks the handler and passes it to
 * CWyIPCService::TakeRunning. The server's first message from a sender also creates a peer
 * connected back to that sender, and SendMessage later goes out through it. The peer list and the
 * protocol map share one mutex, which is released before connecting, sending or running a handler.
 * Shutdown drains and closes the peers before the service is released.
 */
#include "platform/WyIPCServer.h"

#include <atomic>
#include <exception>

#include <unistd.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QHash>
#include <QtCore/QTimer>

#include "platform/WyIPCChannelPrivate.h"

namespace
{
// Pending traffic may complete for this long before a peer closes.
const int kShutdownGraceMs = 2000;

// Every name is registered at most once per process; its service stays, so a
// later Start with the same name reuses it.
std::shared_ptr<CWyIPCService> ServiceFor(const QString& name)
{
  static std::mutex mutex;
  // Allocated once and not deleted, so static destruction at process exit does not tear down
  // services whose threads may still run.
  static auto* services = new QHash<QString, std::shared_ptr<CWyIPCService>>;
  std::lock_guard<std::mutex> lock(mutex);
  // For a new name operator[] inserts a null entry, which is filled in below. The reference is
  // only used under the lock; the caller gets a copy.
  std::shared_ptr<CWyIPCService>& service = (*services)[name];
  if (!service)
    service = std::make_shared<CWyIPCService>(name);
  return service;
}

// Atomic because peers may be started on different threads; two peers of one process must not get
// the same name.
std::atomic<int> g_peerCounter{0};

// 1, or 0 when the handler threw a standard exception.
int HandleGuarded(CWyIPCProtocol* handler, const QString& message)
{
  try
  {
    handler->HandleMessage(message);
  }
  catch (const std::exception& e)
  {
    qWarning("Exception caught: %s", e.what());
    return 0;
  }
  return 1;
}
} // namespace

const char* const CWyIPCServer::kServerName = "K4TV9ZP2LD.tesmo.port";
const char* const CWyIPCServer::kPeerPrefix = "K4TV9ZP2LD.tesmo";
CWyIPCServer* CWyIPCServer::m_pSingleton = nullptr;

CWyIPCProtocol::~CWyIPCProtocol() = default;

void CWyIPCProtocol::Unused() {}

CWyIPCServer::CWyIPCServer() = default;

CWyIPCServer::~CWyIPCServer()
{
  // A message thread must never reach a deleted receiver.
  DetachService();
}

CWyIPCServer* CWyIPCServer::get()
{
  if (!m_pSingleton)
    m_pSingleton = new CWyIPCServer;
  return m_pSingleton;
}

bool CWyIPCServer::RegisterService(const QString& name)
{
  std::shared_ptr<CWyIPCService> service = ServiceFor(name);
  // The root is set before listening, because a message may arrive as soon as the socket listens
  // and is refused while there is no root.
  service->SetRoot(this);
  if (!service->Listen())
  {
    service->SetRoot(nullptr);
    return false;
  }
  m_service = service;
  m_serviceName = name;
  return true;
}

void CWyIPCServer::DetachService()
{
  // Release waits for messages still being received or handled, so the object may be destroyed
  // afterwards. A second call finds no service and does nothing, which lets both the peer's and
  // the server's destructor call it.
  if (m_service)
    m_service->Release(this);
  m_service.reset();
  m_serviceName.clear();
}

bool CWyIPCServer::Start(const QString& name)
{
  return RegisterService(name.isEmpty() ? QString::fromLatin1(kServerName) : name);
}

void CWyIPCServer::SetProtocol(const QString& name, CWyIPCProtocol* handler)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  m_protocols.insert(name, handler);
}

bool CWyIPCServer::GetProtocol(const QString& name, CWyIPCProtocol*& handler)
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_protocols.constFind(name);
    if (it != m_protocols.constEnd())
    {
      handler = it.value();
      return true;
    }
  }
  qWarning("CWyIPCPeer::GetProtocol: cannot find %s", qPrintable(name));
  return false;
}

int CWyIPCServer::PeerCount() const
{
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_peers.size();
}

CWyIPCServer::PeerPtr CWyIPCServer::FindOrAddPeer(const QString& sender, const QString& protocol,
                                                  CWyIPCProtocol* handler)
{
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // A sender that speaks two protocols gets two entries, since both the protocol and the remote
    // name must match.
    for (const auto& entry : qAsConst(m_peers))
      if (entry.first == protocol && entry.second->RemoteName() == sender)
        return entry.second;
    if (m_peers.size() >= kMaxPeers)
    {
      qWarning("CWyIPCServer: too many peers, dropped a message from %s", qPrintable(sender));
      return nullptr;
    }
  }
  // Connecting may take the whole time-out: outside the lock. The sender may
  // not be reachable; its peer stays until a send to it fails.
  auto peer = std::make_shared<CWyIPCPeer>(sender, handler, false);
  peer->ConnectClient(sender);
  std::lock_guard<std::mutex> lock(m_mutex);
  // Looked up again because another receiving thread may have added the same peer while this one
  // was connecting; the earlier peer wins and the new one is dropped.
  for (const auto& entry : qAsConst(m_peers))
    if (entry.first == protocol && entry.second->RemoteName() == sender)
      return entry.second;
  m_peers.append(qMakePair(protocol, peer));
  return peer;
}

int CWyIPCServer::ProcessMessage(const QString& sender, const QString& protocol, const QString& message)
{
  CWyIPCProtocol* handler = nullptr;
  if (!GetProtocol(protocol, handler) || !handler)
    return 0;
  // The peer is not needed for handling, only kept for later replies. Refusing here, before
  // TakeRunning, means that the sender gets no receipt.
  if (!FindOrAddPeer(sender, protocol, handler))
    return 0;
  // Taken: the sender goes on while the handler runs on a thread of its own.
  const auto handle = [handler, message] { handler->HandleMessage(message); };
  if (!CWyIPCService::TakeRunning(handle))
    handle();
  return 0;
}

void CWyIPCServer::RemovePeers(const QList<PeerPtr>& failed)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  // Runs backwards so that removeAt does not shift entries still to be visited. The caller's list
  // still holds the peers, so none is destroyed under the mutex.
  for (int i = m_peers.size() - 1; i >= 0; --i)
    if (failed.contains(m_peers.at(i).second))
      m_peers.removeAt(i);
}

bool CWyIPCServer::SendMessage(const QString& protocol, const QString& message)
{
  QList<PeerPtr> peers;
  {
    // Works on a copy: sending can block, and the shared pointers keep a peer alive even if
    // another thread removes it meanwhile.
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const auto& entry : qAsConst(m_peers))
      peers << entry.second;
  }
  QList<PeerPtr> failed;
  bool sent = false;
  for (const PeerPtr& peer : qAsConst(peers))
  {
    CWyIPCProtocol* handler = peer->Protocol();
    if (!handler || handler->GetName() != protocol)
      continue;
    // With peers A, B and C of the protocol, where A fails and B takes the message, A is removed,
    // C is not tried and the result is true.
    if ((sent = peer->SendMessage(message)))
      break;
    failed << peer;
  }
  RemovePeers(failed);
  return sent;
}

bool CWyIPCServer::Shutdown()
{
  ProcessShutdown();
  // When called on the singleton this deletes the object itself, so only the static pointer is
  // touched afterwards. The next get() makes a new server.
  delete m_pSingleton;
  m_pSingleton = nullptr;
  return true;
}

void CWyIPCServer::ProcessShutdown()
{
  disconnect();
  QList<QPair<QString, PeerPtr>> peers;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The list is emptied under the lock but shut down outside it. Each peer waits out its own
    // grace time in turn, so three peers take about six seconds.
    peers.swap(m_peers);
  }
  for (const auto& entry : qAsConst(peers))
    entry.second->Shutdown();
  DetachService();
}

// ---- CWyIPCPeer

CWyIPCPeer::CWyIPCPeer(const QString& remoteName, CWyIPCProtocol* protocol, bool ownsProtocol)
  : CWyIPCPeer(protocol, ownsProtocol)
{
  m_hasRemoteName = true;
  m_remoteName = remoteName;
}

CWyIPCPeer::CWyIPCPeer(CWyIPCProtocol* protocol, bool ownsProtocol)
  : m_client(new CWyIPCChannel), m_protocol(protocol), m_ownsProtocol(ownsProtocol)
{
  // Direct, so that the emit in Shutdown returns only after ProcessShutdown has finished. Peers
  // made by FindOrAddPeer belong to a receiving thread, and an automatic connection would queue
  // the call to that thread instead.
  connect(this, &CWyIPCPeer::DoShutdown, this, &CWyIPCPeer::ProcessShutdown, Qt::DirectConnection);
}

CWyIPCPeer::~CWyIPCPeer()
{
  // Done here and not left to the base destructor: a message thread may still call this class's
  // ProcessMessage, which needs the members and the protocol.
  DetachService();
  if (m_ownsProtocol)
    delete m_protocol;
}

CWyIPCProtocol* CWyIPCPeer::Protocol() const
{
  std::lock_guard<std::mutex> lock(m_peerMutex);
  return m_protocol;
}

bool CWyIPCPeer::ConnectClient(const QString& remoteName)
{
  if (!m_client->Connect(remoteName))
  {
    qWarning("CWyIPCPeer: cannot establish a connection to %s (%s)", qPrintable(remoteName),
             qPrintable(m_client->Error()));
    return false;
  }
  // Protocol() locks m_peerMutex itself, so it must be called before the lock below; the mutex is
  // not recursive.
  CWyIPCProtocol* protocol = Protocol();
  std::lock_guard<std::mutex> lock(m_peerMutex);
  m_protocolName = protocol ? protocol->GetName() : QString();
  return true;
}

bool CWyIPCPeer::Start()
{
  const QString own = QStringLiteral("%1.%2.%3")
                          .arg(QLatin1String(kPeerPrefix))
                          .arg(QCoreApplication::applicationPid())
                          .arg(g_peerCounter++);
  // The own name must be listening before the first message goes out, because the server connects
  // back to it while taking that message. Process 4120 with counter 0 gets the prefix followed by
  // ".4120.0".
  if (!RegisterService(own))
    return false;
  if (!ConnectClient(QString::fromLatin1(kServerName)))
  {
    DetachService();
    return false;
  }
  CWyIPCProtocol* protocol = Protocol();
  return SendMessage(protocol ? protocol->GetName() : QString());
}

bool CWyIPCPeer::SendMessage(const QString& message)
{
  QString protocolName;
  {
    // Only the name is copied under the lock; a blocking send must not hold up Protocol() or
    // Shutdown.
    std::lock_guard<std::mutex> lock(m_peerMutex);
    protocolName = m_protocolName;
  }
  if (m_client->Send(message, protocolName, ServiceName()))
    return true;
  qWarning("SendMessage failed cause %s", qPrintable(m_client->Error()));
  return false;
}

int CWyIPCPeer::ProcessMessage(const QString& sender, const QString& protocol, const QString& message)
{
  Q_UNUSED(sender);
  Q_UNUSED(protocol);
  CWyIPCProtocol* handler = Protocol();
  if (!handler)
    return 0;
  const auto handle = [handler, message] { return HandleGuarded(handler, message); };
  // 1 means that the message was taken, not that the handler succeeded, since it runs later. Off a
  // receiving thread the handler runs right here, and 0 then means that it threw.
  return CWyIPCService::TakeRunning(handle) ? 1 : handle();
}

bool CWyIPCPeer::Shutdown()
{
  CWyIPCProtocol* dropped;
  {
    std::lock_guard<std::mutex> lock(m_peerMutex);
    dropped = m_protocol;
    // Cleared first, so messages arriving during the grace time are refused. Handlers already
    // running keep their own pointer, and the protocol is deleted only after the service has
    // waited for them. The destructor then finds null and does not delete it twice.
    m_protocol = nullptr;
  }
  emit DoShutdown();
  // Only now no message thread uses it any more.
  if (m_ownsProtocol)
    delete dropped;
  return true;
}

void CWyIPCPeer::CloseClient()
{
  m_client->Close();
  std::lock_guard<std::mutex> lock(m_peerMutex);
  m_protocolName.clear();
}

void CWyIPCPeer::ProcessShutdown()
{
  // A local event loop rather than a sleep, so events of this thread are still handled while
  // pending traffic completes.
  QEventLoop loop;
  QTimer::singleShot(kShutdownGraceMs, &loop, &QEventLoop::quit);
  loop.exec();
  CloseClient();
  // Named explicitly, as a virtual call would come back here. It also disconnects DoShutdown, so a
  // repeated Shutdown does not wait again.
  CWyIPCServer::ProcessShutdown();
}
