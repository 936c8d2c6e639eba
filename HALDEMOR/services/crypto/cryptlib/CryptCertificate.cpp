/*
 * Backs certificate handles with OpenSSL X509 objects: import from DER, building and self-signing,
 * attribute access, checking against an issuer and export. A CertificateObject is complete once
 * its chain, leaf first, is non-empty; until then it is under construction, and that one test
 * decides which calls are accepted. Construction runs from cryptCreateCert through the XYZZY flag,
 * subject key and common name, set in any order, to cryptSignCert, which puts the result into the
 * chain. Nearly all attribute reads use the certificate under the cursor, while checking and
 * export use the leaf.
 */
#include "services/crypto/cryptlib/CryptCertificate.h"

#include <openssl/bn.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include "services/crypto/cryptlib/CryptContext.h"

namespace cryptlib
{
namespace
{
// The lifetime cryptlib gives a certificate made with CRYPT_CERTINFO_XYZZY.
constexpr long kXyzzyLifetimeSeconds = 20L * 365 * 24 * 60 * 60;

// NID_undef doubles as "not a name attribute": getAttributeString tests for it and then goes on to
// its own switch.
int nameNid(CRYPT_ATTRIBUTE_TYPE type)
{
  switch (type)
  {
    case CRYPT_CERTINFO_COUNTRYNAME: return NID_countryName;
    case CRYPT_CERTINFO_STATEORPROVINCENAME: return NID_stateOrProvinceName;
    case CRYPT_CERTINFO_LOCALITYNAME: return NID_localityName;
    case CRYPT_CERTINFO_ORGANIZATIONNAME: return NID_organizationName;
    case CRYPT_CERTINFO_ORGANIZATIONALUNITNAME: return NID_organizationalUnitName;
    case CRYPT_CERTINFO_COMMONNAME: return NID_commonName;
    default: return NID_undef;
  }
}

int readNameEntry(X509* certificate, int nid, std::string& value)
{
  const X509_NAME* subject = X509_get_subject_name(certificate);
  // Starting at -1 searches from the first entry, so when a subject repeats an attribute the first
  // occurrence is the one returned.
  const int index = X509_NAME_get_index_by_NID(subject, nid, -1);
  if (index < 0)
    return CRYPT_ERROR_FAILED;
  unsigned char* utf8 = nullptr;
  // The conversion accepts the different ASN.1 string types and allocates its output, which is why
  // the buffer must go back through OPENSSL_free once it has been copied.
  const int length = ASN1_STRING_to_UTF8(
    &utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, index)));
  if (length < 0)
    return CRYPT_ERROR_FAILED;
  value.assign(reinterpret_cast<const char*>(utf8), static_cast<size_t>(length));
  OPENSSL_free(utf8);
  return CRYPT_OK;
}

// The first subject alternative name of the kind (e-mail or URI).
int readAltName(X509* certificate, int kind, std::string& value)
{
  // The result is null when the extension is absent or cannot be decoded. The count of a null
  // stack is -1, so the loop is skipped, and freeing null does nothing.
  auto* names = static_cast<GENERAL_NAMES*>(
    X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
  int status = CRYPT_ERROR_FAILED;
  for (int i = 0; i < sk_GENERAL_NAME_num(names) && status != CRYPT_OK; ++i)
  {
    int type = 0;
    // What the pointer refers to depends on the kind of name, so it must not be read as a string
    // before the kind has been compared. Both callers ask for kinds that are stored as strings.
    const auto* text =
      static_cast<const ASN1_STRING*>(GENERAL_NAME_get0_value(sk_GENERAL_NAME_value(names, i), &type));
    if (type != kind)
      continue;
    const Bytes bytes = toBytes(text);
    value.assign(bytes.begin(), bytes.end());
    status = CRYPT_OK;
  }
  GENERAL_NAMES_free(names);
  return status;
}

int readTime(const ASN1_TIME* time, std::string& value)
{
  time_t seconds = 0;
  if (!toTimeT(time, seconds))
    return CRYPT_ERROR_FAILED;
  value = timeAttribute(seconds);
  return CRYPT_OK;
}

bool addExtension(X509* certificate, X509V3_CTX* context, int nid, const char* value)
{
  // X509_add_ext stores a copy, so the extension made here is freed whether or not it was added.
  // The position -1 appends it, which keeps the extensions in the order of the calls.
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, context, nid, value);
  const bool added = extension && X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

bool setRandomSerial(X509* certificate)
{
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1)
    return false;
  // The bytes are read big-endian, so this clears the top bit of the whole number: a first byte of
  // 0xC3 becomes 0x43, and 127 random bits remain.
  bytes[0] &= 0x7F; // keep the serial positive
  BIGNUM* number = BN_bin2bn(bytes, sizeof bytes, nullptr);
  const bool set = number && BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
  BN_free(number);
  return set;
}

