// Builds resource packages for the tests: ZIP archives made with Qt's ZIP
// writer, signed files and password envelopes made with OpenSSL by the crypto
// fixtures, and real .rcc files compiled by Qt's rcc (RccFixtures.h).
#pragma once
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include "support/CryptoFixtures.h"

namespace ResourcePackages
{
struct Entry
{
  QString path;
  QByteArray bytes;
  bool directory = false;
};

// A signed file (signature-block layout) over `content`, timestamped inside
// the signer's validity.
QByteArray signedBytes(const QByteArray& content,
                       const CryptoFixtures::Identity& signer = CryptoFixtures::pki().signer);
// A map entry: the XML enveloped under `password`, then signed.
QByteArray mapEntry(const QByteArray& xml, const QByteArray& password,
                    const CryptoFixtures::Identity& signer = CryptoFixtures::pki().signer);
// Map entries under the reader's current passwords.
QByteArray settingsEntry(const QByteArray& xml);
QByteArray customizationEntry(const QByteArray& xml);
// An XML map with one group holding the items, each <item name=… type=…>text</item>;
// a null type leaves the attribute out.
struct Item
{
  QString name;
  QString type;
  QString text;
};
QByteArray xmlMap(const QList<Item>& items);

QByteArray zipArchive(const QList<Entry>& entries, bool compressed = true);
// The whole package: the archive enveloped under the package password, signed.
QByteArray packageOfArchive(const QByteArray& archive);
QByteArray package(const QList<Entry>& entries);
QByteArray package(const QList<Entry>& entries, const QByteArray& password,
                   const CryptoFixtures::Identity& signer);

QByteArray firstRcc();
QByteArray secondRcc();
QByteArray builtInNotAPackageRcc();
// The layouts of rcc's older formats and its two compressions.
QByteArray format1Rcc();
QByteArray format2Rcc();
QByteArray zlibRcc();
QByteArray zstdRcc();

// Settings.XML, CUSTOMIZATION.xml and ui.RCC with one item each.
QList<Entry> minimalEntries();

bool writeFile(const QString& path, const QByteArray& bytes);

// Trusts the fixture root for both package root types and the fixture
// timestamp authority while it lives.
class TrustedRoots
{
public:
  TrustedRoots();
  ~TrustedRoots();
  TrustedRoots(const TrustedRoots&) = delete;
  TrustedRoots& operator=(const TrustedRoots&) = delete;
};
} // namespace ResourcePackages
