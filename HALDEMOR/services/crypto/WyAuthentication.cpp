/*
 * Checks signed data and renders certificates as XML. The root certificates are kept process-wide
 * behind a mutex and imported when a CWyAuthentication is constructed, so they have to be set
 * before that. Authenticate rebuilds the envelope from the data, then checks the signature, the
 * timestamp, the signing time against the signer's validity, and last the signer's chain; the
 * first check to fail decides the status. Separately, retrieveCertificateInfo builds XML from a
 * table of attributes, and getCertificateAttribute reads single values back from such text.
 */
#include "services/crypto/WyAuthentication.h"

#include <climits>
#include <cstring>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtXml/QDomDocument>

#include "services/crypto/cryptlib/Crypt.h"
#include "services/crypto/WyCryptHandle.h"

namespace
{
const QByteArray kOpenTag("<signature_prefix>");
const QByteArray kCloseTag("</signature_prefix>");
constexpr int kBufferSlack = 10000;
constexpr int kRootTypeCount = 5;

// Authenticate returns these as plain ints, so the numbers are written out; renumbering them would
// change what callers receive.
enum Status
{
  kAuthentic = 0,
  kNoData = 1,
  kNoSignatureBlock = 2,
  kBadSignature = 3,
  kWrongKey = 4,
  kNotTrusted = 5,
  kNoTimestamp = 6,
  kBadTimestamp = 7,
  kTimestampWrongKey = 8,
  kTimestampBadSignature = 9,
  kBeforeValidity = 10,
  kAfterValidity = 11,
  kNoEnvelope = 13
};

// The mutex guards both the array and the list; the four static getters and setters take it for
// each access.
struct TrustedRoots
{
  QMutex mutex;
  QByteArray roots[kRootTypeCount];
  QList<QByteArray> timestampRoots;
};

TrustedRoots& trustedRoots()
{
  static TrustedRoots roots;
  return roots;
}

bool isRootType(int type)
{
  return type >= 0 && type < kRootTypeCount;
}

// Adds spare room without overflowing int: 5000 bytes give 15000, while a size above 2147473647
// gives INT_MAX.
int bufferSize(const QByteArray& data)
{
  return data.size() > INT_MAX - kBufferSlack ? INT_MAX : data.size() + kBufferSlack;
}

// Empty or unreadable input gives CRYPT_UNUSED, the mark for no certificate: the constructor
// leaves such timestamp roots out, and the destructor does not try to destroy a root that has this
// value.
int importCertificate(const QByteArray& der)
{
  int certificate = CRYPT_UNUSED;
  if (!der.isEmpty() &&
      cryptImportCert(der.constData(), der.size(), CRYPT_UNUSED, &certificate) != CRYPT_OK)
    certificate = CRYPT_UNUSED;
  return certificate;
}

struct SignatureBlock
{
  QByteArray envelope;
  bool trailing = false; // bytes after the closing tag
};

// The leading part of the envelope sits between the last opening and the last
// closing tag; the body is everything before the opening tag.
SignatureBlock signatureBlock(const QByteArray& data)
{
  // For BODY, the 18-character opening tag, LEAD and the 19-character closing tag, open is 4, lead
  // is 22 and close is 26, so the envelope becomes LEADBODY; 26 + 19 equals the total size of 45,
  // so nothing trails. Searching from the end keeps earlier tag text inside the body from being
  // taken for the block.
  const int open = data.lastIndexOf(kOpenTag);
  const int close = data.lastIndexOf(kCloseTag);
  if (open < 0 || close < 0)
    return {};
  const int lead = open + kOpenTag.size();
  if (close < lead)
    return {data.mid(lead) + data.left(open), false};
  return {data.mid(lead, close - lead) + data.left(open), close + kCloseTag.size() != data.size()};
}

bool readString(int object, CRYPT_ATTRIBUTE_TYPE type, QByteArray& value)
{
  // The length comes from the call, not from a terminating zero, so binary values such as
  // fingerprints keep their zero bytes. On failure value is left untouched.
  char buffer[CRYPT_MAX_TEXTSIZE + 1] = {};
  int length = 0;
  if (cryptGetAttributeString(object, type, buffer, &length) != CRYPT_OK)
    return false;
  value = QByteArray(buffer, length);
  return true;
}

bool readTime(int object, CRYPT_ATTRIBUTE_TYPE type, long long& seconds)
{
  QByteArray value;
  time_t time = 0;
  // cryptlib hands a time over as the raw bytes of a time_t; any other length is refused before
  // the memcpy.
  if (!readString(object, type, value) || value.size() != static_cast<int>(sizeof time))
    return false;
  std::memcpy(&time, value.constData(), sizeof time);
  seconds = time;
  return true;
}

int signatureStatus(int cryptStatus)
{
  switch (cryptStatus)
  {
    case CRYPT_OK: return kAuthentic;
    case CRYPT_ERROR_SIGNATURE: return kBadSignature;
    case CRYPT_ERROR_WRONGKEY: return kWrongKey;
    default: return kNotTrusted;
  }
}

// Takes the same cryptlib results as signatureStatus but maps them to codes of their own, so a
// caller can tell which of the two signatures failed.
int timestampSignatureStatus(int cryptStatus)
{
  switch (cryptStatus)
  {
    case CRYPT_OK: return kAuthentic;
    case CRYPT_ERROR_WRONGKEY: return kTimestampWrongKey;
    case CRYPT_ERROR_SIGNATURE: return kTimestampBadSignature;
    default: return kBadTimestamp;
  }
}

// Descriptions.

QString char2hex(const char* bytes, unsigned int length)
{
  return QString::fromLatin1(QByteArray(bytes, static_cast<int>(length)).toHex());
}

QString element(const QString& name, const QString& value, const QString& attributes = QString())
{
  // The three-argument arg() fills all places in one pass. Chained calls would also replace a %1
  // or %2 that happens to stand inside a certificate's own text.
  return QStringLiteral("<%1%2>%3</%1>").arg(name, attributes, value);
}

QString typeAttribute(const QString& type)
{
  return QStringLiteral(" type=\"%1\"").arg(type);
}

enum class Rendering
{
  Integer,
  KeySizeBits,
  Time,
  Text,
  Hex
};

struct DescribedAttribute
{
  const char* element;
  CRYPT_ATTRIBUTE_TYPE attribute;
  Rendering rendering;
};

// The rows set the order of the elements in the XML, and the names in them are the ones
// getCertificateAttribute can look up.
const DescribedAttribute kCertificateAttributes[] = {
  {"is_trusted", CRYPT_CERTINFO_TRUSTED_IMPLICIT, Rendering::Integer},
  {"keysize_bits", CRYPT_CTXINFO_KEYSIZE, Rendering::KeySizeBits},
  {"is_ca", CRYPT_CERTINFO_CA, Rendering::Integer},
  {"has_issuer", CRYPT_CERTINFO_ISSUERNAME, Rendering::Integer},
  {"is_self_signed", CRYPT_CERTINFO_SELFSIGNED, Rendering::Integer},
  {"valid_from", CRYPT_CERTINFO_VALIDFROM, Rendering::Time},
  {"valid_to", CRYPT_CERTINFO_VALIDTO, Rendering::Time},
  {"version", CRYPT_CERTINFO_VERSION, Rendering::Integer},
  {"country", CRYPT_CERTINFO_COUNTRYNAME, Rendering::Text},
  {"state", CRYPT_CERTINFO_STATEORPROVINCENAME, Rendering::Text},
  {"locality", CRYPT_CERTINFO_LOCALITYNAME, Rendering::Text},
  {"organization", CRYPT_CERTINFO_ORGANIZATIONNAME, Rendering::Text},
  {"organizational_unit", CRYPT_CERTINFO_ORGANIZATIONALUNITNAME, Rendering::Text},
  {"common_name", CRYPT_CERTINFO_COMMONNAME, Rendering::Text},
  {"email", CRYPT_CERTINFO_EMAIL, Rendering::Text},
  {"url", CRYPT_CERTINFO_UNIFORMRESOURCEIDENTIFIER, Rendering::Text},
  {"serial_number", CRYPT_CERTINFO_SERIALNUMBER, Rendering::Hex},
  {"fingerprint_sha1", CRYPT_CERTINFO_FINGERPRINT_SHA1, Rendering::Hex},
};

// One element, or nothing when the attribute cannot be read.
QString describe(int certificate, const DescribedAttribute& described)
{
  const QString name = QString::fromLatin1(described.element);
  int number = 0;
  long long seconds = 0;
  QByteArray bytes;
  switch (described.rendering)
  {
    case Rendering::Integer:
    case Rendering::KeySizeBits:
      if (cryptGetAttribute(certificate, described.attribute, &number) != CRYPT_OK)
        return QString();
      // cryptlib gives the key size in bytes, so 256 is written as 2048.
      return element(name, QString::number(described.rendering == Rendering::KeySizeBits
                                             ? number * 8
                                             : number));
    case Rendering::Time:
      if (!readTime(certificate, described.attribute, seconds))
        return QString();
      return element(name, QString::number(seconds), typeAttribute(QStringLiteral("time_t")));
    case Rendering::Text:
      if (!readString(certificate, described.attribute, bytes))
        return QString();
      // Escaped: a subject must not be able to add or hide elements.
      return element(name, QString::fromUtf8(bytes).toHtmlEscaped());
    case Rendering::Hex:
      if (!readString(certificate, described.attribute, bytes))
        return QString();
      return element(name, char2hex(bytes.constData(), static_cast<unsigned int>(bytes.size())));
  }
  return QString();
}

QString certificate_attributes(const int& certificate)
{
  int type = 0;
  if (cryptGetAttribute(certificate, CRYPT_CERTINFO_CERTTYPE, &type) != CRYPT_OK)
    return QString();
  QString text;
  for (const DescribedAttribute& described : kCertificateAttributes)
    text += describe(certificate, described);
  return text;
}

QString chainDescription(const int& chain)
{
  QString text;
  int index = 0;
  // Moves the chain's own cursor; certificate_attributes then reads the selected certificate,
  // although it is given the same handle each time. Indexes start at 0. The cursor is not put back
  // afterwards, so code that needs a certain position must set it.
  for (int status = cryptSetAttribute(chain, CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_FIRST);
       status == CRYPT_OK;
       status = cryptSetAttribute(chain, CRYPT_CERTINFO_CURRENT_CERTIFICATE, CRYPT_CURSOR_NEXT))
    text += element(QStringLiteral("contained_certificate"), certificate_attributes(chain),
                    QStringLiteral(" index=\"%1\"").arg(index++));
  return text;
}

QString cmsAttributesDescription(const int& attributes)
{
  QString text;
  long long seconds = 0;
  if (readTime(attributes, CRYPT_CERTINFO_CMS_SIGNINGTIME, seconds))
    text += element(QStringLiteral("signing_time"), QString::number(seconds),
                    typeAttribute(QStringLiteral("time_t")));
  int contentType = 0;
  if (cryptGetAttribute(attributes, CRYPT_CERTINFO_CMS_CONTENTTYPE, &contentType) == CRYPT_OK)
    text += element(QStringLiteral("content_type"), QString::number(contentType));
  return text;
}
} // namespace

