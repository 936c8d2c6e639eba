#include "support/CryptoFixtures.h"

#include <stdexcept>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ts.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include "support/TestKeys.h"

namespace CryptoFixtures
{
namespace
{
void require(bool ok, const char* what)
{
  if (!ok)
    throw std::runtime_error(std::string("crypto fixture failed: ") + what);
}

template <class T, void (*Free)(T*)>
struct Freer
{
  void operator()(T* p) const { Free(p); }
};
using BioPtr = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, Freer<CMS_ContentInfo, CMS_ContentInfo_free>>;
using TstInfoPtr = std::unique_ptr<TS_TST_INFO, Freer<TS_TST_INFO, TS_TST_INFO_free>>;
using Pkcs12Ptr = std::unique_ptr<PKCS12, Freer<PKCS12, PKCS12_free>>;
struct StackFree
{
  void operator()(STACK_OF(X509) * s) const { sk_X509_pop_free(s, X509_free); }
};
using X509StackPtr = std::unique_ptr<STACK_OF(X509), StackFree>;

BioPtr memoryBio(const QByteArray& bytes)
{
  return BioPtr(BIO_new_mem_buf(bytes.constData(), bytes.size()));
}

QByteArray bioBytes(BIO* bio)
{
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  return QByteArray(data, static_cast<int>(length));
}

template <class T, class Writer>
QByteArray derOf(T* object, Writer write)
{
  unsigned char* der = nullptr;
  const int length = write(object, &der);
  require(length > 0, "DER encoding");
  QByteArray bytes(reinterpret_cast<const char*>(der), length);
  OPENSSL_free(der);
  return bytes;
}

CmsPtr parseCms(const QByteArray& der)
{
  const auto* p = reinterpret_cast<const unsigned char*>(der.constData());
  CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &p, der.size()));
  require(cms != nullptr, "CMS parse");
  return cms;
}

std::shared_ptr<X509> shareCertificate(X509* certificate)
{
  return std::shared_ptr<X509>(certificate, X509_free);
}

X509StackPtr stackOf(const std::vector<const Identity*>& identities)
{
  X509StackPtr stack(sk_X509_new_null());
  for (const Identity* identity : identities)
  {
    X509_up_ref(identity->certificate.get());
    sk_X509_push(stack.get(), identity->certificate.get());
  }
  return stack;
}

// Keys come from a fixed table: generating them would cost seconds per program.
std::shared_ptr<EVP_PKEY> testKey(int index)
{
  static const std::vector<std::shared_ptr<EVP_PKEY>> keys = [] {
    std::vector<std::shared_ptr<EVP_PKEY>> parsed;
    for (const char* pem : kTestKeys)
    {
      BioPtr bio(BIO_new_mem_buf(pem, -1));
      EVP_PKEY* key = PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr);
      require(key != nullptr, "test key");
      parsed.emplace_back(key, EVP_PKEY_free);
    }
    return parsed;
  }();
  require(index >= 0 && index < kTestKeyCount, "test key index");
  return keys[static_cast<size_t>(index)];
}

void addExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value)
{
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value);
  require(extension && X509_add_ext(certificate, extension, -1) == 1, "extension");
  X509_EXTENSION_free(extension);
}

void addName(X509_NAME* name, int nid, const QString& value)
{
  if (value.isEmpty())
    return;
  const QByteArray utf8 = value.toUtf8();
  require(X509_NAME_add_entry_by_NID(name, nid, MBSTRING_UTF8,
                                     reinterpret_cast<const unsigned char*>(utf8.constData()),
                                     utf8.size(), -1, 0) == 1,
          "name entry");
}

