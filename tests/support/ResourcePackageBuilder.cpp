/*
 * Builds test packages from the inside out, in memory. XML maps are each put in a password
 * envelope and signed, the resulting entries are zipped with the .rcc bytes, and the archive is
 * enveloped and signed again, so a package is a signed file that holds signed files. Every
 * signature comes from signedBytes, which ties it to the fixture's clock. TrustedRoots takes no
 * part in building: it sets the roots held by CWyAuthentication and has to be alive while
 * signatures are checked against them.
 */
#include "support/ResourcePackageBuilder.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtGui/private/qzipwriter_p.h>

#include "services/crypto/WyAuthentication.h"
#include "services/resources/WyResourceData.h"
#include "support/RccFixtures.h"

using namespace CryptoFixtures;

namespace ResourcePackages
{
namespace
{
// N is deduced from the array, so zero bytes inside the data are kept and no length has to be
// passed.
template <int N>
QByteArray bytesOf(const unsigned char (&data)[N])
{
  return QByteArray(reinterpret_cast<const char*>(data), N);
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }
} // namespace

QByteArray signedBytes(const QByteArray& content, const Identity& signer)
{
  // 30 * 86400 seconds puts the signing time 30 days after the fixture's signerFrom, whichever
  // signer is passed in.
  const time_t inside = pki().signerFrom + 30 * 86400;
  return signedFile(signEnvelope(content, standardSpec(signer, inside)), content);
}

QByteArray mapEntry(const QByteArray& xml, const QByteArray& password, const Identity& signer)
{
  return signedBytes(passwordEnvelope(xml, password), signer);
}

QByteArray settingsEntry(const QByteArray& xml)
{
  return mapEntry(xml, CWyResourceData::Password(CWyResourceData::kSettingsPassword));
}

QByteArray customizationEntry(const QByteArray& xml)
{
  return mapEntry(xml, CWyResourceData::Password(CWyResourceData::kCustomizationPassword));
}

QByteArray xmlMap(const QList<Item>& items)
{
  QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<resources>\n  <group>\n");
  for (const Item& item : items)
  {
    // Tests for null, not empty: a type of "" still writes type="".
    const QString type =
      item.type.isNull() ? QString() : QStringLiteral(" type=\"%1\"").arg(escaped(item.type));
    // The three-argument arg() substitutes in one pass, so a "%1" inside an item's name or text
    // stays as it is.
    xml += QStringLiteral("    <item name=\"%1\"%2>%3</item>\n")
             .arg(escaped(item.name), type, escaped(item.text));
  }
  return (xml + QStringLiteral("  </group>\n</resources>\n")).toUtf8();
}

QByteArray zipArchive(const QList<Entry>& entries, bool compressed)
{
  QByteArray archive;
  QBuffer buffer(&archive);
  buffer.open(QIODevice::WriteOnly);
  {
    QZipWriter writer(&buffer);
    writer.setCompressionPolicy(compressed ? QZipWriter::AlwaysCompress
                                           : QZipWriter::NeverCompress);
    for (const Entry& entry : entries)
    {
      if (entry.directory)
        writer.addDirectory(entry.path);
      else
        writer.addFile(entry.path, entry.bytes);
    }
    // Closing writes the ZIP's central directory, without which the archive bytes are incomplete.
    writer.close();
  }
  return archive;
}

QByteArray package(const QList<Entry>& entries, const QByteArray& password, const Identity& signer)
{
  return signedBytes(passwordEnvelope(zipArchive(entries), password), signer);
}

// Takes raw bytes, so a test can wrap an archive of its own making, such as zipArchive(entries,
// false).
QByteArray packageOfArchive(const QByteArray& archive)
{
  return signedBytes(
    passwordEnvelope(archive, CWyResourceData::Password(CWyResourceData::kPackagePassword)));
}

QByteArray package(const QList<Entry>& entries)
{
  return packageOfArchive(zipArchive(entries));
}

QByteArray firstRcc() { return bytesOf(RccFixtures::kFirstRcc); }

QByteArray secondRcc() { return bytesOf(RccFixtures::kSecondRcc); }

QByteArray builtInNotAPackageRcc() { return bytesOf(RccFixtures::kBuiltInNotAPackageRcc); }

QByteArray format1Rcc() { return bytesOf(RccFixtures::kFormat1Rcc); }

QByteArray format2Rcc() { return bytesOf(RccFixtures::kFormat2Rcc); }

QByteArray zlibRcc() { return bytesOf(RccFixtures::kZlibRcc); }

QByteArray zstdRcc() { return bytesOf(RccFixtures::kZstdRcc); }

QList<Entry> minimalEntries()
{
  // Only the two maps carry an envelope and signature of their own; the .rcc goes in as plain
  // bytes.
  return {
    {QStringLiteral("Settings.XML"), settingsEntry(xmlMap({{"ACIS", "bool", "TRUE"}}))},
    {QStringLiteral("CUSTOMIZATION.xml"),
     customizationEntry(xmlMap({{"ProgramName", "string", "Test Program"}}))},
    {QStringLiteral("ui.RCC"), firstRcc()},
  };
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
  QFile file(path);
  // A short write counts as failure, not only an error.
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

TrustedRoots::TrustedRoots()
{
  for (AuthResult::RootCertificateType type :
       {AuthResult::ResourcesCustom, AuthResult::ResourcesSettings})
    CWyAuthentication::SetRootCertificate(type, pki().root.der());
  CWyAuthentication::SetTimestampRootCertificates({pki().tsaRoot.der()});
}

TrustedRoots::~TrustedRoots()
{
  // Clears the roots instead of restoring earlier ones, so two of these scopes must not overlap.
  for (AuthResult::RootCertificateType type :
       {AuthResult::ResourcesCustom, AuthResult::ResourcesSettings})
    CWyAuthentication::SetRootCertificate(type, QByteArray());
  CWyAuthentication::SetTimestampRootCertificates({});
}
} // namespace ResourcePackages
