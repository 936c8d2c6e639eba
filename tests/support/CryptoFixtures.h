// Test fixtures for the cryptography services, made with OpenSSL directly
// (independently of the library's own layer) over fixed test keys: roots,
// issued certificates, timestamp authorities, RFC 3161 tokens, signed
// envelopes in the signature-block file layout, password envelopes and
// PKCS#12 keysets.
#pragma once
#include <ctime>
#include <memory>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QString>

typedef struct evp_pkey_st EVP_PKEY;
typedef struct x509_st X509;

namespace CryptoFixtures
{
struct Identity
{
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;

  QByteArray der() const;
  QByteArray certificatePem() const;
  QByteArray keyPem() const;
  QByteArray sha1Fingerprint() const;
};

// The fixed test key of each identity of pki(); two identities never share a
// key. Tests that make identities of their own take keys from kFirstFreeKey on.
enum TestKey
{
  kKeyRoot,
  kKeyIntermediate,
  kKeySigner,
  kKeyChainedSigner,
  kKeyExpiredSigner,
  kKeyTsaRoot,
  kKeyTsa,
  kKeyTsaWithoutUsage,
  kKeyOtherRoot,
  kKeyOtherSigner,
  kKeyAttackerLeaf,
  kKeyAttackerTsa,
  kKeyCurrentSigner,
  kFirstFreeKey
};

struct CertificateSpec
{
  QString commonName;
  QString organization;
  time_t notBefore = 0;
  time_t notAfter = 0;
  bool ca = false;
  bool timestamping = false; // extended key usage timeStamping, critical
  long serial = 1;
  int key = kFirstFreeKey; // index of the fixed test key
};

// Self-signed when `issuer` is null.
Identity makeCertificate(const CertificateSpec& spec, const Identity* issuer);
// Claims `claimedIssuer` as its issuer (name and key identifier) but is
// signed by its own key: what an attacker can make from a public root.
Identity makeForged(const CertificateSpec& spec, const Identity& claimedIssuer);
// Same subject, issuer name, serial and validity as `original`, another key:
// it names the same signer but cannot have made its signatures.
Identity makeLookAlike(const Identity& original, int key);

struct TimestampSpec
{
  const Identity* authority = nullptr;
  std::vector<const Identity*> authorityChain; // extra certificates in the token
  bool includeAuthorityCertificate = true;
  const Identity* embeddedAuthority = nullptr; // put in place of the authority's certificate
  time_t signingTime = 0;
  QByteArray stampedBytes; // what the imprint covers; the signature value when empty
};

struct SignSpec
{
  const Identity* signer = nullptr;
  std::vector<const Identity*> extraCertificates;
  bool includeSignerCertificate = true;
  const Identity* embeddedSigner = nullptr; // put in place of the signer's certificate
  bool hasTimestamp = true;
  TimestampSpec timestamp;
  bool compressedContent = false; // the content is CompressedData, and labelled so
};

// DER CMS SignedData over `content`.
QByteArray signEnvelope(const QByteArray& content, const SignSpec& spec);
// The signature-block layout: the envelope from the content on, then
// "<signature_prefix>", the envelope's leading part, "</signature_prefix>".
QByteArray signedFile(const QByteArray& envelope, const QByteArray& content);
// An RFC 3161 token over `stampedBytes` (DER).
QByteArray timestampToken(const QByteArray& stampedBytes, const TimestampSpec& spec);
// Embeds a token made elsewhere as the signer's timestamp.
QByteArray withTimestampToken(const QByteArray& envelope, const QByteArray& token);
// The signature value of the envelope's first signer.
QByteArray signatureValue(const QByteArray& envelope);

// CompressedData (RFC 3274) with zlib, without the ContentInfo around it.
QByteArray compressedData(const QByteArray& content);

// CMS EnvelopedData with a password recipient; optionally with the content
// zlib-compressed inside (CompressedData).
QByteArray passwordEnvelope(const QByteArray& content, const QByteArray& password,
                            bool compressed = false);
// A password envelope with one password recipient per count, each deriving its
// key with PBKDF2 at that count (in the order of the encoding). Counts lie in
// 0x8000 to 0x7FFFFF; all but 0x8000 are written in after sealing, so that a
// huge count costs nothing to make, and a recipient with one does not open.
QByteArray passwordEnvelopeWithIterations(const QByteArray& content, const QByteArray& password,
                                          const std::vector<unsigned>& iterations);

// A PKCS#12 keyset with the key under `label` and the identity's certificate
// followed by `chain` (or the key alone).
bool writeKeyset(const QString& path, const Identity& identity,
                 const std::vector<const Identity*>& chain, const QByteArray& password,
                 const QByteArray& label, bool withCertificates = true);

// The certificate bytes of a header file written by createCertificate, read
// with a pattern of our own; `declared` gets the array length it announces.
QByteArray headerCertificate(const QString& text, int* declared);

// A fixed set of identities, made once per test program from the fixed keys
// of TestKeys.h (certificates are cheap to make, keys are not).
struct Pki
{
  time_t signerFrom = 0; // validity of `signer`
  time_t signerTo = 0;
  Identity root;
  Identity intermediate; // issued by root
  Identity signer;       // issued by root
  Identity chainedSigner; // issued by intermediate
  Identity expiredSigner; // issued by root, expired long ago
  Identity tsaRoot;
  Identity tsa;           // issued by tsaRoot, timestamping
  Identity tsaWithoutUsage; // issued by tsaRoot, no timestamping usage
  Identity otherRoot;
  Identity otherSigner;   // issued by otherRoot
  Identity attackerLeaf;  // self-made, issuer name of root
  Identity attackerTsa;   // self-made timestamping certificate
  Identity currentSigner; // issued by root, valid today (for the openssl tool)
};
const Pki& pki();

// A signed file from `signer` with a timestamp from the trusted authority at
// `signingTime` (inside the signer's validity unless told otherwise).
SignSpec standardSpec(const Identity& signer, time_t signingTime);

time_t utc(int year, int month, int day);
} // namespace CryptoFixtures
