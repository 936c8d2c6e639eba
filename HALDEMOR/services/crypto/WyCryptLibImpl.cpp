/*
 * Carries out each cryptographic operation as a chain of cryptlib calls on handles local to the
 * operation. Most calls pass through record, which keeps the latest status for error(), and the &&
 * chains stop at the first failure so that its status is the one kept. Sealing operations set a
 * password or key first and then push the data; opening operations push first and supply the
 * password or certificate afterwards. Both end in the same flush, pop and destroy step. Detached
 * signatures are built from the hash and the keyset signature, and the keyset password is shared
 * by the whole process behind a mutex.
 */
#include "services/crypto/WyCryptLibImpl.h"

#include <climits>

#include <QtCore/QFile>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/WyCryptHandle.h"

namespace
{
// Room added to the data size for what the envelope puts around the content.
constexpr int kBufferSlack = 10000;
// Names the key both when createCertificate stores it and when sign looks it up, so changing it
// makes existing keysets unusable for signing.
constexpr char kKeyLabel[] = "Private key";
// New keys are 3072-bit RSA.
constexpr int kKeySizeBytes = 384;
// The organisation named in created certificates.
constexpr char kMakerName[] = "HALDEMOR";
// The length by which verifySignature recognises a signature over the older digest.
constexpr int kSha1Size = 20;
constexpr int kItemsPerLine = 10;

struct KeysetPasswordSetting
{
  // Guards the password below; both accessors take it.
  QMutex mutex;
  QByteArray password = QByteArrayLiteral("wobun");
};

KeysetPasswordSetting& keysetPasswordSetting()
{
  // Built on the first call, so the setting is ready even when other static objects use it during
  // start-up.
  static KeysetPasswordSetting setting;
  return setting;
}

int bufferSize(const QByteArray& data)
{
  // Tests against the limit before adding, so the sum cannot overflow: 500 bytes give 10500, while
  // anything above INT_MAX - 10000 gives INT_MAX.
  return data.size() > INT_MAX - kBufferSlack ? INT_MAX : data.size() + kBufferSlack;
}

CRYPT_ALGO_TYPE algorithmOf(CWyCryptLib::Digest digest)
{
  return digest == CWyCryptLib::Digest::Sha256 ? CRYPT_ALGO_SHA2 : CRYPT_ALGO_SHA1;
}

QString headerText(const QByteArray& certificate)
{
  QString text = QStringLiteral("unsigned char pubKey[%1] = {").arg(certificate.size());
  for (int i = 0; i < certificate.size(); ++i)
  {
    // Starts a new line before items 0, 10, 20 and so on, so 12 bytes take two lines.
    if (i % kItemsPerLine == 0)
      text += QStringLiteral("\n    ");
    // Without the cast, bytes from 0x80 up would be negative where char is signed and print as
    // long numbers. Digits are not padded: byte 5 becomes 0x5, which C reads the same.
    text += QStringLiteral("0x") +
            QString::number(static_cast<unsigned char>(certificate[i]), 16).toUpper();
    if (i + 1 < certificate.size())
      text += QStringLiteral(", ");
  }
  return text + QStringLiteral("\n};");
}

bool writeHeader(const QString& fileName, const QByteArray& certificate)
{
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
    return false;
  const QByteArray text = headerText(certificate).toLatin1();
  // A short write counts as failure, since a cut-off array would not hold the certificate.
  return file.write(text) == text.size();
}
} // namespace

CWyCryptLibImpl::CWyCryptLibImpl()
{
  cryptInit();
}

CWyCryptLibImpl::~CWyCryptLibImpl()
{
  cryptEnd();
}

bool CWyCryptLibImpl::record(int status)
{
  m_lastStatus = status;
  return status == CRYPT_OK;
}

bool CWyCryptLibImpl::pushAll(const CWyCryptHandle& envelope, const QByteArray& data)
{
  int copied = 0;
  const int status = cryptPushData(envelope.get(), data.constData(), data.size(), &copied);
  // Asking for a password or key after the push is part of the success.
  return record(status == CRYPT_ENVELOPE_RESOURCE ? CRYPT_OK : status);
}

// Finishes an envelope in either direction: envelopeData uses it to collect the sealed bytes, the
// opening operations to collect the content. The output is assigned last, after flush, pop and
// destroy have all succeeded, so the caller's array keeps its old value on failure.
bool CWyCryptLibImpl::deenvelope(CWyCryptHandle& envelope, int chunkSize, QByteArray& out)
{
  QByteArray content;
  if (!record(cryptFlushData(envelope.get())) || !record(envelope.PopAll(chunkSize, content)) ||
      !record(envelope.destroy()))
    return false;
  out = content;
  return true;
}

