// Envelopes. CRYPT_FORMAT_CRYPTLIB envelopes wrap the pushed data at flush
// time by the resource they were given (signing key, password, password with
// MAC only). CRYPT_FORMAT_AUTO envelopes recognise what is pushed as soon as
// it is complete, ask for a password when it needs one (-50), and deliver the
// content after the flush.
#include <algorithm>

#include "services/crypto/cryptlib/CryptCertificate.h"
#include "services/crypto/cryptlib/CryptCms.h"
#include "services/crypto/cryptlib/CryptContext.h"
#include "services/crypto/cryptlib/CryptMacFrame.h"

namespace cryptlib
{
namespace
{
// Size of the DER object at the start of `data`: the total, 0 while the
// header is incomplete, -1 for indefinite length, -2 when it is not DER.
long long derObjectSize(const Bytes& data)
{
  // Tag and first length byte are both needed before anything can be told.
  if (data.size() < 2)
    return 0;
  if (data[0] != 0x30)
    return -2;
  // Short form: the byte is the length itself, so 30 05 gives 2 + 5 = 7.
  if (data[1] < 0x80)
    return 2 + data[1];
  if (data[1] == 0x80)
    return -1;
  const size_t digits = data[1] & 0x7F;
  // Seven length bytes stay below 2^56, so neither the shifts nor the final addition can overflow
  // a long long.
  if (digits > 7)
    return -2;
  if (data.size() < 2 + digits)
    return 0;
  long long length = 0;
  // Big-endian length bytes: 30 82 01 0A has two digits, a length of 0x010A = 266 and a total of 4
  // + 266 = 270.
  for (size_t i = 0; i < digits; ++i)
    length = (length << 8) | data[2 + i];
  return static_cast<long long>(2 + digits) + length;
}

// One object serves both directions, fixed at construction. Enveloping only collects input and
// resources until flush builds the result. De-enveloping moves m_content from Unknown to a
// recognised kind or to Invalid, and it never returns to Unknown; most calls decide by that kind
// what they accept.
class EnvelopeObject : public CryptObject
{
public:
  explicit EnvelopeObject(bool enveloping)
    : CryptObject(ObjectKind::Envelope), m_enveloping(enveloping)
  {
  }

  // The envelope of a timestamp token that stamps `stampedSignature`.
  int initTimestamp(CmsPtr token, Bytes stampedSignature);

  int push(const unsigned char* data, int length, int& copied);
  int flush();
  int pop(unsigned char* buffer, int length, int& copied);

  int getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value) override;
  int setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value) override;
  int setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value) override;

private:
  enum class Content
  {
    Unknown,
    Invalid,
    Signed,
    Enveloped,
    Compressed,
    Mac
  };

  int identify(bool final);
  int identifyCms();
  bool needsResource() const;
  int flushEnveloping();
  int flushDeenveloping();
  // Plain signed content is delivered straight from m_signed without a copy. Decrypted, inflated
  // and MAC-checked content, and everything enveloped here, is in m_output.
  const Bytes& output() const { return m_outputIsSigned ? m_signed : m_output; }
  int inflateContent();
  int setPassword(const std::string& password);
  int setSignature(int handle);
  int getSignature(int& handle);
  int getTimestamp(int& handle);
  int getExtraData(int& handle);

  bool m_enveloping;
  Bytes m_input;
  bool m_flushed = false;
  Bytes m_output;
  // Offset in output() of the next byte to deliver.
  size_t m_popped = 0;
  // Enveloping resources.
  long long m_dataSize = -1;
  std::string m_password;
  bool m_hasPassword = false;
  bool m_macOnly = false;
  std::shared_ptr<PkcContext> m_signingKey;
  // De-enveloping.
  Content m_content = Content::Unknown;
  CmsPtr m_cms;
  Bytes m_signed; // signed content as it was signed
  bool m_outputIsSigned = false;
  // Compressed content is inflated when it is first popped, after any
  // signature check, so that data nobody vouched for cannot make us inflate it.
  bool m_inflatePending = false;
  int m_inflateStatus = CRYPT_OK;
  // For enveloped data this turns true only when a password has opened it, which is what
  // needsResource waits for.
  bool m_contentReady = false;
  bool m_isTimestamp = false;
  Bytes m_stampedSignature;
};

