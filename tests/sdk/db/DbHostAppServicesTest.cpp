// The stand-in's host application services: reading a drawing file, whose
// kind is told by its content (D-75).
#include "db/DbHostAppServices.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <string>

#include "db/DbFileType.h"
#include "support/DbTestUtil.h"
#include "support/ErrorOf.h"

namespace
{
// One file head and the kind it must be taken for. The head is a std::string, so zero bytes inside
// it count towards its length.
struct KindCase
{
  const char* name;
  std::string head;
  OdDbFileType type;
};

// Heads containing zero bytes are given an explicit length, because a plain literal would end at
// the first zero: "AC1015" and five zeros make 11 bytes.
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
  for (const KindCase& c : kKindCases)
    EXPECT_EQ(odDbFileTypeOf(c.head), c.type) << c.name;
}

TEST(DbHostAppServices, ReadFileReportsWhyItCannotRead)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // Writes a file into the temporary folder and returns its full path. The QFile closes when the
  // lambda returns, so the content is on disk before readFile() opens it.
  const auto write = [&folder](const char* name, const QByteArray& content) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return OdString(file.fileName().toStdWString().c_str());
  };
  OdStaticRxObject<DbTest::Services> services;
  // The name does not matter: a DWG saved as .dxf is still refused as DWG.
  const OdString dwg = write("a.dxf", QByteArray("AC1027", 6));
  const OdString dxf = write("a.DWG", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
  const OdString binary = write("b.dxf", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22));
  const OdString other = write("c.dxf", "0\nEOF\n");
  const OdString missing(folder.filePath(QStringLiteral("none.dxf")).toStdWString().c_str());
  // A directory exists but cannot be opened as a file, so it must give the same error as a missing
  // path.
  const OdString directory(folder.path().toStdWString().c_str());

  EXPECT_EQ(errorOf([&] { services.readFile(missing); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { services.readFile(directory); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { services.readFile(dwg, false, true, 0x40, OdString::kEmpty); }), eDwgNotSupported);
  const OdDbDatabasePtr pDb = services.readFile(dxf);
  EXPECT_EQ(pDb->getFilename(), dxf);
  // Binary DXF is recognised as a kind of its own, yet reading it is refused, with the same code
  // as content of unknown kind.
  EXPECT_EQ(errorOf([&] { services.readFile(binary); }), eNotSupported);
  EXPECT_EQ(errorOf([&] { services.readFile(other); }), eNotSupported);
  // The code was checked above; this catches the error itself to look at its description, which
  // must name both the kind and the path. find() gives -1 when the text is absent.
  try
  {
    services.readFile(dwg);
  }
  catch (const OdError& error)
  {
    EXPECT_NE(error.description().find(L"is a DWG drawing"), -1);
    EXPECT_NE(error.description().find(dwg.c_str()), -1);
  }
}
