/*
 * Creates and reads CMS messages with OpenSSL. Both producers open a partial structure, add a
 * signer or a password recipient and let CMS_final run the content through it. For signed input,
 * signedContent yields the bytes, signerChain the certificates and verifySigner checks one against
 * the other, with the first signer only; timestampToken and checkTimestamp handle a timestamp over
 * that signature. For password input, opensWithPassword limits the key derivation work and has to
 * be asked first, because decryptWithPassword does not check the limit itself. Decrypted content
 * passes through unwrapContent, which inflates a nested compressed message.
 */
#include "services/crypto/cryptlib/CryptCms.h"

#include <algorithm>
#include <cstring>

#include <openssl/x509v3.h>
#include <zlib.h>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/cryptlib/CryptCertificate.h"
#include "services/crypto/cryptlib/CryptContext.h"

namespace cryptlib
{
namespace Cms
{
namespace
{
CMS_SignerInfo* firstSigner(CMS_ContentInfo* cms)
{
  // The stack is null when the message is not signed data, and its count is then -1, so that case
  // gives null as well. The signer belongs to cms and must not outlive it.
  STACK_OF(CMS_SignerInfo)* signers = CMS_get0_SignerInfos(cms);
  return sk_CMS_SignerInfo_num(signers) > 0 ? sk_CMS_SignerInfo_value(signers, 0) : nullptr;
}

// A certificate that only carries the key and its identifier: CMS wants a
// certificate for every signer, even one that is named by key identifier.
X509Ptr keyOnlyCertificate(EVP_PKEY* key)
{
  X509Ptr certificate(X509_new());
  X509V3_CTX context;
  X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  // The identifier is hashed from the key inside the certificate, so the key has to be set first.
  // The certificate gets no name and no signature.
  X509_EXTENSION* keyId =
    certificate && X509_set_pubkey(certificate.get(), key)
      ? X509V3_EXT_conf_nid(nullptr, &context, NID_subject_key_identifier, "hash")
      : nullptr;
  const bool made = keyId && X509_add_ext(certificate.get(), keyId, -1) == 1;
  X509_EXTENSION_free(keyId);
  return made ? std::move(certificate) : nullptr;
}

bool matchesSigner(CMS_SignerInfo* signer, X509* certificate)
{
  // This is a comparison, so 0 means a match.
  if (CMS_SignerInfo_cert_cmp(signer, certificate) == 0)
    return true;
  // A signer named by key identifier also matches a certificate without that
  // extension whose key hashes to the identifier.
  ASN1_OCTET_STRING* keyId = nullptr;
  X509_NAME* issuer = nullptr;
  ASN1_INTEGER* serial = nullptr;
  // A null keyId means that the signer is named by issuer and serial number, and then the
  // comparison above was already final.
  if (CMS_SignerInfo_get0_signer_id(signer, &keyId, &issuer, &serial) != 1 || !keyId)
    return false;
  unsigned char hash[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // SHA-1 over the public key bits is also how the "hash" identifier in keyOnlyCertificate is
  // made, so a message signed that way matches any certificate with the same key.
  return X509_pubkey_digest(certificate, EVP_sha1(), hash, &length) == 1 &&
         toBytes(keyId) == Bytes(hash, hash + length);
}

// With no signed attributes the signature covers the content directly. Altered content and a wrong
// key then look the same, and both give CRYPT_ERROR_SIGNATURE.
int verifyWithoutAttributes(CMS_SignerInfo* signer, const Bytes& content, X509* certificate)
{
  X509_ALGOR* digestAlgorithm = nullptr;
  CMS_SignerInfo_get0_algs(signer, nullptr, nullptr, &digestAlgorithm, nullptr);
  // The digest is the one the signer names; an algorithm unknown to OpenSSL gives null and fails
  // below.
  const EVP_MD* md = digestAlgorithm ? EVP_get_digestbyobj(digestAlgorithm->algorithm) : nullptr;
  const Bytes signature = toBytes(CMS_SignerInfo_get0_signature(signer));
  EvpMdCtxPtr context(EVP_MD_CTX_new());
  if (!md || !context ||
      EVP_DigestVerifyInit(context.get(), nullptr, md, nullptr, X509_get0_pubkey(certificate)) != 1)
    return CRYPT_ERROR_FAILED;
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(), content.data(),
                          content.size()) == 1
           ? CRYPT_OK
           : CRYPT_ERROR_SIGNATURE;
}

Bytes derLength(size_t length)
{
  // Lengths below 128 take one byte. Longer ones take a count byte and then big-endian digits: 300
  // is 0x12C, so the loop puts 2C and then 01 in front, and the count 0x80 | 2 makes it 82 01 2C.
  if (length < 0x80)
    return Bytes{static_cast<unsigned char>(length)};
  Bytes digits;
  for (; length > 0; length >>= 8)
    digits.insert(digits.begin(), static_cast<unsigned char>(length & 0xFF));
  digits.insert(digits.begin(), static_cast<unsigned char>(0x80 | digits.size()));
  return digits;
}

Bytes derElement(unsigned char tag, const Bytes& body)
{
  Bytes element{tag};
  const Bytes length = derLength(body.size());
  element.insert(element.end(), length.begin(), length.end());
  element.insert(element.end(), body.begin(), body.end());
  return element;
}

int inflateAll(const Bytes& compressed, Bytes& content)
{
  z_stream stream;
  // Zeroed allocator fields make zlib use its own allocation functions, and inflateInit also reads
  // the input fields.
  std::memset(&stream, 0, sizeof stream);
  if (inflateInit(&stream) != Z_OK)
    return CRYPT_ERROR_INTERNAL;
  Bytes out;
  unsigned char chunk[64 * 1024];
  stream.next_in = const_cast<unsigned char*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());
  int result = Z_OK;
  while (result == Z_OK)
  {
    stream.next_out = chunk;
    stream.avail_out = sizeof chunk;
    result = inflate(&stream, Z_NO_FLUSH);
    // The last call can still deliver output along with its end code, so the chunk is appended
    // before the result is judged. A result of 150000 bytes arrives as 65536, 65536 and 18928.
    out.insert(out.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    if (result == Z_BUF_ERROR && stream.avail_in == 0)
      break; // the input ended before the compressed stream did
  }
  inflateEnd(&stream);
  // The stream must be finished and must use up the input exactly; a truncated stream and trailing
  // bytes both fail. The caller's content is replaced only after this test.
  if (result != Z_STREAM_END || stream.avail_in != 0)
    return CRYPT_ERROR_FAILED;
  content.swap(out);
  return CRYPT_OK;
}

int contentTypeValue(const ASN1_OBJECT* type)
{
  switch (OBJ_obj2nid(type))
  {
    case NID_pkcs7_data: return CRYPT_CONTENT_DATA;
    case NID_id_smime_ct_TSTInfo: return CRYPT_CONTENT_TSTINFO;
    // 0 stands for any other type. signedAttributes reads it as "no content type", so the mapped
    // constants must not be 0.
    default: return 0;
  }
}

const ASN1_TYPE* signedAttribute(CMS_SignerInfo* signer, int nid)
{
  // Takes the first attribute of this type and its first value. The result is null when there is
  // none and otherwise belongs to the signer.
  const int index = CMS_signed_get_attr_by_NID(signer, nid, -1);
  return index < 0 ? nullptr : X509_ATTRIBUTE_get0_type(CMS_signed_get_attr(signer, index), 0);
}

// One DER element: where it starts, and its class, tag and contents.
struct DerElement
{
  // Both pointers refer to the buffer that was read and own nothing, so an element is usable only
  // while that buffer exists.
  const unsigned char* start = nullptr;
  const unsigned char* contents = nullptr;
  long length = 0; // of the contents
  int cls = 0;
  int tag = 0;