X509Ptr makeSelfSigned(EVP_PKEY* key, const std::string& commonName)
{
  X509Ptr certificate(X509_new());
  // This points into the certificate and is not freed. The common name is added through it in
  // place, and only then is the name copied to the issuer, which makes the two equal.
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509V3_CTX context;
  // The certificate is both issuer and subject in this context, so both key identifiers below are
  // derived from its own key.
  X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  // The order of this chain matters. The public key must be set before the subject key identifier
  // is hashed from it, the authority key identifier copies that subject identifier, and signing
  // comes last because the signature covers everything before it. The first failure skips the rest
  // and the function returns null.
  const bool built =
    X509_set_version(certificate.get(), X509_VERSION_3) && setRandomSerial(certificate.get()) &&
    X509_NAME_add_entry_by_NID(name, NID_commonName, MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.data()),
                               static_cast<int>(commonName.size()), -1, 0) &&
    X509_set_issuer_name(certificate.get(), name) &&
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0) &&
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kXyzzyLifetimeSeconds) &&
    X509_set_pubkey(certificate.get(), key) &&
    addExtension(certificate.get(), &context, NID_basic_constraints, "critical,CA:TRUE") &&
    addExtension(certificate.get(), &context, NID_key_usage,
                 "critical,digitalSignature,keyCertSign,cRLSign") &&
    addExtension(certificate.get(), &context, NID_subject_key_identifier, "hash") &&
    addExtension(certificate.get(), &context, NID_authority_key_identifier, "keyid:always") &&
    X509_sign(certificate.get(), key, EVP_sha256()) > 0;
  return built ? std::move(certificate) : nullptr;
}
} // namespace

CertificateObject::CertificateObject(std::vector<X509Ptr> chain)
  : CryptObject(ObjectKind::Certificate), m_chain(std::move(chain))
{
}

int CertificateObject::sign(const PkcContext& key)
{
  // A certificate is signed once; after that the object counts as complete and refuses another
  // signature.
  if (isComplete())
    return CRYPT_ERROR_INITED;
  if (!m_xyzzy || !m_subjectKey || m_commonName.empty())
    return CRYPT_ERROR_NOTINITED;
  // EVP_PKEY_eq gives 1 only for equal keys, while 0 and the negative results mean different or
  // incomparable ones. The signing key must therefore be the one set earlier as subject key, or
  // the result would not be self-signed.
  if (!key.key() || EVP_PKEY_eq(key.key(), m_subjectKey.get()) != 1)
    return CRYPT_ERROR_PARAM2;
  X509Ptr certificate = makeSelfSigned(key.key(), m_commonName);
  if (!certificate)
    return CRYPT_ERROR_INTERNAL;
  // From here on isComplete() is true, which closes the construction attributes and opens the
  // readable ones.
  m_chain.push_back(std::move(certificate));
  return CRYPT_OK;
}

int CertificateObject::moveCursor(int position)
{
  // The cursor stays below the chain size, which current() relies on. In a chain of three, two
  // NEXT steps reach index 2; a third returns CRYPT_ERROR_FAILED and leaves the cursor there, so a
  // caller can loop until the failure.
  if (position == CRYPT_CURSOR_FIRST)
    m_cursor = 0;
  else if (position == CRYPT_CURSOR_NEXT && m_cursor + 1 < m_chain.size())
    ++m_cursor;
  else if (position == CRYPT_CURSOR_NEXT)
    return CRYPT_ERROR_FAILED;
  else
    return CRYPT_ERROR_PARAM3;
  return CRYPT_OK;
}

