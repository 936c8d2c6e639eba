// Drawing versions, file-dialog filters, byte-order marks and byte copies.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryFile>

#include "core/WyString.h"
#include "db/core/DbDatabase.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbLayerTableRecord.h"
#include "snap/WyUtils.h"
#include "support/OracleLines.h"

namespace
{
std::string utf8(const CWyString& text)
{
  return text.utf8_str();
}

CWyString wy(const char* text)
{
  return CWyString(QString::fromUtf8(text));
}

// Puts the bytes in a temporary file and asks for the format through the open device. It also
// checks that the device stands at 0 afterwards, so each case that uses it proves that a caller
// can read the file from its start.
std::string charFormatOf(const QByteArray& bytes)
{
  QTemporaryFile file;
  EXPECT_TRUE(file.open());
  file.write(bytes);
  // Writing leaves the position at the end, so without this step the detection would start behind
  // the mark.
  file.seek(0);
  const std::string name = utf8(CWyUtils::DetermineCharFormat(&file));
  EXPECT_EQ(file.pos(), 0) << "the mark is not consumed";
  return name;
}
} // namespace

TEST(WyUtilsVersions, VersionNames)
{
  // Numbers without a release name give an empty short form, but the long form still shows the
  // number: 13 gives "" and " [13]". Beta and release share a short form and differ in the long
  // one, as 20 and 21 do. Numbers outside the known range, such as 34 or -1, give "Unknown" in
  // both.
  const struct
  {
    int version;
    const char* shortForm;
    const char* longForm;
  } cases[] = {
    {0, "", " [0]"},           {8, "", " [8]"},
    {9, "R2.5", "R2.5 [9]"},   {10, "R2.6", "R2.6 [10]"},
    {11, "R9", "R9 [11]"},     {13, "", " [13]"},
    {16, "R11/12", "R11/12 [16]"}, {18, "", " [18]"},
    {19, "R13", "R13 [19]"},   {20, "R14", "R14 beta [20]"},
    {21, "R14", "R14 release [21]"}, {22, "R2000", "R15 (2000) beta [22]"},
    {23, "R2000", "R15 (2000) release [23]"}, {25, "R2004", "R18 (2004) release [25]"},
    {27, "R2007", "R21 (2007) release [27]"}, {29, "R2010", "R24 (2010) release [29]"},
    {30, "R2013", "R27 (2013) beta [30]"},   {32, "R2018", "R32 (2018) beta [32]"},
    {33, "R2018", "R32 (2018) release [33]"}, {34, "Unknown", "Unknown [34]"},
    {32766, "Unknown", "Unknown [32766]"},     {-1, "Unknown", "Unknown [-1]"},
  };
  for (const auto& c : cases)
  {
    EXPECT_EQ(utf8(CWyUtils::getDWGVersion(OdDb::DwgVersion(c.version), true)), c.shortForm) << c.version;
    EXPECT_EQ(utf8(CWyUtils::getDWGVersion(OdDb::DwgVersion(c.version), false)), c.longForm) << c.version;
  }
}

TEST(WyUtilsVersions, MechanicalDrawings)
{
  EXPECT_FALSE(CWyUtils::isMechanicalDWG(OdDbDatabasePtr()));
  const OdDbDatabasePtr pDb = OdRxObjectImpl<OdDbDatabase>::createObject();
  EXPECT_FALSE(CWyUtils::isMechanicalDWG(pDb));
  const OdDbDictionaryPtr pNod = OdDbDictionary::cast(pDb->getNamedObjectsDictionaryId().openObject(OdDb::kForWrite).get());
  // An empty dictionary under this key is enough to turn the answer to true; it needs no content.
  pNod->setAt(OdString(L"ZIVE_SCOPE_NAME"), OdDbDictionary::createObject().get());
  EXPECT_TRUE(CWyUtils::isMechanicalDWG(pDb));
}