// A certificate with the issuer name of `nameIssuer`, signed by `signingKey`.
Identity buildCertificate(const CertificateSpec& spec, const Identity* nameIssuer,
                          EVP_PKEY* signingKey, std::shared_ptr<EVP_PKEY> key)
{
  X509* raw = X509_new();
  Identity identity{key, shareCertificate(raw)};
  X509_NAME* subject = X509_get_subject_name(raw);
  addName(subject, NID_commonName, spec.commonName);
  addName(subject, NID_organizationName, spec.organization);
  require(X509_set_version(raw, X509_VERSION_3) == 1 &&
            ASN1_INTEGER_set(X509_get_serialNumber(raw), spec.serial) == 1 &&
            X509_set_issuer_name(raw, nameIssuer ? X509_get_subject_name(nameIssuer->certificate.get())
                                                 : subject) == 1 &&
            ASN1_TIME_set(X509_getm_notBefore(raw), spec.notBefore) &&
            ASN1_TIME_set(X509_getm_notAfter(raw), spec.notAfter) &&
            X509_set_pubkey(raw, key.get()) == 1,
          "certificate fields");
  X509V3_CTX context;
  X509V3_set_ctx(&context, nameIssuer ? nameIssuer->certificate.get() : raw, raw, nullptr, nullptr, 0);
  addExtension(raw, &context, NID_basic_constraints, spec.ca ? "critical,CA:TRUE" : "critical,CA:FALSE");
  addExtension(raw, &context, NID_key_usage,
               spec.ca ? "critical,keyCertSign,cRLSign,digitalSignature"
                       : "critical,digitalSignature,nonRepudiation");
  if (spec.timestamping)
    addExtension(raw, &context, NID_ext_key_usage, "critical,timeStamping");
  addExtension(raw, &context, NID_subject_key_identifier, "hash");
  addExtension(raw, &context, NID_authority_key_identifier, "keyid:always");
  require(X509_sign(raw, signingKey, EVP_sha256()) > 0, "certificate signature");
  return identity;
}

void addTimestampToken(CMS_SignerInfo* signer, const QByteArray& token)
{
  ASN1_STRING* value = ASN1_STRING_type_new(V_ASN1_SEQUENCE);
  require(value && ASN1_STRING_set(value, token.constData(), token.size()) == 1 &&
            CMS_unsigned_add1_attr_by_NID(signer, NID_id_smime_aa_timeStampToken, V_ASN1_SEQUENCE,
                                          value, -1) == 1,
          "timestamp attribute");
  ASN1_STRING_free(value);
}

CMS_SignerInfo* firstSigner(CMS_ContentInfo* cms)
{
  CMS_SignerInfo* signer = sk_CMS_SignerInfo_value(CMS_get0_SignerInfos(cms), 0);
  require(signer != nullptr, "signer");
  return signer;
}

QByteArray tstInfo(const QByteArray& stampedBytes, time_t time)
{
  TstInfoPtr info(TS_TST_INFO_new());
  ASN1_OBJECT* policy = OBJ_txt2obj("1.3.6.1.4.1.4146.2.3", 1);
  TS_MSG_IMPRINT* imprint = TS_MSG_IMPRINT_new();
  X509_ALGOR* algorithm = X509_ALGOR_new();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  ASN1_INTEGER* serial = ASN1_INTEGER_new();
  ASN1_GENERALIZEDTIME* genTime = ASN1_GENERALIZEDTIME_set(nullptr, time);
  require(X509_ALGOR_set0(algorithm, OBJ_nid2obj(NID_sha256), V_ASN1_NULL, nullptr) == 1 &&
            EVP_Digest(stampedBytes.constData(), stampedBytes.size(), digest, &digestLength,
                       EVP_sha256(), nullptr) == 1 &&
            TS_MSG_IMPRINT_set_algo(imprint, algorithm) == 1 &&
            TS_MSG_IMPRINT_set_msg(imprint, digest, static_cast<int>(digestLength)) == 1 &&
            ASN1_INTEGER_set(serial, 42) == 1 && TS_TST_INFO_set_version(info.get(), 1) == 1 &&
            TS_TST_INFO_set_policy_id(info.get(), policy) == 1 &&
            TS_TST_INFO_set_msg_imprint(info.get(), imprint) == 1 &&
            TS_TST_INFO_set_serial(info.get(), serial) == 1 &&
            TS_TST_INFO_set_time(info.get(), genTime) == 1,
          "TSTInfo");
  ASN1_OBJECT_free(policy);
  TS_MSG_IMPRINT_free(imprint);
  X509_ALGOR_free(algorithm);
  ASN1_INTEGER_free(serial);
  ASN1_GENERALIZEDTIME_free(genTime);
  return derOf(info.get(), i2d_TS_TST_INFO);
}