int CertificateObject::setSubjectKey(CRYPT_CONTEXT context)
{
  const auto key = findObjectAs<PkcContext>(context);
  if (!key || !key->key())
    return CRYPT_ERROR_PARAM3;
  // The object keeps a key reference of its own, independent of the context object looked up here.
  m_subjectKey = upRef(key->key());
  return CRYPT_OK;
}

int CertificateObject::setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value)
{
  // The integer is a cursor movement for this attribute, a flag for XYZZY and a context handle for
  // the subject key. On a certificate under construction there is nothing to walk, so the cursor
  // attribute goes to the base class.
  if (type == CRYPT_CERTINFO_CURRENT_CERTIFICATE && isComplete())
    return moveCursor(value);
  if (isComplete() && (type == CRYPT_CERTINFO_XYZZY || type == CRYPT_CERTINFO_SUBJECTPUBLICKEYINFO))
    return CRYPT_ERROR_INITED;
  if (type == CRYPT_CERTINFO_XYZZY)
  {
    m_xyzzy = value != 0;
    return CRYPT_OK;
  }
  if (type == CRYPT_CERTINFO_SUBJECTPUBLICKEYINFO)
    return setSubjectKey(value);
  return CryptObject::setAttribute(type, value);
}

int CertificateObject::setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value)
{
  if (type != CRYPT_CERTINFO_COMMONNAME)
    return CryptObject::setAttributeString(type, value);
  if (isComplete())
    return CRYPT_ERROR_INITED;
  // The limit counts bytes, not characters, since the name is later added as UTF-8. An empty name
  // is refused here because sign() takes an empty m_commonName to mean that none was set.
  if (value.empty() || value.size() > CRYPT_MAX_TEXTSIZE)
    return CRYPT_ERROR_PARAM3;
  m_commonName = value;
  return CRYPT_OK;
}

int CertificateObject::getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value)
{
  // Answered before the completeness check, so an object under construction reports a plain
  // certificate too. Only two or more certificates count as a chain.
  if (type == CRYPT_CERTINFO_CERTTYPE)
  {
    value = m_chain.size() > 1 ? CRYPT_CERTTYPE_CERTCHAIN : CRYPT_CERTTYPE_CERTIFICATE;
    return CRYPT_OK;
  }
  if (!isComplete())
    return CRYPT_ERROR_NOTINITED;
  X509* certificate = current();
  const uint32_t flags = X509_get_extension_flags(certificate);
  switch (type)
  {
    // The flag comes from comparing names and key identifiers; no signature is verified for it.
    case CRYPT_CERTINFO_SELFSIGNED: value = (flags & EXFLAG_SS) ? 1 : 0; return CRYPT_OK;
    // There is no trust store: nothing is trusted without a check.
    case CRYPT_CERTINFO_TRUSTED_IMPLICIT: value = 0; return CRYPT_OK;
    case CRYPT_CTXINFO_KEYSIZE:
      // Bits are rounded up to whole bytes: 2048 bits give 256, and 521 bits give (521 + 7) / 8 =
      // 66.
      value = (EVP_PKEY_get_bits(X509_get0_pubkey(certificate)) + 7) / 8;
      return CRYPT_OK;
    case CRYPT_CERTINFO_CA:
      // Without basic constraints the attribute is reported as missing rather than as 0, so a
      // caller can tell "not stated" from "not a CA".
      if (!(flags & EXFLAG_BCONS))
        return CRYPT_ERROR_FAILED;
      value = (flags & EXFLAG_CA) ? 1 : 0;
      return CRYPT_OK;
    case CRYPT_CERTINFO_ISSUERNAME:
      // Only the presence of an issuer name is reported, as 1; an issuer without entries fails.
      if (X509_NAME_entry_count(X509_get_issuer_name(certificate)) == 0)
        return CRYPT_ERROR_FAILED;
      value = 1;
      return CRYPT_OK;
    case CRYPT_CERTINFO_VERSION:
      // X.509 stores the version counted from zero, so a stored 2 is reported as 3.
      value = static_cast<int>(X509_get_version(certificate)) + 1;
      return CRYPT_OK;
    default: return CryptObject::getAttribute(type, value);
  }
}