TEST(WyUtilsVersions, FiltersForQtDialogs)
{
  // Input is name&pattern pairs; output ends in "&&". The pattern is repeated in parentheses with
  // spaces for semicolons, replacing a parenthesis already in the name and what follows it. Names
  // with unmatched parentheses stay as they are, and a last name without a pattern is dropped.
  const char* const cases[][2] = {
    {"Drawing&*.dwg;*.dxf", "Drawing (*.dwg *.dxf)&*.dwg;*.dxf&&"},
    {"Drawing (*.dwg;*.dxf)&*.dwg;*.dxf", "Drawing (*.dwg *.dxf)&*.dwg;*.dxf&&"},
    {"Drawing (new)&*.dwg", "Drawing (*.dwg)&*.dwg&&"},
    {"Drawing (R2018)&*.dwg", "Drawing (*.dwg)&*.dwg&&"},
    {"Text (*.txt)&*.txt&All files&*", "Text (*.txt)&*.txt&All files (*)&*&&"},
    {"Images (*.png,*.jpg)&*.png;*.jpg", "Images (*.png *.jpg)&*.png;*.jpg&&"},
    {"Images   (*.png) trailing&*.png", "Images (*.png)&*.png&&"},
    {"Odd ) (&*.x", "Odd ) (&*.x&&"},
    {"Half (open&*.x", "Half (open&*.x&&"},
    {"&&Drawing&&*.dwg&&", "Drawing (*.dwg)&*.dwg&&"},
    {"Drawing&*.dwg&Lonely", "Drawing (*.dwg)&*.dwg&&"},
    {"", "&"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(utf8(CWyUtils::ConvertToQtFilter(wy(c[0]))), c[1]) << c[0];
}

TEST(WyUtilsVersions, ByteOrderMarksAgainstPythonCodecs)
{
  const QStringList rows = oracleLines("boms.txt");
  // Stops here if rows are lacking, since the loop would pass without checking anything on an
  // empty list.
  ASSERT_EQ(rows.size(), 5);
  for (const QString& row : rows)
  {
    const QStringList fields = row.split(QLatin1Char(' '));
    const QByteArray mark = QByteArray::fromHex(fields[0].toLatin1());
    // The text after the mark matters: FF FE followed by two zero bytes would be read as the
    // longer UTF-32LE mark.
    EXPECT_EQ(charFormatOf(mark + "text"), fields[1].toStdString()) << row.toStdString();
  }
}

TEST(WyUtilsVersions, ByteOrderMarksOfShortFiles)
{
  // The lengths are given because a literal alone would end at its first zero byte, leaving 00 00
  // FE empty.
  const struct
  {
    QByteArray bytes;
    const char* name;
  } cases[] = {
    {QByteArray("\xFF\xFE", 2), "UTF-32LE"}, // the bytes not read are 00 00
    {QByteArray("\xFE\xFF", 2), "UTF-16BE"},
    {QByteArray("\xEF\xBB\xBF", 3), "UTF-8"},
    {QByteArray("\xEF\xBB", 2), ""},
    {QByteArray(), ""},
    {QByteArray("\x01\x00\x00\x00", 4), ""},
    {QByteArray("\xFF\xFE\x41\x00", 4), "UTF-16LE"},
    {QByteArray("\x00\x00\xFE", 3), ""},
    {QByteArray("abcd"), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(charFormatOf(c.bytes), c.name) << c.bytes.toHex().toStdString();

  // The device is never opened, so the path does not matter; the answer is an empty name, as for a
  // null device.
  QFile closed(QStringLiteral("/nonexistent"));
  EXPECT_EQ(utf8(CWyUtils::DetermineCharFormat(&closed)), "");
  EXPECT_EQ(utf8(CWyUtils::DetermineCharFormat(nullptr)), "");
}

TEST(WyUtilsVersions, ByteCopies)
{
  // Covers all 256 values, so a zero byte must not end the copy, and values above 127 must survive
  // the change between char and OdUInt8.
  QByteArray bytes;
  for (int i = 0; i < 256; ++i)
    bytes.append(char(i));
  const OdBinaryData data = CWyUtils::ConvertToBinaryData(bytes);
  ASSERT_EQ(int(data.size()), bytes.size());
  for (int i = 0; i < bytes.size(); ++i)
    EXPECT_EQ(data[unsigned(i)], OdUInt8(i));
  EXPECT_EQ(CWyUtils::ConvertToByteArray(data), bytes);
  EXPECT_TRUE(CWyUtils::ConvertToBinaryData(QByteArray()).isEmpty());
  EXPECT_TRUE(CWyUtils::ConvertToByteArray(OdBinaryData()).isEmpty());
}
