#include "services/resources/WyResourceData.h"

#include <algorithm>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>
#include <QtCore/QRegExp>
#include <QtCore/QResource>
#include <QtGui/private/qzipreader_p.h>
#include <QtXml/QDomDocument>

#include "core/WyUtilsBase.h"
#include "services/crypto/WyCryptLib.h"
#include "services/resources/WyResourceChecks.h"

namespace
{
const char kBuiltInPackage[] = ":/wyres/wyres_macos";
const char kPackageFileName[] = "wyResources.vqr";
const char kOverrideVariable[] = "WY_NORTANE_RESOURCES";
const char kFlagsItem[] = "Flags";

// Development values, in the order of _Password; a product build sets its
// own at start-up.
struct PasswordSettings
{
  QMutex mutex;
  QByteArray passwords[3] = {QByteArrayLiteral("{7Q2K9D4M-X3B8-4N6P-Z1R5-C8H2T7W4Y9L3}"),
                             QByteArrayLiteral("{K4W8N2P6-J9D3-4T7X-B5M1-Q2Z8R6C3V7H9}"),
                             QByteArrayLiteral("{B9C3T7L1-W5Q8-4H2R-N6X4-D1K7M3P9Z5J2}")};
};

PasswordSettings& passwordSettings()
{
  static PasswordSettings settings;
  return settings;
}

enum EntryKind
{
  kSettingsEntry,
  kCustomizationEntry,
  kResourceEntry,
  kEntryKinds
};

const uchar* rccBytes(const QByteArray& rcc)
{
  return reinterpret_cast<const uchar*>(rcc.constData());
}

bool isTypeWord(const QString& word, const char* name)
{
  return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The item's value by the map, or the empty value of its type.
template <class T, class Convert>
bool lookUp(const CWyResourceData::ItemMap& map, const QString& name, T& value, Convert convert)
{
  const auto found = map.constFind(name);
  if (found == map.constEnd())
  {
    value = T();
    return false;
  }
  value = convert(found.value());
  return true;
}

bool flagsValue(const QString& text, QString& value)
{
  int flags = 0;
  for (const QString& part : text.split(QLatin1Char('|'), Qt::KeepEmptyParts))
  {
    bool ok = false;
    flags |= part.toInt(&ok, 16);
    if (!ok)
      return false;
  }
  value = QString::number(flags, 10);
  return true;
}
} // namespace

CWyResourceData& CWyResourceData::getResources()
{
  static CWyResourceData reader;
  return reader;
}

CWyResourceData::CWyResourceData() = default;

CWyResourceData::~CWyResourceData()
{
  for (const QByteArray& rcc : m_rccData)
    QResource::unregisterResource(rccBytes(rcc));
}

void CWyResourceData::SetPassword(_Password which, const QByteArray& password)
{
  PasswordSettings& settings = passwordSettings();
  QMutexLocker locker(&settings.mutex);
  settings.passwords[which] = password;
}

QByteArray CWyResourceData::Password(_Password which)
{
  PasswordSettings& settings = passwordSettings();
  QMutexLocker locker(&settings.mutex);
  return settings.passwords[which];
}

bool CWyResourceData::init(const CWyString& folder)
{
  if (m_bInitialized)
    return true;
  const QString override = CWyUtilsBase::getenv(CWyString(kOverrideVariable));
  QString path = override.compare(QLatin1String("OVERRIDE"), Qt::CaseInsensitive) == 0
                   ? QString()
                   : QString::fromLatin1(kBuiltInPackage);
  if (!QFileInfo::exists(path))
  {
    const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath()
                                         : static_cast<const QString&>(folder);
    path = dir + QDir::separator() + QLatin1String(kPackageFileName);
  }
  // Reading it again would refuse it again and leave the maps as they are.
  const PackageStamp stamp = PackageStamp::of(path);
  if (stamp.size >= 0 && stamp == m_refused)
    return false;
  m_mapCustomization.clear();
  m_mapSettings.clear();
  m_bInitialized = readPackage(path);
  m_refused = m_bInitialized ? PackageStamp() : stamp;
  return m_bInitialized;
}

CWyResourceData::PackageStamp CWyResourceData::PackageStamp::of(const QString& path)
{
  PackageStamp stamp;
  const QFileInfo info(path);
  if (!info.exists())
    return stamp;
  stamp.path = path;
  stamp.size = info.size();
  stamp.modified = info.lastModified();
  stamp.trust = {Password(kPackagePassword), Password(kSettingsPassword),
                 Password(kCustomizationPassword),
                 CWyAuthentication::RootCertificate(AuthResult::ResourcesCustom),
                 CWyAuthentication::RootCertificate(AuthResult::ResourcesSettings)};
  stamp.trust += CWyAuthentication::TimestampRootCertificates();
  return stamp;
}

bool CWyResourceData::PackageStamp::operator==(const PackageStamp& other) const
{
  return size == other.size && path == other.path && modified == other.modified &&
         trust == other.trust;
}

bool CWyResourceData::readPackage(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  QByteArray bytes = file.readAll();
  file.close();

  CWyCryptLib* pCrypt = GetCWyCryptLib();
  QByteArray content;
  QByteArray archive;
  if (pCrypt->Authenticate(&bytes, AuthResult::ResourcesCustom, &content) != 0 ||
      !pCrypt->decrypt(Password(kPackagePassword), content, archive))
    return false;

  QBuffer buffer(&archive);
  buffer.open(QIODevice::ReadOnly);
  QZipReader zip(&buffer);
  // Qt's reader allocates what an entry declares before it reads a byte.
  const QVector<QZipReader::FileInfo> entries = zip.fileInfoList();
  if (entries.isEmpty() || !WyResourceChecks::EntrySizesFit(archive, entries.size()))
    return false;
  int counts[kEntryKinds] = {};
  for (const QZipReader::FileInfo& entry : entries)
  {
    // An entry that unpacks to another size than it declares lied about it.
    const QByteArray bytes = zip.fileData(entry.filePath);
    if (bytes.size() != entry.size || !readEntry(entry.filePath, bytes, counts))
      return false;
  }
  return counts[kSettingsEntry] > 0 && counts[kCustomizationEntry] > 0 &&
         counts[kResourceEntry] > 0;
}

bool CWyResourceData::readEntry(const QString& path, const QByteArray& bytes, int counts[])
{
  const QString name = path.toLower();
  bool read = false;
  int kind = kEntryKinds;
  if (name.startsWith(QLatin1String("settings")))
  {
    kind = kSettingsEntry;
    read = readMapEntry(bytes, AuthResult::ResourcesSettings, kSettingsPassword, m_mapSettings);
  }
  else if (name.startsWith(QLatin1String("customization")))
  {
    kind = kCustomizationEntry;
    read =
      readMapEntry(bytes, AuthResult::ResourcesCustom, kCustomizationPassword, m_mapCustomization);
  }
  else if (name.endsWith(QLatin1String(".rcc")))
  {
    kind = kResourceEntry;
    read = readQtResource(bytes);
  }
  if (read)
    ++counts[kind];
  return read;
}

bool CWyResourceData::readMapEntry(const QByteArray& bytes, AuthResult::RootCertificateType root,
                                   _Password password, ItemMap& map)
{
  CWyCryptLib* pCrypt = GetCWyCryptLib();
  QByteArray signedBytes = bytes;
  QByteArray content;
  QByteArray xml;
  return pCrypt->Authenticate(&signedBytes, root, &content) == 0 &&
         pCrypt->decrypt(Password(password), content, xml) && readXMLData(xml, map);
}

bool CWyResourceData::readXMLData(const QByteArray& xml, ItemMap& map)
{
  QDomDocument document;
  if (!document.setContent(xml, false))
    return false;
  for (QDomNode group = document.documentElement().firstChild(); !group.isNull();
       group = group.nextSibling())
  {
    for (QDomNode node = group.firstChild(); !node.isNull(); node = node.nextSibling())
    {
      if (!node.isElement())
        continue;
      const QDomElement item = node.toElement();
      const QString name = item.attribute(QStringLiteral("name"));
      QString value;
      if (map.contains(name) || !itemValue(item, name, value))
        return false;
      map.insert(name, value);
    }
  }
  return true;
}

bool CWyResourceData::itemValue(const QDomElement& item, const QString& name, QString& value) const
{
  const QString text = item.text();
  if (name == QLatin1String(kFlagsItem))
    return flagsValue(text, value);
  value = text;
  return checkValidity(text, dataType(item.attribute(QStringLiteral("type"))));
}

bool CWyResourceData::isRegistered(const QByteArray& rcc) const
{
  return std::find(m_rccData.begin(), m_rccData.end(), rcc) != m_rccData.end();
}

bool CWyResourceData::readQtResource(const QByteArray& rcc)
{
  // A read repeated after a failure meets the same files again; Qt already
  // serves them from the bytes kept the first time.
  if (isRegistered(rcc))
    return true;
  if (!WyResourceChecks::IsWholeRcc(rcc))
    return false;
  // A deep copy: the caller's array might only borrow its bytes.
  m_rccData.emplace_back(rcc.constData(), rcc.size());
  if (QResource::registerResource(rccBytes(m_rccData.back())))
    return true;
  m_rccData.pop_back();
  return false;
}

CWyResourceData::_DataType CWyResourceData::dataType(const QString& word) const
{
  if (isTypeWord(word, "qstring") || isTypeWord(word, "string"))
    return kString;
  if (isTypeWord(word, "int"))
    return kInt;
  if (isTypeWord(word, "double"))
    return kDouble;
  if (isTypeWord(word, "listint"))
    return kListInt;
  if (isTypeWord(word, "bool"))
    return kBool;
  return kUnknown;
}

bool CWyResourceData::checkValidity(const QString& text, _DataType type) const
{
  bool ok = false;
  switch (type)
  {
  case kString:
    return true;
  case kInt:
    text.toInt(&ok, 10);
    return ok;
  case kDouble:
    text.toDouble(&ok);
    return ok;
  case kListInt:
    return QRegExp(QStringLiteral("[^,\\d]"), Qt::CaseSensitive).indexIn(text) < 0;
  case kBool:
    return isTypeWord(text, "true") || isTypeWord(text, "false");
  case kUnknown:
    break;
  }
  return false;
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, QString& value) const
{
  return lookUp(map, name, value, [](const QString& text) { return text; });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, CWyString& value) const
{
  return lookUp(map, name, value, [](const QString& text) { return CWyString(text); });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name,
                                   QStringList& value) const
{
  return lookUp(map, name, value, [](const QString& text) {
    return text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
  });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, int& value) const
{
  return lookUp(map, name, value, [](const QString& text) { return text.toInt(nullptr, 10); });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, double& value) const
{
  return lookUp(map, name, value, [](const QString& text) { return text.toDouble(); });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, QList<int>& value) const
{
  return lookUp(map, name, value, [](const QString& text) {
    QList<int> numbers;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
      numbers.append(part.toInt(nullptr, 10));
    return numbers;
  });
}

bool CWyResourceData::elementValue(const ItemMap& map, const QString& name, bool& value) const
{
  return lookUp(map, name, value, [](const QString& text) { return isTypeWord(text, "true"); });
}
