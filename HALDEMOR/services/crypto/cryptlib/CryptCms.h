// The CMS side of envelopes: signed data with its signer, timestamp and
// attributes, password-enveloped data and compressed data. Each function
// returns a cryptlib status.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/crypto/cryptlib/OpenSsl.h"

namespace cryptlib
{
class PkcContext;
class CmsAttributesObject;

namespace Cms
{
// Signed data with signing time and content type as signed attributes. A key
// with a certificate signs under it and carries its chain; a bare key is named
// by its key identifier and carries no certificate.
int sign(const Bytes& content, const PkcContext& key, Bytes& out);
int encryptWithPassword(const Bytes& content, const std::string& password, Bytes& out);

// True when enveloped data has password recipients, each deriving its key
// with PBKDF2, and trying them all costs at most kMaxPasswordIterations.
bool opensWithPassword(CMS_ContentInfo* cms);
// CRYPT_ERROR_WRONGKEY when the password does not open the envelope.
int decryptWithPassword(CMS_ContentInfo* cms, const std::string& password, Bytes& content);
// The content of compressed data at the top level.
int decompress(CMS_ContentInfo* cms, Bytes& content);
// Inflates `bytes` in place when the content type says they are compressed data.
int unwrapContent(const ASN1_OBJECT* contentType, Bytes& bytes);

// The encapsulated content of signed data as it was signed.
int signedContent(CMS_ContentInfo* cms, Bytes& content);
// The signer's certificate and the chain above it found in the envelope.
int signerChain(CMS_ContentInfo* cms, std::vector<X509Ptr>& chain);
// -33 when the content does not match the signed digest, -22 when the
// signature was not made by the certificate's key.
int verifySigner(CMS_ContentInfo* cms, const Bytes& content, X509* certificate);
// The RFC 3161 token of the signer and the signature value it stamps.
int timestampToken(CMS_ContentInfo* cms, Bytes& token, Bytes& stampedSignature);
// A token must stamp this signature and come from a timestamping certificate.
int checkTimestamp(CMS_ContentInfo* token, const Bytes& tstInfo, const Bytes& stampedSignature,
                   X509* authority);
int signedAttributes(CMS_ContentInfo* cms, std::shared_ptr<CmsAttributesObject>& attributes);
} // namespace Cms
} // namespace cryptlib