// Imports the roots as they are at this moment: a later SetRootCertificate or
// SetTimestampRootCertificates affects only objects made after it.
CWyAuthentication::CWyAuthentication(AuthResult::RootCertificateType type)
  : m_rootCertificate(importCertificate(RootCertificate(type)))
{
  for (const QByteArray& der : TimestampRootCertificates())
  {
    const int root = importCertificate(der);
    if (root != CRYPT_UNUSED)
      m_timestampRoots.append(root);
  }
}

CWyAuthentication::~CWyAuthentication()
{
  if (m_rootCertificate != CRYPT_UNUSED)
    cryptDestroyCert(m_rootCertificate);
  for (int root : m_timestampRoots)
    cryptDestroyCert(root);
}

int CWyAuthentication::Authenticate(QByteArray* data, QByteArray* content)
{
  if (!data || data->isEmpty())
    return kNoData;
  CWyCryptHandle envelope(cryptDestroyEnvelope);
  if (cryptCreateEnvelope(envelope.out(), CRYPT_UNUSED, CRYPT_FORMAT_AUTO) != CRYPT_OK)
    return kNoEnvelope;
  cryptSetAttribute(envelope.get(), CRYPT_ATTRIBUTE_BUFFERSIZE, bufferSize(*data));
  const SignatureBlock block = signatureBlock(*data);
  if (block.envelope.isEmpty())
    return kNoSignatureBlock;
  // Bytes after the block would be neither checked nor delivered, so they are
  // refused like bytes after the envelope's own end.
  int copied = 0;
  if (block.trailing || cryptPushData(envelope.get(), block.envelope.constData(),
                                      block.envelope.size(), &copied) != CRYPT_OK)
    return kNoEnvelope;
  // Marks the end of the data, which cryptlib needs before it can finish processing the signature.
  cryptFlushData(envelope.get());

  CWyCryptHandle signer(cryptDestroyCert);
  // Reading this attribute yields the signer's certificate; setting it below makes cryptlib check
  // the signature with that certificate. Since the certificate comes out of the envelope itself,
  // success there shows only that the two match; relating it to the root is left to cryptCheckCert
  // at the end.
  if (cryptGetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, signer.out()) != CRYPT_OK)
    return kNoEnvelope;
  // Read straight from the signer's certificate, the first of its chain.
  long long validFrom = 0;
  long long validTo = 0;
  const bool hasValidity = readTime(signer.get(), CRYPT_CERTINFO_VALIDFROM, validFrom) &&
                           readTime(signer.get(), CRYPT_CERTINFO_VALIDTO, validTo);
  const int signature =
    signatureStatus(cryptSetAttribute(envelope.get(), CRYPT_ENVINFO_SIGNATURE, signer.get()));
  if (signature != kAuthentic)
    return signature;

  long long signingTime = 0;
  const int timestamp = checkTimestamp(envelope.get(), signingTime);
  if (timestamp != kAuthentic)
    return timestamp;
  if (!hasValidity)
    return kNotTrusted;
  // The validity is compared with the timestamped time, not with the clock. Both ends are
  // included: for 1000 to 2000, the times 1000 and 2000 pass, 999 gives kBeforeValidity and 2001
  // gives kAfterValidity.
  if (signingTime < validFrom)
    return kBeforeValidity;
  if (validTo < signingTime)
    return kAfterValidity;

  QByteArray signedContent;
  if (envelope.PopAll(bufferSize(*data), signedContent) != CRYPT_OK)
    return kNoEnvelope;
  envelope.destroy();
  // Only a verified chain up to the root counts; the root merely appearing in
  // the signer's chain proves nothing.
  if (cryptCheckCert(signer.get(), m_rootCertificate) != CRYPT_OK)
    return kNotTrusted;
  // Reached only after the checks above have passed; on an earlier return the caller's content
  // keeps what it held. A null content asks for the status alone.
  if (content)
    *content = signedContent;
  return kAuthentic;
}

