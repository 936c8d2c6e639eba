// Regions and 3D faces through DXF: the body as Open CASCADE's BRep text,
// a face with a hole read from such text, and the data of
// another modeler kept as read.
#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepTools.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "br/BrTraversers.h"
#include "db/entities/DbCircle.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbRegion.h"
#include "support/DbTestUtil.h"
#include "support/GeConstants.h"

namespace
{
constexpr char kMarker[] = "HALDEMOR-SDK-BREP";

// A drawing with a region of the circle of radius 2 about (1, 1), as DXF.
std::string drawingWithRegion(OdDb::DwgVersion version)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setCenter(OdGePoint3d(1.0, 1.0, 0.0));
  pCircle->setRadius(2.0);
  OdRxObjectPtrArray curves, regions;
  curves.append(OdRxObjectPtr(pCircle));
  EXPECT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  DbTest::appendToModelSpace(pDb.get(), OdDbRegionPtr(regions[0]));
  return odDbWriteDxf(*pDb, version);
}

// The drawing's text with the region's body groups (from the first group 1
// to the record's end) replaced.
std::string withBody(const std::string& dxf, const std::string& bodyGroups)
{
  const std::size_t start = dxf.find(std::string("  1\n") + kMarker);
  const std::size_t end = dxf.find("\n  0\n", start);
  EXPECT_NE(start, std::string::npos);
  return dxf.substr(0, start) + bodyGroups + dxf.substr(end + 1);
}

// Group 1 per line of the text, as long as the line is.
std::string asGroups(const std::string& text)
{
  std::istringstream lines(text);
  std::string groups;
  for (std::string line; std::getline(lines, line);)
    groups += "  1\n" + line + "\n";
  return groups;
}

// A disc of radius 3 with a hole of radius 1, both about the origin; the
// line of its first curve padded beyond what one group holds.
std::string annulusText()
{
  const gp_Ax2 frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
  const TopoDS_Wire outer = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, 3.0)));
  const TopoDS_Wire inner = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(frame, 1.0)));
  BRepBuilderAPI_MakeFace face(outer, true);
  face.Add(TopoDS::Wire(inner.Reversed()));
  std::ostringstream text;
  BRepTools::Write(face.Face(), text);
  std::string brep = text.str();
  const std::size_t curve = brep.find('\n', brep.find("Curves ")) + 1;
  return brep.insert(brep.find('\n', curve), std::string(300, ' '));
}

OdDbRegionPtr firstRegion(const OdDbDatabasePtr& pDb)
{
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pDb.get(), OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
    if (const OdDbRegionPtr pRegion = OdDbRegion::cast(pIt->entity()); !pRegion.isNull())
      return pRegion;
  return OdDbRegionPtr();
}

OdDbDatabasePtr read(const std::string& dxf, std::vector<OdString>* pNotices = nullptr)
{
  if (!pNotices)
    return odDbReadDxf(dxf.data(), dxf.size());
  return odDbReadDxf(dxf.data(), dxf.size(), [pNotices](const OdString& notice) { pNotices->push_back(notice); });
}
} // namespace

TEST(BrRegionDxfTest, TheBodyTravelsAsBRepTextBehindTheMarker)
{
  for (const OdDb::DwgVersion version : {OdDb::vAC15, OdDb::vAC32})
  {
    const std::string dxf = drawingWithRegion(version);
    EXPECT_NE(dxf.find("REGION\n"), std::string::npos);
    EXPECT_NE(dxf.find(std::string("  1\n") + kMarker + "\n  1\n\n  1\nCASCADE Topology"), std::string::npos);
    const OdDbDatabasePtr pDb = read(dxf);
    const OdDbRegionPtr pRegion = firstRegion(pDb);
    ASSERT_FALSE(pRegion.isNull());
    double area = 0.0;
    ASSERT_EQ(pRegion->getArea(area), eOk);
    EXPECT_NEAR(area, 4.0 * kPi, 1e-12);
    EXPECT_FALSE(pRegion->hasForeignBody());
    // Written again, the drawing reads the same.
    EXPECT_EQ(odDbWriteDxf(*pDb, version), dxf);
  }
}

