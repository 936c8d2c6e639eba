// A cryptlib-shaped layer over OpenSSL 3: the crypt* functions, constants and
// statuses that the signature check and the cryptography wrapper call, with
// cryptlib's numbers. Objects are integer handles, as in cryptlib.
//
// Formats (ours, chosen so that `openssl cms` reads them):
// - signed envelope: CMS SignedData with signing time and content type as
//   signed attributes; an RFC 3161 token as the unsigned timeStampToken
//   attribute is read back as the envelope's timestamp;
// - password envelope: CMS EnvelopedData with a password recipient (PWRI);
// - MAC envelope: our own frame (PBKDF2-HMAC-SHA256 key, HMAC-SHA256 tag);
// - keysets: PKCS#12 files; certificates: X.509.
// De-enveloping also unwraps CMS CompressedData (zlib), at the top level or
// as the content of a signed or password envelope.
//
// Every string attribute fits in CRYPT_MAX_TEXTSIZE bytes; pass a null value
// to cryptGetAttributeString to learn the length first.
#pragma once
#include "HaldemorExport.h"

using CRYPT_HANDLE = int;
using CRYPT_ENVELOPE = int;
using CRYPT_CONTEXT = int;
using CRYPT_CERTIFICATE = int;
using CRYPT_KEYSET = int;
using CRYPT_USER = int;

// Statuses. Failures other than the four that callers tell apart use the
// range -1 to -16.
enum
{
  CRYPT_OK = 0,
  CRYPT_ERROR_PARAM1 = -1,
  CRYPT_ERROR_PARAM2 = -2,
  CRYPT_ERROR_PARAM3 = -3,
  CRYPT_ERROR_PARAM4 = -4,
  CRYPT_ERROR_PARAM5 = -5,
  CRYPT_ERROR_NOTINITED = -11, // the library, or a needed attribute, is not set up
  CRYPT_ERROR_INITED = -12,    // the attribute is already set
  CRYPT_ERROR_FAILED = -15,    // bad or unsupported data, missing item, file error
  CRYPT_ERROR_INTERNAL = -16,
  CRYPT_ERROR_WRONGKEY = -22,  // another key: the certificate does not match, wrong password
  CRYPT_ERROR_INVALID = -26,   // the certificate chain does not verify
  CRYPT_ERROR_SIGNATURE = -33, // a digest or MAC mismatch
  CRYPT_ENVELOPE_RESOURCE = -50 // a password or key is needed to go on
};

enum
{
  CRYPT_USE_DEFAULT = -100,
  CRYPT_UNUSED = -101,
  CRYPT_CURSOR_FIRST = -200,
  CRYPT_CURSOR_NEXT = -202
};

enum
{
  CRYPT_MAX_TEXTSIZE = 64,
  CRYPT_MAX_HASHSIZE = 64
};

enum CRYPT_FORMAT_TYPE
{
  CRYPT_FORMAT_AUTO = 1,
  CRYPT_FORMAT_CRYPTLIB = 2
};

enum CRYPT_ALGO_TYPE
{
  CRYPT_ALGO_RSA = 101,
  CRYPT_ALGO_SHA1 = 203,
  CRYPT_ALGO_SHA2 = 205 // SHA-256, cryptlib's default size of the family
};

enum CRYPT_KEYSET_TYPE
{
  CRYPT_KEYSET_FILE = 1
};

enum CRYPT_KEYOPT_TYPE
{
  CRYPT_KEYOPT_READONLY = 1,
  CRYPT_KEYOPT_CREATE = 2
};

enum CRYPT_KEYID_TYPE
{
  CRYPT_KEYID_NAME = 1
};

enum CRYPT_CERTTYPE_TYPE
{
  CRYPT_CERTTYPE_CERTIFICATE = 1,
  CRYPT_CERTTYPE_CERTCHAIN = 3,
  CRYPT_CERTTYPE_CERTREQUEST = 4,
  CRYPT_CERTTYPE_CMS_ATTRIBUTES = 8
};

enum CRYPT_CERTFORMAT_TYPE
{
  CRYPT_CERTFORMAT_CERTIFICATE = 1
};

enum
{
  CRYPT_INTEGRITY_MACONLY = 1
};

// Values of CRYPT_CERTINFO_CMS_CONTENTTYPE.
enum
{
  CRYPT_CONTENT_DATA = 1,
  CRYPT_CONTENT_TSTINFO = 10
};

enum CRYPT_ATTRIBUTE_TYPE
{
  CRYPT_ATTRIBUTE_BUFFERSIZE = 16,

  CRYPT_CTXINFO_KEYSIZE = 1005,
  CRYPT_CTXINFO_HASHVALUE = 1015,
  CRYPT_CTXINFO_LABEL = 1016,