// The handle passed as signature is the signed envelope. signingTime is written only when the
// result is kAuthentic, because the failing paths return before readTime stores it.
int CWyAuthentication::checkTimestamp(int signature, long long& signingTime) const
{
  CWyCryptHandle timestamp(cryptDestroyEnvelope);
  if (cryptGetAttribute(signature, CRYPT_ENVINFO_TIMESTAMP, timestamp.out()) != CRYPT_OK)
    return kNoTimestamp;
  CWyCryptHandle authority(cryptDestroyCert);
  if (cryptGetAttribute(timestamp.get(), CRYPT_ENVINFO_SIGNATURE, authority.out()) != CRYPT_OK)
    return kBadTimestamp;
  const int stamp = timestampSignatureStatus(
    cryptSetAttribute(timestamp.get(), CRYPT_ENVINFO_SIGNATURE, authority.get()));
  if (stamp != kAuthentic)
    return stamp;
  // A timestamp vouches for the signing time only when its authority chains
  // to a trusted timestamp root; anyone can make a timestamp of their own.
  bool trusted = false;
  // Stops calling cryptCheckCert at the first root that fits. With no timestamp roots imported,
  // trusted stays false and the result is kBadTimestamp.
  for (int root : m_timestampRoots)
    trusted = trusted || cryptCheckCert(authority.get(), root) == CRYPT_OK;
  if (!trusted)
    return kBadTimestamp;
  CWyCryptHandle attributes(cryptDestroyCert);
  if (cryptGetAttribute(timestamp.get(), CRYPT_ENVINFO_SIGNATURE_EXTRADATA, attributes.out()) !=
      CRYPT_OK)
    return kBadTimestamp;
  return readTime(attributes.get(), CRYPT_CERTINFO_CMS_SIGNINGTIME, signingTime) ? kAuthentic
                                                                                  : kBadTimestamp;
}

