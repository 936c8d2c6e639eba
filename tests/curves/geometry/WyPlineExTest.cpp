// Polylines that ezdxf wrote (data/dxf/pline_contours_r2000.dxf, by
// tests/regions/oracles/pline_contour_oracle.py) moved into contours and back;
// the expected vertices, widths and world points are what ezdxf reads of the
// same file (data/text/pline_contours.txt).
#include "curves/geometry/WyPlineEx.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "db/entities/Db2dPolyline.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbVertex.h"
#include "fm/FMContour2D.h"
#include "ge/GeMatrix3d.h"
#include "support/DxfFixture.h"
#include "support/OracleTable.h"

namespace
{
// One row of the oracle table. The closed flag belongs to the whole polyline but is repeated for
// each vertex, so reading it from the first row is enough.
struct Expected
{
  OdGePoint2d point;
  double bulge;
  double startWidth;
  double endWidth;
  bool closed;
  OdGePoint3d world;
};

// Groups the rows by the layer name in column 0. Rows keep their file order within a layer, and
// that order is taken as the vertex order; column 1 is not read.
std::map<std::string, std::vector<Expected>> expectedVertices()
{
  std::map<std::string, std::vector<Expected>> byLayer;
  for (const OracleRecord& r : oracleRecords("pline_contours.txt"))
    byLayer[r.text(0)].push_back({OdGePoint2d(r.number(2), r.number(3)), r.number(4), r.number(5), r.number(6),
                                  r.flag(7), OdGePoint3d(r.number(8), r.number(9), r.number(10))});
  return byLayer;
}

// Reads the drawing anew for each test and finds its polylines by layer name. The database is
// declared before the map, so on destruction the entity pointers are released first.
class PlineContours : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_pDb = DbTest::readFixture("pline_contours_r2000.dxf");
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a loaded
    // database.
    ASSERT_FALSE(m_pDb.isNull());
    OdDbBlockTableRecordPtr pSpace = DbTest::modelSpace(m_pDb.get(), OdDb::kForRead);
    for (OdDbObjectIteratorPtr pIt = pSpace->newIterator(); !pIt->done(); pIt->step())
    {
      const OdDbEntityPtr pEntity = pIt->entity();
      // The layer name serves as the key, so the fixture needs one entity per layer; a second one
      // on the same layer would replace the first.
      m_entities[std::string(QString::fromWCharArray(pEntity->layer().c_str()).toUtf8())] = pEntity;
    }
  }

  // The cast gives null when the entity on that layer is of another class than the one asked for.
  template <class Polyline>
  OdSmartPtr<Polyline> polyline(const char* layer)
  {
    return Polyline::cast(m_entities[layer].get());
  }

  OdDbDatabasePtr m_pDb;
  std::map<std::string, OdDbEntityPtr> m_entities;
};

// Each vertex of the contour against ezdxf: point, bulge, metadata base + k;
// the plane matrix carries (x, y, 0) onto ezdxf's world point.
void expectContour(const FacetModeler::Contour2D& contour, const std::vector<Expected>& expected,
                   const OdGeMatrix3d& planeToWorld, unsigned int base, const std::string& label)
{
  // The count has to match before the loop, which indexes the expected rows by contour vertex. A
  // failure here leaves only this helper, and the calling test goes on with its next layer.
  ASSERT_EQ(contour.numVerts(), expected.size()) << label;
  EXPECT_EQ(contour.isClosed(), expected[0].closed) << label;
  for (OdUInt32 k = 0; k < contour.numVerts(); ++k)
  {
    OdGePoint2d point;
    double bulge = 0;
    OdUInt64 metadata = 0;
    contour.getVertexAt(k, &point, &bulge, &metadata);
    EXPECT_NEAR(point.x, expected[k].point.x, 1e-12) << label << " " << k;
    EXPECT_NEAR(point.y, expected[k].point.y, 1e-12) << label << " " << k;
    EXPECT_NEAR(bulge, expected[k].bulge, 1e-15) << label << " " << k;
    EXPECT_EQ(metadata, OdUInt64(base) + k) << label;
    // The 2D checks above would pass even with a wrong plane; this one catches a wrong elevation,
    // tilt or mirroring in the matrix.
    DbTest::expectNear(planeToWorld * OdGePoint3d(point.x, point.y, 0.0), expected[k].world, 1e-9);
  }
}

