// The stand-in's host application services: reading a drawing file, for
// which it has no reader yet.
#include "db/DbHostAppServices.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "support/DbTestUtil.h"
#include "support/ErrorOf.h"

TEST(DbHostAppServices, ReadFileReportsWhyItCannotRead)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto write = [&folder](const char* name) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nEOF\n");
    return OdString(file.fileName().toStdWString().c_str());
  };
  OdStaticRxObject<DbTest::Services> services;
  const OdString dwg = write("a.DWG");
  const OdString dxf = write("a.dxf");
  const OdString missing(folder.filePath(QStringLiteral("none.dxf")).toStdWString().c_str());

  EXPECT_EQ(errorOf([&] { services.readFile(missing); }), eCantOpenFile);
  EXPECT_EQ(errorOf([&] { services.readFile(dwg, false, true, 0x40, OdString::kEmpty); }), eDwgNotSupported);
  EXPECT_EQ(errorOf([&] { services.readFile(dxf); }), eNotSupported);
}