// Takes the place of push and identify: the token is already parsed, so the kind is set directly
// and later pushes are refused. The stamped signature is kept because checkTimestamp compares
// against it when a certificate is supplied.
int EnvelopeObject::initTimestamp(CmsPtr token, Bytes stampedSignature)
{
  if (OBJ_obj2nid(CMS_get0_type(token.get())) != NID_pkcs7_signed)
    return CRYPT_ERROR_FAILED;
  m_cms = std::move(token);
  const int status = Cms::signedContent(m_cms.get(), m_signed);
  m_content = status == CRYPT_OK ? Content::Signed : Content::Invalid;
  m_isTimestamp = true;
  m_stampedSignature = std::move(stampedSignature);
  return status;
}

int EnvelopeObject::identify(bool final)
{
  // A refusal is final. Later pushes and flushes fail as well, whatever data follows.
  if (m_content == Content::Invalid)
    return CRYPT_ERROR_FAILED;
  if (m_content != Content::Unknown)
    return CRYPT_OK;
  const bool mac = MacFrame::mayStart(m_input);
  const long long size = mac ? MacFrame::frameSize(m_input) : derObjectSize(m_input);
  // The test for a positive size comes first, as the negative codes would turn into huge values in
  // the unsigned comparison.
  const bool complete = size > 0 && m_input.size() >= static_cast<unsigned long long>(size);
  // -1 is a frame header that is not valid, but DER of indefinite length.
  const bool invalid = size < -1 || (mac && size == -1);
  // With a header announcing 270 bytes and 100 received, a push waits while a flush goes on and
  // fails. Indefinite length also waits here: its header does not say where the object ends, so it
  // is parsed only at the flush.
  if (!final && !complete && !invalid)
    return CRYPT_OK; // wait for more data
  const bool exact = complete && m_input.size() == static_cast<unsigned long long>(size);
  // Bytes beyond the object would be neither checked nor delivered: refuse them.
  int status = CRYPT_ERROR_FAILED;
  if (mac && exact)
  {
    m_content = Content::Mac;
    status = CRYPT_OK;
  }
  else if (!mac && (exact || (final && size == -1)))
    status = identifyCms();
  // Covers every refusal at once: a bad header, an incomplete object at the flush, surplus bytes
  // and a structure that identifyCms rejects.
  if (status != CRYPT_OK)
    m_content = Content::Invalid;
  return status;
}

int EnvelopeObject::identifyCms()
{
  m_cms = cmsFromDer(m_input);
  if (!m_cms)
    return CRYPT_ERROR_FAILED;
  int status = CRYPT_ERROR_FAILED;
  switch (OBJ_obj2nid(CMS_get0_type(m_cms.get())))
  {
    case NID_pkcs7_signed:
      // Signed data may carry compressed data inside. m_signed then holds the compressed bytes,
      // since those are what the signature covers, and the inflated form goes to m_output later.
      status = Cms::signedContent(m_cms.get(), m_signed);
      m_outputIsSigned =
        OBJ_obj2nid(CMS_get0_eContentType(m_cms.get())) != NID_id_smime_ct_compressedData;
      m_inflatePending = !m_outputIsSigned;
      m_content = Content::Signed;
      m_contentReady = true;
      break;
    case NID_pkcs7_enveloped:
      // Checked before a password is asked for, so the caller is not prompted for an envelope that
      // no password can open here or that costs too much to try.
      status = Cms::opensWithPassword(m_cms.get()) ? CRYPT_OK : CRYPT_ERROR_FAILED;
      m_content = Content::Enveloped;
      break;
    case NID_id_smime_ct_compressedData:
      status = CRYPT_OK;
      m_inflatePending = true;
      m_content = Content::Compressed;
      m_contentReady = true;
      break;
    default: break;
  }
  // The parsed structure holds everything that is still needed.
  Bytes().swap(m_input);
  return status;
}

bool EnvelopeObject::needsResource() const
{
  // The two kinds use a password at different times. A MAC frame only needs one stored, and it is
  // tried at the flush; enveloped data is decrypted as soon as the password is set, so here only a
  // password that worked counts.
  return (m_content == Content::Mac && !m_hasPassword) ||
         (m_content == Content::Enveloped && !m_contentReady);
}