TEST_F(PlineContours, PolylinesBecomeContoursInTheirOwnPlane)
{
  const auto expected = expectedVertices();
  // The base is 7 here and 1 for the 2D polylines below, so a conversion that ignored its base
  // argument would fail in one of the loops.
  for (const char* layer : {"LW_CLOSED", "LW_TILTED", "LW_MIRRORED"})
  {
    const OdSmartPtr<OdDbPolyline> pPolyline = polyline<OdDbPolyline>(layer);
    ASSERT_FALSE(pPolyline.isNull()) << layer;
    FacetModeler::Contour2D contour;
    OdGeMatrix3d planeToWorld;
    EXPECT_EQ(WyPlineEx::convertToAECGe(pPolyline.get(), contour, &planeToWorld, 7), WyPlineEx::kConverted);
    expectContour(contour, expected.at(layer), planeToWorld, 7, layer);
  }
  for (const char* layer : {"P2_CLOSED", "P2_SPLINE"})
  {
    const OdSmartPtr<OdDb2dPolyline> pPolyline = polyline<OdDb2dPolyline>(layer);
    ASSERT_FALSE(pPolyline.isNull()) << layer;
    FacetModeler::Contour2D contour;
    OdGeMatrix3d planeToWorld;
    EXPECT_EQ(WyPlineEx::convertToAECGe(pPolyline.get(), contour, &planeToWorld, 1), WyPlineEx::kConverted);
    expectContour(contour, expected.at(layer), planeToWorld, 1, layer);
  }
}

// Back to polylines with the source: the widths of the vertices the
// metadata names, the source's plane, thickness and closed flag.
TEST_F(PlineContours, ContoursTakeTheirSourcesWidthsBack)
{
  const auto expected = expectedVertices();
  const OdSmartPtr<OdDbPolyline> pSource = polyline<OdDbPolyline>("LW_CLOSED");
  FacetModeler::Contour2D contour;
  // The base given here must be given again on the way back. Widths are not stored in the contour,
  // and the metadata is the only link from a contour vertex to its source vertex.
  ASSERT_EQ(WyPlineEx::convertToAECGe(pSource.get(), contour, nullptr, 1), WyPlineEx::kConverted);
  OdSmartPtr<OdDbPolyline> pBack;
  ASSERT_EQ(WyPlineEx::convertToDb(contour, pBack, pSource.get(), 1), WyPlineEx::kConverted);
  EXPECT_EQ(pBack->numVerts(), 4u);
  EXPECT_TRUE(pBack->isClosed());
  // Elevation and thickness can only come from the source, as the contour holds plain 2D points.
  EXPECT_EQ(pBack->elevation(), 2.5);
  EXPECT_EQ(pBack->thickness(), 1.5);
  EXPECT_EQ(pBack->normal(), OdGeVector3d::kZAxis);
  EXPECT_TRUE(pBack->database() == nullptr) << "a new polyline in no database";
  for (unsigned int i = 0; i < 4; ++i)
  {
    double s = 0, e = 0;
    pBack->getWidthsAt(i, s, e);
    EXPECT_EQ(s, expected.at("LW_CLOSED")[i].startWidth) << i;
    EXPECT_EQ(e, expected.at("LW_CLOSED")[i].endWidth) << i;
    EXPECT_NEAR(pBack->getBulgeAt(i), expected.at("LW_CLOSED")[i].bulge, 1e-15);
  }

  const OdSmartPtr<OdDb2dPolyline> p2dSource = polyline<OdDb2dPolyline>("P2_CLOSED");
  // The contour still holds the four vertices of the first half. Conversion replaces them, which
  // the final count of 3 confirms.
  ASSERT_EQ(WyPlineEx::convertToAECGe(p2dSource.get(), contour, nullptr, 1), WyPlineEx::kConverted);
  OdSmartPtr<OdDb2dPolyline> p2dBack;
  ASSERT_EQ(WyPlineEx::convertToDb(contour, p2dBack, p2dSource.get(), 1), WyPlineEx::kConverted);
  EXPECT_TRUE(p2dBack->isClosed());
  EXPECT_EQ(p2dBack->normal(), p2dSource->normal());
  EXPECT_EQ(p2dBack->elevation(), 1.25);
  std::size_t k = 0;
  for (OdDbObjectIteratorPtr pIt = p2dBack->vertexIterator(); !pIt->done(); pIt->step(), ++k)
  {
    const OdDb2dVertexPtr pVertex = OdDb2dVertex::cast(pIt->entity().get());
    // Guards the lookups below, which would read past the expected rows if the polyline had an
    // extra vertex.
    ASSERT_LT(k, expected.at("P2_CLOSED").size());
    EXPECT_EQ(pVertex->startWidth(), expected.at("P2_CLOSED")[k].startWidth);
    EXPECT_EQ(pVertex->endWidth(), expected.at("P2_CLOSED")[k].endWidth);
    EXPECT_EQ(pVertex->bulge(), expected.at("P2_CLOSED")[k].bulge);
    // Each vertex of a 2D polyline carries the elevation in its own z as well, so both places have
    // to agree.
    EXPECT_EQ(pVertex->position().z, 1.25);
  }
  // Without this count the loop would also pass for a polyline with too few vertices or none.
  EXPECT_EQ(k, 3u);
}

