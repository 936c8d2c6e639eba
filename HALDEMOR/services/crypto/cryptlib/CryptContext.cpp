/*
 * Hashes data with SHA-1 or SHA-256 and holds RSA keys, both behind integer handles.
 * cryptCreateContext chooses the object for an algorithm and registers it; the later calls look
 * the handle up as the type they need and return CRYPT_ERROR_PARAM1 when that finds nothing. A
 * hash runs through update, then complete, and only then can its value be read. A new key needs
 * its size before generate. Neither goes backwards: a finished hash takes no more data and an
 * existing key is not replaced.
 */
#include "services/crypto/cryptlib/CryptContext.h"

#include <openssl/rsa.h>

namespace cryptlib
{
namespace
{
// New keys are at least 3072-bit; 4096 is cryptlib's upper limit. Keys read
// from keysets may be smaller.
constexpr int kMinKeySizeBytes = 384;
constexpr int kMaxKeySizeBytes = 512;
} // namespace

HashContext::HashContext(const EVP_MD* algorithm)
  : CryptObject(ObjectKind::Context), m_context(EVP_MD_CTX_new())
{
  if (m_context)
    EVP_DigestInit_ex(m_context.get(), algorithm, nullptr);
}

int HashContext::update(const unsigned char* data, int length)
{
  // EVP_DigestFinal_ex ends the digest, and the context would need a new init before it could take
  // more data.
  if (m_complete)
    return CRYPT_ERROR_INITED;
  if (!m_context || EVP_DigestUpdate(m_context.get(), data, static_cast<size_t>(length)) != 1)
    return CRYPT_ERROR_INTERNAL;
  return CRYPT_OK;
}

int HashContext::complete()
{
  if (m_complete)
    return CRYPT_ERROR_INITED;
  unsigned char value[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!m_context || EVP_DigestFinal_ex(m_context.get(), value, &size) != 1)
    return CRYPT_ERROR_INTERNAL;
  m_value.assign(value, value + size);
  m_complete = true;
  return CRYPT_OK;
}

int HashContext::getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value)
{
  if (type != CRYPT_CTXINFO_HASHVALUE)
    return CryptObject::getAttributeString(type, value);
  if (!m_complete)
    return CRYPT_ERROR_NOTINITED;
  value.assign(m_value.begin(), m_value.end());
  return CRYPT_OK;
}

PkcContext::PkcContext() : CryptObject(ObjectKind::Context) {}

// The size is taken from m_key, not from the parameter `key`, which is already moved from. This
// relies on m_key being declared before m_keySizeBytes, as members are initialised in declaration
// order.
PkcContext::PkcContext(EvpPkeyPtr key, std::string label, std::vector<X509Ptr> chain)
  : CryptObject(ObjectKind::Context),
    m_key(std::move(key)),
    m_label(std::move(label)),
    m_keySizeBytes(EVP_PKEY_get_size(m_key.get())),
    m_chain(std::move(chain))
{
}

int PkcContext::generate()
{
  if (m_key)
    return CRYPT_ERROR_INITED;
  if (m_keySizeBytes == 0)
    return CRYPT_ERROR_NOTINITED;
  // The attribute counts bytes but OpenSSL wants bits: 384 becomes 3072.
  m_key.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", static_cast<size_t>(m_keySizeBytes * 8)));
  return m_key ? CRYPT_OK : CRYPT_ERROR_INTERNAL;
}

int PkcContext::getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value)
{
  if (type != CRYPT_CTXINFO_KEYSIZE)
    return CryptObject::getAttribute(type, value);
  // Zero means no size was chosen. Once set, the size is reported even before the key is
  // generated.
  if (m_keySizeBytes == 0)
    return CRYPT_ERROR_NOTINITED;
  value = m_keySizeBytes;
  return CRYPT_OK;
}

int PkcContext::setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value)
{
  if (type != CRYPT_CTXINFO_KEYSIZE)
    return CryptObject::setAttribute(type, value);
  // The size is fixed once there is a key, so the value reported stays that of the key.
  if (m_key)
    return CRYPT_ERROR_INITED;
  if (value < kMinKeySizeBytes || value > kMaxKeySizeBytes)
    return CRYPT_ERROR_PARAM3;
  m_keySizeBytes = value;
  return CRYPT_OK;
}

int PkcContext::setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value)
{
  if (type != CRYPT_CTXINFO_LABEL)
    return CryptObject::setAttributeString(type, value);
  if (value.empty() || value.size() > CRYPT_MAX_TEXTSIZE)
    return CRYPT_ERROR_PARAM3;
  m_label = value;
  return CRYPT_OK;
}
} // namespace cryptlib

int cryptCreateContext(CRYPT_CONTEXT* context, CRYPT_USER, CRYPT_ALGO_TYPE algorithm)
{
  if (!context)
    return CRYPT_ERROR_PARAM1;
  switch (algorithm)
  {
    case CRYPT_ALGO_SHA1:
      return cryptlib::addObject(std::make_shared<cryptlib::HashContext>(EVP_sha1()), context);
    case CRYPT_ALGO_SHA2:
      return cryptlib::addObject(std::make_shared<cryptlib::HashContext>(EVP_sha256()), context);
    case CRYPT_ALGO_RSA:
      return cryptlib::addObject(std::make_shared<cryptlib::PkcContext>(), context);
  }
  return CRYPT_ERROR_PARAM3;
}

int cryptDestroyContext(CRYPT_CONTEXT context)
{
  return cryptlib::destroyObject(context, cryptlib::ObjectKind::Context);
}

int cryptEncrypt(CRYPT_CONTEXT context, void* buffer, int length)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto hash = cryptlib::findObjectAs<cryptlib::HashContext>(context);
  if (!hash)
    return CRYPT_ERROR_PARAM1;
  if (length < 0 || (length > 0 && !buffer))
    return CRYPT_ERROR_PARAM3;
  // A length of zero is the signal to finish, not an empty update: pushing 3 bytes and then 0
  // bytes yields the hash of those 3 bytes. The buffer may be null in that last call.
  return length == 0 ? hash->complete()
                     : hash->update(static_cast<const unsigned char*>(buffer), length);
}

int cryptGenerateKey(CRYPT_CONTEXT context)
{
  if (!cryptlib::isInitialised())
    return CRYPT_ERROR_NOTINITED;
  const auto key = cryptlib::findObjectAs<cryptlib::PkcContext>(context);
  return key ? key->generate() : CRYPT_ERROR_PARAM1;
}
