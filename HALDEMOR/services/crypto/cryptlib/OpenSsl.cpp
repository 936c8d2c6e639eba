/*
 * Converts between OpenSSL objects and the layer's own types, byte vectors and owning pointers.
 * Buffers that OpenSSL allocates are copied and freed here, so callers never free one. Failures
 * come back as an empty vector, a null pointer or false.
 */
#include "services/crypto/cryptlib/OpenSsl.h"

#include <cstring>

namespace cryptlib
{
// Adds a reference for the returned pointer to release; the caller's own reference is unaffected.
// The certificate must not be null.
X509Ptr upRef(X509* certificate)
{
  X509_up_ref(certificate);
  return X509Ptr(certificate);
}

EvpPkeyPtr upRef(EVP_PKEY* key)
{
  EVP_PKEY_up_ref(key);
  return EvpPkeyPtr(key);
}

// The BIO reads straight from the vector without copying, so bytes must outlive it and stay
// unchanged.
BioPtr memoryBio(const Bytes& bytes)
{
  // BIO_new_mem_buf needs a valid pointer even for no bytes.
  static const unsigned char empty = 0;
  return BioPtr(BIO_new_mem_buf(bytes.empty() ? &empty : bytes.data(), static_cast<int>(bytes.size())));
}

// Copies what the memory BIO holds; the BIO keeps its buffer and its contents.
Bytes bioBytes(BIO* bio)
{
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio, &data);
  if (length <= 0)
    return {};
  return Bytes(data, data + length);
}

Bytes toBytes(const ASN1_STRING* string)
{
  const unsigned char* data = ASN1_STRING_get0_data(string);
  return Bytes(data, data + ASN1_STRING_length(string));
}

Bytes derOf(X509* certificate)
{
  unsigned char* der = nullptr;
  // With a null der, i2d_X509 allocates the buffer itself, which is why it is freed below.
  const int length = i2d_X509(certificate, &der);
  if (length <= 0)
    return {};
  Bytes bytes(der, der + length);
  OPENSSL_free(der);
  return bytes;
}

X509Ptr certificateFromDer(const unsigned char* data, size_t length)
{
  const unsigned char* p = data;
  X509Ptr certificate(d2i_X509(nullptr, &p, static_cast<long>(length)));
  // Trailing bytes mean this was not one certificate.
  if (certificate && p != data + length)
    return nullptr;
  return certificate;
}

CmsPtr cmsFromDer(const Bytes& der)
{
  const unsigned char* p = der.data();
  CmsPtr cms(d2i_CMS_ContentInfo(nullptr, &p, static_cast<long>(der.size())));
  // d2i moves p past what it parsed; anything short of the end means extra bytes, and the
  // structure is refused.
  if (cms && p != der.data() + der.size())
    return nullptr;
  return cms;
}

Bytes derOf(CMS_ContentInfo* cms)
{
  unsigned char* der = nullptr;
  const int length = i2d_CMS_ContentInfo(cms, &der);
  if (length <= 0)
    return {};
  Bytes bytes(der, der + length);
  OPENSSL_free(der);
  return bytes;
}

bool toTimeT(const ASN1_TIME* time, time_t& seconds)
{
  struct tm broken;
  std::memset(&broken, 0, sizeof broken);
  if (!time || ASN1_TIME_to_tm(time, &broken) != 1)
    return false;
  // The broken-down time is UTC; mktime would read it as local time and shift it by the zone
  // offset.
  seconds = timegm(&broken);
  return true;
}

std::string timeAttribute(time_t seconds)
{
  // Raw bytes in the machine's own order and size, not text: a reader copies them back into a
  // time_t.
  return std::string(reinterpret_cast<const char*>(&seconds), sizeof seconds);
}

Bytes digest(const EVP_MD* md, const unsigned char* data, size_t length)
{
  unsigned char value[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!md || EVP_Digest(data, length, value, &size, md, nullptr) != 1)
    return {};
  return Bytes(value, value + size);
}
} // namespace cryptlib