bool CWyCryptLibImpl::envelopeData(CWyCryptHandle& envelope, const QByteArray& data,
                                   QByteArray& out)
{
  // The buffer and data sizes must be known to the envelope before the push. The caller has
  // already set the password or signing key.
  return record(cryptSetAttribute(envelope.get(), CRYPT_ATTRIBUTE_BUFFERSIZE, bufferSize(data))) &&
         record(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_DATASIZE, data.size())) &&
         pushAll(envelope, data) && deenvelope(envelope, bufferSize(data), out);
}

bool CWyCryptLibImpl::openWithPassword(const QByteArray& password, const QByteArray& data,
                                       QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  // The format is detected from the data, so the data goes in before the password. The push then
  // normally reports that a resource is needed, which pushAll accepts, and the password set next
  // lets the envelope go on.
  return record(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO)) &&
         record(cryptSetAttribute(envelope.get(), CRYPT_ATTRIBUTE_BUFFERSIZE, bufferSize(data))) &&
         pushAll(envelope, data) &&
         record(cryptSetAttributeString(envelope.get(), CRYPT_ENVINFO_PASSWORD,
                                        password.constData(), password.size())) &&
         deenvelope(envelope, bufferSize(data), out);
}

bool CWyCryptLibImpl::encrypt(QByteArray password, QByteArray data, QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  // The password is set before envelopeData pushes anything, since it decides how the content is
  // enciphered.
  return record(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_CRYPTLIB)) &&
         record(cryptSetAttributeString(envelope.get(), CRYPT_ENVINFO_PASSWORD,
                                        password.constData(), password.size())) &&
         envelopeData(envelope, data, out);
}

bool CWyCryptLibImpl::decrypt(QByteArray password, QByteArray data, QByteArray& out)
{
  return openWithPassword(password, data, out);
}

bool CWyCryptLibImpl::hash(QByteArray data, QByteArray& out)
{
  return computeDigest(Digest::Sha1, data, out);
}

bool CWyCryptLibImpl::hash(QByteArray data, QByteArray& out, Digest digest)
{
  return computeDigest(digest, data, out);
}

bool CWyCryptLibImpl::computeDigest(Digest digest, const QByteArray& data, QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle context(cryptDestroyContext);
  if (!record(cryptCreateContext(context.out(), CRYPT_UNUSED, algorithmOf(digest))))
    return false;
  // A zero length completes the hash, so empty data is not fed at all.
  if (!data.isEmpty() &&
      !record(cryptEncrypt(context.get(), const_cast<char*>(data.constData()), data.size())))
    return false;
  // Large enough for either digest, 20 bytes for SHA-1 and 32 for SHA-256; the length read back
  // decides how much is copied out.
  char value[CRYPT_MAX_HASHSIZE] = {};
  int length = 0;
  if (!record(cryptEncrypt(context.get(), value, 0)) ||
      !record(cryptGetAttributeString(context.get(), CRYPT_CTXINFO_HASHVALUE, value, &length)) ||
      !record(context.destroy()))
    return false;
  out = QByteArray(value, length);
  return true;
}

bool CWyCryptLibImpl::equalHash(QByteArray a, QByteArray b)
{
  return a == b;
}

bool CWyCryptLibImpl::sign(QByteArray password, QByteArray data, QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  // The MAC-only setting comes before the password and the data; without it this would be the same
  // envelope that encrypt makes.
  return record(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_CRYPTLIB)) &&
         record(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_INTEGRITY, CRYPT_INTEGRITY_MACONLY)) &&
         record(cryptSetAttributeString(envelope.get(), CRYPT_ENVINFO_PASSWORD,
                                        password.constData(), password.size())) &&
         envelopeData(envelope, data, out);
}

bool CWyCryptLibImpl::authenticate(QByteArray password, QByteArray data, QByteArray& out)
{
  if (openWithPassword(password, data, out))
    return true;
  // A MAC that does not match is an answer, not a failure of the library.
  if (m_lastStatus == CRYPT_ERROR_SIGNATURE)
    m_lastStatus = CRYPT_OK;
  return false;
}

bool CWyCryptLibImpl::sign(QString keysetFile, QByteArray data, QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  // A local copy keeps the bytes behind constData() alive through the calls below, even if another
  // thread sets a new password meanwhile.
  const QByteArray password = KeysetPassword();
  CWyCryptHandle keyset(cryptKeysetClose);
  CWyCryptHandle key(cryptDestroyContext);
  // The keyset is closed as soon as the key is loaded, and a failed close fails the signing. The
  // key context stays alive in its own handle until the envelope has used it.
  if (!record(cryptKeysetOpen(keyset.out(), CRYPT_UNUSED, CRYPT_KEYSET_FILE,
                              keysetFile.toLocal8Bit().constData(), CRYPT_KEYOPT_READONLY)) ||
      !record(cryptGetPrivateKey(keyset.get(), key.out(), CRYPT_KEYID_NAME, kKeyLabel,
                                 password.constData())) ||
      !record(keyset.destroy()))
    return false;
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  return record(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_CRYPTLIB)) &&
         record(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, key.get())) &&
         envelopeData(envelope, data, out);
}