int EnvelopeObject::push(const unsigned char* data, int length, int& copied)
{
  copied = 0;
  if (m_flushed)
    return CRYPT_ERROR_INITED;
  // The sum is made in long long so that it cannot overflow an int. With 100 bytes announced and
  // 90 held, a push of 20 is refused whole: nothing is taken and copied stays 0.
  if (m_enveloping && m_dataSize >= 0 &&
      static_cast<long long>(m_input.size()) + length > m_dataSize)
    return CRYPT_ERROR_PARAM3;
  if (!m_enveloping && m_content != Content::Unknown)
    return CRYPT_ERROR_FAILED; // data after a complete object
  m_input.insert(m_input.end(), data, data + length);
  copied = length;
  if (m_enveloping)
    return CRYPT_OK;
  const int status = identify(false);
  if (status != CRYPT_OK)
  {
    copied = 0; // refused: the envelope holds nothing usable
    return status;
  }
  // This status does not mean the push failed. The data was taken and copied holds its full
  // length; the caller now has to supply a password.
  return needsResource() ? CRYPT_ENVELOPE_RESOURCE : CRYPT_OK;
}

// The resources select the format: a key signs, a password with m_macOnly seals a MAC frame, and a
// password alone enciphers. The m_macOnly test must precede the plain password case, which would
// otherwise catch both.
int EnvelopeObject::flushEnveloping()
{
  // push only guards against too much data; too little shows up here. -1 means no size was
  // announced and any amount will do.
  if (m_dataSize >= 0 && static_cast<long long>(m_input.size()) != m_dataSize)
    return CRYPT_ERROR_FAILED;
  if (m_signingKey && m_hasPassword)
    return CRYPT_ERROR_FAILED; // signing and enciphering in one envelope is not offered
  if (m_signingKey)
    return Cms::sign(m_input, *m_signingKey, m_output);
  if (m_hasPassword && m_macOnly)
    return MacFrame::seal(m_input, m_password, m_output);
  if (m_hasPassword)
    return Cms::encryptWithPassword(m_input, m_password, m_output);
  // Nothing was lost: the input is still held and m_flushed stays false, so the caller can add a
  // key or password and flush again.
  return CRYPT_ENVELOPE_RESOURCE;
}

int EnvelopeObject::flushDeenveloping()
{
  // Does nothing more for an object recognised during a push. Otherwise this is the last chance:
  // what is incomplete now is refused.
  const int status = identify(true);
  if (status != CRYPT_OK)
    return status;
  if (needsResource())
    return CRYPT_ENVELOPE_RESOURCE;
  if (m_content == Content::Mac)
  {
    // The frame was only measured so far. It is opened here because this needs the password, which
    // is why identify keeps m_input for this kind.
    const int opened = MacFrame::open(m_input, m_password, m_output);
    if (opened != CRYPT_OK)
      return opened;
    Bytes().swap(m_input);
  }
  return CRYPT_OK;
}

int EnvelopeObject::flush()
{
  if (m_flushed)
    return CRYPT_OK;
  const int status = m_enveloping ? flushEnveloping() : flushDeenveloping();
  // Only success closes the envelope. A second flush after that returns CRYPT_OK without building
  // or opening anything again.
  m_flushed = status == CRYPT_OK;
  return status;
}

int EnvelopeObject::inflateContent()
{
  // Cleared before the attempt, so inflating is tried once; pop keeps the result and returns a
  // failure again on each later call.
  m_inflatePending = false;
  if (m_content == Content::Compressed)
    return Cms::decompress(m_cms.get(), m_output);
  // Works on a copy: m_signed must keep the bytes as signed, because verifySigner may still be
  // called after the content was popped.
  m_output = m_signed;
  return Cms::unwrapContent(CMS_get0_eContentType(m_cms.get()), m_output);
}

int EnvelopeObject::pop(unsigned char* buffer, int length, int& copied)
{
  copied = 0;
  // Popping before the flush is not an error; it delivers 0 bytes.
  if (!m_flushed)
    return CRYPT_OK;
  if (m_inflatePending)
    m_inflateStatus = inflateContent();
  if (m_inflateStatus != CRYPT_OK)
    return m_inflateStatus;
  const Bytes& out = output();
  // Delivers what is left, up to the buffer size. Ten bytes popped with a buffer of 4 come as 4,
  // 4, 2 and then 0, each with CRYPT_OK.
  const size_t count = std::min(static_cast<size_t>(length), out.size() - m_popped);
  std::copy_n(out.begin() + static_cast<long>(m_popped), count, buffer);
  m_popped += count;
  copied = static_cast<int>(count);
  return CRYPT_OK;
}