QByteArray derElement(unsigned char tag, const QByteArray& body)
{
  QByteArray element(1, static_cast<char>(tag));
  if (body.size() < 0x80)
    element.append(static_cast<char>(body.size()));
  else
  {
    QByteArray digits;
    for (int n = body.size(); n > 0; n >>= 8)
      digits.prepend(static_cast<char>(n & 0xFF));
    element.append(static_cast<char>(0x80 | digits.size())).append(digits);
  }
  return element + body;
}

QByteArray oidDer(int nid)
{
  return derOf(OBJ_nid2obj(nid), [](const ASN1_OBJECT* o, unsigned char** out) {
    return i2d_ASN1_OBJECT(o, out);
  });
}

// Password envelopes are sealed with this count, the smallest of three DER
// bytes, so that other counts of three bytes can be written over it.
constexpr unsigned kSealedIterations = 0x8000;

QByteArray sealForPasswords(const QByteArray& inner, const QByteArray& password, bool compressed,
                            int recipients, int iterations)
{
  const unsigned int flags = CMS_BINARY | CMS_PARTIAL;
  BioPtr in = memoryBio(inner);
  CmsPtr cms(CMS_encrypt(nullptr, in.get(), EVP_aes_256_cbc(), flags));
  require(cms != nullptr, "enveloped data");
  if (compressed)
    require(CMS_set1_eContentType(cms.get(), OBJ_nid2obj(NID_id_smime_ct_compressedData)) == 1,
            "compressed content type");
  for (int i = 0; i < recipients; ++i)
  {
    // Each recipient owns its copy of the password.
    auto* pass = static_cast<unsigned char*>(OPENSSL_memdup(password.constData(), password.size()));
    require(pass && CMS_add0_recipient_password(cms.get(), iterations, NID_undef, NID_undef, pass,
                                                password.size(), nullptr) != nullptr,
            "password recipient");
  }
  require(CMS_final(cms.get(), in.get(), nullptr, flags) == 1, "enveloped final");
  return derOf(cms.get(), i2d_CMS_ContentInfo);
}

// Where the three bytes of the next PBKDF2 count from `from` on lie: after
// the PBKDF2 identifier come the parameters' SEQUENCE, the salt and the count.
int iterationCountAt(const QByteArray& der, int from)
{
  const QByteArray pbkdf2 = oidDer(NID_id_pbkdf2);
  const int oid = der.indexOf(pbkdf2, from);
  require(oid >= 0, "PBKDF2 identifier");
  const int parameters = oid + pbkdf2.size();
  const int salt = parameters + 2;
  require(der.size() > salt + 1 && der[parameters] == 0x30 && der[salt] == 0x04, "PBKDF2 salt");
  const int count = salt + 2 + static_cast<unsigned char>(der[salt + 1]);
  require(der.size() > count + 4 && der[count] == 0x02 && der[count + 1] == 0x03,
          "PBKDF2 count of three bytes");
  return count + 2;
}
} // namespace

// CompressedData (RFC 3274) with zlib, written out by hand.
QByteArray compressedData(const QByteArray& content)
{
  const QByteArray zlib = qCompress(content, 9).mid(4); // qCompress prefixes the length
  const QByteArray version = derElement(0x02, QByteArray(1, '\0'));
  const QByteArray algorithm = derElement(0x30, oidDer(NID_zlib_compression));
  const QByteArray encapsulated =
    derElement(0x30, oidDer(NID_pkcs7_data) + derElement(0xA0, derElement(0x04, zlib)));
  return derElement(0x30, version + algorithm + encapsulated);
}