bool CWyCryptLibImpl::authenticate(unsigned char* certificate, int certificateLength,
                                   QByteArray data, QByteArray& out)
{
  m_lastStatus = CRYPT_OK;
  CWyCryptHandle imported(cryptDestroyCert);
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  // The flush comes before the certificate is set, so the whole signed content has been taken in
  // when the signature is checked.
  if (!record(cryptImportCert(certificate, certificateLength, CRYPT_UNUSED, imported.out())) ||
      !record(cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO)) ||
      !record(cryptSetAttribute(envelope.get(), CRYPT_ATTRIBUTE_BUFFERSIZE, bufferSize(data))) ||
      !pushAll(envelope, data) || !record(cryptFlushData(envelope.get())))
    return false;
  // Setting the certificate runs the check. A status other than the wrong-key one, such as a
  // digest mismatch, stays recorded, so error() then returns true.
  if (!record(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, imported.get())))
  {
    // Signed by another key: an answer, not a failure of the library.
    if (m_lastStatus == CRYPT_ERROR_WRONGKEY)
      m_lastStatus = CRYPT_OK;
    return false;
  }
  return deenvelope(envelope, bufferSize(data), out);
}

bool CWyCryptLibImpl::authenticate(const QByteArray& certificate,
                                   const QByteArray& issuerCertificate)
{
  CWyCryptHandle issuer(cryptDestroyCert);
  CWyCryptHandle subject(cryptDestroyCert);
  // The issuer is imported first and acts as the trust anchor for the subject. Validity periods
  // play no part, so an expired certificate can still pass.
  return cryptImportCert(issuerCertificate.constData(), issuerCertificate.size(), CRYPT_UNUSED,
                         issuer.out()) == CRYPT_OK &&
         cryptImportCert(certificate.constData(), certificate.size(), CRYPT_UNUSED,
                         subject.out()) == CRYPT_OK &&
         cryptCheckCert(subject.get(), issuer.get()) == CRYPT_OK;
}

bool CWyCryptLibImpl::detachedSignature(QString keysetFile, QByteArray data, QByteArray& out)
{
  QByteArray digest;
  // What gets signed is the 32-byte digest, so the envelope carries the digest as its content and
  // its size does not grow with the data.
  return hash(data, digest, Digest::Sha256) && sign(keysetFile, digest, out);
}

bool CWyCryptLibImpl::verifySignature(unsigned char* certificate, int certificateLength,
                                      QByteArray data, QByteArray signature)
{
  QByteArray signedDigest;
  // Yields the digest that the signer enveloped, and only if the certificate's key made the
  // signature. It says nothing yet about the data, which the comparison at the end ties to it.
  if (!authenticate(certificate, certificateLength, signature, signedDigest))
    return false;
  QByteArray digest;
  // The size of the recovered digest picks the algorithm: 20 bytes mean SHA-1, anything else
  // SHA-256. Content of any length other than 20 or 32 therefore never matches.
  const bool hashed = signedDigest.size() == kSha1Size ? hash(data, digest)
                                                       : hash(data, digest, Digest::Sha256);
  return hashed && equalHash(signedDigest, digest);
}

