// CWyCryptLib: the one place where the system enciphers, deciphers, signs,
// checks signatures and hashes data. Every operation works on whole byte
// arrays; a bool operation fills its output only on success.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "HaldemorExport.h"
#include "services/crypto/WyAuthentication.h"

class CWyDataEncryptor;

class HALDEMOR_EXPORT CWyCryptLib
{
public:
  enum class Digest
  {
    Sha1,
    Sha256
  };

  [[nodiscard]] virtual bool encrypt(QByteArray password, QByteArray data, QByteArray& out) = 0;
  [[nodiscard]] virtual bool decrypt(QByteArray password, QByteArray data, QByteArray& out) = 0;
  // The SHA-1 digest, 20 bytes.
  [[nodiscard]] virtual bool hash(QByteArray data, QByteArray& out) = 0;
  [[nodiscard]] virtual bool equalHash(QByteArray a, QByteArray b) = 0;
  // Password-authenticated: the content in the clear with a MAC.
  [[nodiscard]] virtual bool sign(QByteArray password, QByteArray data, QByteArray& out) = 0;
  // False with error() false when the MAC does not match.
  [[nodiscard]] virtual bool authenticate(QByteArray password, QByteArray data, QByteArray& out) = 0;
  [[nodiscard]] virtual bool sign(QString keysetFile, QByteArray data, QByteArray& out) = 0;
  // False with error() false when the data was signed by another key.
  [[nodiscard]] virtual bool authenticate(unsigned char* certificate, int certificateLength, QByteArray data,
                                          QByteArray& out) = 0;
  [[nodiscard]] virtual bool authenticate(const QByteArray& certificate,
                                          const QByteArray& issuerCertificate) = 0;
  // Signs the SHA-256 digest of the data, made by hash(..., Digest::Sha256).
  [[nodiscard]] virtual bool detachedSignature(QString keysetFile, QByteArray data, QByteArray& out) = 0;
  // Also reads signatures of the SHA-1 digest, made before the move to SHA-256.
  [[nodiscard]] virtual bool verifySignature(unsigned char* certificate, int certificateLength,
                                             QByteArray data, QByteArray signature) = 0;
  // Key-generation tool: a private-key keyset and a header file with the
  // self-signed certificate as a C array.
  [[nodiscard]] virtual bool createCertificate(QString keysetFile, QString headerFile) = 0;
  // True when the last library call failed.
  virtual bool error() = 0;
  // data + suffix + the suffix length as 4 bytes, most significant first.
  [[nodiscard]] virtual bool addSuffix(QByteArray data, QByteArray suffix, QByteArray& out) = 0;
  [[nodiscard]] virtual bool getSuffix(QByteArray data, QByteArray& suffix) = 0;
  // Statuses of CWyAuthentication.
  [[nodiscard]] virtual int Authenticate(const QString& fileName, AuthResult::RootCertificateType type) = 0;
  [[nodiscard]] virtual int Authenticate(QByteArray* data, AuthResult::RootCertificateType type,
                                         QByteArray* out) = 0;
  // The digest of the detached signatures. Declared last so that the
  // operations above keep the slots that callers are built against.
  [[nodiscard]] virtual bool hash(QByteArray data, QByteArray& out, Digest digest) = 0;

protected:
  ~CWyCryptLib() = default;
};

// The process-wide wrapper, made on first use.
HALDEMOR_EXPORT CWyCryptLib* GetCWyCryptLib();
// The system provides no data encryptor: always null.
HALDEMOR_EXPORT CWyDataEncryptor* GetCWyDataEncryptor();