QByteArray Identity::der() const
{
  return derOf(certificate.get(), i2d_X509);
}

QByteArray Identity::certificatePem() const
{
  BioPtr bio(BIO_new(BIO_s_mem()));
  require(PEM_write_bio_X509(bio.get(), certificate.get()) == 1, "PEM certificate");
  return bioBytes(bio.get());
}

QByteArray Identity::keyPem() const
{
  BioPtr bio(BIO_new(BIO_s_mem()));
  require(PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1,
          "PEM key");
  return bioBytes(bio.get());
}

QByteArray Identity::sha1Fingerprint() const
{
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  require(X509_digest(certificate.get(), EVP_sha1(), digest, &length) == 1, "fingerprint");
  return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length));
}

Identity makeCertificate(const CertificateSpec& spec, const Identity* issuer)
{
  const std::shared_ptr<EVP_PKEY> key = testKey(spec.key);
  return buildCertificate(spec, issuer, issuer ? issuer->key.get() : key.get(), key);
}

Identity makeForged(const CertificateSpec& spec, const Identity& claimedIssuer)
{
  const std::shared_ptr<EVP_PKEY> key = testKey(spec.key);
  return buildCertificate(spec, &claimedIssuer, key.get(), key);
}

Identity makeLookAlike(const Identity& original, int keyIndex)
{
  const std::shared_ptr<EVP_PKEY> key = testKey(keyIndex);
  X509* copy = X509_dup(original.certificate.get());
  Identity lookAlike{key, shareCertificate(copy)};
  require(copy && X509_set_pubkey(copy, key.get()) == 1 && X509_sign(copy, key.get(), EVP_sha256()) > 0,
          "look-alike");
  return lookAlike;
}

QByteArray timestampToken(const QByteArray& stampedBytes, const TimestampSpec& spec)
{
  unsigned int flags = CMS_BINARY | CMS_PARTIAL | CMS_NOSMIMECAP | CMS_CADES;
  if (!spec.includeAuthorityCertificate || spec.embeddedAuthority)
    flags |= CMS_NOCERTS;
  X509StackPtr extra = stackOf(spec.authorityChain);
  CmsPtr cms(CMS_sign(nullptr, nullptr, extra.get(), nullptr, flags));
  require(cms && CMS_set1_eContentType(cms.get(), OBJ_nid2obj(NID_id_smime_ct_TSTInfo)) == 1,
          "token content type");
  CMS_SignerInfo* signer = CMS_add1_signer(cms.get(), spec.authority->certificate.get(),
                                           spec.authority->key.get(), EVP_sha256(), flags);
  ASN1_TIME* signingTime = ASN1_TIME_set(nullptr, spec.signingTime);
  require(signer && signingTime &&
            CMS_signed_add1_attr_by_NID(signer, NID_pkcs9_signingTime, ASN1_STRING_type(signingTime),
                                        signingTime, -1) == 1,
          "token signer");
  ASN1_TIME_free(signingTime);
  if (spec.embeddedAuthority)
    require(CMS_add1_cert(cms.get(), spec.embeddedAuthority->certificate.get()) == 1, "token certificate");
  // The memory BIO reads the bytes in place: they must outlive it.
  const QByteArray info = tstInfo(stampedBytes, spec.signingTime);
  BioPtr in = memoryBio(info);
  require(CMS_final(cms.get(), in.get(), nullptr, flags) == 1, "token final");
  return derOf(cms.get(), i2d_CMS_ContentInfo);
}