// Metadata that names no source vertex keeps the widths of the vertex
// before it (0 and 0 before the first); base + j names source vertex j.
TEST_F(PlineContours, VerticesNamingNoSourceCarryTheWidthsBefore)
{
  const OdSmartPtr<OdDbPolyline> pSource = polyline<OdDbPolyline>("LW_CLOSED");
  FacetModeler::Contour2D contour;
  // With base 1 and four source vertices, metadata 1 to 4 names vertices 0 to 3. So 1 + 1 takes
  // the widths of vertex 1, and the 0 after it repeats them; 1 + 3 takes those of vertex 3, and 99
  // repeats those. The last row goes back to vertex 0, so the order of the source does not matter.
  const struct
  {
    OdUInt64 metadata;
    double start, end;
  } vertices[] = {{0, 0, 0}, {1 + 1, 1.0, 1.0}, {0, 1.0, 1.0}, {1 + 3, 2.0, 0.25}, {99, 2.0, 0.25}, {1, 0.5, 1.0}};
  for (std::size_t i = 0; i < std::size(vertices); ++i)
    contour.appendVertex(OdGePoint2d(double(i), 0.0), 0.0, vertices[i].metadata);
  OdSmartPtr<OdDbPolyline> pBack;
  ASSERT_EQ(WyPlineEx::convertToDb(contour, pBack, pSource.get(), 1), WyPlineEx::kConverted);
  for (unsigned int i = 0; i < std::size(vertices); ++i)
  {
    double s = -7, e = -7;
    pBack->getWidthsAt(i, s, e);
    EXPECT_EQ(s, vertices[i].start) << i;
    EXPECT_EQ(e, vertices[i].end) << i;
  }
  // The closed flag follows the contour, which was left open here, and not the source.
  EXPECT_FALSE(pBack->isClosed());
}

TEST(WyPlineEx, RefusedInputLeavesNothingHalfMade)
{
  FacetModeler::Contour2D contour;
  // The contour starts with a vertex so that finding it empty afterwards proves the refused call
  // cleared it.
  contour.appendVertex(OdGePoint2d(1, 1));
  OdGeMatrix3d untouched;
  // The 42 in the translation column marks the matrix. A null polyline has no plane, so the marker
  // must survive.
  untouched(0, 3) = 42.0;
  OdGeMatrix3d matrix = untouched;
  EXPECT_EQ(WyPlineEx::convertToAECGe(static_cast<const OdDbPolyline*>(nullptr), contour, &matrix, 0),
            WyPlineEx::kNullPolyline);
  EXPECT_TRUE(contour.isEmpty());
  EXPECT_EQ(matrix, untouched);
  EXPECT_EQ(WyPlineEx::convertToAECGe(static_cast<const OdDb2dPolyline*>(nullptr), contour, &matrix, 0),
            WyPlineEx::kNullPolyline);

  const OdSmartPtr<OdDbPolyline> pEmpty = OdDbPolyline::createObject();
  // The elevation gives the plane matrix a translation that differs from both the identity and the
  // 42 still stored in it.
  pEmpty->setElevation(3.0);
  contour.appendVertex(OdGePoint2d(1, 1));
  EXPECT_EQ(WyPlineEx::convertToAECGe(pEmpty.get(), contour, &matrix, 0), WyPlineEx::kNoVertices);
  EXPECT_TRUE(contour.isEmpty());
  EXPECT_EQ(matrix.translation(), OdGeVector3d(0, 0, 3)) << "the matrix is written before the count is tested";

  // Here the two overloads differ: the same emptiness that gives kNoVertices above is reported as
  // success. A caller that needs vertices must look at the contour itself and not only at the
  // status.
  EXPECT_EQ(WyPlineEx::convertToAECGe(OdDb2dPolyline::createObject().get(), contour, nullptr, 0),
            WyPlineEx::kConverted)
    << "a 2D polyline without vertices gives an empty contour";
  EXPECT_TRUE(contour.isEmpty());

  contour.appendVertex(OdGePoint2d(1, 1));
  // The output pointer starts out holding an object, so a null afterwards shows that a refusal
  // resets it. A caller must not expect to keep what it passed in.
  OdSmartPtr<OdDbPolyline> pOut = OdDbPolyline::createObject();
  EXPECT_EQ(WyPlineEx::convertToDb(contour, pOut, nullptr, 0), WyPlineEx::kTooFewVertices);
  EXPECT_TRUE(pOut.isNull());
  OdSmartPtr<OdDb2dPolyline> p2dOut = OdDb2dPolyline::createObject();
  EXPECT_EQ(WyPlineEx::convertToDb(contour, p2dOut, nullptr, 0), WyPlineEx::kTooFewVertices);
  EXPECT_TRUE(p2dOut.isNull());
}

