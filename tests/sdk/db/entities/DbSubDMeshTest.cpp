// Sub-D meshes, surfaces and bodies through DXF: what ezdxf
// wrote (tests/sdk/oracles/surface_mesh_oracle.py,
// data/dxf/surfaces_mesh_r2010.dxf) is read and comes back group for
// group; a mesh whose faces name vertices it lacks is refused when read; the
// modeler's own surfaces keep their bodies and values through a file, which
// ezdxf reads and audits (data/dxf/ours_surfaces_mesh_r2010.dxf).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "br/BrBrep.h"
#include "br/BrTraversers.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbBody.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbExtrudedSurface.h"
#include "db/entities/DbLoftedSurface.h"
#include "db/entities/DbPlaneSurface.h"
#include "db/entities/DbRegion.h"
#include "db/entities/DbRevolvedSurface.h"
#include "db/entities/DbSubDMesh.h"
#include "db/entities/DbSweptSurface.h"
#include "ge/GeMatrix3d.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"

namespace
{
// Lists the entities of model space in the order the block iterates them. The tests below pick
// entities by index, so they rely on that being the order of the file or of appending.
std::vector<OdDbEntityPtr> entitiesOf(OdDbDatabase* pDb)
{
  std::vector<OdDbEntityPtr> entities;
  for (OdDbObjectIteratorPtr pIt = DbTest::modelSpace(pDb, OdDb::kForRead)->newIterator(); !pIt->done();
       pIt->step())
    entities.push_back(pIt->entity());
  return entities;
}

// Builds the flat lists that meshes use. In a face list each face is its vertex count followed by
// that many indices, so {3, 0, 1, 2, 3, 0, 2, 3} is two triangles.
OdInt32Array ints(std::initializer_list<OdInt32> values)
{
  OdInt32Array array;
  for (const OdInt32 v : values)
    array.append(v);
  return array;
}

OdGePoint3dArray points(std::initializer_list<OdGePoint3d> values)
{
  OdGePoint3dArray array;
  for (const OdGePoint3d& p : values)
    array.append(p);
  return array;
}

TEST(DbSubDMesh, KeepsAWellFormedMeshAndRefusesIndicesItLacks)
{
  const OdDbSubDMeshPtr pMesh = OdDbSubDMesh::createObject();
  EXPECT_EQ(OdDbSubDMesh::desc()->dxfName(), OdString(L"MESH"));
  // Four vertices, so the valid indices are 0 to 3 in all the calls that use this array.
  const OdGePoint3dArray square = points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  // Two triangles that share the diagonal from vertex 0 to vertex 2. This accepted mesh is the
  // state that the refusals below must leave in place.
  ASSERT_EQ(pMesh->setSubDMesh(square, ints({3, 0, 1, 2, 3, 0, 2, 3}), 0), eOk);
  OdInt32 count = 0;
  pMesh->numOfFaces(count);
  EXPECT_EQ(count, 2);
  pMesh->numOfVertices(count);
  EXPECT_EQ(count, 4);

  // Each row breaks one rule while the rest of its input is valid. Index 4 is one past the last
  // vertex, and {4, 0, 1, 2} announces four indices but holds three. The count 2147483647 is the
  // largest 32-bit value, so adding it to a position in the list would overflow; a check has to
  // compare it with what is left of the list.
  const struct
  {
    const char* what;
    OdInt32Array faces;
    OdInt32 level;
  } refusals[] = {
    {"an index past the vertices", ints({3, 0, 1, 4}), 0},
    {"a negative index", ints({3, 0, -1, 2}), 0},
    {"a face of two vertices", ints({2, 0, 1}), 0},
    {"a list that ends inside a face", ints({4, 0, 1, 2}), 0},
    {"a count that runs past the list", ints({2147483647, 0, 1, 2}), 0},
    {"a negative level", ints({3, 0, 1, 2}), -1},
  };
  for (const auto& r : refusals)
  {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(pMesh->setSubDMesh(square, r.faces, r.level), eInvalidInput);
    // The refused lists describe at most one face, so a count of two shows that nothing of them
    // was taken over.
    pMesh->numOfFaces(count);
    EXPECT_EQ(count, 2);
  }
  // The face is in order and its indices exist, so the NaN coordinate is what has to cause the
  // refusal.
  EXPECT_EQ(pMesh->setSubDMesh(points({{0, 0, 0}, {1, 0, 0}, {0, std::nan(""), 0}}), ints({3, 0, 1, 2}), 0),
            eInvalidInput);
  // Creases are pairs of vertex indices with one value per pair. The first call names vertex 4,
  // which does not exist, the second gives two edges for a single value, and the third fits.
  OdGeDoubleArray one;
  one.append(1.0);
  EXPECT_EQ(pMesh->setCreases(ints({0, 4}), one), eInvalidInput);
  EXPECT_EQ(pMesh->setCreases(ints({0, 1, 1, 2}), one), eInvalidInput);
  EXPECT_EQ(pMesh->setCreases(ints({0, 1}), one), eOk);

  ASSERT_EQ(pMesh->transformBy(OdGeMatrix3d::translation({0, 0, 2})), eOk);
  OdGeExtents3d box;
  ASSERT_EQ(pMesh->getGeomExtents(box), eOk);
  // The mesh was flat at z = 0, so after the move its box has no height and lies at z = 2.
  EXPECT_EQ(box.minPoint(), OdGePoint3d(0, 0, 2));
  EXPECT_EQ(box.maxPoint(), OdGePoint3d(1, 1, 2));
  // A mesh without vertices has nothing to bound and says so with a code instead of giving out a
  // box.
  EXPECT_EQ(OdDbSubDMesh::createObject()->getGeomExtents(box), eInvalidExtents);
}

TEST(DbSubDMesh, ReadsWhatEzdxfWroteAndWritesItBack)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("surfaces_mesh_r2010.dxf"));
  const std::vector<OdDbEntityPtr> entities = entitiesOf(pDb.get());
  // The entities are picked by position below, so a missing or extra one has to end the test here.
  ASSERT_EQ(entities.size(), 7u);

  const OdDbSubDMeshPtr pMesh = OdDbSubDMesh::cast(entities[0]);
  ASSERT_FALSE(pMesh.isNull());
  EXPECT_EQ(pMesh->colorIndex(), 5);
  OdGePoint3dArray vertices;
  OdInt32Array faces, edges;
  OdGeDoubleArray creases;
  OdInt32 level = 0, count = 0;
  pMesh->getVertices(vertices);
  pMesh->getFaceArray(faces);
  pMesh->getEdgeArray(edges);
  pMesh->getCreases(creases);
  pMesh->subDLevel(level);
  pMesh->numOfFaces(count);
  // Guards the access to vertex 6 on the next line.
  ASSERT_EQ(vertices.size(), 8u);
  EXPECT_EQ(vertices[6], OdGePoint3d(1, 1, 1));
  // The level is 1, yet the count is that of the stored cube. One round of subdivision would turn
  // its six quads into 24.
  EXPECT_EQ(count, 6);
  // Six quads take 6 * (1 + 4) = 30 entries, as each face carries its own count.
  EXPECT_EQ(faces.size(), 30u);
  EXPECT_EQ(faces, ints({4, 0, 3, 2, 1, 4, 4, 5, 6, 7, 4, 0, 1, 5, 4, 4, 1, 2, 6, 5, 4, 2, 3, 7, 6, 4, 3, 0, 4, 7}));
  // Two creased edges, 0-1 and 1-2, which pair in order with the values 0.5 and 2.0 checked below.
  EXPECT_EQ(edges, ints({0, 1, 1, 2}));
  ASSERT_EQ(creases.size(), 2u);
  EXPECT_EQ(creases[0], 0.5);
  EXPECT_EQ(creases[1], 2.0);
  EXPECT_EQ(level, 1);

  const OdDbExtrudedSurfacePtr pExtruded = OdDbExtrudedSurface::cast(entities[1]);
  ASSERT_FALSE(pExtruded.isNull());
  // A body that came from the file is kept as foreign data. The surface then counts as null for
  // the modeler, while its construction values can still be read, as the next checks show.
  EXPECT_TRUE(pExtruded->hasForeignBody());
  EXPECT_TRUE(pExtruded->isNull());
  EXPECT_EQ(pExtruded->getSweepVec(), OdGeVector3d(0, 0, 3));
  // There is no profile entity to hand out for this surface, although the sweep vector and the
  // options are there.
  EXPECT_TRUE(pExtruded->getSweepEntity().isNull());
  OdDbSweepOptions sweep;
  pExtruded->getSweepOptions(sweep);
  EXPECT_EQ(sweep.align(), OdDbSweepOptions::kTranslateSweepEntityToPath);
  EXPECT_EQ(sweep.draftAngle(), 0.25);

  // The axis, the angle and the start angle all have distinct values, so a mix-up between fields
  // while reading would show.
  const OdDbRevolvedSurfacePtr pRevolved = OdDbRevolvedSurface::cast(entities[2]);
  ASSERT_FALSE(pRevolved.isNull());
  EXPECT_EQ(pRevolved->getAxisPnt(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(pRevolved->getAxisVec(), OdGeVector3d(0, 1, 0));
  EXPECT_EQ(pRevolved->getRevolveAngle(), 1.5);
  EXPECT_EQ(pRevolved->getStartAngle(), 0.5);

  EXPECT_FALSE(OdDbSweptSurface::cast(entities[3]).isNull());
  const OdDbLoftedSurfacePtr pLofted = OdDbLoftedSurface::cast(entities[4]);
  ASSERT_FALSE(pLofted.isNull());
  OdDbLoftOptions loft;
  pLofted->getLoftOptions(loft);
  EXPECT_TRUE(loft.ruled());
  // Asks for the exact class. A cast to the base class would also accept the derived surfaces and
  // prove less.
  EXPECT_EQ(entities[5]->isA(), OdDbSurface::desc());
  const OdDbBodyPtr pBody = OdDbBody::cast(entities[6]);
  ASSERT_FALSE(pBody.isNull());
  EXPECT_TRUE(pBody->hasForeignBody());
  OdBrBrep brep;
  // The foreign body is carried along but cannot be traversed, and the call reports that with a
  // code.
  EXPECT_EQ(pBody->brep(brep), eNotApplicable);

  DxfTest::expectRoundTrip("surfaces_mesh_r2010.dxf");
}

TEST(DbSubDMesh, AFileMeshThatNamesMissingVerticesIsRefused)
{
  const std::string text = DxfTest::fixtureBytes("mesh_bad_index_r2010.dxf");
  std::vector<OdString> problems;
  // The callback gathers what the reader complains about while the reading goes on, so one bad
  // entity does not cost the whole drawing.
  const OdDbDatabasePtr pDb =
    odDbReadDxf(text.data(), text.size(), [&](const OdString& problem) { problems.push_back(problem); });
  ASSERT_FALSE(pDb.isNull());
  const std::vector<OdDbEntityPtr> entities = entitiesOf(pDb.get());
  // The refused mesh is still an entity of the drawing, but an empty one.
  ASSERT_EQ(entities.size(), 1u);
  const OdDbSubDMeshPtr pMesh = OdDbSubDMesh::cast(entities[0]);
  ASSERT_FALSE(pMesh.isNull());
  // Starts at -1 so that the zero expected below must have been written by the call.
  OdInt32 count = -1;
  pMesh->numOfFaces(count);
  EXPECT_EQ(count, 0);
  pMesh->numOfVertices(count);
  EXPECT_EQ(count, 0);
  // Exactly one complaint, and it has to name the entity type. A search that finds nothing would
  // give a negative position.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_GE(problems[0].find(L"MESH"), 0);
}

TEST(DbSubDMesh, TheModelersSurfacesKeepTheirBodiesThroughAFile)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbCirclePtr pCircle = OdDbCircle::createObject();
  pCircle->setRadius(2);
  const OdDbExtrudedSurfacePtr pExtruded = OdDbExtrudedSurface::createObject();
  OdDbSweepOptions sweep;
  sweep.setAlign(OdDbSweepOptions::kNoAlignment);
  // The circle is the profile here, and it is used again for the region and the sweep below. A
  // surface keeps a copy of its profile, so sharing the circle ties none of them together.
  ASSERT_EQ(pExtruded->createExtrudedSurface(pCircle.get(), {0, 0, 3}, sweep), eOk);
  const OdDbRevolvedSurfacePtr pRevolved = OdDbRevolvedSurface::createObject();
  OdDbRevolveOptions revolve;
  // A line at distance 1 from the y axis and parallel to it, turned by 2 radians from a start
  // angle of 0.25, gives part of a cylinder. The two angles differ so that they cannot be swapped
  // unnoticed.
  ASSERT_EQ(pRevolved->createRevolvedSurface(DbTest::line({1, 0, 0}, {1, 2, 0}).get(), OdGePoint3d(0, 0, 0),
                                             OdGeVector3d::kYAxis, 2.0, 0.25, revolve),
            eOk);
  const OdDbPlaneSurfacePtr pPlane = OdDbPlaneSurface::createObject();
  // A plane surface is built from a region, so the circle has to be made into one first. The
  // region that results is then read from index 0.
  OdRxObjectPtrArray curves, regions;
  curves.append(OdRxObjectPtr(pCircle));
  ASSERT_EQ(OdDbRegion::createFromCurves(curves, regions), eOk);
  ASSERT_EQ(pPlane->createFromRegion(OdDbRegion::cast(regions[0]).get()), eOk);
  const OdDbSweptSurfacePtr pSwept = OdDbSweptSurface::createObject();
  ASSERT_EQ(pSwept->createSweptSurface(pCircle.get(), DbTest::line({0, 0, 0}, {0, 0, 5}).get(), sweep), eOk);
  const OdDbLoftedSurfacePtr pLofted = OdDbLoftedSurface::createObject();
  // Two parallel lines at different heights and offsets. Both are open, as open and closed
  // sections cannot be mixed in one loft.
  OdArray<OdDbEntityPtr> sections;
  sections.append(OdDbEntityPtr(DbTest::line({0, 0, 0}, {1, 0, 0})));
  sections.append(OdDbEntityPtr(DbTest::line({0, 1, 1}, {1, 1, 1})));
  OdDbLoftOptions loft;
  loft.setRuled(true);
  ASSERT_EQ(pLofted->createLoftedSurface(sections, {}, nullptr, loft), eOk);
  const OdDbSubDMeshPtr pMesh = OdDbSubDMesh::createObject();
  // One quad with a level of 2, so that the level is not zero when it comes back.
  ASSERT_EQ(pMesh->setSubDMesh(points({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), ints({4, 0, 1, 2, 3}), 2), eOk);
  // The order of this list fixes the indices 0 to 5 used on the entities read back.
  for (const OdDbEntityPtr& p : {OdDbEntityPtr(pExtruded), OdDbEntityPtr(pRevolved), OdDbEntityPtr(pPlane),
                                 OdDbEntityPtr(pSwept), OdDbEntityPtr(pLofted), OdDbEntityPtr(pMesh)})
    DbTest::appendToModelSpace(pDb.get(), p);

  // vAC24 is the R2010 format. The same text is compared with the stored file and then read back,
  // so both checks speak about the same bytes.
  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC24);
  // ezdxf reads and audits this file (tests/sdk/oracles/surface_mesh_oracle.py).
  DxfTest::expectGolden("ours_surfaces_mesh_r2010.dxf", written);
  const OdDbDatabasePtr pBack = DxfTest::load(written);
  const std::vector<OdDbEntityPtr> entities = entitiesOf(pBack.get());
  ASSERT_EQ(entities.size(), 6u);
  const OdDbExtrudedSurfacePtr pExtrudedBack = OdDbExtrudedSurface::cast(entities[0]);
  const OdDbRevolvedSurfacePtr pRevolvedBack = OdDbRevolvedSurface::cast(entities[1]);
  const OdDbPlaneSurfacePtr pPlaneBack = OdDbPlaneSurface::cast(entities[2]);
  ASSERT_FALSE(pExtrudedBack.isNull());
  ASSERT_FALSE(pRevolvedBack.isNull());
  ASSERT_FALSE(pPlaneBack.isNull());
  EXPECT_EQ(pExtrudedBack->getSweepVec(), OdGeVector3d(0, 0, 3));
  pExtrudedBack->getSweepOptions(sweep);
  EXPECT_EQ(sweep.align(), OdDbSweepOptions::kNoAlignment);
  EXPECT_EQ(pRevolvedBack->getRevolveAngle(), 2.0);
  EXPECT_EQ(pRevolvedBack->getStartAngle(), 0.25);
  // The bodies, numbered as before.
  const OdDbSurfacePtr pSweptBack = OdDbSweptSurface::cast(entities[3]), pLoftedBack = OdDbLoftedSurface::cast(entities[4]);
  ASSERT_FALSE(pSweptBack.isNull());
  ASSERT_FALSE(pLoftedBack.isNull());
  // Pairs each surface with its counterpart as plain base class pointers. The smart pointers above
  // own the objects and outlive the loop.
  const std::pair<const OdDbSurface*, const OdDbSurface*> pairs[] = {{pExtruded.get(), pExtrudedBack.get()},
                                                                     {pRevolved.get(), pRevolvedBack.get()},
                                                                     {pPlane.get(), pPlaneBack.get()},
                                                                     {pSwept.get(), pSweptBack.get()},
                                                                     {pLofted.get(), pLoftedBack.get()}};
  for (const auto& [pBefore, pAfter] : pairs)
  {
    double before = 0.0, after = 0.0;
    ASSERT_EQ(pBefore->getArea(before), eOk);
    ASSERT_EQ(pAfter->getArea(after), eOk);
    // The tolerance is relative, so a surface with a large area is not held to a stricter standard
    // than a small one.
    EXPECT_NEAR(after, before, 1e-12 * before);
    OdBrBrep brep;
    // Unlike the foreign bodies read from the ezdxf file, a body written by the modeler itself can
    // be traversed again after reading.
    ASSERT_EQ(pAfter->brep(brep), eOk);
    OdBrBrepEdgeTraverser edges;
    int count = 0;
    for (edges.setBrep(brep); !edges.done(); edges.next())
      ++count;
    // An area alone could be right without a usable topology, so the body must also give out
    // edges.
    EXPECT_GT(count, 0);
  }
  const OdDbSubDMeshPtr pMeshBack = OdDbSubDMesh::cast(entities[5]);
  ASSERT_FALSE(pMeshBack.isNull());
  OdInt32Array faces;
  OdInt32 level = 0;
  pMeshBack->getFaceArray(faces);
  pMeshBack->subDLevel(level);
  // The face list comes back as the single quad that was set, with the level kept beside it and
  // not applied to the faces.
  EXPECT_EQ(faces, ints({4, 0, 1, 2, 3}));
  EXPECT_EQ(level, 2);
  // Compared inside EXPECT_TRUE, so a failure does not print two whole drawings.
  EXPECT_TRUE(odDbWriteDxf(*pBack, OdDb::vAC24) == written);
}
} // namespace