int CertificateObject::getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value)
{
  if (!isComplete())
    return CRYPT_ERROR_NOTINITED;
  X509* certificate = current();
  if (nameNid(type) != NID_undef)
    return readNameEntry(certificate, nameNid(type), value);
  switch (type)
  {
    case CRYPT_CERTINFO_VALIDFROM: return readTime(X509_get0_notBefore(certificate), value);
    case CRYPT_CERTINFO_VALIDTO: return readTime(X509_get0_notAfter(certificate), value);
    case CRYPT_CERTINFO_EMAIL: return readAltName(certificate, GEN_EMAIL, value);
    case CRYPT_CERTINFO_UNIFORMRESOURCEIDENTIFIER: return readAltName(certificate, GEN_URI, value);
    case CRYPT_CERTINFO_SERIALNUMBER:
    {
      // The serial and the fingerprint below are raw bytes, not text. They may contain zero bytes,
      // so callers must go by the string's size.
      const Bytes serial = toBytes(X509_get0_serialNumber(certificate));
      value.assign(serial.begin(), serial.end());
      return CRYPT_OK;
    }
    case CRYPT_CERTINFO_FINGERPRINT_SHA1:
    {
      unsigned char sha1[EVP_MAX_MD_SIZE];
      unsigned int length = 0;
      if (X509_digest(certificate, EVP_sha1(), sha1, &length) != 1)
        return CRYPT_ERROR_INTERNAL;
      value.assign(reinterpret_cast<const char*>(sha1), length);
      return CRYPT_OK;
    }
    default: return CryptObject::getAttributeString(type, value);
  }
}

// Registered under the certificate kind, which is the kind cryptDestroyCert passes when it
// destroys a handle.
CmsAttributesObject::CmsAttributesObject(bool hasSigningTime, time_t signingTime,
                                         bool hasContentType, int contentType)
  : CryptObject(ObjectKind::Certificate),
    m_hasSigningTime(hasSigningTime),
    m_signingTime(signingTime),
    m_hasContentType(hasContentType),
    m_contentType(contentType)
{
}

int CmsAttributesObject::getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value)
{
  if (type == CRYPT_CERTINFO_CERTTYPE)
  {
    value = CRYPT_CERTTYPE_CMS_ATTRIBUTES;
    return CRYPT_OK;
  }
  if (type != CRYPT_CERTINFO_CMS_CONTENTTYPE)
    return CryptObject::getAttribute(type, value);
  // A known attribute that the signature did not carry fails here, while attributes of other types
  // go to the base class.
  if (!m_hasContentType)
    return CRYPT_ERROR_FAILED;
  value = m_contentType;
  return CRYPT_OK;
}

int CmsAttributesObject::getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value)
{
  if (type != CRYPT_CERTINFO_CMS_SIGNINGTIME)
    return CryptObject::getAttributeString(type, value);
  if (!m_hasSigningTime)
    return CRYPT_ERROR_FAILED;
  value = timeAttribute(m_signingTime);
  return CRYPT_OK;
}
} // namespace cryptlib

using cryptlib::CertificateObject;

int cryptImportCert(const void* data, int length, CRYPT_USER, CRYPT_CERTIFICATE* certificate)
{
  // The sign is checked before the cast to size_t, where a negative length would turn into a huge
  // one.
  if (!data || length <= 0)
    return CRYPT_ERROR_PARAM1;
  cryptlib::X509Ptr imported =
    cryptlib::certificateFromDer(static_cast<const unsigned char*>(data), static_cast<size_t>(length));
  if (!imported)
    return CRYPT_ERROR_FAILED;
  // A single certificate becomes a chain of one, so an imported object is complete from the start.
  // It is pushed because an initializer list would need to copy the owning pointer.
  std::vector<cryptlib::X509Ptr> chain;
  chain.push_back(std::move(imported));
  return cryptlib::addObject(std::make_shared<CertificateObject>(std::move(chain)), certificate);
}