TEST(BrRegionDxfTest, AFaceWithAHoleWalksBothLoops)
{
  const std::string dxf = withBody(drawingWithRegion(OdDb::vAC15),
                                   asGroups(std::string(kMarker) + "\n" + annulusText()));
  const OdDbRegionPtr pRegion = firstRegion(read(dxf));
  ASSERT_FALSE(pRegion.isNull());
  double area = 0.0, perimeter = 0.0;
  pRegion->getArea(area);
  pRegion->getPerimeter(perimeter);
  EXPECT_NEAR(area, kPi * (9.0 - 1.0), 1e-10);
  EXPECT_NEAR(perimeter, 2.0 * kPi * 4.0, 1e-10);
  OdBrBrep brep;
  ASSERT_EQ(pRegion->brep(brep), eOk);
  OdBrBrepFaceTraverser faces;
  faces.setBrep(brep);
  ASSERT_FALSE(faces.done());
  OdBrFaceLoopTraverser loops;
  loops.setFace(faces.getFace());
  std::vector<double> radii;
  for (; !loops.done(); loops.next())
  {
    OdBrLoopEdgeTraverser edges;
    edges.setLoop(loops.getLoop());
    ASSERT_FALSE(edges.done());
    OdBrVertex vertex;
    edges.getEdge().getVertex1(vertex);
    radii.push_back(vertex.getPoint().distanceTo(OdGePoint3d::kOrigin));
    edges.next();
    EXPECT_TRUE(edges.done());
  }
  ASSERT_EQ(radii.size(), 2u);
  // The outer loop first.
  EXPECT_NEAR(radii[0], 3.0, 1e-12);
  EXPECT_NEAR(radii[1], 1.0, 1e-12);
  // The long line goes out in pieces of 255 characters and comes back whole.
  const std::string written = odDbWriteDxf(*read(dxf), OdDb::vAC15);
  EXPECT_NE(written.find("\n  3\n"), std::string::npos);
  double again = 0.0;
  firstRegion(read(written))->getArea(again);
  EXPECT_EQ(again, area);
}

TEST(BrRegionDxfTest, AnotherModelersDataIsKeptAndSaidSo)
{
  const std::string acis = "  1\n400 26 1 0 \n  1\n16 ASM-BODY 1.0 ^\n  3\n continued\n";
  const std::string dxf = withBody(drawingWithRegion(OdDb::vAC15), acis);
  std::vector<OdString> notices;
  const OdDbDatabasePtr pDb = read(dxf, &notices);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(L"another modeler"), -1);
  const OdDbRegionPtr pRegion = firstRegion(pDb);
  ASSERT_FALSE(pRegion.isNull());
  EXPECT_TRUE(pRegion->isNull());
  EXPECT_TRUE(pRegion->hasForeignBody());
  double area = 0.0;
  EXPECT_EQ(pRegion->getArea(area), eNotApplicable);
  EXPECT_NE(odDbWriteDxf(*pDb, OdDb::vAC15).find(acis), std::string::npos);
  // A strict read takes it as well.
  EXPECT_TRUE(firstRegion(read(dxf))->hasForeignBody());
}

TEST(BrRegionDxfTest, BrokenBRepTextIsAProblemAndKeptAsRead)
{
  const std::string body = std::string("  1\n") + kMarker + "\n  1\nno shape here\n";
  const std::string dxf = withBody(drawingWithRegion(OdDb::vAC15), body);
  std::vector<OdString> problems;
  const OdDbDatabasePtr pDb = read(dxf, &problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find(L"holds no shape"), -1);
  EXPECT_NE(odDbWriteDxf(*pDb, OdDb::vAC15).find(body), std::string::npos);
  EXPECT_EQ(errorOf([&] { read(dxf); }), eDxfSyntax);
}