bool CWyCryptLibImpl::createCertificate(QString keysetFile, QString headerFile)
{
  m_lastStatus = CRYPT_OK;
  const QByteArray password = KeysetPassword();
  CWyCryptHandle key(cryptDestroyContext);
  CWyCryptHandle keyset(cryptKeysetClose);
  CWyCryptHandle certificate(cryptDestroyCert);
  // The label and key size have to be set before the key is generated. sizeof counts the
  // terminating zero, hence the - 1. Closing the keyset is part of the chain, so a keyset that
  // fails to close stops the certificate from being made.
  const bool keyStored =
    record(cryptCreateContext(key.out(), CRYPT_UNUSED, CRYPT_ALGO_RSA)) &&
    record(cryptSetAttributeString(key.get(), CRYPT_CTXINFO_LABEL, kKeyLabel,
                                   static_cast<int>(sizeof kKeyLabel - 1))) &&
    record(cryptSetAttribute(key.get(), CRYPT_CTXINFO_KEYSIZE, kKeySizeBytes)) &&
    record(cryptGenerateKey(key.get())) &&
    record(cryptKeysetOpen(keyset.out(), CRYPT_UNUSED, CRYPT_KEYSET_FILE,
                           keysetFile.toLocal8Bit().constData(), CRYPT_KEYOPT_CREATE)) &&
    record(cryptAddPrivateKey(keyset.get(), key.get(), password.constData())) &&
    record(keyset.destroy());
  int length = 0;
  // The certificate is signed with the same key whose public half it carries, which makes it
  // self-signed. The last call passes a null buffer and only learns the encoded length.
  const bool certified =
    keyStored && record(cryptCreateCert(certificate.out(), CRYPT_UNUSED, CRYPT_CERTTYPE_CERTIFICATE)) &&
    record(cryptSetAttribute(certificate.get(), CRYPT_CERTINFO_XYZZY, 1)) &&
    record(cryptSetAttribute(certificate.get(), CRYPT_CERTINFO_SUBJECTPUBLICKEYINFO, key.get())) &&
    record(cryptSetAttributeString(certificate.get(), CRYPT_CERTINFO_COMMONNAME, kMakerName,
                                   static_cast<int>(sizeof kMakerName - 1))) &&
    record(cryptSignCert(certificate.get(), key.get())) &&
    record(cryptExportCert(nullptr, 0, &length, CRYPT_CERTFORMAT_CERTIFICATE, certificate.get()));
  if (!certified)
    return false;
  QByteArray der(length, '\0');
  // The second export fills the buffer sized by the first. A header file that cannot be written
  // also gives false, but no library call failed, so error() stays false.
  if (!record(cryptExportCert(der.data(), length, &length, CRYPT_CERTFORMAT_CERTIFICATE,
                              certificate.get())) ||
      !writeHeader(headerFile, der))
    return false;
  return record(certificate.destroy()) && record(key.destroy());
}

bool CWyCryptLibImpl::error()
{
  return m_lastStatus != CRYPT_OK;
}

bool CWyCryptLibImpl::addSuffix(QByteArray data, QByteArray suffix, QByteArray& out)
{
  const auto length = static_cast<quint32>(suffix.size());
  QByteArray result = data + suffix;
  // Takes the bytes from the top down: a suffix of 258 bytes ends in 00 00 01 02. An empty suffix
  // still adds four zero bytes, which getSuffix reads back as an empty suffix.
  for (int shift = 24; shift >= 0; shift -= 8)
    result.append(static_cast<char>((length >> shift) & 0xFF));
  out = result;
  return true;
}

bool CWyCryptLibImpl::getSuffix(QByteArray data, QByteArray& suffix)
{
  // Shorter data cannot hold the length field.
  if (data.size() < 4)
    return false;
  quint32 length = 0;
  for (int i = data.size() - 4; i < data.size(); ++i)
    length = (length << 8) | static_cast<unsigned char>(data[i]);
  // Compared against what precedes the length field, so no sum can wrap.
  const qint64 available = static_cast<qint64>(data.size()) - 4;
  if (static_cast<qint64>(length) > available)
    return false;
  // The suffix ends right before the length field. For "abcxy" followed by 00 00 00 02, available
  // is 5 and length is 2, so two bytes from position 3 give "xy".
  suffix = data.mid(static_cast<int>(available - length), static_cast<int>(length));
  return true;
}

int CWyCryptLibImpl::Authenticate(const QString& fileName, AuthResult::RootCertificateType type)
{
  // Uses a fresh checker for each call and leaves the last status alone. The result is a status
  // where 0 means authentic, so it must not be tested like the bool results.
  CWyAuthentication authentication(type);
  return authentication.Authenticate(fileName);
}

int CWyCryptLibImpl::Authenticate(QByteArray* data, AuthResult::RootCertificateType type,
                                  QByteArray* out)
{
  CWyAuthentication authentication(type);
  return authentication.Authenticate(data, out);
}

void CWyCryptLibImpl::SetKeysetPassword(const QByteArray& password)
{
  // Operations fetch the password once at their start, so a change here affects later ones and not
  // one already running.
  QMutexLocker lock(&keysetPasswordSetting().mutex);
  keysetPasswordSetting().password = password;
}

QByteArray CWyCryptLibImpl::KeysetPassword()
{
  QMutexLocker lock(&keysetPasswordSetting().mutex);
  return keysetPasswordSetting().password;
}

CWyCryptLib* GetCWyCryptLib()
{
  // One object serves the whole process, and its constructor initialises cryptlib on the first
  // call. Its last status is shared by all callers, so error() belongs right after the operation
  // it asks about.
  static CWyCryptLibImpl wrapper;
  return &wrapper;
}

CWyDataEncryptor* GetCWyDataEncryptor()
{
  return nullptr;
}