// Falls back to a file of the same base name in the application's directory: if data/b.dat cannot
// be opened, b.dat beside the program is tried. An empty name, or failure in both places, leaves
// data empty and comes back as kNoData.
int CWyAuthentication::Authenticate(const QString& fileName)
{
  QByteArray data;
  if (!fileName.isEmpty())
  {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
      file.setFileName(QCoreApplication::applicationDirPath() + QDir::separator() +
                       QFileInfo(fileName).fileName());
    if (file.isOpen() || file.open(QIODevice::ReadOnly))
      data = file.readAll();
  }
  return Authenticate(&data, nullptr);
}

void CWyAuthentication::SetRootCertificate(AuthResult::RootCertificateType type,
                                           const QByteArray& der)
{
  // A type outside 0 to 4 would index past the array; it is dropped without telling the caller.
  if (!isRootType(type))
    return;
  QMutexLocker lock(&trustedRoots().mutex);
  trustedRoots().roots[type] = der;
}

QByteArray CWyAuthentication::RootCertificate(AuthResult::RootCertificateType type)
{
  if (!isRootType(type))
    return QByteArray();
  QMutexLocker lock(&trustedRoots().mutex);
  return trustedRoots().roots[type];
}

void CWyAuthentication::SetTimestampRootCertificates(const QList<QByteArray>& der)
{
  QMutexLocker lock(&trustedRoots().mutex);
  trustedRoots().timestampRoots = der;
}

