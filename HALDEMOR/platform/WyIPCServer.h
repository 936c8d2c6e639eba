// Messages between running instances of the application. One instance runs
// the server under a well-known name; the others start peers that register a
// name of their own, connect to the server and announce their protocol. Each
// message is three texts: the message, its protocol and the sender's name.
//
// The names are local sockets in a folder of our own user (mode 0700), and a
// connection from another user is refused. The sender a message claims must
// be a peer name of the connecting process, so nobody can speak, or have
// replies sent, in another instance's name.
#pragma once
#include <memory>
#include <mutex>

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>

#include "HaldemorExport.h"

class CWyIPCChannel;
class CWyIPCPeer;
class CWyIPCService;

// The application's handler of one protocol's messages. HandleMessage runs on
// a message thread, not on the GUI thread.
class HALDEMOR_EXPORT CWyIPCProtocol
{
public:
  virtual ~CWyIPCProtocol();
  // The returned text is not used.
  virtual QString HandleMessage(const QString& message) = 0;
  // Kept for the order of the operations; never called.
  virtual void Unused();
  virtual QString GetName() = 0;
};

class HALDEMOR_EXPORT CWyIPCServer : public QObject
{
  Q_OBJECT

public:
  // The server's name; every peer connects to it.
  static const char* const kServerName;
  // A peer's own name is this prefix, ".", the process id, "." and a counter.
  static const char* const kPeerPrefix;
  // At most this many peers (one per sender and protocol) are kept.
  static const int kMaxPeers = 64;

  CWyIPCServer();
  ~CWyIPCServer() override;

  // The process's server, made on first call.
  static CWyIPCServer* get();

  // Registers the service under name, or under kServerName when it is empty.
  virtual bool Start(const QString& name);
  // Hands a message to its protocol's handler. Called by the transport on a
  // receiving thread: the sender gets its receipt once the message is taken
  // (its protocol is known and its peer kept), and the handler then runs on
  // another thread; a dropped message gets no receipt. Called elsewhere, the
  // handler runs on the caller's thread.
  virtual int ProcessMessage(const QString& sender, const QString& protocol, const QString& message);
  // Sends through the first peer of the protocol that takes the message; the
  // peers that failed before it are removed.
  virtual bool SendMessage(const QString& protocol, const QString& message);
  // ProcessShutdown, then deletes the singleton.
  virtual bool Shutdown();

  void SetProtocol(const QString& name, CWyIPCProtocol* handler);
  bool GetProtocol(const QString& name, CWyIPCProtocol*& handler);

  // The registered name; empty before Start.
  QString ServiceName() const { return m_serviceName; }
  int PeerCount() const;

public slots:
  virtual void ProcessShutdown();

protected:
  bool RegisterService(const QString& name);
  void DetachService();

private:
  using PeerPtr = std::shared_ptr<CWyIPCPeer>;
  PeerPtr FindOrAddPeer(const QString& sender, const QString& protocol, CWyIPCProtocol* handler);
  void RemovePeers(const QList<PeerPtr>& failed);

  std::shared_ptr<CWyIPCService> m_service;
  QString m_serviceName;
  // Message threads and the GUI thread share both; never held across a
  // handler or a remote call.
  mutable std::mutex m_mutex;
  QList<QPair<QString, PeerPtr>> m_peers;
  QMap<QString, CWyIPCProtocol*> m_protocols;

  static CWyIPCServer* m_pSingleton;
};

class HALDEMOR_EXPORT CWyIPCPeer : public CWyIPCServer
{
  Q_OBJECT

public:
  CWyIPCPeer(const QString& remoteName, CWyIPCProtocol* protocol, bool ownsProtocol);
  CWyIPCPeer(CWyIPCProtocol* protocol, bool ownsProtocol);
  ~CWyIPCPeer() override;

  int ProcessMessage(const QString& sender, const QString& protocol, const QString& message) override;
  bool Shutdown() override;

  // Registers the peer's own name, connects to the server and announces the
  // protocol's name as the first message.
  bool Start();
  using CWyIPCServer::Start;
  bool SendMessage(const QString& message);
  using CWyIPCServer::SendMessage;

  // Connects the client side to the service registered as remoteName.
  bool ConnectClient(const QString& remoteName);
  QString RemoteName() const { return m_remoteName; }
  // Null once the peer is shut down.
  CWyIPCProtocol* Protocol() const;

signals:
  void DoShutdown();

public slots:
  void ProcessShutdown() override;

private:
  void CloseClient();

  std::unique_ptr<CWyIPCChannel> m_client;
  QString m_protocolName;
  CWyIPCProtocol* m_protocol = nullptr;
  bool m_hasRemoteName = false;
  QString m_remoteName;
  bool m_ownsProtocol = false;
  mutable std::mutex m_peerMutex;
};