int EnvelopeObject::setPassword(const std::string& password)
{
  if (password.empty())
    return CRYPT_ERROR_PARAM3;
  // In these cases the password is only stored, and whether it fits a MAC frame is known at the
  // flush. A second password is refused rather than replacing the first.
  if (m_enveloping || m_content == Content::Mac)
  {
    if (m_hasPassword)
      return CRYPT_ERROR_INITED;
    m_password = password;
    m_hasPassword = true;
    return CRYPT_OK;
  }
  if (m_content == Content::Unknown)
    return CRYPT_ERROR_NOTINITED;
  if (m_content != Content::Enveloped)
    return CRYPT_ERROR_PARAM2; // nothing here is enciphered
  if (m_contentReady)
    return CRYPT_ERROR_INITED;
  // Decrypts at once, so a wrong password is reported by this call. m_contentReady then stays
  // false and another password can be tried.
  const int status = Cms::decryptWithPassword(m_cms.get(), password, m_output);
  m_contentReady = status == CRYPT_OK;
  return status;
}

int EnvelopeObject::setSignature(int handle)
{
  // The handle means different things by direction: a private key to sign with when enveloping, a
  // certificate to check against when de-enveloping.
  if (m_enveloping)
  {
    auto key = findObjectAs<PkcContext>(handle);
    if (!key || !key->key())
      return CRYPT_ERROR_PARAM3;
    if (m_signingKey)
      return CRYPT_ERROR_INITED;
    m_signingKey = std::move(key);
    return CRYPT_OK;
  }
  const auto certificate = findObjectAs<CertificateObject>(handle);
  if (!certificate || !certificate->isComplete())
    return CRYPT_ERROR_PARAM3;
  if (m_content != Content::Signed)
    return CRYPT_ERROR_NOTINITED;
  // Checks m_signed, not the delivered content, which differs from it when compressed data was
  // signed.
  const int status = Cms::verifySigner(m_cms.get(), m_signed, certificate->leaf());
  if (status != CRYPT_OK || !m_isTimestamp)
    return status;
  // For a token a valid signature is not enough; it must also belong to the signature it was
  // fetched with.
  return Cms::checkTimestamp(m_cms.get(), m_signed, m_stampedSignature, certificate->leaf());
}

int EnvelopeObject::getSignature(int& handle)
{
  std::vector<X509Ptr> chain;
  const int status = Cms::signerChain(m_cms.get(), chain);
  if (status != CRYPT_OK)
    return status;
  return addObject(std::make_shared<CertificateObject>(std::move(chain)), &handle);
}

int EnvelopeObject::getTimestamp(int& handle)
{
  // A token is not asked for a timestamp of its own, so timestamps do not nest.
  if (m_isTimestamp)
    return CRYPT_ERROR_PARAM2;
  Bytes tokenDer;
  Bytes stampedSignature;
  const int status = Cms::timestampToken(m_cms.get(), tokenDer, stampedSignature);
  if (status != CRYPT_OK)
    return status;
  CmsPtr token = cmsFromDer(tokenDer);
  if (!token)
    return CRYPT_ERROR_FAILED;
  // The token is handed out as an envelope with its content already identified, so the caller can
  // read its signer and check it without pushing or flushing anything.
  auto envelope = std::make_shared<EnvelopeObject>(false);
  const int made = envelope->initTimestamp(std::move(token), std::move(stampedSignature));
  return made == CRYPT_OK ? addObject(std::move(envelope), &handle) : made;
}

int EnvelopeObject::getExtraData(int& handle)
{
  std::shared_ptr<CmsAttributesObject> attributes;
  const int status = Cms::signedAttributes(m_cms.get(), attributes);
  return status == CRYPT_OK ? addObject(std::move(attributes), &handle) : status;
}

int EnvelopeObject::getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value)
{
  const bool signatureInfo = type == CRYPT_ENVINFO_SIGNATURE || type == CRYPT_ENVINFO_TIMESTAMP ||
                             type == CRYPT_ENVINFO_SIGNATURE_EXTRADATA;
  if (!signatureInfo)
    return CryptObject::getAttribute(type, value);
  // These attributes read m_cms as signed data. For enveloped or compressed data it holds another
  // type, and before identification it is null.
  if (m_enveloping || m_content != Content::Signed)
    return CRYPT_ERROR_NOTINITED;
  if (type == CRYPT_ENVINFO_SIGNATURE)
    return getSignature(value);
  return type == CRYPT_ENVINFO_TIMESTAMP ? getTimestamp(value) : getExtraData(value);
}

