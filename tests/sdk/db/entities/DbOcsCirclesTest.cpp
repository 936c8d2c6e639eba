// Circles and arcs that ezdxf 0.18.1 wrote into data/dxf/ocs_circles_r2000.dxf
// (tests/sdk/oracles/ocs_circles_oracle.py) with extrusions other than +Z:
// a file gives their centres in the normal's own plane, so the world centre
// and ends must be those ezdxf computes, and the file comes back unchanged.
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTextStream>

#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// Compares circles and arcs with tilted normals against expected world points, and then checks
// that they survive writing. The expected rows are read from a text file, and their handles pick
// the matching curves out of the loaded drawing, so the order of entities does not matter. Start
// and end points go through the common curve interface, while the centre needs the concrete class.
// The last test builds its own circle and needs no table.
struct Expected
{
  OdUInt64 handle = 0;
  QString kind;
  OdGePoint3d center, start, end;
};

// Moves the stream on by three numbers, so the calls must follow the column order: centre, start,
// end.
OdGePoint3d readPoint(QTextStream& in)
{
  OdGePoint3d p;
  in >> p.x >> p.y >> p.z;
  return p;
}

// If the file cannot be opened, a failure is recorded and the result is empty, which the caller's
// check for 14 rows then catches.
std::vector<Expected> loadExpected()
{
  std::vector<Expected> rows;
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/ocs_circles_r2000_points.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // A line read keeps its line break, so an empty string means the end of the file and not a blank
  // line.
  for (QString line; !(line = QString::fromUtf8(file.readLine())).isEmpty();)
  {
    QTextStream in(&line);
    Expected row;
    QString handle;
    in >> handle >> row.kind;
    // Handles are hexadecimal: the text 1A is 26.
    row.handle = handle.toULongLong(nullptr, 16);
    row.center = readPoint(in);
    row.start = readPoint(in);
    row.end = readPoint(in);
    rows.push_back(row);
  }
  return rows;
}

TEST(DbOcsCircles, CentresAndEndsAreThoseEzdxfGives)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("ocs_circles_r2000.dxf"));
  const std::vector<Expected> rows = loadExpected();
  ASSERT_EQ(rows.size(), 14u);
  for (const Expected& row : rows)
  {
    SCOPED_TRACE(row.kind.toStdString() + " " + std::to_string(row.handle));
    const OdDbCurvePtr pCurve = OdDbCurve::cast(pDb->getOdDbObjectId(OdDbHandle(row.handle)).openObject());
    ASSERT_FALSE(pCurve.isNull());
    OdGePoint3d start, end;
    ASSERT_EQ(pCurve->getStartPoint(start), eOk);
    ASSERT_EQ(pCurve->getEndPoint(end), eOk);
    // A cast gives null when the class does not fit. At least one of the two must succeed, and the
    // centre is taken from that one.
    const OdDbCirclePtr pCircle = OdDbCircle::cast(pCurve);
    const OdDbArcPtr pArc = OdDbArc::cast(pCurve);
    ASSERT_TRUE(!pCircle.isNull() || !pArc.isNull());
    DbTest::expectNear(pCircle.isNull() ? pArc->center() : pCircle->center(), row.center, 1e-12);
    DbTest::expectNear(start, row.start, 1e-12);
    DbTest::expectNear(end, row.end, 1e-12);
  }
}

TEST(DbOcsCircles, FileComesBackGroupForGroup)
{
  DxfTest::expectRoundTrip("ocs_circles_r2000.dxf");
}

// Made here with a tilted normal: the centre read back is the one written.
TEST(DbOcsCircles, TiltedCircleKeepsItsCentreThroughDxf)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  // The vector has length about 0.707, so the unit normal is roughly (-0.424, 0.566, -0.707): no
  // component is zero and Z points down, so the circle's plane lies along no world axis.
  const OdGeVector3d normal = OdGeVector3d(-0.3, 0.4, -0.5).normal();
  const OdDbCirclePtr pMade = OdDbCircle::createObject();
  pMade->setNormal(normal);
  pMade->setCenter(OdGePoint3d(1.25, -7, 3));
  pMade->setRadius(2.5);
  const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pMade);
  const OdDbDatabasePtr pRead = DxfTest::load(odDbWriteDxf(*pDb, pDb->originalFileVersion()));
  // The id belongs to the first database, so the circle is looked up in the second one by handle,
  // which the file carries along.
  const OdDbCirclePtr pCircle = OdDbCircle::cast(pRead->getOdDbObjectId(id.getHandle()).openObject());
  ASSERT_FALSE(pCircle.isNull());
  DbTest::expectNear(pCircle->center(), OdGePoint3d(1.25, -7, 3), 1e-12);
  DbTest::expectNear(pCircle->normal(), normal, 1e-15);
}
} // namespace