TEST(WyPlineEx, WithoutSourceThePolylineLiesInTheWorldPlane)
{
  FacetModeler::Contour2D contour;
  // The metadata 3 and 4 have no source to name, so the widths fall back to 0 and 0. Two vertices
  // are enough for a conversion, while the single one in the test above is refused.
  contour.appendVertex(OdGePoint2d(0, 0), 0.5, 3);
  contour.appendVertex(OdGePoint2d(2, 0), 0.0, 4);
  contour.setClosed(true);
  OdSmartPtr<OdDbPolyline> pOut;
  ASSERT_EQ(WyPlineEx::convertToDb(contour, pOut, nullptr, 0), WyPlineEx::kConverted);
  EXPECT_EQ(pOut->normal(), OdGeVector3d::kZAxis);
  EXPECT_EQ(pOut->elevation(), 0.0);
  EXPECT_TRUE(pOut->isClosed());
  EXPECT_EQ(pOut->getBulgeAt(0), 0.5);
  // The widths start at -1 so that the zeros checked below must have been written by the call.
  double s = -1, e = -1;
  pOut->getWidthsAt(1, s, e);
  EXPECT_EQ(s, 0.0);
  EXPECT_EQ(e, 0.0);

  OdSmartPtr<OdDb2dPolyline> p2dOut;
  ASSERT_EQ(WyPlineEx::convertToDb(contour, p2dOut, nullptr, 0), WyPlineEx::kConverted);
  EXPECT_TRUE(p2dOut->isClosed());
  EXPECT_EQ(p2dOut->normal(), OdGeVector3d::kZAxis);
}

// The metadata is base + k formed in 32 bits.
TEST(WyPlineEx, MetadataWrapsIn32Bits)
{
  const OdSmartPtr<OdDbPolyline> pPolyline = OdDbPolyline::createObject();
  pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
  pPolyline->addVertexAt(1, OdGePoint2d(1, 0));
  FacetModeler::Contour2D contour;
  // Vertex 0 gets 4294967295 and vertex 1 wraps to 0, although the 64-bit metadata could hold
  // 4294967296. expectContour adds in 64 bits, so it would not match a base this close to the
  // limit.
  ASSERT_EQ(WyPlineEx::convertToAECGe(pPolyline.get(), contour, nullptr, 0xFFFFFFFFu), WyPlineEx::kConverted);
  OdUInt64 metadata = 7;
  contour.getVertexAt(0, nullptr, nullptr, &metadata);
  EXPECT_EQ(metadata, 0xFFFFFFFFu);
  contour.getVertexAt(1, nullptr, nullptr, &metadata);
  EXPECT_EQ(metadata, 0u);
}
} // namespace

namespace
{
// A polyline never holds a point or bulge that is not finite: the SDK
// refuses them, so no contour is made of one.
TEST(WyPlineEx, PolylinesHoldOnlyFiniteVertices)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const OdSmartPtr<OdDbPolyline> pPolyline = OdDbPolyline::createObject();
  // One valid vertex has to exist first, so that setting the bulge at index 0 can fail only
  // because of the infinite value.
  pPolyline->addVertexAt(0, OdGePoint2d(0, 0));
  EXPECT_THROW(pPolyline->addVertexAt(1, OdGePoint2d(nan, 1)), OdError);
  EXPECT_THROW(pPolyline->setBulgeAt(0, std::numeric_limits<double>::infinity()), OdError);
  // A 2D polyline keeps its points in separate vertex objects, so the refusal is checked on the
  // vertex itself.
  const OdDb2dVertexPtr pVertex = OdDb2dVertex::createObject();
  EXPECT_THROW(pVertex->setPosition(OdGePoint3d(0, nan, 0)), OdError);
}
} // namespace
