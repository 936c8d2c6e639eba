// CWyAuthentication: decides whether a signed data file comes from the
// system's maker. The file is the signed bytes followed by a block
// "<signature_prefix>" ... "</signature_prefix>" holding the leading part of
// a timestamped signed envelope, and nothing after the block; the signature
// must verify, the timestamp must come from a trusted timestamp authority and
// lie inside the signer's validity, and the signer's chain must verify up to
// the root of the type.
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include "HaldemorExport.h"

namespace AuthResult
{
enum RootCertificateType
{
  ZBAddins = 0,
  Modules = 1,
  ResourcesSettings = 2,
  ResourcesCustom = 3,
  OrviMap = 4
};
}

class HALDEMOR_EXPORT CWyAuthentication
{
public:
  explicit CWyAuthentication(AuthResult::RootCertificateType type);
  ~CWyAuthentication();
  CWyAuthentication(const CWyAuthentication&) = delete;
  CWyAuthentication& operator=(const CWyAuthentication&) = delete;

  // Status: 0 authentic; 1 no data; 2 no signature block; 3 the signature does
  // not match the data; 4 signed with another key; 5 the signature check failed
  // otherwise, no validity period, or no chain to the root; 6 no timestamp;
  // 7 timestamp incomplete, failed or not from a trusted authority; 8, 9 the
  // timestamp was signed with another key, or does not match; 10, 11 the
  // signing time lies before or after the signer's validity; 13 the envelope
  // or its content cannot be read, it names no signer, or bytes follow the
  // signature block. `content`, when given, receives the signed content on
  // status 0 only.
  [[nodiscard]] int Authenticate(QByteArray* data, QByteArray* content);
  // Reads the file, or when it cannot be read, the file of that name in the
  // application's folder.
  [[nodiscard]] int Authenticate(const QString& fileName);

  // Trusted roots, settings of the process. Each type trusts one root (DER);
  // the product build supplies the maker's roots as the defaults. This build
  // carries none, so a type trusts nothing until a root is set for it.
  static void SetRootCertificate(AuthResult::RootCertificateType type, const QByteArray& der);
  static QByteArray RootCertificate(AuthResult::RootCertificateType type);
  // Roots of the timestamp authorities (DER), shared by all types; none by default.
  static void SetTimestampRootCertificates(const QList<QByteArray>& der);
  static QList<QByteArray> TimestampRootCertificates();

  // Descriptions of cryptlib certificate objects as XML text, for display and
  // diagnostics; certificate texts in them are escaped. The check itself reads
  // certificate attributes directly.
  static QString retrieveCertificateInfo(const int& certificate);
  // The text of the only element `name` inside the certificate at `index`
  // (a chain's "contained_certificate", else "certificate"); empty otherwise.
  static QString getCertificateAttribute(const QString& name, const QString& description,
                                         int index);

private:
  int checkTimestamp(int signature, long long& signingTime) const;

  int m_rootCertificate;
  QList<int> m_timestampRoots;
};
