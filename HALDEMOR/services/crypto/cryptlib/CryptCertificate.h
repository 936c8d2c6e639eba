// Certificate objects: single X.509 certificates, chains (leaf first, walked
// with a cursor), certificates under construction and the CMS attributes of
// a signature.
#pragma once
#include <vector>

#include "services/crypto/cryptlib/CryptObject.h"
#include "services/crypto/cryptlib/OpenSsl.h"

namespace cryptlib
{
class PkcContext;

class CertificateObject : public CryptObject
{
public:
  // An empty chain makes a certificate under construction.
  explicit CertificateObject(std::vector<X509Ptr> chain = {});

  bool isComplete() const { return !m_chain.empty(); }
  const std::vector<X509Ptr>& chain() const { return m_chain; }
  X509* leaf() const { return m_chain.front().get(); }
  // Makes the certificate under construction, self-signed by `key`.
  int sign(const PkcContext& key);

  int getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value) override;
  int setAttribute(CRYPT_ATTRIBUTE_TYPE type, int value) override;
  int getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value) override;
  int setAttributeString(CRYPT_ATTRIBUTE_TYPE type, const std::string& value) override;

private:
  X509* current() const { return m_chain[m_cursor].get(); }
  int moveCursor(int position);
  int setSubjectKey(CRYPT_CONTEXT context);

  std::vector<X509Ptr> m_chain;
  size_t m_cursor = 0;
  // Under construction only.
  bool m_xyzzy = false;
  EvpPkeyPtr m_subjectKey;
  std::string m_commonName;
};

class CmsAttributesObject : public CryptObject
{
public:
  CmsAttributesObject(bool hasSigningTime, time_t signingTime, bool hasContentType,
                      int contentType);

  int getAttribute(CRYPT_ATTRIBUTE_TYPE type, int& value) override;
  int getAttributeString(CRYPT_ATTRIBUTE_TYPE type, std::string& value) override;

private:
  bool m_hasSigningTime;
  time_t m_signingTime;
  bool m_hasContentType;
  int m_contentType;
};
} // namespace cryptlib
