// Owning pointers and small conversions over OpenSSL, shared by the files of
// the cryptlib layer.
#pragma once
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/ts.h>
#include <openssl/x509.h>

namespace cryptlib
{
using Bytes = std::vector<unsigned char>;

// PBKDF2 work of password envelopes: what ours ask for, and the most that one
// we open may ask for, so that a crafted count cannot keep us busy for minutes.
constexpr unsigned kPasswordIterations = 20000;
constexpr unsigned kMaxPasswordIterations = 1000000;

template <class T, void (*Free)(T*)>
struct OpenSslFree
{
  void operator()(T* p) const { Free(p); }
};

using BioPtr = std::unique_ptr<BIO, OpenSslFree<BIO, BIO_free_all>>;
using CmsPtr = std::unique_ptr<CMS_ContentInfo, OpenSslFree<CMS_ContentInfo, CMS_ContentInfo_free>>;
using EvpPkeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY, EVP_PKEY_free>>;
using EvpMdCtxPtr = std::unique_ptr<EVP_MD_CTX, OpenSslFree<EVP_MD_CTX, EVP_MD_CTX_free>>;
using Pkcs12Ptr = std::unique_ptr<PKCS12, OpenSslFree<PKCS12, PKCS12_free>>;
using TstInfoPtr = std::unique_ptr<TS_TST_INFO, OpenSslFree<TS_TST_INFO, TS_TST_INFO_free>>;
using X509Ptr = std::unique_ptr<X509, OpenSslFree<X509, X509_free>>;
using X509StorePtr = std::unique_ptr<X509_STORE, OpenSslFree<X509_STORE, X509_STORE_free>>;
using X509StoreCtxPtr =
  std::unique_ptr<X509_STORE_CTX, OpenSslFree<X509_STORE_CTX, X509_STORE_CTX_free>>;

struct X509StackFree
{
  void operator()(STACK_OF(X509) * stack) const { sk_X509_pop_free(stack, X509_free); }
};
using X509StackPtr = std::unique_ptr<STACK_OF(X509), X509StackFree>;

X509Ptr upRef(X509* certificate);
EvpPkeyPtr upRef(EVP_PKEY* key);

BioPtr memoryBio(const Bytes& bytes);
Bytes bioBytes(BIO* bio);
Bytes toBytes(const ASN1_STRING* string);
Bytes derOf(X509* certificate);
X509Ptr certificateFromDer(const unsigned char* data, size_t length);
CmsPtr cmsFromDer(const Bytes& der);
Bytes derOf(CMS_ContentInfo* cms);

// Seconds since 1970-01-01 UTC; false when the time cannot be read.
bool toTimeT(const ASN1_TIME* time, time_t& seconds);
// The value of a time attribute: the bytes of a time_t, as cryptlib gives it.
std::string timeAttribute(time_t seconds);

Bytes digest(const EVP_MD* md, const unsigned char* data, size_t length);
} // namespace cryptlib