QByteArray signEnvelope(const QByteArray& content, const SignSpec& spec)
{
  unsigned int flags = CMS_BINARY | CMS_PARTIAL | CMS_NOSMIMECAP;
  if (!spec.includeSignerCertificate || spec.embeddedSigner)
    flags |= CMS_NOCERTS;
  X509StackPtr extra = stackOf(spec.extraCertificates);
  CmsPtr cms(CMS_sign(nullptr, nullptr, extra.get(), nullptr, flags));
  if (cms && spec.compressedContent)
    require(CMS_set1_eContentType(cms.get(), OBJ_nid2obj(NID_id_smime_ct_compressedData)) == 1,
            "compressed content type");
  CMS_SignerInfo* signer = cms ? CMS_add1_signer(cms.get(), spec.signer->certificate.get(),
                                                 spec.signer->key.get(), EVP_sha256(), flags)
                               : nullptr;
  require(signer != nullptr, "signer");
  if (spec.embeddedSigner)
    require(CMS_add1_cert(cms.get(), spec.embeddedSigner->certificate.get()) == 1, "signer certificate");
  BioPtr in = memoryBio(content);
  require(CMS_final(cms.get(), in.get(), nullptr, flags) == 1, "final");
  if (spec.hasTimestamp)
  {
    const ASN1_OCTET_STRING* value = CMS_SignerInfo_get0_signature(signer);
    const QByteArray signature(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                               ASN1_STRING_length(value));
    addTimestampToken(signer, timestampToken(spec.timestamp.stampedBytes.isEmpty()
                                               ? signature
                                               : spec.timestamp.stampedBytes,
                                             spec.timestamp));
  }
  return derOf(cms.get(), i2d_CMS_ContentInfo);
}

QByteArray withTimestampToken(const QByteArray& envelope, const QByteArray& token)
{
  CmsPtr cms = parseCms(envelope);
  addTimestampToken(firstSigner(cms.get()), token);
  return derOf(cms.get(), i2d_CMS_ContentInfo);
}

QByteArray signatureValue(const QByteArray& envelope)
{
  CmsPtr cms = parseCms(envelope);
  const ASN1_OCTET_STRING* value = CMS_SignerInfo_get0_signature(firstSigner(cms.get()));
  return QByteArray(reinterpret_cast<const char*>(ASN1_STRING_get0_data(value)),
                    ASN1_STRING_length(value));
}

QByteArray signedFile(const QByteArray& envelope, const QByteArray& content)
{
  const int found = content.isEmpty() ? -1 : envelope.indexOf(content);
  const int split = found > 0 ? found : envelope.size() / 2;
  return envelope.mid(split) + "<signature_prefix>" + envelope.left(split) + "</signature_prefix>";
}

QByteArray passwordEnvelope(const QByteArray& content, const QByteArray& password, bool compressed)
{
  const QByteArray inner = compressed ? compressedData(content) : content;
  return sealForPasswords(inner, password, compressed, 1, -1);
}

QByteArray passwordEnvelopeWithIterations(const QByteArray& content, const QByteArray& password,
                                          const std::vector<unsigned>& iterations)
{
  QByteArray der = sealForPasswords(content, password, false, static_cast<int>(iterations.size()),
                                    static_cast<int>(kSealedIterations));
  int from = 0;
  for (unsigned count : iterations)
  {
    require(count >= kSealedIterations && count <= 0x7FFFFF, "count of three bytes");
    from = iterationCountAt(der, from);
    for (int i = 0; i < 3; ++i)
      der[from + i] = static_cast<char>((count >> (8 * (2 - i))) & 0xFF);
  }
  return der;
}

bool writeKeyset(const QString& path, const Identity& identity,
                 const std::vector<const Identity*>& chain, const QByteArray& password,
                 const QByteArray& label, bool withCertificates)
{
  X509StackPtr others = stackOf(withCertificates ? chain : std::vector<const Identity*>{});
  Pkcs12Ptr p12(PKCS12_create(password.constData(), label.constData(), identity.key.get(),
                              withCertificates ? identity.certificate.get() : nullptr,
                              others.get(), 0, 0, 0, 0, 0));
  if (!p12)
    return false;
  QFile file(path);
  const QByteArray der = derOf(p12.get(), i2d_PKCS12);
  return file.open(QIODevice::WriteOnly) && file.write(der) == der.size();
}