int cryptCheckCert(CRYPT_CERTIFICATE certificate, CRYPT_HANDLE issuer)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto subject = cryptlib::findObjectAs<CertificateObject>(certificate);
  if (!subject || !subject->isComplete())
    return CRYPT_ERROR_PARAM1;
  const auto anchor = cryptlib::findObjectAs<CertificateObject>(issuer);
  if (!anchor || !anchor->isComplete())
    return CRYPT_ERROR_PARAM2;

  // The context borrows the store and the stack, so it is declared last and thus destroyed first.
  cryptlib::X509StorePtr store(X509_STORE_new());
  cryptlib::X509StackPtr untrusted(sk_X509_new_null());
  cryptlib::X509StoreCtxPtr context(X509_STORE_CTX_new());
  if (!store || !untrusted || !context || X509_STORE_add_cert(store.get(), anchor->leaf()) != 1)
    return CRYPT_ERROR_INTERNAL;
  // Index 0 is the certificate being checked. The rest are only offered as possible links to the
  // anchor; release() hands each new reference to the stack.
  for (size_t i = 1; i < subject->chain().size(); ++i)
    sk_X509_push(untrusted.get(), cryptlib::upRef(subject->chain()[i].get()).release());
  if (X509_STORE_CTX_init(context.get(), store.get(), subject->leaf(), untrusted.get()) != 1)
    return CRYPT_ERROR_INTERNAL;
  // The issuer is the trust anchor even when it is not a root.
  X509_STORE_CTX_set_flags(context.get(), X509_V_FLAG_PARTIAL_CHAIN | X509_V_FLAG_NO_CHECK_TIME);
  // Only 1 means a verified chain; 0 and negative results both become CRYPT_ERROR_INVALID.
  // Validity periods do not enter the result, so an expired certificate can still give CRYPT_OK.
  return X509_verify_cert(context.get()) == 1 ? CRYPT_OK : CRYPT_ERROR_INVALID;
}

int cryptCreateCert(CRYPT_CERTIFICATE* certificate, CRYPT_USER, CRYPT_CERTTYPE_TYPE type)
{
  if (type != CRYPT_CERTTYPE_CERTIFICATE)
    return CRYPT_ERROR_PARAM3;
  return cryptlib::addObject(std::make_shared<CertificateObject>(), certificate);
}

int cryptSignCert(CRYPT_CERTIFICATE certificate, CRYPT_CONTEXT signContext)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto target = cryptlib::findObjectAs<CertificateObject>(certificate);
  if (!target)
    return CRYPT_ERROR_PARAM1;
  const auto key = cryptlib::findObjectAs<cryptlib::PkcContext>(signContext);
  return key ? target->sign(*key) : CRYPT_ERROR_PARAM2;
}

int cryptExportCert(void* buffer, int maxLength, int* length, CRYPT_CERTFORMAT_TYPE format,
                    CRYPT_CERTIFICATE certificate)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  if (!length)
    return CRYPT_ERROR_PARAM3;
  if (format != CRYPT_CERTFORMAT_CERTIFICATE)
    return CRYPT_ERROR_PARAM4;
  const auto source = cryptlib::findObjectAs<CertificateObject>(certificate);
  if (!source || !source->isComplete())
    return CRYPT_ERROR_PARAM5;
  // Only the leaf is exported, whatever the length of the chain or the position of the cursor.
  const cryptlib::Bytes der = cryptlib::derOf(source->leaf());
  if (der.empty())
    return CRYPT_ERROR_INTERNAL;
  // With a null buffer maxLength is ignored and just the size is returned, so a caller can ask
  // first and allocate then. If 900 bytes meet a buffer of 512, the call fails and leaves *length
  // untouched.
  if (buffer && maxLength < static_cast<int>(der.size()))
    return CRYPT_ERROR_PARAM2;
  *length = static_cast<int>(der.size());
  if (buffer)
    std::copy(der.begin(), der.end(), static_cast<unsigned char*>(buffer));
  return CRYPT_OK;
}

int cryptDestroyCert(CRYPT_CERTIFICATE certificate)
{
  return cryptlib::destroyObject(certificate, cryptlib::ObjectKind::Certificate);
}
