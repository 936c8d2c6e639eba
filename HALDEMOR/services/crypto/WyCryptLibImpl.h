// CWyCryptLibImpl: the cryptography wrapper over the cryptlib layer. Its
// object initialises the layer while it lives.
#pragma once
#include "HaldemorExport.h"
#include "services/crypto/WyCryptLib.h"

class CWyCryptHandle;

class HALDEMOR_EXPORT CWyCryptLibImpl : public CWyCryptLib
{
public:
  CWyCryptLibImpl();
  virtual ~CWyCryptLibImpl();
  CWyCryptLibImpl(const CWyCryptLibImpl&) = delete;
  CWyCryptLibImpl& operator=(const CWyCryptLibImpl&) = delete;

  bool encrypt(QByteArray password, QByteArray data, QByteArray& out) override;
  bool decrypt(QByteArray password, QByteArray data, QByteArray& out) override;
  bool hash(QByteArray data, QByteArray& out) override;
  bool equalHash(QByteArray a, QByteArray b) override;
  bool sign(QByteArray password, QByteArray data, QByteArray& out) override;
  bool authenticate(QByteArray password, QByteArray data, QByteArray& out) override;
  bool sign(QString keysetFile, QByteArray data, QByteArray& out) override;
  bool authenticate(unsigned char* certificate, int certificateLength, QByteArray data,
                    QByteArray& out) override;
  bool authenticate(const QByteArray& certificate, const QByteArray& issuerCertificate) override;
  bool detachedSignature(QString keysetFile, QByteArray data, QByteArray& out) override;
  bool verifySignature(unsigned char* certificate, int certificateLength, QByteArray data,
                       QByteArray signature) override;
  bool createCertificate(QString keysetFile, QString headerFile) override;
  bool error() override;
  bool addSuffix(QByteArray data, QByteArray suffix, QByteArray& out) override;
  bool getSuffix(QByteArray data, QByteArray& suffix) override;
  int Authenticate(const QString& fileName, AuthResult::RootCertificateType type) override;
  int Authenticate(QByteArray* data, AuthResult::RootCertificateType type,
                   QByteArray* out) override;
  bool hash(QByteArray data, QByteArray& out, Digest digest) override;

  // The password of the private-key keysets, a setting of the process;
  // "wobun" unless set.
  static void SetKeysetPassword(const QByteArray& password);
  static QByteArray KeysetPassword();

private:
  // Stores the status as the last status; true when it is 0.
  bool record(int status);
  bool envelopeData(CWyCryptHandle& envelope, const QByteArray& data, QByteArray& out);
  bool deenvelope(CWyCryptHandle& envelope, int chunkSize, QByteArray& out);
  bool pushAll(const CWyCryptHandle& envelope, const QByteArray& data);
  // Behind both hash operations, so that overriding one leaves the other.
  bool computeDigest(Digest digest, const QByteArray& data, QByteArray& out);
  bool openWithPassword(const QByteArray& password, const QByteArray& data, QByteArray& out);

  int m_lastStatus = 0;
};