  // Header plus contents: 30 82 01 2C followed by 300 bytes gives 4 + 300 = 304.
  long size() const { return static_cast<long>(contents - start) + length; }
  bool is(int elementClass, int elementTag) const
  {
    return cls == elementClass && tag == elementTag;
  }
};

// The elements of one level of DER, in order.
class DerReader
{
public:
  explicit DerReader(const Bytes& der) : m_at(der.data()), m_end(der.data() + der.size()) {}
  // Reading from an element starts at its contents and so steps down one level; its own header is
  // not seen again.
  explicit DerReader(const DerElement& element)
    : m_at(element.contents), m_end(element.contents + element.length)
  {
  }

  bool atEnd() const { return m_at == m_end; }
  // False at the end and for an element that is malformed, of indefinite
  // length or longer than what is left.
  bool next(DerElement& element)
  {
    if (atEnd())
      return false;
    const unsigned char* contents = m_at;
    const int flags =
      ASN1_get_object(&contents, &element.length, &element.tag, &element.cls, m_end - m_at);
    // ASN1_get_object sets 0x80 for an error, including a length that runs past the end, and 0x01
    // for an indefinite length. The position moves only on success.
    if ((flags & 0x80) != 0 || (flags & 0x01) != 0)
      return false;
    element.start = m_at;
    element.contents = contents;
    m_at = contents + element.length;
    return true;
  }
  bool next(int elementClass, int elementTag, DerElement& element)
  {
    // An element of the wrong kind has already been consumed when this returns false, so it cannot
    // be tried again with another tag. Optional fields need the untyped next() followed by is().
    return next(element) && element.is(elementClass, elementTag);
  }

private:
  const unsigned char* m_at;
  const unsigned char* m_end;
};

bool isPbkdf2(const DerElement& oid)
{
  const ASN1_OBJECT* pbkdf2 = OBJ_nid2obj(NID_id_pbkdf2);
  const unsigned char* expected = OBJ_get0_data(pbkdf2);
  // The lengths are compared first, which keeps std::equal from reading past the expected bytes.
  return oid.length == static_cast<long>(OBJ_length(pbkdf2)) &&
         std::equal(oid.contents, oid.contents + oid.length, expected);
}

// The PBKDF2 iteration count of a PasswordRecipientInfo (RFC 3211); false
// when it derives its key in any other way.
bool recipientIterations(const DerElement& recipient, unsigned long long& iterations)
{
  DerReader fields(recipient);
  DerElement version, derivation, algorithm, parameters;
  // The recipient's tag replaces that of its sequence, so its fields follow directly. The same
  // holds for tag 0 of the key derivation, whose contents begin with the algorithm's object
  // identifier.
  if (!fields.next(V_ASN1_UNIVERSAL, V_ASN1_INTEGER, version) ||
      !fields.next(V_ASN1_CONTEXT_SPECIFIC, 0, derivation))
    return false;
  DerReader kdf(derivation);
  if (!kdf.next(V_ASN1_UNIVERSAL, V_ASN1_OBJECT, algorithm) || !isPbkdf2(algorithm) ||
      !kdf.next(parameters))
    return false;
  // The decoder wants the whole element with its header, hence start and size() rather than
  // contents and length.
  const unsigned char* p = parameters.start;
  PBKDF2PARAM* pbkdf2 = d2i_PBKDF2PARAM(nullptr, &p, parameters.size());
  uint64_t count = 0;
  // A count that is negative or does not fit in 64 bits fails to convert, and the recipient counts
  // as unreadable.
  const bool read = pbkdf2 && ASN1_INTEGER_get_uint64(&count, pbkdf2->iter) == 1;
  PBKDF2PARAM_free(pbkdf2);
  iterations = count;
  return read;
}

// The PBKDF2 iterations that a password may cost, summed over the password
// recipients of enveloped data, since each of them is tried in turn; false
// when a recipient cannot be read or derives its key otherwise. OpenSSL has
// no accessor for a recipient's key derivation, so the DER is read.
bool passwordIterations(const Bytes& der, int& recipients, unsigned long long& iterations)
{
  // Walks down from the outer sequence through its object identifier and tag 0 to the enveloped
  // data, and there past the version to the set of recipients. Anything unexpected on the way ends
  // in false.
  DerReader top(der);
  DerElement info, type, explicitContent, enveloped, version, field;
  if (!top.next(V_ASN1_UNIVERSAL, V_ASN1_SEQUENCE, info))
    return false;
  DerReader infoFields(info);
  if (!infoFields.next(V_ASN1_UNIVERSAL, V_ASN1_OBJECT, type) ||
      !infoFields.next(V_ASN1_CONTEXT_SPECIFIC, 0, explicitContent))
    return false;
  DerReader content(explicitContent);
  if (!content.next(V_ASN1_UNIVERSAL, V_ASN1_SEQUENCE, enveloped))
    return false;
  DerReader fields(enveloped);
  // The originator information before the recipients is optional.
  if (!fields.next(V_ASN1_UNIVERSAL, V_ASN1_INTEGER, version) || !fields.next(field) ||
      (field.is(V_ASN1_CONTEXT_SPECIFIC, 0) && !fields.next(field)) ||
      !field.is(V_ASN1_UNIVERSAL, V_ASN1_SET))
    return false;
  recipients = 0;
  iterations = 0;
  DerElement recipient;
  for (DerReader set(field); !set.atEnd();)
  {
    unsigned long long count = 0;
    if (!set.next(recipient))
      return false;
    // Tag 3 marks a password recipient. Other kinds add nothing to either total, but they must
    // still be well-formed for the walk to go on.
    const bool password = recipient.is(V_ASN1_CONTEXT_SPECIFIC, 3);
    if (password && !recipientIterations(recipient, count))
      return false;
    // Two counts of 2^63 would add up to 2^64, which is 0 in 64 bits. Limited to the cap plus one,
    // either of them alone already puts the sum over the cap.
    recipients += password ? 1 : 0;
    // Saturated, so that no sum of counts can wrap below the cap.
    iterations += std::min<unsigned long long>(count, kMaxPasswordIterations + 1ULL);
  }
  return true;
}
} // namespace

int sign(const Bytes& content, const PkcContext& key, Bytes& out)
{
  // CMS_PARTIAL keeps the structure open until CMS_final so that a signer can be added, and
  // CMS_BINARY keeps line endings as they are.
  unsigned int flags = CMS_BINARY | CMS_PARTIAL | CMS_NOSMIMECAP;
  X509Ptr keyOnly;
  X509* signerCertificate = nullptr;
  // Without a chain the signer is named by key identifier and no certificate is embedded.
  // signerChain finds nothing in such a message, so the reader must get a certificate from
  // elsewhere.
  if (key.chain().empty())
  {
    keyOnly = keyOnlyCertificate(key.key());
    signerCertificate = keyOnly.get();
    flags |= CMS_NOCERTS | CMS_USE_KEYID;
  }
  else
    signerCertificate = key.chain().front().get();
  CmsPtr cms(CMS_sign(nullptr, nullptr, nullptr, nullptr, flags));
  if (!cms || !signerCertificate ||
      !CMS_add1_signer(cms.get(), signerCertificate, key.key(), EVP_sha256(), flags))
    return CRYPT_ERROR_INTERNAL;
  // The signer's own certificate was embedded by CMS_add1_signer, so this starts at 1. For an
  // empty chain the loop does not run.
  for (size_t i = 1; i < key.chain().size(); ++i)
    if (CMS_add1_cert(cms.get(), key.chain()[i].get()) != 1)
      return CRYPT_ERROR_INTERNAL;
  BioPtr in = memoryBio(content);
  if (CMS_final(cms.get(), in.get(), nullptr, flags) != 1)
    return CRYPT_ERROR_INTERNAL;
  out = derOf(cms.get());
  return out.empty() ? CRYPT_ERROR_INTERNAL : CRYPT_OK;
}

int encryptWithPassword(const Bytes& content, const std::string& password, Bytes& out)
{
  const unsigned int flags = CMS_BINARY | CMS_PARTIAL;
  BioPtr in = memoryBio(content);
  CmsPtr cms(CMS_encrypt(nullptr, in.get(), EVP_aes_256_cbc(), flags));
  // The recipient takes ownership of its copy of the password.
  auto* pass = static_cast<unsigned char*>(OPENSSL_memdup(password.data(), password.size()));
  // Ownership of the copy passes to the message only when this call succeeds. On failure it is
  // still held here, so it is wiped and freed below.
  if (!cms || !pass ||
      !CMS_add0_recipient_password(cms.get(), static_cast<int>(kPasswordIterations), NID_undef,
                                   NID_hmacWithSHA256, pass,
                                   static_cast<ossl_ssize_t>(password.size()), EVP_aes_256_cbc()))
  {
    OPENSSL_clear_free(pass, password.size());
    return CRYPT_ERROR_INTERNAL;
  }
  if (CMS_final(cms.get(), in.get(), nullptr, flags) != 1)
    return CRYPT_ERROR_INTERNAL;
  out = derOf(cms.get());
  return out.empty() ? CRYPT_ERROR_INTERNAL : CRYPT_OK;
}

bool opensWithPassword(CMS_ContentInfo* cms)
{
  int recipients = 0;
  unsigned long long iterations = 0;
  // The limit applies to the sum, not to each recipient: two recipients at 60% of the cap each are
  // refused together. A message without password recipients is refused too.
  return passwordIterations(derOf(cms), recipients, iterations) && recipients > 0 &&
         iterations <= kMaxPasswordIterations;
}

int decryptWithPassword(CMS_ContentInfo* cms, const std::string& password, Bytes& content)
{
  // OpenSSL's signature takes a non-const pointer, hence the cast.
  auto* pass = reinterpret_cast<unsigned char*>(const_cast<char*>(password.data()));
  BioPtr out(BIO_new(BIO_s_mem()));
  if (!out)
    return CRYPT_ERROR_INTERNAL;
  // The first call recovers the content key by trying the password recipients, and the second
  // decrypts with it, which is why it gets no key or certificate. Any failure is reported as a
  // wrong key, even when the data is damaged.
  if (CMS_decrypt_set1_password(cms, pass, static_cast<ossl_ssize_t>(password.size())) != 1 ||
      CMS_decrypt(cms, nullptr, nullptr, nullptr, out.get(), CMS_BINARY) != 1)
    return CRYPT_ERROR_WRONGKEY;
  Bytes plain = bioBytes(out.get());
  // The inner type decides whether the plain bytes are the content already. They are handed over
  // only once unwrapping has succeeded.
  const int status = unwrapContent(CMS_get0_eContentType(cms), plain);
  if (status == CRYPT_OK)
    content.swap(plain);
  return status;
}

int decompress(CMS_ContentInfo* cms, Bytes& content)
{
  ASN1_OCTET_STRING** compressed = CMS_get0_content(cms);
  // The outer pointer is null for a message type without such a slot, the inner one when the slot
  // is empty.
  if (!compressed || !*compressed)
    return CRYPT_ERROR_FAILED;
  return inflateAll(toBytes(*compressed), content);
}

int unwrapContent(const ASN1_OBJECT* contentType, Bytes& bytes)
{
  // Any other type leaves the bytes as they are and counts as success, so callers need not test
  // the type first.
  if (OBJ_obj2nid(contentType) != NID_id_smime_ct_compressedData)
    return CRYPT_OK;
  // Inner content is the bare CompressedData; give it the ContentInfo frame
  // that the CMS parser reads.
  unsigned char* oid = nullptr;
  const int oidLength = i2d_ASN1_OBJECT(contentType, &oid);
  if (oidLength <= 0)
    return CRYPT_ERROR_INTERNAL;
  Bytes body(oid, oid + oidLength);
  OPENSSL_free(oid);
  // 0xA0 is the explicit tag 0 and 0x30 the enclosing sequence. With 200 inner bytes this element
  // has 203; the 13 bytes of the object identifier make the body 216, and the finished frame has
  // 219.
  const Bytes explicitContent = derElement(0xA0, bytes);
  body.insert(body.end(), explicitContent.begin(), explicitContent.end());
  CmsPtr cms = cmsFromDer(derElement(0x30, body));
  if (!cms || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_id_smime_ct_compressedData)
    return CRYPT_ERROR_FAILED;
  // The compressed data is copied out of cms before inflating, so bytes can serve as both input
  // and output; on failure it keeps its old value.
  return decompress(cms.get(), bytes);
}

int signedContent(CMS_ContentInfo* cms, Bytes& content)
{
  ASN1_OCTET_STRING** econtent = CMS_get0_content(cms);
  if (!econtent || !*econtent || !firstSigner(cms))
    return CRYPT_ERROR_FAILED; // detached or unsigned data is not handled here
  // Nothing has been verified at this point; the same bytes have to go to verifySigner.
  content = toBytes(*econtent);
  return CRYPT_OK;
}

int signerChain(CMS_ContentInfo* cms, std::vector<X509Ptr>& chain)
{
  CMS_SignerInfo* signer = firstSigner(cms);
  X509StackPtr certificates(CMS_get1_certs(cms));
  // The pool borrows its pointers from the stack above, while the chain being built holds
  // references of its own and outlives it.
  std::vector<X509*> pool;
  for (int i = 0; i < sk_X509_num(certificates.get()); ++i)
    pool.push_back(sk_X509_value(certificates.get(), i));
  // A message without a signer matches no certificate and fails just below.
  const auto leaf = std::find_if(pool.begin(), pool.end(),
                                 [&](X509* c) { return signer && matchesSigner(signer, c); });
  if (leaf == pool.end())
    return CRYPT_ERROR_FAILED;
  std::vector<X509Ptr> found;
  found.push_back(upRef(*leaf));
  pool.erase(leaf);
  // Follow issuer links through the other certificates, leaf first.
  for (bool extended = true; extended;)
  {
    X509* current = found.back().get();
    const auto issuer = std::find_if(pool.begin(), pool.end(),
                                     [&](X509* c) { return X509_check_issued(c, current) == X509_V_OK; });
    // Stops at a self-issued certificate or when no issuer is left. Each one found leaves the
    // pool, so the loop ends even if certificates name each other in a circle. A pool of root,
    // leaf and intermediate gives leaf, intermediate, root. The test compares names and
    // identifiers, not signatures.
    extended = issuer != pool.end() && X509_check_issued(current, current) != X509_V_OK;
    if (extended)
    {
      found.push_back(upRef(*issuer));
      pool.erase(issuer);
    }
  }
  chain.swap(found);
  return CRYPT_OK;
}

int verifySigner(CMS_ContentInfo* cms, const Bytes& content, X509* certificate)
{
  CMS_SignerInfo* signer = firstSigner(cms);
  if (!signer)
    return CRYPT_ERROR_FAILED;
  if (!matchesSigner(signer, certificate))
    return CRYPT_ERROR_WRONGKEY;
  // CMS_SignerInfo_verify below takes its key from this certificate, so it must be attached first.
  CMS_SignerInfo_set1_signer_cert(signer, certificate);
  if (CMS_signed_get_attr_count(signer) <= 0)
    return verifyWithoutAttributes(signer, content, certificate);

  X509_ALGOR* digestAlgorithm = nullptr;
  CMS_SignerInfo_get0_algs(signer, nullptr, nullptr, &digestAlgorithm, nullptr);
  const EVP_MD* md = digestAlgorithm ? EVP_get_digestbyobj(digestAlgorithm->algorithm) : nullptr;
  // The -3 demands that the attribute occurs exactly once and has a single value; otherwise the
  // result is null.
  const auto* signedDigest = static_cast<const ASN1_OCTET_STRING*>(CMS_signed_get0_data_by_OBJ(
    signer, OBJ_nid2obj(NID_pkcs9_messageDigest), -3, V_ASN1_OCTET_STRING));
  if (!md || !signedDigest)
    return CRYPT_ERROR_FAILED;
  // The signature covers the attributes, not the content itself, so this comparison is what ties
  // the content to it. Without it, altered content would still verify.
  if (digest(md, content.data(), content.size()) != toBytes(signedDigest))
    return CRYPT_ERROR_SIGNATURE;
  // The content is intact, so a signature that fails was made by another key.
  return CMS_SignerInfo_verify(signer) == 1 ? CRYPT_OK : CRYPT_ERROR_WRONGKEY;
}

int timestampToken(CMS_ContentInfo* cms, Bytes& token, Bytes& stampedSignature)
{
  CMS_SignerInfo* signer = firstSigner(cms);
  // The token lies among the unsigned attributes, since it is made over the finished signature. It
  // too must occur once with a single value.
  const auto* value = signer ? static_cast<const ASN1_STRING*>(CMS_unsigned_get0_data_by_OBJ(
                                 signer, OBJ_nid2obj(NID_id_smime_aa_timeStampToken), -3,
                                 V_ASN1_SEQUENCE))
                             : nullptr;
  if (!value)
    return CRYPT_ERROR_FAILED;
  token = toBytes(value);
  // The signature is returned along with the token because checkTimestamp has to hash it and
  // compare the result with the token's imprint.
  stampedSignature = toBytes(CMS_SignerInfo_get0_signature(signer));
  return CRYPT_OK;
}

int checkTimestamp(CMS_ContentInfo* token, const Bytes& tstInfo, const Bytes& stampedSignature,
                   X509* authority)
{
  // tstInfo is expected to be the token's own signed content, so its type is checked before the
  // bytes are parsed. The token's signature is not verified here; that is the work of
  // verifySigner.
  if (OBJ_obj2nid(CMS_get0_eContentType(token)) != NID_id_smime_ct_TSTInfo)
    return CRYPT_ERROR_FAILED;
  const unsigned char* p = tstInfo.data();
  TstInfoPtr info(d2i_TS_TST_INFO(nullptr, &p, static_cast<long>(tstInfo.size())));
  if (!info)
    return CRYPT_ERROR_FAILED;
  TS_MSG_IMPRINT* imprint = TS_TST_INFO_get_msg_imprint(info.get());
  const EVP_MD* md = EVP_get_digestbyobj(TS_MSG_IMPRINT_get_algo(imprint)->algorithm);
  if (!md)
    return CRYPT_ERROR_FAILED;
  // The digest is the one named in the token, which need not be the one the signer used.
  if (digest(md, stampedSignature.data(), stampedSignature.size()) !=
      toBytes(TS_MSG_IMPRINT_get_msg(imprint)))
    return CRYPT_ERROR_SIGNATURE;
  // Without the extension OpenSSL reports all usages as allowed, so the usage bit alone would
  // accept any certificate. The flag makes sure that the extension is present.
  const bool timestamping = (X509_get_extension_flags(authority) & EXFLAG_XKUSAGE) &&
                            (X509_get_extended_key_usage(authority) & XKU_TIMESTAMP);
  return timestamping ? CRYPT_OK : CRYPT_ERROR_INVALID;
}

int signedAttributes(CMS_ContentInfo* cms, std::shared_ptr<CmsAttributesObject>& attributes)
{
  CMS_SignerInfo* signer = firstSigner(cms);
  if (!signer || CMS_signed_get_attr_count(signer) <= 0)
    return CRYPT_ERROR_FAILED;
  time_t signingTime = 0;
  const ASN1_TYPE* time = signedAttribute(signer, NID_pkcs9_signingTime);
  // Both time types share one string layout, so reading either through utctime works. Other types,
  // or a time that does not convert, count as no signing time.
  const bool hasTime = time && (time->type == V_ASN1_UTCTIME || time->type == V_ASN1_GENERALIZEDTIME) &&
                       toTimeT(time->value.utctime, signingTime);
  const ASN1_TYPE* type = signedAttribute(signer, NID_pkcs9_contentType);
  const int contentType = type && type->type == V_ASN1_OBJECT ? contentTypeValue(type->value.object) : 0;
  // A missing time or type does not fail the call; it only clears the matching flag, and reading
  // that attribute then fails in CmsAttributesObject.
  attributes = std::make_shared<CmsAttributesObject>(hasTime, signingTime, contentType != 0, contentType);
  return CRYPT_OK;
}
} // namespace Cms
} // namespace cryptlib
