// The resource package reader: item types, XML maps, entry classification,
// the three layers of checks, Qt resource files and the choice of package.
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QResource>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include "services/resources/WyResourceChecks.h"
#include "services/resources/WyResourceData.h"
#include "support/RccFixtures.h"
#include "support/ResourcePackageBuilder.h"
#include "support/ScopedEnvironment.h"

using namespace ResourcePackages;
using CryptoFixtures::passwordEnvelope;
using CryptoFixtures::pki;

namespace
{
const QString kFirstResource = QStringLiteral(":/fixture/first/greeting.txt");
const QString kSecondResource = QStringLiteral(":/fixture/second/greeting.txt");
const QString kBuiltInPackage = QStringLiteral(":/wyres/wyres_macos");

QByteArray resourceText(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot open>");
}

Entry settings(const QByteArray& xml, const QString& path = QStringLiteral("settings.xml"))
{
  return {path, settingsEntry(xml)};
}

Entry customization(const QByteArray& xml,
                    const QString& path = QStringLiteral("customization.xml"))
{
  return {path, customizationEntry(xml)};
}

Entry rcc(const QString& path = QStringLiteral("ui.rcc"), const QByteArray& bytes = firstRcc())
{
  return {path, bytes};
}

QByteArray oneItem(const char* name, const char* type, const char* text)
{
  return xmlMap({{name, type, text}});
}

class WyResourceDataTest : public ::testing::Test
{
protected:
  QString writePackage(const QByteArray& bytes, const QString& name = QStringLiteral("package.vqr"))
  {
    const QString path = m_dir.filePath(name);
    EXPECT_TRUE(writeFile(path, bytes));
    return path;
  }

  bool read(const QList<Entry>& entries)
  {
    return m_reader.readPackage(writePackage(package(entries)));
  }

  bool readXml(const QString& xml) { return m_reader.readXMLData(xml.toUtf8(), m_map); }