QList<QByteArray> CWyAuthentication::TimestampRootCertificates()
{
  QMutexLocker lock(&trustedRoots().mutex);
  return trustedRoots().timestampRoots;
}

QString CWyAuthentication::retrieveCertificateInfo(const int& certificate)
{
  int type = 0;
  if (cryptGetAttribute(certificate, CRYPT_CERTINFO_CERTTYPE, &type) != CRYPT_OK)
    return QString();
  QString kind;
  QString body;
  switch (type)
  {
    case CRYPT_CERTTYPE_CERTIFICATE:
      kind = QStringLiteral("certificate");
      body = certificate_attributes(certificate);
      break;
    case CRYPT_CERTTYPE_CERTCHAIN:
      kind = QStringLiteral("certificate_chain");
      body = chainDescription(certificate);
      break;
    case CRYPT_CERTTYPE_CERTREQUEST:
      kind = QStringLiteral("certification_request");
      body = certificate_attributes(certificate);
      break;
    case CRYPT_CERTTYPE_CMS_ATTRIBUTES:
      kind = QStringLiteral("cms_attributes");
      body = cmsAttributesDescription(certificate);
      break;
    // Other object types give the same empty string as a handle that cannot be read.
    default: return QString();
  }
  return element(QStringLiteral("certificate"), body, typeAttribute(kind));
}

// Counts among the contained_certificate elements if there are any, otherwise among the
// certificate elements. Index 0 therefore means the first of a chain, or the single certificate
// itself.
QString CWyAuthentication::getCertificateAttribute(const QString& name, const QString& description,
                                                   int index)
{
  QDomDocument document;
  if (!document.setContent(description))
    return QString();
  QDomNodeList certificates = document.elementsByTagName(QStringLiteral("contained_certificate"));
  if (certificates.isEmpty())
    certificates = document.elementsByTagName(QStringLiteral("certificate"));
  if (index < 0 || index >= certificates.size())
    return QString();
  const QDomNodeList values = certificates.at(index).toElement().elementsByTagName(name);
  // A name that is missing or occurs more than once gives an empty string, so no choice is made
  // between several values.
  return values.size() == 1 ? values.at(0).firstChild().nodeValue() : QString();
}