  CRYPT_CERTINFO_SELFSIGNED = 2001,
  CRYPT_CERTINFO_XYZZY = 2003,
  CRYPT_CERTINFO_CERTTYPE = 2004,
  CRYPT_CERTINFO_FINGERPRINT_SHA1 = 2006,
  CRYPT_CERTINFO_CURRENT_CERTIFICATE = 2009,
  CRYPT_CERTINFO_TRUSTED_IMPLICIT = 2011,
  CRYPT_CERTINFO_VERSION = 2013,
  CRYPT_CERTINFO_SERIALNUMBER = 2014,
  CRYPT_CERTINFO_SUBJECTPUBLICKEYINFO = 2015,
  CRYPT_CERTINFO_ISSUERNAME = 2018,
  CRYPT_CERTINFO_VALIDFROM = 2019,
  CRYPT_CERTINFO_VALIDTO = 2020,
  CRYPT_CERTINFO_COUNTRYNAME = 2100,
  CRYPT_CERTINFO_STATEORPROVINCENAME = 2101,
  CRYPT_CERTINFO_LOCALITYNAME = 2102,
  CRYPT_CERTINFO_ORGANIZATIONNAME = 2103,
  CRYPT_CERTINFO_ORGANIZATIONALUNITNAME = 2104,
  CRYPT_CERTINFO_COMMONNAME = 2105,
  CRYPT_CERTINFO_EMAIL = 2108,
  CRYPT_CERTINFO_UNIFORMRESOURCEIDENTIFIER = 2113,
  CRYPT_CERTINFO_CA = 2273,
  CRYPT_CERTINFO_CMS_CONTENTTYPE = 2500,
  CRYPT_CERTINFO_CMS_SIGNINGTIME = 2502,

  CRYPT_ENVINFO_DATASIZE = 5001,
  CRYPT_ENVINFO_INTEGRITY = 5006,
  CRYPT_ENVINFO_PASSWORD = 5007,
  CRYPT_ENVINFO_SIGNATURE = 5009,
  CRYPT_ENVINFO_SIGNATURE_EXTRADATA = 5010,
  CRYPT_ENVINFO_TIMESTAMP = 5018
};

// Reference counted: every cryptInit needs a cryptEnd; the last cryptEnd
// destroys every object still alive.
HALDEMOR_EXPORT int cryptInit();
HALDEMOR_EXPORT int cryptEnd();

HALDEMOR_EXPORT int cryptCreateEnvelope(CRYPT_ENVELOPE* envelope, CRYPT_USER user, CRYPT_FORMAT_TYPE format);
HALDEMOR_EXPORT int cryptDestroyEnvelope(CRYPT_ENVELOPE envelope);
HALDEMOR_EXPORT int cryptPushData(CRYPT_ENVELOPE envelope, const void* buffer, int length, int* bytesCopied);
HALDEMOR_EXPORT int cryptFlushData(CRYPT_ENVELOPE envelope);
// Copies at most `length` bytes; call again until it copies none.
HALDEMOR_EXPORT int cryptPopData(CRYPT_ENVELOPE envelope, void* buffer, int length, int* bytesCopied);

HALDEMOR_EXPORT int cryptCreateContext(CRYPT_CONTEXT* context, CRYPT_USER user, CRYPT_ALGO_TYPE algorithm);
HALDEMOR_EXPORT int cryptDestroyContext(CRYPT_CONTEXT context);
// Hash contexts: feeds the data; a length of 0 completes the hash.
HALDEMOR_EXPORT int cryptEncrypt(CRYPT_CONTEXT context, void* buffer, int length);
HALDEMOR_EXPORT int cryptGenerateKey(CRYPT_CONTEXT context);

HALDEMOR_EXPORT int cryptKeysetOpen(CRYPT_KEYSET* keyset, CRYPT_USER user, CRYPT_KEYSET_TYPE type, const char* name,
                    CRYPT_KEYOPT_TYPE options);
HALDEMOR_EXPORT int cryptKeysetClose(CRYPT_KEYSET keyset);
HALDEMOR_EXPORT int cryptGetPrivateKey(CRYPT_KEYSET keyset, CRYPT_CONTEXT* context, CRYPT_KEYID_TYPE keyIdType,
                       const char* keyId, const char* password);
HALDEMOR_EXPORT int cryptAddPrivateKey(CRYPT_KEYSET keyset, CRYPT_CONTEXT context, const char* password);

HALDEMOR_EXPORT int cryptImportCert(const void* data, int length, CRYPT_USER user, CRYPT_CERTIFICATE* certificate);
// Verifies the chain of `certificate` (a certificate or a chain, leaf first)
// up to `issuer`, which is trusted as it is. Validity times are not checked:
// signed data is judged at its timestamp, not today.
HALDEMOR_EXPORT int cryptCheckCert(CRYPT_CERTIFICATE certificate, CRYPT_HANDLE issuer);
HALDEMOR_EXPORT int cryptCreateCert(CRYPT_CERTIFICATE* certificate, CRYPT_USER user, CRYPT_CERTTYPE_TYPE type);
HALDEMOR_EXPORT int cryptSignCert(CRYPT_CERTIFICATE certificate, CRYPT_CONTEXT signContext);
HALDEMOR_EXPORT int cryptExportCert(void* buffer, int maxLength, int* length, CRYPT_CERTFORMAT_TYPE format,
                    CRYPT_CERTIFICATE certificate);
HALDEMOR_EXPORT int cryptDestroyCert(CRYPT_CERTIFICATE certificate);

HALDEMOR_EXPORT int cryptSetAttribute(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, int value);
HALDEMOR_EXPORT int cryptSetAttributeString(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, const void* value,
                            int length);
HALDEMOR_EXPORT int cryptGetAttribute(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, int* value);
HALDEMOR_EXPORT int cryptGetAttributeString(CRYPT_HANDLE handle, CRYPT_ATTRIBUTE_TYPE type, void* value,
                            int* length);
