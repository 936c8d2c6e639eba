// The SDK's host application services: reading a drawing file, whose
// kind is told by its content.
#include "db/core/DbHostAppServices.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string>
#include <vector>

#include "db/core/DbAuditInfo.h"
#include "db/core/DbFileType.h"
#include "support/AuditRecorder.h"
#include "support/DbTestUtil.h"
#include "support/MemoryStream.h"
#include "support/ErrorOf.h"

namespace
{
// The head is a std::string because a file's first bytes may include zeros, which would end a
// plain C string early.
struct KindCase
{
  const char* name;
  std::string head;
  OdDbFileType type;
};

// Heads with zero bytes pass their length, such as 6 + 5 = 11 for the first, since the constructor
// would otherwise stop at the first zero. The byte order mark is a separate literal because a hex
// escape takes every hex digit after it, and the 9s of "999" would be read as part of \xBF.
const KindCase kKindCases[] = {
  {"DWG R2000", std::string("AC1015\0\0\0\0\0", 11), OdDbFileType::kDwg},
  {"DWG R2018", "AC1032", OdDbFileType::kDwg},
  {"DWG magic cut short", "AC10", OdDbFileType::kUnknown},
  {"binary DXF", std::string("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24), OdDbFileType::kBinaryDxf},
  {"DXF", "  0\nSECTION\n  2\nHEADER\n", OdDbFileType::kDxf},
  {"DXF with CR LF", "0\r\nSECTION\r\n", OdDbFileType::kDxf},
  {"DXF after comments and a byte order mark", "\xEF\xBB\xBF" "999\nmade by hand\n0\nSECTION\n",
   OdDbFileType::kDxf},
  {"groups that start no section", "0\nEOF\n", OdDbFileType::kUnknown},
  {"text", "hello\nworld\n", OdDbFileType::kUnknown},
  {"a section cut before its value", "0\n", OdDbFileType::kUnknown},
  {"nothing", "", OdDbFileType::kUnknown},
};
} // namespace

TEST(DbHostAppServices, TellsTheFileTypeByContent)
{
  // The case name is printed on failure, as the loop gives all cases the same source line.
  for (const KindCase& c : kKindCases)
    EXPECT_EQ(odDbFileTypeOf(c.head), c.type) << c.name;
}

TEST(DbHostAppServices, ReadFileReportsWhyItCannotRead)
{
  // The folder and its files are removed when this object is destroyed, also when an assertion
  // ends the test early.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Writes one file and returns its full path. The QFile is closed as the lambda returns, so the
  // content is on disk before readFile opens it.
  const auto write = [&folder](const char* name, const QByteArray& content) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return OdString(file.fileName().toStdWString().c_str());
  };
  OdStaticRxObject<DbTest::Services> services;
  // The name does not matter: a DWG saved as .dxf is still refused as DWG.
  const OdString dwg = write("a.dxf", QByteArray("AC1027", 6));
  // The reverse case: DXF text under a .DWG name must open normally.
  const OdString dxf = write("a.DWG", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
  const OdString binary = write("b.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22));
  const OdString other = write("c.dxf", "0\nEOF\n");
  const OdString missing(folder.filePath(QStringLiteral("none.dxf")).toStdWString().c_str());
  const OdString directory(folder.path().toStdWString().c_str());

  EXPECT_EQ(errorOf([&] { services.readFile(missing); }), eCantOpenFile);
  // A folder exists but cannot be read as a file, and gives the same code as a missing path.
  EXPECT_EQ(errorOf([&] { services.readFile(directory); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { services.readFile(dwg, false, true, 0x40, OdString::kEmpty); }), eDwgNotSupported);
  const OdDbDatabasePtr pDb = services.readFile(dxf);
  EXPECT_EQ(pDb->getFilename(), dxf);
  EXPECT_EQ(errorOf([&] { services.readFile(binary); }), eNotSupported);
  EXPECT_EQ(errorOf([&] { services.readFile(other); }), eNotSupported);
  try
  {
    services.readFile(dwg);
  }
  catch (const OdError& error)
  {
    // errorOf yields only the code, so the error is caught here to look at its text, which must
    // give both the kind of file and its path. find answers -1 when the text is absent.
    EXPECT_NE(error.description().find(L"is a DWG drawing"), -1);
    EXPECT_NE(error.description().find(dwg.c_str()), -1);
  }
}

namespace
{
// Every stream gets the same name, and the recovered database is expected to report it as its file
// name.
OdStreamBufPtr streamOf(const std::string& bytes)
{
  return MemoryStream::create(bytes, L"damaged.dxf");
}

} // namespace

TEST(DbHostAppServices, RecoverFileRepairsWhatItCanAndReportsIt)
{
  OdStaticRxObject<DbTest::Services> services;
  // Two lines with one handle, the second owned by a block that is not there.
  const std::string damaged =
    "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$LUNITS\n70\n9\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n5\n2A\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "0\nLINE\n5\n2A\n330\n99\n100\nAcDbEntity\n8\n0\n100\nAcDbLine\n10\n2\n20\n2\n30\n0\n11\n3\n21\n3\n31\n0\n"
    "0\nENDSEC\n0\nEOF\n";
  AuditRecorder audit;
  const OdDbDatabasePtr pDb = services.recoverFile(streamOf(damaged), &audit);
  ASSERT_FALSE(pDb.isNull());
  // A bad LUNITS, the repeated handle, the missing owner, no TABLES, no
  // BLOCKS and no OBJECTS section.
  EXPECT_EQ(audit.numErrors(), 6);
  // Exactly the six errors are recorded, yet the last message received is not an error: recovery
  // also sends plain information, which must not be counted.
  EXPECT_EQ(audit.errors.size(), 6u);
  EXPECT_FALSE(audit.getLastInfo().bIsError);
  // The header gives 9, which is outside the range of LUNITS, so the variable has the default of
  // 2.
  EXPECT_EQ(pDb->getLUNITS(), 2);
  const OdDbBlockTableRecordPtr pSpace = pDb->getModelSpaceId().safeOpenObject();
  int lines = 0;
  for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
    ++lines;
  // Both lines survive in model space. Neither the repeated handle 2A nor the absent owner 99 may
  // cost an entity.
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(pDb->getFilename(), OdString(L"damaged.dxf"));
  // Readable drawings need no repair; DWG is refused as in readFile.
  AuditRecorder none;
  // This text has no TABLES, BLOCKS or OBJECTS section either, yet no error is expected, so their
  // absence alone is not counted as damage.
  services.recoverFile(streamOf("0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"), &none);
  EXPECT_EQ(none.numErrors(), 0);
  EXPECT_EQ(errorOf([&] { services.recoverFile(streamOf("AC1018 and more")); }), eDwgNotSupported);
  // A file cut short gives what it holds.
  AuditRecorder cut;
  // eOk stands for a call that threw nothing. The text stops inside ENTITIES, with neither ENDSEC
  // nor EOF, and that counts as one error.
  EXPECT_EQ(errorOf([&] { services.recoverFile(streamOf("0\nSECTION\n2\nENTITIES\n"), &cut); }), eOk);
  EXPECT_EQ(cut.numErrors(), 1);
}