  TrustedRoots m_roots;
  QTemporaryDir m_dir;
  CWyResourceData m_reader;
  CWyResourceData::ItemMap m_map;
};

TEST_F(WyResourceDataTest, TypeWords)
{
  const struct
  {
    const char* word;
    CWyResourceData::_DataType type;
  } cases[] = {
    {"qstring", CWyResourceData::kString},  {"String", CWyResourceData::kString},
    {"INT", CWyResourceData::kInt},         {"double", CWyResourceData::kDouble},
    {"ListInt", CWyResourceData::kListInt}, {"Bool", CWyResourceData::kBool},
    {"bool", CWyResourceData::kBool},       {"bool ", CWyResourceData::kUnknown},
    {"", CWyResourceData::kUnknown},        {"float", CWyResourceData::kUnknown},
    {"list", CWyResourceData::kUnknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m_reader.dataType(QString::fromLatin1(c.word)), c.type) << c.word;
}

TEST_F(WyResourceDataTest, ValidityOfTexts)
{
  const struct
  {
    CWyResourceData::_DataType type;
    const char* text;
    bool valid;
  } cases[] = {
    {CWyResourceData::kString, "", true},
    {CWyResourceData::kString, "any <text>", true},
    {CWyResourceData::kInt, "42", true},
    {CWyResourceData::kInt, "-7", true},
    {CWyResourceData::kInt, "1.5", false},
    {CWyResourceData::kInt, "", false},
    {CWyResourceData::kInt, "0x10", false},
    {CWyResourceData::kDouble, "1.5", true},
    {CWyResourceData::kDouble, "1e3", true},
    {CWyResourceData::kDouble, "x", false},
    {CWyResourceData::kListInt, "1,22,333", true},
    {CWyResourceData::kListInt, "", true},
    {CWyResourceData::kListInt, ",,", true},
    {CWyResourceData::kListInt, "1, 2", false},
    {CWyResourceData::kListInt, "-1", false},
    {CWyResourceData::kListInt, "1;2", false},
    {CWyResourceData::kBool, "TRUE", true},
    {CWyResourceData::kBool, "fAlSe", true},
    {CWyResourceData::kBool, "yes", false},
    {CWyResourceData::kBool, "1", false},
    {CWyResourceData::kUnknown, "anything", false},
    {CWyResourceData::kUnknown, "", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(m_reader.checkValidity(QString::fromLatin1(c.text), c.type), c.valid)
      << c.type << " '" << c.text << "'";
}

TEST_F(WyResourceDataTest, ItemsAreTheElementsTwoLevelsDown)
{
  ASSERT_TRUE(readXml(R"(<anyroot>
      <item name="top" type="string">not an item</item>
      <!-- a comment -->
      loose text
      <groupA>
        <item name="a" type="string">x<b>y</b>z</item>
        text between items
        <other name="b" type="int">12</other>
        <item name="c" type="string"><deep name="d" type="string">inner</deep></item>
      </groupA>
      <groupB><x type="string">nameless</x></groupB>
    </anyroot>)"));
  const CWyResourceData::ItemMap expected{
    {"a", "xyz"}, {"b", "12"}, {"c", "inner"}, {"", "nameless"}};
  EXPECT_EQ(m_map, expected);
}

TEST_F(WyResourceDataTest, FlagsAreTheOrOfHexadecimalParts)
{
  const struct
  {
    const char* text;
    const char* stored; // null: refused
  } cases[] = {
    {"1|4|10", "21"},  {"ff", "255"}, {"0", "0"},       {"3|3", "3"},
    {"1||4", nullptr}, {"", nullptr}, {"1|g", nullptr}, {"1|4|", nullptr},
  };
  for (const auto& c : cases)
  {
    m_map.clear();
    const bool read = m_reader.readXMLData(xmlMap({{"Flags", QString(), c.text}}), m_map);
    EXPECT_EQ(read, c.stored != nullptr) << c.text;
    if (c.stored)
    {
      EXPECT_EQ(m_map.value("Flags"), QString::fromLatin1(c.stored)) << c.text;
    }
  }
  // Only the exact name is the flags item.
  m_map.clear();
  EXPECT_FALSE(m_reader.readXMLData(xmlMap({{"flags", QString(), "1"}}), m_map));
}

TEST_F(WyResourceDataTest, RefusedMapsKeepTheItemsReadBefore)
{
  EXPECT_FALSE(readXml("<r><g><i name='a' type='int'>1</i><i name='b'>no type</i>"
                       "<i name='c' type='int'>3</i></g></r>"));
  EXPECT_EQ(m_map, (CWyResourceData::ItemMap{{"a", "1"}}));

  m_map.clear();
  EXPECT_FALSE(
    readXml("<r><g><i name='a' type='int'>1</i></g><h><i name='a' type='int'>2</i></h></r>"));
  EXPECT_EQ(m_map, (CWyResourceData::ItemMap{{"a", "1"}}));

  m_map.clear();
  EXPECT_FALSE(readXml("<r><g><i name='a' type='bool'>yes</i></g></r>"));
  EXPECT_FALSE(readXml("<r><g><i name='a' type='int'>1</i></g>"));
  EXPECT_TRUE(m_map.isEmpty());
}

TEST_F(WyResourceDataTest, ElementValuesByType)
{
  const CWyResourceData::ItemMap map{{"text", "a text"}, {"empty", ""},      {"lines", "a\n\nb"},
                                     {"number", "42"},   {"abc", "abc"},     {"real", "2.5"},
                                     {"ints", "1,,2"},   {"ints2", "3,x,4"}, {"TRUE", "TRUE"},
                                     {"false", "false"}};

  QString text("old");
  EXPECT_TRUE(m_reader.elementValue(map, "text", text));
  EXPECT_EQ(text, "a text");
  EXPECT_FALSE(m_reader.elementValue(map, "Text", text)); // names keep their case
  EXPECT_TRUE(text.isNull());

  CWyString wyText("old");
  EXPECT_TRUE(m_reader.elementValue(map, "text", wyText));
  EXPECT_EQ(static_cast<const QString&>(wyText), QString("a text"));
  EXPECT_FALSE(m_reader.elementValue(map, "missing", wyText));
  EXPECT_TRUE(wyText.isEmpty());

  QStringList lines{"old"};
  EXPECT_TRUE(m_reader.elementValue(map, "empty", lines));
  EXPECT_EQ(lines, QStringList{""});
  EXPECT_TRUE(m_reader.elementValue(map, "lines", lines));
  EXPECT_EQ(lines, (QStringList{"a", "", "b"}));
  EXPECT_FALSE(m_reader.elementValue(map, "missing", lines));
  EXPECT_TRUE(lines.isEmpty());

  // A number reads as 0 from text that is none, and becomes 0 when missing.
  const auto expectNumber = [&](const char* name, auto expected) {
    decltype(expected) number = 7;
    EXPECT_TRUE(m_reader.elementValue(map, name, number));
    EXPECT_EQ(number, expected);
    EXPECT_TRUE(m_reader.elementValue(map, "abc", number));
    EXPECT_EQ(number, 0) << name;
    number = 7;
    EXPECT_FALSE(m_reader.elementValue(map, "missing", number));
    EXPECT_EQ(number, 0) << name;
  };
  expectNumber("number", 42);
  expectNumber("real", 2.5);

  QList<int> ints{9};
  EXPECT_TRUE(m_reader.elementValue(map, "ints", ints));
  EXPECT_EQ(ints, (QList<int>{1, 2}));
  EXPECT_TRUE(m_reader.elementValue(map, "ints2", ints));
  EXPECT_EQ(ints, (QList<int>{3, 0, 4}));
  EXPECT_FALSE(m_reader.elementValue(map, "missing", ints));
  EXPECT_TRUE(ints.isEmpty());

  bool flag = false;
  EXPECT_TRUE(m_reader.elementValue(map, "TRUE", flag));
  EXPECT_TRUE(flag);
  EXPECT_TRUE(m_reader.elementValue(map, "false", flag));
  EXPECT_FALSE(flag);
  flag = true;
  EXPECT_TRUE(m_reader.elementValue(map, "number", flag));
  EXPECT_FALSE(flag);
  flag = true;
  EXPECT_FALSE(m_reader.elementValue(map, "missing", flag));
  EXPECT_FALSE(flag);
}

TEST_F(WyResourceDataTest, EntriesAreClassifiedByTheirLowerCasePath)
{
  ASSERT_TRUE(read(minimalEntries()));
  EXPECT_EQ(m_reader.settingsMap(), (CWyResourceData::ItemMap{{"ACIS", "TRUE"}}));
  EXPECT_EQ(m_reader.customizationMap(),
            (CWyResourceData::ItemMap{{"ProgramName", "Test Program"}}));
  EXPECT_EQ(resourceText(kFirstResource), "first resource file\n");
}

TEST_F(WyResourceDataTest, SettingsRccIsASettingsEntry)
{
  const QByteArray map = oneItem("Lisp", "bool", "true");
  // As a settings entry it must be a signed map; as a resource file it would
  // have to be rcc bytes.
  EXPECT_TRUE(read({settings(map, "settings.rcc"), customization(map), rcc()}));
  EXPECT_EQ(m_reader.settingsMap().value("Lisp"), "true");
  CWyResourceData other;
  EXPECT_FALSE(other.readPackage(writePackage(
    package({rcc("settings.rcc"), customization(map), rcc()}), "rcc-as-settings.vqr")));
}

TEST_F(WyResourceDataTest, PackagesOfTheWrongShapeAreRefused)
{
  const QByteArray map = oneItem("Item", "string", "value");
  const struct
  {
    const char* name;
    QList<Entry> entries;
  } cases[] = {
    {"no rcc", {settings(map), customization(map)}},
    {"no settings", {customization(map), rcc()}},
    {"no customization", {settings(map), rcc()}},
    {"empty archive", {}},
    {"another file", {settings(map), customization(map), rcc(), {"readme.txt", "text"}}},
    {"a directory", {settings(map), customization(map), rcc(), {"docs", {}, true}}},
    {"a settings directory", {settings(map), customization(map), rcc(), {"settings", {}, true}}},
    {"an rcc directory", {settings(map), customization(map), rcc(), {"more.rcc", {}, true}}},
    {"rcc that is not rcc", {settings(map), customization(map), rcc("ui.rcc", "qres")}},
    {"settings not signed",
     {{"settings.xml",
       passwordEnvelope(map, CWyResourceData::Password(CWyResourceData::kSettingsPassword))},
      customization(map),
      rcc()}},
    {"settings under the customization password",
     {{"settings.xml",
       mapEntry(map, CWyResourceData::Password(CWyResourceData::kCustomizationPassword))},
      customization(map),
      rcc()}},
    {"customization not parsing", {settings(map), customization("<r><g>"), rcc()}},
    {"a name twice in customization",
     {settings(map), customization(map), customization(map, "customization2.xml"), rcc()}},
  };
  for (const auto& c : cases)
  {
    CWyResourceData reader;
    EXPECT_FALSE(reader.readPackage(writePackage(package(c.entries), c.name))) << c.name;
  }
}

TEST_F(WyResourceDataTest, StoredEntriesAndNamesSharedAcrossMaps)
{
  const QByteArray map = oneItem("Shared", "string", "value");
  const QByteArray archive = zipArchive({settings(map), customization(map), rcc()}, false);
  ASSERT_TRUE(m_reader.readPackage(writePackage(packageOfArchive(archive))));
  EXPECT_EQ(m_reader.settingsMap().value("Shared"), "value");
  EXPECT_EQ(m_reader.customizationMap().value("Shared"), "value");
}

// Where a field of the archive's ZIP structures lies: the end record comes
// last (Qt's writer adds no comment) and points to the central headers.
constexpr int kEndRecordSize = 22;
constexpr int kEndEntryCount = 10;
constexpr int kEndDirectoryStart = 16;
constexpr int kCentralHeaderSize = 46;
constexpr int kCentralPacked = 20;
constexpr int kCentralUnpacked = 24;
constexpr int kCentralNameSize = 28;
constexpr int kCentralLocalHeader = 42;

int littleEndian(const QByteArray& bytes, int at, int size)
{
  int value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | static_cast<uchar>(bytes[at + i]);
  return value;
}

int endRecord(const QByteArray& archive) { return archive.size() - kEndRecordSize; }

int centralHeader(const QByteArray& archive, int index)
{
  int at = littleEndian(archive, endRecord(archive) + kEndDirectoryStart, 4);
  for (int i = 0; i < index; ++i)
  {
    const int variable = littleEndian(archive, at + kCentralNameSize, 2) +
                         littleEndian(archive, at + kCentralNameSize + 2, 2) +
                         littleEndian(archive, at + kCentralNameSize + 4, 2);
    at += kCentralHeaderSize + variable;
  }
  return at;
}

QByteArray littleEndianBytes(quint32 value, int size)
{
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i, value >>= 8)
    bytes[i] = static_cast<char>(value & 0xFF);
  return bytes;
}

// Qt's ZIP reader allocates what an entry declares: a false size must be a
// refused package, never an exception out of readPackage.
TEST_F(WyResourceDataTest, EntriesDeclaringMoreThanTheyCanHoldAreRefused)
{
  const QByteArray archive = zipArchive(minimalEntries());
  const quint32 limit = static_cast<quint32>(WyResourceChecks::kMaxUnpackedBytes);
  // Deflate makes at most 1032 bytes of one.
  ASSERT_LT(qint64(archive.size()) * 1032, WyResourceChecks::kMaxUnpackedBytes);
  const struct
  {
    const char* name;
    int at;
    int size;
    quint32 value;
    bool read;
  } cases[] = {
    {"as written", centralHeader(archive, 0) + kCentralUnpacked, 0, 0, true},
    {"0x7FFFFFF0 unpacked bytes", centralHeader(archive, 0) + kCentralUnpacked, 4, 0x7FFFFFF0,
     false},
    {"one byte past the limit", centralHeader(archive, 2) + kCentralUnpacked, 4, limit + 1, false},
    {"the limit, more than deflate makes of the archive",
     centralHeader(archive, 2) + kCentralUnpacked, 4, limit, false},
    {"fewer unpacked bytes than the entry holds", centralHeader(archive, 1) + kCentralUnpacked, 4,
     10, false},
    {"packed bytes past the archive", centralHeader(archive, 1) + kCentralPacked, 4, 0x7FFFFFF0,
     false},
    {"a local header past the archive", centralHeader(archive, 0) + kCentralLocalHeader, 4,
     0x7FFFFFF0, false},
    {"an entry more than the directory holds", endRecord(archive) + kEndEntryCount, 2, 4, false},
  };
  for (const auto& c : cases)
  {
    QByteArray patched = archive;
    patched.replace(c.at, c.size, littleEndianBytes(c.value, c.size));
    CWyResourceData reader;
    bool read = !c.read;
    EXPECT_NO_THROW(read = reader.readPackage(writePackage(packageOfArchive(patched), c.name)))
      << c.name;
    EXPECT_EQ(read, c.read) << c.name;
  }
}

TEST_F(WyResourceDataTest, EachLayerIsCheckedWithItsRootAndPassword)
{
  const QByteArray map = oneItem("Item", "string", "value");
  const QByteArray password = CWyResourceData::Password(CWyResourceData::kPackagePassword);
  const QList<Entry> entries{settings(map), customization(map), rcc()};
  EXPECT_FALSE(m_reader.readPackage(m_dir.filePath("missing.vqr")));
  EXPECT_FALSE(m_reader.readPackage(writePackage("not signed")));
  EXPECT_FALSE(m_reader.readPackage(writePackage(package(entries, password, pki().otherSigner))));
  EXPECT_FALSE(m_reader.readPackage(writePackage(package(entries, "{WRONG}", pki().signer))));
  EXPECT_FALSE(m_reader.readPackage(writePackage(signedBytes(zipArchive(entries)))));

  // Settings entries answer to the settings root, the rest to the custom root.
  const QList<Entry> otherSettings{
    {"settings.xml", mapEntry(map, CWyResourceData::Password(CWyResourceData::kSettingsPassword),
                              pki().otherSigner)},
    customization(map),
    rcc()};
  CWyAuthentication::SetRootCertificate(AuthResult::ResourcesSettings, pki().otherRoot.der());
  EXPECT_TRUE(m_reader.readPackage(writePackage(package(otherSettings))));
  EXPECT_FALSE(CWyResourceData().readPackage(writePackage(package(entries))));
  CWyAuthentication::SetRootCertificate(AuthResult::ResourcesSettings, pki().root.der());
  EXPECT_FALSE(CWyResourceData().readPackage(writePackage(package(otherSettings))));
}

TEST_F(WyResourceDataTest, PasswordsAreSettingsOfTheReader)
{
  const QRegularExpression form(
    "^\\{[A-Z0-9]{8}-[A-Z0-9]{4}-[A-Z0-9]{4}-[A-Z0-9]{4}-[A-Z0-9]{12}\\}$");
  const CWyResourceData::_Password kinds[] = {CWyResourceData::kPackagePassword,
                                              CWyResourceData::kSettingsPassword,
                                              CWyResourceData::kCustomizationPassword};
  QSet<QByteArray> distinct;
  for (CWyResourceData::_Password kind : kinds)
  {
    const QByteArray password = CWyResourceData::Password(kind);
    EXPECT_EQ(password.size(), 38);
    EXPECT_TRUE(form.match(QString::fromLatin1(password)).hasMatch()) << kind;
    distinct.insert(password);
  }
  EXPECT_EQ(distinct.size(), 3);

  const QString path = writePackage(package(minimalEntries()));
  const QByteArray original = CWyResourceData::Password(CWyResourceData::kCustomizationPassword);
  CWyResourceData::SetPassword(CWyResourceData::kCustomizationPassword, "{another}");
  EXPECT_FALSE(CWyResourceData().readPackage(path));
  CWyResourceData::SetPassword(CWyResourceData::kCustomizationPassword, original);
  EXPECT_TRUE(CWyResourceData().readPackage(path));
}

// Qt reads a registered file in place: every registered file keeps its bytes,
// also across reads that fail after registering.
TEST_F(WyResourceDataTest, EveryRegisteredFileStaysReadable)
{
  const QByteArray map = oneItem("Item", "string", "value");
  {
    CWyResourceData reader;
    const QString failing = writePackage(
      package({rcc("a.rcc"), rcc("b.rcc", secondRcc()), settings("<broken"), customization(map)}),
      "failing.vqr");
    EXPECT_FALSE(reader.readPackage(failing));
    EXPECT_FALSE(reader.readPackage(failing));
    ASSERT_TRUE(reader.readPackage(writePackage(
      package({rcc("a.rcc"), rcc("b.rcc", secondRcc()), settings(map), customization(map)}))));
    EXPECT_EQ(resourceText(kFirstResource), "first resource file\n");
    EXPECT_EQ(resourceText(kSecondResource), "second resource file\n");
    QByteArray all(256, '\0');
    for (int i = 0; i < all.size(); ++i)
      all[i] = static_cast<char>(i);
    EXPECT_EQ(resourceText(":/fixture/second/more/data.bin"), all);
  }
  // A reader that goes takes its files with it.
  EXPECT_FALSE(QFileInfo::exists(kFirstResource));
  EXPECT_FALSE(QFileInfo::exists(kSecondResource));
}

TEST_F(WyResourceDataTest, RccBytesAreCheckedBeforeQtReadsThem)
{
  const QByteArray whole = firstRcc();
  EXPECT_FALSE(m_reader.readQtResource(QByteArray()));
  EXPECT_FALSE(m_reader.readQtResource("qres"));
  EXPECT_FALSE(m_reader.readQtResource(whole.left(24)));
  EXPECT_FALSE(m_reader.readQtResource(QByteArray(whole).replace(0, 4, "qreS")));
  EXPECT_FALSE(QFileInfo::exists(kFirstResource));
  EXPECT_TRUE(m_reader.readQtResource(whole));
  EXPECT_EQ(resourceText(kFirstResource), "first resource file\n");
}

TEST_F(WyResourceDataTest, EveryLayoutAndCompressionOfRccIsRegistered)
{
  const QByteArray repeated = QByteArray("a line that compresses well\n").repeated(40);
  const struct
  {
    const char* name;
    QByteArray rcc;
    QString path;
    QByteArray text;
  } cases[] = {
    {"format 1", format1Rcc(), ":/fixture/format1/greeting.txt", "format 1\n"},
    {"format 2", format2Rcc(), ":/fixture/format2/greeting.txt", "format 2\n"},
    {"format 3", firstRcc(), kFirstResource, "first resource file\n"},
    {"zlib", zlibRcc(), ":/fixture/zlib/repeated.txt", repeated},
    {"zstd", zstdRcc(), ":/fixture/zstd/repeated.txt", repeated},
  };
  for (const auto& c : cases)
  {
    EXPECT_TRUE(m_reader.readQtResource(c.rcc)) << c.name;
    EXPECT_EQ(resourceText(c.path), c.text) << c.name;
  }
}

// A few bytes written over a copy of an rcc file, most significant first
// unless given as they are.
struct RccPatch
{
  int at;
  QByteArray bytes;
};

QByteArray bigEndian(quint32 value, int size = 4)
{
  QByteArray bytes(size, '\0');
  for (int i = size - 1; i >= 0; --i, value >>= 8)
    bytes[i] = static_cast<char>(value & 0xFF);
  return bytes;
}

// The layouts of the fixtures, as make_rcc_fixtures.py's rcc wrote them
// (format 3: nodes of 22 bytes, names and data at the header's offsets).
constexpr int kNodeSize = 22;
constexpr int kNameField = 0;
constexpr int kFlagsField = 4;
constexpr int kCountField = 6;
constexpr int kFirstChildField = 10;
constexpr int kDataOffsetField = 10;
constexpr int kFirstTree = 0x72;   // root, "fixture", "first", the file "greeting.txt"
constexpr int kFirstNames = 0x30;  // "first" at 0x14, "greeting.txt" at 0x24
constexpr int kFirstName = 0x14;   // length, hash, then the units
constexpr int kFirstData = 0x18;   // its size, then its bytes
constexpr int kSecondTree = 0x19d; // root, "fixture", "second" holding "more" and a file
constexpr int kZlibData = 0x18;    // size, unpacked size, zlib stream
constexpr int kZlibTree = 0x8f;
constexpr int kZstdData = 0x18;    // size, then the frame: magic, descriptor 0x60, 2-byte size

int node(int tree, int index, int field) { return tree + index * kNodeSize + field; }

TEST_F(WyResourceDataTest, RccTreesThatLeaveTheirBytesAreRefused)
{
  const quint32 far = 0x7FFFFFF0;
  const struct
  {
    const char* name;
    QByteArray rcc;
    QList<RccPatch> patches;
  } cases[] = {
    {"a name offset far outside", firstRcc(), {{node(kFirstTree, 3, kNameField), bigEndian(far)}}},
    {"the root's name far outside", firstRcc(),
     {{node(kFirstTree, 0, kNameField), bigEndian(far)}}},
    {"a name running past the end", firstRcc(), {{kFirstNames + 0x24, bigEndian(0x7000, 2)}}},
    {"a name length Qt reads as negative", firstRcc(),
     {{kFirstNames + 0x24, bigEndian(0x8001, 2)}}},
    // Names a listing of ":/" would take for the folder itself or its parent.
    {"an empty name", firstRcc(), {{kFirstNames + kFirstName, bigEndian(0, 2)}}},
    {"the name .", firstRcc(),
     {{kFirstNames + kFirstName, bigEndian(1, 2)},
      {kFirstNames + kFirstName + 6, bigEndian('.', 2)}}},
    {"the name ..", firstRcc(),
     {{kFirstNames + kFirstName, bigEndian(2, 2)},
      {kFirstNames + kFirstName + 6, bigEndian(('.' << 16) | '.')}}},
    {"a slash in a name", firstRcc(), {{kFirstNames + kFirstName + 8, bigEndian('/', 2)}}},
    {"more children than nodes", firstRcc(), {{node(kFirstTree, 2, kCountField), bigEndian(2)}}},
    {"a first child past the nodes", firstRcc(),
     {{node(kFirstTree, 2, kFirstChildField), bigEndian(4)}}},
    {"a child count far outside", firstRcc(), {{node(kFirstTree, 2, kCountField), bigEndian(far)}}},
    {"a folder holding itself", firstRcc(),
     {{node(kFirstTree, 1, kFirstChildField), bigEndian(1)}}},
    {"a folder holding the root", firstRcc(),
     {{node(kFirstTree, 2, kFirstChildField), bigEndian(0)}}},
    {"a node in two folders", secondRcc(),
     {{node(kSecondTree, 3, kFirstChildField), bigEndian(4)}}},
    {"a file at the root", firstRcc(), {{node(kFirstTree, 0, kFlagsField), bigEndian(0, 2)}}},
    {"file data far outside", firstRcc(),
     {{node(kFirstTree, 3, kDataOffsetField), bigEndian(far)}}},
    {"a data size past the end", firstRcc(), {{kFirstData, bigEndian(far)}}},
    {"no room for the root", firstRcc(), {{8, bigEndian(sizeof(RccFixtures::kFirstRcc) - 10)}}},
    {"format 0", firstRcc(), {{4, bigEndian(0)}}},
    {"format 4", firstRcc(), {{4, bigEndian(4)}}},
    {"zlib data declaring 0x7FFFFFF0 bytes", zlibRcc(), {{kZlibData + 4, bigEndian(far)}}},
    {"zlib data without their size", zlibRcc(), {{kZlibData, bigEndian(3)}}},
    {"both compressions", zlibRcc(), {{node(kZlibTree, 3, kFlagsField), bigEndian(5, 2)}}},
    // Descriptor 0xA0: a single segment with a 4-byte content size.
    {"a zstd frame declaring 0x7FFFFFF0 bytes", zstdRcc(),
     {{kZstdData + 8, "\xA0"}, {kZstdData + 9, QByteArray("\xF0\xFF\xFF\x7F", 4)}}},
    {"a zstd frame without its size", zstdRcc(), {{kZstdData + 8, QByteArray(1, '\0')}}},
    {"zstd data that are no frame", zstdRcc(), {{kZstdData + 4, bigEndian(0)}}},
  };
  for (const auto& c : cases)
  {
    QByteArray rcc = c.rcc;
    for (const RccPatch& patch : c.patches)
      rcc.replace(patch.at, patch.bytes.size(), patch.bytes);
    ASSERT_EQ(rcc.size(), c.rcc.size()) << c.name;
    EXPECT_FALSE(m_reader.readQtResource(rcc)) << c.name;
  }
  // Nothing got in that the next look-up would walk.
  EXPECT_FALSE(QFileInfo::exists(kFirstResource));
  EXPECT_FALSE(QFileInfo::exists(":/fixture/zlib/repeated.txt"));
  EXPECT_FALSE(QFileInfo::exists(":/no/such/file"));
}

// The built-in package, while it exists, wins over the folder unless the
// environment overrides it.
class WyResourceDataInitTest : public WyResourceDataTest
{
protected:
  void SetUp() override
  {
    ASSERT_FALSE(QFileInfo::exists(kBuiltInPackage));
    ASSERT_TRUE(writeFile(m_dir.filePath("wyResources.vqr"), package(minimalEntries())));
  }
  void TearDown() override
  {
    if (m_bBuiltIn)
      QResource::unregisterResource(reinterpret_cast<const uchar*>(m_builtIn.constData()));
  }
  void installBuiltIn()
  {
    m_builtIn = builtInNotAPackageRcc();
    m_bBuiltIn = QResource::registerResource(reinterpret_cast<const uchar*>(m_builtIn.constData()));
    ASSERT_TRUE(m_bBuiltIn);
    ASSERT_TRUE(QFileInfo::exists(kBuiltInPackage));
  }
  CWyString folder() const { return CWyString(m_dir.path()); }

  QByteArray m_builtIn;
  bool m_bBuiltIn = false;
};

TEST_F(WyResourceDataInitTest, TheVariableChoosesBetweenBuiltInAndFolder)
{
  installBuiltIn();
  const struct
  {
    const char* value; // null: unset
    bool folderRead;
  } cases[] = {
    {nullptr, false},   {"", false},        {"no", false},      {"OVERRIDE ", false},
    {"override", true}, {"OVERRIDE", true}, {"OverRide", true},
  };
  for (const auto& c : cases)
  {
    CWyResourceData reader;
    if (c.value)
    {
      ScopedEnvironment variable("WY_NORTANE_RESOURCES", c.value);
      EXPECT_EQ(reader.init(folder()), c.folderRead) << c.value;
    }
    else
    {
      qunsetenv("WY_NORTANE_RESOURCES");
      EXPECT_EQ(reader.init(folder()), c.folderRead) << "unset";
    }
  }
}

TEST_F(WyResourceDataInitTest, WithoutBuiltInTheFolderIsRead)
{
  qunsetenv("WY_NORTANE_RESOURCES");
  EXPECT_FALSE(m_reader.init(CWyString(m_dir.filePath("elsewhere"))));
  ASSERT_TRUE(m_reader.init(folder()));
  EXPECT_EQ(m_reader.customizationMap().value("ProgramName"), "Test Program");
}

TEST_F(WyResourceDataInitTest, ASecondInitReadsNothing)
{
  ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
  ASSERT_TRUE(m_reader.init(folder()));
  ASSERT_TRUE(QFile::remove(m_dir.filePath("wyResources.vqr")));
  installBuiltIn();
  EXPECT_TRUE(m_reader.init(CWyString(m_dir.filePath("elsewhere"))));
  EXPECT_TRUE(m_reader.init(CWyString()));
  EXPECT_EQ(m_reader.settingsMap(), (CWyResourceData::ItemMap{{"ACIS", "TRUE"}}));
}

TEST_F(WyResourceDataInitTest, AFailedReadIsRepeatedFromAnEmptyMap)
{
  ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
  const QString path = m_dir.filePath("wyResources.vqr");
  ASSERT_TRUE(writeFile(path, package({customization(oneItem("Old", "string", "kept")),
                                       settings(oneItem("Bad", "int", "x")), rcc()})));
  EXPECT_FALSE(m_reader.init(folder()));
  EXPECT_EQ(m_reader.customizationMap().value("Old"), "kept");
  ASSERT_TRUE(writeFile(path, package(minimalEntries())));
  ASSERT_TRUE(m_reader.init(folder()));
  EXPECT_EQ(m_reader.customizationMap(),
            (CWyResourceData::ItemMap{{"ProgramName", "Test Program"}}));
}
bool setModified(const QString& path, const QDateTime& time)
{
  QFile file(path);
  return file.open(QIODevice::ReadWrite) &&
         file.setFileTime(time, QFileDevice::FileModificationTime);
}

// Checking a package costs far more than a look-up, so a refused file is not
// checked again while it and the reader's trust stay as they were.
TEST_F(WyResourceDataInitTest, ARefusedPackageIsReadAgainOnceTheFileChanges)
{
  ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
  const QString path = m_dir.filePath("wyResources.vqr");
  const QByteArray valid = package(minimalEntries());
  QByteArray tampered = valid;
  tampered[3] = static_cast<char>(tampered[3] ^ 0x20);
  ASSERT_TRUE(writeFile(path, tampered));
  EXPECT_FALSE(m_reader.init(folder()));
  const QDateTime modified = QFileInfo(path).lastModified();
  ASSERT_TRUE(writeFile(path, valid));
  ASSERT_TRUE(setModified(path, modified));
  EXPECT_FALSE(m_reader.init(folder())); // same path, size and time
  ASSERT_TRUE(setModified(path, modified.addSecs(1)));
  EXPECT_TRUE(m_reader.init(folder()));
}

TEST_F(WyResourceDataInitTest, ARefusedPackageIsReadAgainOnceTheTrustChanges)
{
  ScopedEnvironment variable("WY_NORTANE_RESOURCES", "override");
  CWyAuthentication::SetRootCertificate(AuthResult::ResourcesCustom, QByteArray());
  EXPECT_FALSE(m_reader.init(folder()));
  CWyAuthentication::SetRootCertificate(AuthResult::ResourcesCustom, pki().root.der());
  EXPECT_TRUE(m_reader.init(folder()));

  CWyResourceData reader;
  const QByteArray password = CWyResourceData::Password(CWyResourceData::kSettingsPassword);
  CWyResourceData::SetPassword(CWyResourceData::kSettingsPassword, "{another}");
  EXPECT_FALSE(reader.init(folder()));
  CWyResourceData::SetPassword(CWyResourceData::kSettingsPassword, password);
  EXPECT_TRUE(reader.init(folder()));
}
} // namespace