int EnvelopeObject::setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value)
{
  switch (type)
  {
    // Our buffers grow as needed; the size is only checked.
    case CRYPT_ATTRIBUTE_BUFFERSIZE: return value > 0 ? CRYPT_OK : CRYPT_ERROR_PARAM3;
    case CRYPT_ENVINFO_SIGNATURE: return setSignature(value);
    case CRYPT_ENVINFO_DATASIZE:
      // The size has to be announced before the first byte is pushed, so that push can hold all
      // data against it.
      if (!m_enveloping || value < 0 || !m_input.empty())
        return CRYPT_ERROR_PARAM3;
      m_dataSize = value;
      return CRYPT_OK;
    case CRYPT_ENVINFO_INTEGRITY:
      if (!m_enveloping || value != CRYPT_INTEGRITY_MACONLY)
        return CRYPT_ERROR_PARAM3;
      // Only remembered here. It takes effect at the flush, and only together with a password.
      m_macOnly = true;
      return CRYPT_OK;
    default: return CryptObject::setAttribute(type, value);
  }
}

int EnvelopeObject::setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value)
{
  return type == CRYPT_ENVINFO_PASSWORD ? setPassword(value)
                                        : CryptObject::setAttributeString(type, value);
}

// Shared start of the push, flush and pop calls: checks the library state, resolves the handle and
// keeps hold of the object while f runs.
template <class F>
int withEnvelope(CRYPT_ENVELOPE envelope, F&& f)
{
  if (!isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto object = findObjectAs<EnvelopeObject>(envelope);
  return object ? f(*object) : CRYPT_ERROR_PARAM1;
}
} // namespace
} // namespace cryptlib

int cryptCreateEnvelope(CRYPT_ENVELOPE* envelope, CRYPT_USER, CRYPT_FORMAT_TYPE format)
{
  if (format != CRYPT_FORMAT_AUTO && format != CRYPT_FORMAT_CRYPTLIB)
    return CRYPT_ERROR_PARAM3;
  // The format decides the direction for good: CRYPT_FORMAT_CRYPTLIB builds envelopes,
  // CRYPT_FORMAT_AUTO opens them.
  return cryptlib::addObject(
    std::make_shared<cryptlib::EnvelopeObject>(format == CRYPT_FORMAT_CRYPTLIB), envelope);
}

int cryptDestroyEnvelope(CRYPT_ENVELOPE envelope)
{
  return cryptlib::destroyObject(envelope, cryptlib::ObjectKind::Envelope);
}

int cryptPushData(CRYPT_ENVELOPE envelope, const void* buffer, int length, int* bytesCopied)
{
  if (length < 0 || (length > 0 && !buffer))
    return length < 0 ? CRYPT_ERROR_PARAM3 : CRYPT_ERROR_PARAM2;
  // Counted locally because bytesCopied may be null here, unlike in cryptPopData. The caller's
  // count is written on failure too, and is then 0.
  int copied = 0;
  const int status = cryptlib::withEnvelope(envelope, [&](cryptlib::EnvelopeObject& e) {
    return e.push(static_cast<const unsigned char*>(buffer), length, copied);
  });
  if (bytesCopied)
    *bytesCopied = copied;
  return status;
}

int cryptFlushData(CRYPT_ENVELOPE envelope)
{
  return cryptlib::withEnvelope(envelope, [](cryptlib::EnvelopeObject& e) { return e.flush(); });
}

int cryptPopData(CRYPT_ENVELOPE envelope, void* buffer, int length, int* bytesCopied)
{
  if (!buffer || length <= 0)
    return !buffer ? CRYPT_ERROR_PARAM2 : CRYPT_ERROR_PARAM3;
  if (!bytesCopied)
    return CRYPT_ERROR_PARAM4;
  return cryptlib::withEnvelope(envelope, [&](cryptlib::EnvelopeObject& e) {
    return e.pop(static_cast<unsigned char*>(buffer), length, *bytesCopied);
  });
}