QByteArray headerCertificate(const QString& text, int* declared)
{
  const QRegularExpressionMatch head =
    QRegularExpression(QStringLiteral("^unsigned char pubKey\\[(\\d+)\\] = \\{")).match(text);
  *declared = head.hasMatch() ? head.captured(1).toInt() : -1;
  QByteArray bytes;
  const QRegularExpression item(QStringLiteral("0x([0-9A-F]+)"));
  for (auto it = item.globalMatch(text); it.hasNext();)
    bytes.append(static_cast<char>(it.next().captured(1).toInt(nullptr, 16)));
  return bytes;
}

time_t utc(int year, int month, int day)
{
  struct tm broken = {};
  broken.tm_year = year - 1900;
  broken.tm_mon = month - 1;
  broken.tm_mday = day;
  return timegm(&broken);
}

const Pki& pki()
{
  static const Pki instance = [] {
    Pki p;
    const time_t from = utc(2000, 1, 1);
    const time_t to = utc(2099, 12, 31);
    p.signerFrom = utc(2021, 3, 1);
    p.signerTo = utc(2023, 3, 1);
    p.root = makeCertificate({"Test Root", "Test Maker", from, to, true, false, 1, kKeyRoot}, nullptr);
    p.intermediate = makeCertificate(
      {"Test Intermediate", "Test Maker", from, to, true, false, 2, kKeyIntermediate}, &p.root);
    p.signer = makeCertificate(
      {"Test Signer", "Test Maker", p.signerFrom, p.signerTo, false, false, 3, kKeySigner}, &p.root);
    p.chainedSigner = makeCertificate({"Test Chained Signer", "Test Maker", p.signerFrom, p.signerTo,
                                       false, false, 4, kKeyChainedSigner},
                                      &p.intermediate);
    p.expiredSigner = makeCertificate({"Test Expired Signer", "Test Maker", utc(2001, 1, 1),
                                       utc(2002, 1, 1), false, false, 5, kKeyExpiredSigner},
                                      &p.root);
    p.tsaRoot =
      makeCertificate({"Test TSA Root", "Test Time", from, to, true, false, 10, kKeyTsaRoot}, nullptr);
    p.tsa = makeCertificate({"Test TSA", "Test Time", from, to, false, true, 11, kKeyTsa}, &p.tsaRoot);
    p.tsaWithoutUsage = makeCertificate(
      {"Test TSA Plain", "Test Time", from, to, false, false, 12, kKeyTsaWithoutUsage}, &p.tsaRoot);
    p.otherRoot =
      makeCertificate({"Other Root", "Other Maker", from, to, true, false, 20, kKeyOtherRoot}, nullptr);
    p.otherSigner = makeCertificate(
      {"Other Signer", "Other Maker", p.signerFrom, p.signerTo, false, false, 21, kKeyOtherSigner},
      &p.otherRoot);
    p.attackerLeaf = makeForged(
      {"Attacker", "Test Maker", p.signerFrom, p.signerTo, false, false, 30, kKeyAttackerLeaf}, p.root);
    p.attackerTsa =
      makeCertificate({"Attacker TSA", "Test Time", from, to, false, true, 31, kKeyAttackerTsa}, nullptr);
    const time_t now = std::time(nullptr);
    p.currentSigner = makeCertificate({"Test Current Signer", "Test Maker", now - 86400,
                                       now + 365 * 86400, false, false, 6, kKeyCurrentSigner},
                                      &p.root);
    return p;
  }();
  return instance;
}

SignSpec standardSpec(const Identity& signer, time_t signingTime)
{
  SignSpec spec;
  spec.signer = &signer;
  spec.timestamp.authority = &pki().tsa;
  spec.timestamp.signingTime = signingTime;
  return spec;
}
} // namespace CryptoFixtures
