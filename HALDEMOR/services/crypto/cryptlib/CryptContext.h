// Encryption contexts: SHA-1 and SHA-256 hashing, and RSA keys.
#pragma once
#include <vector>

#include "services/crypto/cryptlib/CryptObject.h"
#include "services/crypto/cryptlib/OpenSsl.h"

namespace cryptlib
{
class HashContext : public CryptObject
{
public:
  explicit HashContext(const EVP_MD* algorithm);
  int update(const unsigned char* data, int length);
  int complete();
  int getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value) override;

private:
  EvpMdCtxPtr m_context;
  Bytes m_value; // set once the hash is complete
  bool m_complete = false;
};

// An RSA key: generated here, or read from a keyset together with the
// certificate chain stored beside it (leaf first).
class PkcContext : public CryptObject
{
public:
  PkcContext();
  PkcContext(EvpPkeyPtr key, std::string label, std::vector<X509Ptr> chain);

  int generate();
  EVP_PKEY* key() const { return m_key.get(); }
  const std::string& label() const { return m_label; }
  const std::vector<X509Ptr>& chain() const { return m_chain; }

  int getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value) override;
  int setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value) override;
  int setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value) override;

private:
  EvpPkeyPtr m_key;
  std::string m_label;
  int m_keySizeBytes = 0;
  std::vector<X509Ptr> m_chain;
};
} // namespace cryptlib
