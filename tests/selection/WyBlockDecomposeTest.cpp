// Block references and dimensions split into the entities of their blocks,
// 2D solids and faces into their edges, viewports into their rectangle or
// clip boundary: the leaves of ezdxf-written nested blocks against ezdxf's
// virtual entities, the paths the children get, and damaged drawings whose
// blocks hold themselves or nest a thousand deep.
#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "db/core/DbDatabase.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbFace.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbSolid.h"
#include "db/entities/DbText.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "host/FakeView.h"
#include "selection/SelectionTestUtil.h"
#include "support/AbortingDocument.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/DxfTestUtil.h"
#include "support/OracleLines.h"

using namespace SelectionTest;

namespace
{
constexpr int kFilterNothing = WySelectionSetHelper::kFilterNothing;
constexpr int kFilterLeaves = WySelectionSetHelper::kFilterLeaves;
constexpr int kFilterCapped = WySelectionSetHelper::kFilterCapped;
// Bit 31 needs an unsigned literal because 0x80000000 does not fit in an int. Dimensions uses it
// to have a dynamic dimension dropped from the result instead of kept whole.
constexpr unsigned int kLeaveOut = 0x80000000u;

// A path of one database entity, as a pick in model space gives it.
CWyDetailedSubentPath pathOf(const OdDbObjectId& id)
{
  // Only the database half of the path is filled; the in-memory half is a null pointer. The tests
  // compare this very path object with the one in the results, so callers that need that check
  // keep the returned value in a variable.
  CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
  pPath->set(OdDbFullSubentPath(id, OdDbSubentId()));
  return CWyDetailedSubentPath(pPath, CWySubentRxPathPtr());
}

// The record goes into the block table at once, and the id returned is what addTo and referenceTo
// need. A block can therefore be referred to before it holds anything, which the self-holding and
// chained blocks below depend on.
OdDbObjectId newBlock(OdDbDatabase* pDb, const wchar_t* name, const OdGePoint3d& origin = OdGePoint3d::kOrigin)
{
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(name);
  pBlock->setOrigin(origin);
  return OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
}

// The order of calls matters: an entity's place in its block is the child index the tests later
// expect, counted from 0.
OdDbObjectId addTo(const OdDbObjectId& blockId, const OdDbEntityPtr& pEntity)
{
  return OdDbBlockTableRecord::cast(blockId.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pEntity);
}

// The reference belongs to no database yet; the caller appends it to model space or to another
// block. Its scale is left at the default, so only position, rotation and the block's origin shape
// its transform.
OdDbBlockReferencePtr referenceTo(const OdDbObjectId& blockId, const OdGePoint3d& position, double rotation = 0.0)
{
  OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(blockId);
  pReference->setPosition(position);
  pReference->setRotation(rotation);
  return pReference;
}

// The places of a leaf from the top block down: the database path's
// indices after the picked entity's, then the piece's.
std::vector<int> chainOf(const CWyDetailedSubentPath& leaf)
{
  // Index 0 of the database path stands for the picked entity (-1) and is skipped, while the
  // piece's indices are taken in full. Thus database indices {-1, 2, 0} with no piece and database
  // indices {-1} with piece indices {2, 0} both give {2, 0}, and one expected chain serves every
  // level.
  std::vector<int> chain;
  if (!leaf.m_pPath.isNull())
    for (unsigned int i = 1; i < leaf.m_pPath->indices().size(); ++i)
      chain.push_back(leaf.m_pPath->indices()[i]);
  if (!leaf.m_pDetail.isNull())
    for (int index : leaf.m_pDetail->indices())
      chain.push_back(index);
  return chain;
}

// The leaf's entity where it lies in the world.
OdDbEntityPtr worldEntity(const CWyDetailedSubentPath& leaf)
{
  // The entity comes back with the path's transform applied, so its points can be compared
  // directly with world coordinates.
  return leaf.subentPtr(CWyDetailedSubentPath::kPiece);
}

// One expected leaf. The points hold a value only when line is true, and type only when it is
// false.
struct OracleLeaf
{
  std::vector<int> chain;
  bool line = false;
  OdGePoint3d start, end;
  std::string type;
};

// A text line reads: kind, handle, depth, that many indices, then six coordinates for a line or
// one type name for anything else. For "L 2F 2 1 0 0 0 0 5 0 0" the depth is 2, so the chain is
// {1, 0}, the coordinates start at word 3 + 2 = 5, and the line runs from (0,0,0) to (5,0,0).
// Leaves of one handle keep their order in the text, which the test compares by position.
std::map<std::string, std::vector<OracleLeaf>> oracleLeaves()
{
  std::map<std::string, std::vector<OracleLeaf>> byHandle;
  for (const QString& text : oracleLines("nested_blocks.txt"))
  {
    const QStringList w = text.split(QLatin1Char(' '));
    OracleLeaf leaf;
    leaf.line = w[0] == QLatin1String("L");
    const int depth = w[2].toInt();
    for (int i = 0; i < depth; ++i)
      leaf.chain.push_back(w[3 + i].toInt());
    const int at = 3 + depth;
    if (leaf.line)
    {
      leaf.start = OdGePoint3d(w[at].toDouble(), w[at + 1].toDouble(), w[at + 2].toDouble());
      leaf.end = OdGePoint3d(w[at + 3].toDouble(), w[at + 4].toDouble(), w[at + 5].toDouble());
    }
    else
      leaf.type = w[at].toStdString();
    byHandle[w[1].toStdString()].push_back(leaf);
  }
  return byHandle;
}

// Every reference and the dimension of the file at level 1 gives exactly the
// leaves ezdxf's virtual entities give, in the same order and places, each
// where ezdxf puts it once the path's transform is applied.
TEST(WyBlockDecompose, LeavesAreEzdxfsVirtualEntities)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("nested_blocks_r2000.dxf"));
  const std::map<std::string, std::vector<OracleLeaf>> oracle = oracleLeaves();
  // Without this count an empty or shortened oracle would let the loop below pass with little or
  // nothing checked.
  ASSERT_EQ(oracle.size(), 4u);
  for (const auto& [handle, expected] : oracle)
  {
    // Handles are written in hexadecimal, hence base 16.
    const OdDbObjectId id = pDb->getOdDbObjectId(OdDbHandle(std::stoull(handle, nullptr, 16)));
    ASSERT_TRUE(id.isValid()) << handle;
    CWySubentPaths out;
    ASSERT_EQ(split(pathOf(id), out), kFilterLeaves) << handle;
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    // This has to stop the test, not just report: the loop indexes expected by the position of the
    // leaf.
    ASSERT_EQ(leaves.size(), expected.size()) << handle;
    for (std::size_t i = 0; i < leaves.size(); ++i)
    {
      const OracleLeaf& e = expected[i];
      SCOPED_TRACE(handle + " leaf " + std::to_string(i));
      EXPECT_EQ(chainOf(leaves[i]), e.chain) << handle << " leaf " << i;
      const OdDbEntityPtr pEntity = worldEntity(leaves[i]);
      ASSERT_FALSE(pEntity.isNull()) << handle << " leaf " << i;
      // Leaves other than lines are checked by DXF type name only; their position is not compared.
      if (!e.line)
      {
        EXPECT_EQ(QString::fromStdWString(pEntity->isA()->dxfName().c_str()).toStdString(), e.type)
          << handle << " leaf " << i;
        continue;
      }
      const OdDbLinePtr pLine = OdDbLine::cast(pEntity);
      ASSERT_FALSE(pLine.isNull()) << handle << " leaf " << i;
      DbTest::expectNear(pLine->startPoint(), e.start, 1e-9);
      DbTest::expectNear(pLine->endPoint(), e.end, 1e-9);
    }
  }
}

// A model-space reference to a block of a line and a circle.
struct LineAndCircle
{
  // Member initialisers run in the order of declaration, and each of these uses the ones above it:
  // the block needs the database, the children need the block, the reference needs the block. Keep
  // that order. The line is child 0 and the circle child 1.
  OdDbDatabasePtr pDb = DbTest::newDatabase();
  // An origin away from zero, together with the rotation of the reference, makes the block's
  // transform more than a shift to the insertion point, so a step that used the position alone
  // would be noticed.
  OdDbObjectId block = newBlock(pDb.get(), L"LC", OdGePoint3d(1, 1, 0));
  OdDbObjectId line = addTo(block, DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(5, 0, 0)));
  OdDbObjectId circle = addTo(block, [] {
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setRadius(2.0);
    return OdDbEntityPtr(pCircle);
  }());
  OdDbObjectId reference = DbTest::appendToModelSpace(pDb.get(), referenceTo(block, OdGePoint3d(10, 20, 0), 0.5));

  OdGeMatrix3d blockTransform() const
  {
    // The transform is read from the stored reference, so the expected value follows any change to
    // the members above.
    return OdDbBlockReference::cast(reference.safeOpenObject())->blockTransform();
  }
};

TEST(WyBlockDecompose, ReferencesGiveDatabaseOrInMemoryChildren)
{
  LineAndCircle d;
  const OdGeMatrix3d expected = d.blockTransform();
  // For a picked database reference, levels 0 and 1 must give the same result: children named by
  // their database ids.
  for (int level : {0, 1})
  {
    CWySubentPaths out;
    ASSERT_EQ(split(pathOf(d.reference), out, level), kFilterLeaves) << level;
    // A database child has a path of its own and so becomes its own entry, with no pieces under
    // it. At level 2 below, the same two children share one entry.
    ASSERT_EQ(out.size(), 2u) << level << ": one entry per database child";
    const OdDbObjectId children[] = {d.line, d.circle};
    int i = 0;
    for (const CWySubentPaths::Entry& entry : out)
    {
      EXPECT_TRUE(entry.second.isEmpty()) << level;
      const OdDbObjectIdArray& ids = entry.first->path().objectIds();
      ASSERT_EQ(ids.size(), 2u) << level;
      EXPECT_EQ(ids[0], d.reference) << level;
      EXPECT_EQ(ids[1], children[i]) << level;
      // The leading -1 is the picked reference, which is no block's child; after it comes the
      // place in the block.
      EXPECT_EQ(std::vector<int>(entry.first->indices().begin(), entry.first->indices().end()),
                (std::vector<int>{-1, i}))
        << level;
      // An identity transform is stored as null, so a pointer must be there before it is read.
      ASSERT_NE(entry.first->transform(), nullptr) << level;
      EXPECT_TRUE(entry.first->transform()->isEqualTo(expected)) << level;
      ++i;
    }
  }
  // From level 2 the block's entities are pieces below the reference's
  // path, placed by the block's transform.
  CWySubentPaths out;
  const CWyDetailedSubentPath path = pathOf(d.reference);
  ASSERT_EQ(split(path, out, 2), kFilterLeaves);
  ASSERT_EQ(out.size(), 1u);
  // The entry is keyed by the input's own path object, not by an equal copy, since no database
  // step was taken below the reference.
  EXPECT_EQ(out.begin()->first.get(), path.m_pPath.get());
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  ASSERT_EQ(leaves.size(), 2u);
  for (int i = 0; i < 2; ++i)
  {
    EXPECT_EQ(indexOf(leaves[i]), i);
    ASSERT_NE(leaves[i].m_pDetail->transform(), nullptr);
    EXPECT_TRUE(leaves[i].m_pDetail->transform()->isEqualTo(expected));
  }
  const OdDbLinePtr pLine = OdDbLine::cast(worldEntity(leaves[0]));
  ASSERT_FALSE(pLine.isNull());
  OdGePoint3d start(0, 0, 0), end(5, 0, 0);
  DbTest::expectNear(pLine->startPoint(), start.transformBy(expected), 1e-12);
  DbTest::expectNear(pLine->endPoint(), end.transformBy(expected), 1e-12);
}

// Pieces of pieces: a reference inside an outer transform carries the outer
// transform times its block's.
TEST(WyBlockDecompose, InMemoryChildrenCarryTheInputsTransformFirst)
{
  LineAndCircle d;
  // The scaling makes the order of the product visible. The child passes through the block's
  // transform first and the outer one second, so the block's translation is turned and doubled
  // too; the reverse product would leave it as it was.
  const OdGeMatrix3d outer = OdGeMatrix3d::rotation(0.3, OdGeVector3d::kZAxis) * OdGeMatrix3d::scaling(2.0);
  const OdDbEntityPtr pReference = OdDbEntity::cast(d.reference.safeOpenObject());
  CWySubentPaths out;
  // The input has no database path here, so even level 1 gives in-memory children.
  ASSERT_EQ(split(pieceOf(OdRxObjectPtr(pReference.get()), &outer), out, 1), kFilterLeaves);
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  ASSERT_EQ(leaves.size(), 2u);
  const OdGeMatrix3d expected = outer * d.blockTransform();
  for (const CWyDetailedSubentPath& leaf : leaves)
  {
    // The chain of objects holds the reference itself and then its child.
    ASSERT_EQ(leaf.m_pDetail->objects().size(), 2u);
    EXPECT_EQ(leaf.m_pDetail->objects()[0].get(), pReference.get());
    ASSERT_NE(leaf.m_pDetail->transform(), nullptr);
    EXPECT_TRUE(leaf.m_pDetail->transform()->isEqualTo(expected));
  }
}

// Three ways for a reference to have nothing below it: a block without entities, a null record id,
// and an id that opens as an object of another class. In all three the result is kFilterNothing,
// yet the reference still appears in the output, so the pick is not lost.
TEST(WyBlockDecompose, BlocksThatGiveNoChild)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId empty = newBlock(pDb.get(), L"EMPTY");
  struct Case
  {
    const char* name;
    OdDbObjectId reference;
  };
  const Case cases[] = {
    {"an empty block", DbTest::appendToModelSpace(pDb.get(), referenceTo(empty, OdGePoint3d(1, 2, 0)))},
    {"no block record", DbTest::appendToModelSpace(pDb.get(), referenceTo(OdDbObjectId(), OdGePoint3d(1, 2, 0)))},
    {"a record that is no block",
     DbTest::appendToModelSpace(pDb.get(), referenceTo(pDb->getLayerZeroId(), OdGePoint3d(1, 2, 0)))},
  };
  for (const Case& c : cases)
  {
    const CWyDetailedSubentPath path = pathOf(c.reference);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out), kFilterNothing) << c.name;
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    ASSERT_EQ(leaves.size(), 1u) << c.name << ": the reference stays whole";
    EXPECT_EQ(leaves[0].m_pPath.get(), path.m_pPath.get()) << c.name;
  }
}

// A dimension is split like a reference to its block, but three things decide the outcome: the
// level chooses database children or pieces, a dynamic dimension is not split, and bit 31 of the
// flags drops a dynamic one altogether.
TEST(WyBlockDecompose, Dimensions)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId block = newBlock(pDb.get(), L"*D1");
  const OdDbObjectId first = addTo(block, DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(3, 0, 0)));
  const OdDbObjectId second = addTo(block, DbTest::line(OdGePoint3d(0, 1, 0), OdGePoint3d(3, 1, 0)));
  struct Case
  {
    const char* name;
    bool dynamic;
    int level;
    unsigned int flags;
    // The level 2 case also leaves this empty although it does split; its pieces are checked by a
    // branch of their own.
    std::vector<OdDbObjectId> children; // empty: kept whole
    bool appended;
  };
  const Case cases[] = {
    {"level 1", false, 1, 0x30, {first, second}, true},
    {"level 0", false, 0, 0x30, {first, second}, true},
    {"level 2: pieces, as the SDK cannot explode it", false, 2, 0x30, {}, true},
    {"dynamic", true, 1, 0x30, {}, true},
    {"dynamic with bit 31", true, 1, 0x30 | kLeaveOut, {}, false},
    {"dynamic at level 2 with bit 31", true, 2, kLeaveOut, {}, false},
  };
  for (const Case& c : cases)
  {
    OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
    pDimension->setDimBlockId(block);
    pDimension->setDimBlockPosition(OdGePoint3d(10, 20, 0));
    pDimension->setConstraintDynamic(c.dynamic);
    const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pDimension);
    const CWyDetailedSubentPath path = pathOf(id);
    CWySubentPaths out;
    // The return value is not checked here; the cases differ in what lands in the output. The cast
    // hands bit 31 on as the sign bit of an int.
    split(path, out, c.level, int(c.flags));
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    if (!c.appended)
    {
      EXPECT_TRUE(out.empty()) << c.name;
      continue;
    }
    // This must come before the test for empty children, which the level 2 case would also meet
    // and which would then expect a single whole leaf.
    if (c.level == 2 && !c.dynamic)
    {
      ASSERT_EQ(leaves.size(), 2u) << c.name;
      for (int i = 0; i < 2; ++i)
      {
        EXPECT_EQ(leaves[i].m_pPath.get(), path.m_pPath.get()) << c.name;
        EXPECT_EQ(indexOf(leaves[i]), i) << c.name;
        ASSERT_NE(leaves[i].m_pDetail->transform(), nullptr) << c.name;
        // The block's origin is zero and the dimension is not turned, so its block position (10,
        // 20, 0) is the whole transform.
        EXPECT_TRUE(leaves[i].m_pDetail->transform()->isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(10, 20, 0))))
          << c.name;
      }
      continue;
    }
    if (c.children.empty())
    {
      ASSERT_EQ(leaves.size(), 1u) << c.name;
      EXPECT_EQ(leaves[0].m_pPath.get(), path.m_pPath.get()) << c.name << ": kept whole";
      continue;
    }
    ASSERT_EQ(leaves.size(), c.children.size()) << c.name;
    for (std::size_t i = 0; i < leaves.size(); ++i)
    {
      // The last id is the child itself; the ids before it lead down to it from the dimension.
      EXPECT_EQ(leaves[i].m_pPath->path().objectIds().last(), c.children[i]) << c.name;
      EXPECT_TRUE(leaves[i].m_pPath->transform()->isEqualTo(OdGeMatrix3d::translation(OdGeVector3d(10, 20, 0))))
        << c.name;
    }
  }
}

// Start and end of the leaves that are lines, in order and in world coordinates. Other leaves are
// skipped silently, so callers must also check the count.
std::vector<std::pair<OdGePoint3d, OdGePoint3d>> edgesOf(const CWySubentPaths& out)
{
  std::vector<std::pair<OdGePoint3d, OdGePoint3d>> edges;
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
  {
    const OdDbLinePtr pLine = OdDbLine::cast(worldEntity(leaf));
    if (!pLine.isNull())
      edges.emplace_back(pLine->startPoint(), pLine->endPoint());
  }
  return edges;
}

// Checks a closed outline of four edges, where edge i runs from ring[i] to ring[i + 1] and edge 3
// returns to ring[0]; ring must hold four points. A failed ASSERT leaves only this function and
// the calling test goes on, which is why the name of the case is in the messages.
void expectEdges(const CWySubentPaths& out, const std::vector<OdGePoint3d>& ring, const char* name)
{
  const std::vector<std::pair<OdGePoint3d, OdGePoint3d>> edges = edgesOf(out);
  ASSERT_EQ(edges.size(), 4u) << name;
  // Together with the four lines found above, a total of four shows that no leaf is anything but a
  // line.
  EXPECT_EQ(out.totalCount(), 4u) << name;
  std::vector<int> indices;
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
    indices.push_back(indexOf(leaf));
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3})) << name;
  for (std::size_t i = 0; i < 4; ++i)
  {
    SCOPED_TRACE(std::string(name) + " edge " + std::to_string(i));
    DbTest::expectNear(edges[i].first, ring[i], 1e-12);
    DbTest::expectNear(edges[i].second, ring[(i + 1) % 4], 1e-12);
  }
}

// Corners are given in the order the solid stores them, not in the order of its outline, and there
// must be at least four. A triangle repeats its last corner.
OdDbSolidPtr solid(const std::vector<OdGePoint3d>& corners, double thickness)
{
  OdDbSolidPtr pSolid = OdDbSolid::createObject();
  for (OdUInt16 k = 0; k < 4; ++k)
    pSolid->setPointAt(k, corners[k]);
  pSolid->setThickness(thickness);
  return pSolid;
}

OdDbFacePtr face(const std::vector<OdGePoint3d>& corners)
{
  OdDbFacePtr pFace = OdDbFace::createObject();
  for (OdUInt16 k = 0; k < 4; ++k)
    pFace->setVertexAt(k, corners[k]);
  return pFace;
}

// A 2D solid's outline runs 0, 2, 3, 1 as the DXF reference fills it; a
// face's in corner order; coincident corners keep their zero-length edge.
TEST(WyBlockDecompose, SolidsAndFacesSplitIntoTheirEdges)
{
  // The points are named in a solid's stored order, which zigzags: joining p0, p1, p2, p3 in turn
  // would cross the middle. The solid's outline 0, 2, 3, 1 goes (0,0), (0,5), (10,5), (10,0). A
  // face is joined as stored, so its case passes p0, p1, p3, p2 to go round the same rectangle.
  const OdGePoint3d p0(0, 0, 0), p1(10, 0, 0), p2(0, 5, 0), p3(10, 5, 0);
  struct Case
  {
    const char* name;
    OdDbEntityPtr entity;
    std::vector<OdGePoint3d> ring;
  };
  // The triangles show the edges of zero length. The solid p0, p1, p2, p2 has the ring p0, p2, p2,
  // p1, where edge 1 runs from p2 to p2. The face p0, p1, p3, p3 has it at edge 2. Keeping them
  // holds the count at four and the edge numbers fixed.
  const Case cases[] = {
    {"2D solid", solid({p0, p1, p2, p3}, 0.0), {p0, p2, p3, p1}},
    {"2D triangle", solid({p0, p1, p2, p2}, 0.0), {p0, p2, p2, p1}},
    {"2D solid in one point", solid({p1, p1, p1, p1}, 0.0), {p1, p1, p1, p1}},
    {"face", face({p0, p1, p3, p2}), {p0, p1, p3, p2}},
    {"triangular face", face({p0, p1, p3, p3}), {p0, p1, p3, p3}},
  };
  for (const Case& c : cases)
  {
    CWySubentPaths out;
    EXPECT_EQ(split(pieceOf(OdRxObjectPtr(c.entity.get())), out), kFilterLeaves) << c.name;
    expectEdges(out, c.ring, c.name);
    CWySubentPaths atZero;
    const CWyDetailedSubentPath path = pieceOf(OdRxObjectPtr(c.entity.get()));
    // At level 0 the entity is not taken apart, so the output holds one leaf, the piece itself.
    EXPECT_EQ(split(path, atZero, 0), kFilterNothing) << c.name << ": a leaf at level 0";
    EXPECT_EQ(atZero.totalCount(), 1u) << c.name;
  }
}

// With a thickness the solid's edges are kept whatever the aperture: its
// sides rise off the plane the pick square is tested in.
TEST(WyBlockDecompose, AThickSolidIsNeverTestedAgainstTheAperture)
{
  CWyFakeView view;
  struct Case
  {
    const char* name;
    double thickness;
    unsigned int leaves;
  };
  // Only edges 0 and 3, which meet at corner 0, pass the pick square of 5
  // pixels at the origin.
  const Case cases[] = {{"flat", 0.0, 2}, {"thick", 3.0, 4}, {"thick downwards", -3.0, 4}};
  for (const Case& c : cases)
  {
    // The outline is (0,0), (0,50), (100,50), (100,0). Edges 0 and 3 touch the origin, while edges
    // 1 and 2 stay at least 50 units away from it. The flat solid therefore keeps two edges, and a
    // thick one keeps the far ones as well.
    const OdDbSolidPtr pSolid = solid({{0, 0, 0}, {100, 0, 0}, {0, 50, 0}, {100, 50, 0}}, c.thickness);
    CWySubentPaths out;
    // The filter is called directly because this test needs a view, a pick point and an aperture
    // of its own.
    WySelectionSetHelper::FilterObjectByAperture(1, &view, pieceOf(OdRxObjectPtr(pSolid.get())), 0x30, out,
                                                 OdGePoint3d::kOrigin, OdGeTol(), 5.0, false, false);
    EXPECT_EQ(out.totalCount(), c.leaves) << c.name;
  }
}

OdDbViewportPtr viewport(const OdGePoint3d& centre, double width, double height)
{
  OdDbViewportPtr pViewport = OdDbViewport::createObject();
  pViewport->setCenterPoint(centre);
  pViewport->setWidth(width);
  pViewport->setHeight(height);
  return pViewport;
}

TEST(WyBlockDecompose, ViewportRectangles)
{
  struct Case
  {
    const char* name;
    OdGePoint3d centre;
    double width, height;
    std::vector<OdGePoint3d> ring;
  };
  // The ring starts at the corner with the lowest x and y and runs counterclockwise: 100 - 20 = 80
  // and 50 - 10 = 40 give (80, 40) first. A viewport without size still gives four edges, all of
  // zero length in its centre.
  const Case cases[] = {
    {"40 by 20", {100, 50, 0}, 40, 20, {{80, 40, 0}, {120, 40, 0}, {120, 60, 0}, {80, 60, 0}}},
    {"zero size", {3, 4, 0}, 0, 0, {{3, 4, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 0}}},
  };
  // Unlike a solid or a face, a viewport gives its edges at level 0 too.
  for (const Case& c : cases)
    for (int level : {0, 1, 2})
    {
      CWySubentPaths out;
      EXPECT_EQ(split(pieceOf(OdRxObjectPtr(viewport(c.centre, c.width, c.height).get())), out, level),
                kFilterLeaves)
        << c.name;
      expectEdges(out, c.ring, c.name);
    }
}

// A clip boundary without a transform of its own (a polyline) lies where
// the viewport is.
TEST(WyBlockDecompose, ClippedViewportsGiveTheirBoundary)
{
  // Two steps are taken in one call here: the viewport gives its boundary as child 0, and the
  // boundary then gives its sides. A leaf's chain is therefore {0, side}. The polyline is closed,
  // so its three vertices make three sides.
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId boundary =
    DbTest::appendToModelSpace(pDb.get(), DbTest::lightweight({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, true));
  for (int level : {1, 2})
  {
    OdDbViewportPtr pViewport = viewport({0, 0, 0}, 10, 10);
    const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pViewport);
    pViewport->setNonRectClipEntityId(boundary);
    pViewport->setNonRectClipOn();
    CWySubentPaths out;
    ASSERT_EQ(split(pathOf(id), out, level), kFilterLeaves) << level;
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    ASSERT_EQ(leaves.size(), 3u) << level << ": the boundary's three sides";
    for (const CWyDetailedSubentPath& leaf : leaves)
    {
      const std::vector<int> chain = chainOf(leaf);
      ASSERT_EQ(chain.size(), 2u) << level;
      EXPECT_EQ(chain[0], 0) << level << ": the boundary is child 0";
      // The level decides which half of the path carries the boundary. At level 1 it is the last
      // id of the database path and only the side is a piece; at level 2 it is the first object of
      // the in-memory path.
      if (level == 1)
      {
        EXPECT_EQ(leaf.m_pPath->path().objectIds().last(), boundary);
        EXPECT_EQ(leaf.m_pPath->transform(), nullptr) << "the identity is not stored";
      }
      else
        EXPECT_EQ(leaf.m_pDetail->objects()[0]->isA(), OdDbPolyline::desc());
    }
    const std::vector<std::pair<OdGePoint3d, OdGePoint3d>> edges = edgesOf(out);
    ASSERT_EQ(edges.size(), 3u);
    // Side 1 starts at the polyline's second vertex, unmoved. The viewport's own rectangle has its
    // corners at 5 and -5, so an edge of that rectangle could not pass for it.
    DbTest::expectNear(edges[1].first, OdGePoint3d(4, 0, 0), 1e-12);
  }
  // A boundary that is missing, or no entity, leaves the viewport whole.
  for (const OdDbObjectId& missing : {OdDbObjectId(), pDb->getLayerZeroId()})
  {
    OdDbViewportPtr pViewport = viewport({0, 0, 0}, 10, 10);
    const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pViewport);
    pViewport->setNonRectClipEntityId(missing);
    pViewport->setNonRectClipOn();
    const CWyDetailedSubentPath path = pathOf(id);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out), kFilterNothing);
    ASSERT_EQ(leavesOf(out).size(), 1u);
    EXPECT_EQ(leavesOf(out)[0].m_pPath.get(), path.m_pPath.get());
  }
}

// Damaged drawings: a block that holds references to itself is not walked
// again below itself, and a chain of a thousand blocks ends at the nesting
// cap; both with few leaves.
TEST(WyBlockDecompose, BlocksThatHoldThemselvesOrNestWithoutEnd)
{
  // The two references inside the block would double the work at each level if the block were
  // entered again. They are handed back whole instead, giving 1 line + 2 references = 3 leaves.
  // The result is kFilterLeaves and not kFilterCapped: stopping at a repeated block does not count
  // as reaching the nesting cap.
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbObjectId self = newBlock(pDb.get(), L"SELF");
  addTo(self, DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  addTo(self, referenceTo(self, OdGePoint3d(2, 0, 0)));
  addTo(self, referenceTo(self, OdGePoint3d(0, 2, 0), 1.0));
  const OdDbObjectId selfReference = DbTest::appendToModelSpace(pDb.get(), referenceTo(self, OdGePoint3d(5, 5, 0)));
  for (int level : {1, 2})
  {
    CWySubentPaths out;
    EXPECT_EQ(split(pathOf(selfReference), out, level), kFilterLeaves) << level;
    EXPECT_EQ(out.totalCount(), 3u) << level << ": the line and the two references inside, whole";
  }

  // This must stay larger than kMaxNesting; otherwise the walk would reach the last block and
  // nothing would be capped.
  constexpr int kDepth = 1000;
  std::vector<OdDbObjectId> chain;
  // All blocks are made before any is filled, because block i refers to block i + 1.
  for (int i = 0; i < kDepth; ++i)
    chain.push_back(newBlock(pDb.get(), (OdString(L"C") + OdString().format(L"%d", i)).c_str()));
  for (int i = 0; i < kDepth; ++i)
  {
    addTo(chain[i], DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
    if (i + 1 < kDepth)
      addTo(chain[i], referenceTo(chain[i + 1], OdGePoint3d(1, 0, 0)));
  }
  const OdDbObjectId deep = DbTest::appendToModelSpace(pDb.get(), referenceTo(chain[0], OdGePoint3d::kOrigin));
  CWySubentPaths out;
  EXPECT_EQ(split(pathOf(deep), out), kFilterCapped);
  const unsigned int cap = unsigned(WySelectionSetHelper::kMaxNesting);
  // The contents of block Ck have k + 2 ids in their path, and those with more than the cap are
  // handed back whole. Were the cap 3, C0 and C1 would give a line each at 2 and 3 ids, and C2 its
  // line and its reference at 4 ids: 4 leaves, which is cap + 1.
  EXPECT_EQ(out.totalCount(), cap + 1) << "a line per level down to the cap, and the reference there, whole";
}
} // namespace

namespace
{
// An abort anywhere in the walk of a block or the rectangle of a viewport
// ends the call as aborted; a call that may not abort never asks.
TEST(WyBlockDecompose, Aborts)
{
  // The block with two children and the viewport both have to ask more than twice, since all three
  // allowances must end in an abort. A change that asks less often can break this test without
  // changing any leaf.
  LineAndCircle d;
  const OdDbViewportPtr pViewport = viewport({0, 0, 0}, 4, 2);
  struct Case
  {
    const char* name;
    CWyDetailedSubentPath path;
  };
  const Case cases[] = {
    {"block at level 1", pathOf(d.reference)},
    {"viewport", pieceOf(OdRxObjectPtr(pViewport.get()))},
  };
  for (const Case& c : cases)
  {
    for (int allowed = 0; allowed < 3; ++allowed)
    {
      // The document is not passed to split; it has an effect by existing, so it must be
      // constructed before the call. A new one in each round starts the count of questions afresh.
      ExplodeFixtures::AbortingDocument document(allowed);
      CWySubentPaths out;
      EXPECT_EQ(split(c.path, out, 1, 0x30, true), WySelectionSetHelper::kFilterAborted) << c.name << " " << allowed;
      // Leaves found before the abort are not handed out.
      EXPECT_TRUE(out.empty()) << c.name;
    }
    // With an allowance of 0 the first question would abort, so a normal result, together with a
    // count of 0, shows that none was asked.
    ExplodeFixtures::AbortingDocument document(0);
    CWySubentPaths out;
    EXPECT_EQ(split(c.path, out, 1, 0x30, false), kFilterLeaves) << c.name;
    EXPECT_EQ(document.polls(), 0) << c.name;
  }
}
} // namespace

namespace
{
// One expected leaf: the database path's ids and indices and the nesting's
// transform.
struct WalkedLeaf
{
  std::vector<OdDbObjectId> ids;
  std::vector<int> indices;
  // Covers the references above the leaf only. A leaf that is itself a reference to the empty
  // block does not have its own placement included.
  OdGeMatrix3d transform;
};

// The placement of a reference in closed form: the block's origin to the
// insertion point, scaled per axis, then turned about Z.
OdGeMatrix3d placement(const OdGePoint3d& position, double rotation, const OdGeScale3d& scale,
                       const OdGePoint3d& origin)
{
  const double c = std::cos(rotation), s = std::sin(rotation);
  OdGeMatrix3d m;
  const double rows[3][3] = {{c * scale.sx, -s * scale.sy, 0.0}, {s * scale.sx, c * scale.sy, 0.0},
                             {0.0, 0.0, scale.sz}};
  for (int r = 0; r < 3; ++r)
  {
    for (int k = 0; k < 3; ++k)
      m.entry[r][k] = rows[r][k];
    // The translation is the insertion point minus the turned and scaled origin, which sends the
    // origin exactly to the insertion point. With no rotation, scale 2, origin (1, 1, 0) and
    // position (10, 20, 0) it is (8, 18, 0), and the origin lands at 2 + 8 = 10 and 2 + 18 = 20.
    m.entry[r][3] = position[r] - (rows[r][0] * origin.x + rows[r][1] * origin.y + rows[r][2] * origin.z);
  }
  // The bottom row was left as the default constructor set it, that of the identity.
  return m;
}

// Random blocks, each referring only to blocks made after it, of lines,
// circles, arcs, points and texts (the kinds a step hands back whole) and
// references, some of them to an empty block.
class RandomBlocks
{
public:
  explicit RandomBlocks(unsigned int seed) : m_random(seed), m_pDb(DbTest::newDatabase())
  {
    // Gives 2 to 5 blocks.
    const int blocks = 2 + int(m_random() % 4);
    for (int b = 0; b < blocks; ++b)
    {
      const OdGePoint3d origin(uniform(-2, 2), uniform(-2, 2), 0.0);
      m_blocks.push_back({newBlock(m_pDb.get(), OdString().format(L"R%d", b).c_str(), origin), origin, {}});
    }
    m_empty = newBlock(m_pDb.get(), L"EMPTY");
    // Filling starts only when all blocks and the empty one exist, since fill picks its targets by
    // their number. Going from the last block to the first means that a block already has its
    // entities when another one refers to it.
    for (int b = blocks - 1; b >= 0; --b)
      fill(b);
    // The call also writes m_topPlacement, where Walk starts.
    m_top = DbTest::appendToModelSpace(m_pDb.get(), reference(0, m_topPlacement));
  }

  const OdDbObjectId& Top() const { return m_top; }

  // The leaves a walk of the blocks from the top reference gives.
  std::vector<WalkedLeaf> Walk() const
  {
    std::vector<WalkedLeaf> leaves;
    // The start matches a pick of the top reference: its id alone, the index -1 and its placement
    // as the first transform.
    walk(0, {m_top}, {-1}, m_topPlacement, leaves);
    return leaves;
  }

private:
  struct Entity
  {
    OdDbObjectId id;
    int block = -1; // the referred block, -2 the empty one, -1 none
    // Set for references only; walk uses it where block is 0 or more.
    OdGeMatrix3d placement;
  };
  struct Block
  {
    OdDbObjectId id;
    OdGePoint3d origin;
    std::vector<Entity> entities;
  };

  // The engine's numbers are fixed by the standard but those of the distribution are not, so a
  // seed may name another drawing with another standard library. The expected leaves follow the
  // drawing either way.
  double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
  OdGePoint3d point() { return OdGePoint3d(uniform(-9, 9), uniform(-9, 9), uniform(-1, 1)); }

  // Makes a reference to the given block, or to the empty one if the number is negative, and
  // returns its placement through placed, worked out from the same random values.
  OdDbBlockReferencePtr reference(int block, OdGeMatrix3d& placed)
  {
    const OdGePoint3d position = point();
    const double rotation = uniform(-3, 3);
    // About one reference in four is mirrored in X, so transforms that reverse the orientation are
    // tried too.
    const double mirror = m_random() % 4 == 0 ? -1.0 : 1.0;
    const OdGeScale3d scale(mirror * uniform(0.5, 2), uniform(0.5, 2), uniform(0.5, 2));
    OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(block < 0 ? m_empty : m_blocks[block].id);
    pReference->setPosition(position);
    pReference->setRotation(rotation);
    pReference->setScaleFactors(scale);
    placed = placement(position, rotation, scale, block < 0 ? OdGePoint3d::kOrigin : m_blocks[block].origin);
    return pReference;
  }

  // Only kinds that come back whole belong here. A polyline, for one, would be split into its
  // sides, and the counts would no longer agree with Walk, which records one leaf per entity.
  OdDbEntityPtr leafEntity()
  {
    switch (m_random() % 5)
    {
    case 0:
      return DbTest::line(point(), point());
    case 1:
      return DbTest::circle(point(), uniform(0.1, 3));
    case 2:
    {
      OdDbArcPtr pArc = OdDbArc::createObject();
      pArc->setCenter(point());
      pArc->setRadius(uniform(0.1, 3));
      // The ranges do not overlap: the end angle is at least 0.5 above the start angle, so no arc
      // is empty.
      pArc->setStartAngle(uniform(0, 3));
      pArc->setEndAngle(uniform(3.5, 6));
      return pArc;
    }
    case 3:
    {
      OdDbPointPtr pPoint = OdDbPoint::createObject();
      pPoint->setPosition(point());
      return pPoint;
    }
    default:
    {
      OdDbTextPtr pText = OdDbText::createObject();
      pText->setPosition(point());
      pText->setTextString(L"T");
      return pText;
    }
    }
  }

  void fill(int b)
  {
    // At least one entity, so that only the block made to be empty is empty. Walk relies on this:
    // a reference to an empty block is a leaf itself, and Walk knows such a one only by the number
    // -2.
    const int count = 1 + int(m_random() % 7);
    for (int i = 0; i < count; ++i)
    {
      Entity entity;
      // The number of blocks after this one. With 4 blocks and b = 1 it is 2, and the target is 2
      // + 0 or 2 + 1. For the last block it is 0; the test below then avoids a remainder by zero,
      // and the kinds 0 to 2 become plain entities.
      const int deeper = int(m_blocks.size()) - b - 1;
      const unsigned int kind = m_random() % 10;
      if (deeper > 0 && kind < 3)
        entity.block = b + 1 + int(m_random() % unsigned(deeper));
      else if (kind == 3)
        entity.block = -2;
      // The call to reference fills entity.placement, so the entity may be copied into the record
      // only after this statement.
      entity.id = addTo(m_blocks[b].id, entity.block == -1 ? leafEntity()
                                                            : OdDbEntityPtr(reference(entity.block, entity.placement)));
      m_blocks[b].entities.push_back(entity);
    }
  }

  // Goes through the record depth first, in the order the entities were added, which is the order
  // the leaves must come in.
  void walk(int b, const std::vector<OdDbObjectId>& ids, const std::vector<int>& indices,
            const OdGeMatrix3d& transform, std::vector<WalkedLeaf>& leaves) const
  {
    int counter = 0;
    for (const Entity& entity : m_blocks[b].entities)
    {
      std::vector<OdDbObjectId> childIds = ids;
      std::vector<int> childIndices = indices;
      childIds.push_back(entity.id);
      // The counter starts again in each block and also counts references that are entered, so the
      // index is the place in the block and not the number of leaves so far.
      childIndices.push_back(counter++);
      if (entity.block >= 0)
        walk(entity.block, childIds, childIndices, transform * entity.placement, leaves);
      else
        leaves.push_back({childIds, childIndices, transform});
    }
  }

  std::mt19937 m_random;
  OdDbDatabasePtr m_pDb;
  std::vector<Block> m_blocks;
  OdDbObjectId m_empty;
  OdGeMatrix3d m_topPlacement;
  OdDbObjectId m_top;
};

// The two sides multiply their matrices in different ways, so the entries are compared within a
// tolerance and not for equality.
void expectNear(const OdGeMatrix3d& actual, const OdGeMatrix3d& expected, const std::string& where)
{
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k)
      EXPECT_NEAR(actual.entry[r][k], expected.entry[r][k], 1e-9) << where << " entry " << r << k;
}
} // namespace

// Random nested blocks at level 1 give, in order, the leaves of a plain
// recursive walk: the same ids, indices and transforms, whatever mix of
// kinds the blocks hold.
TEST(WyBlockDecompose, RandomNestedBlocksGiveTheLeavesOfARecursiveWalk)
{
  for (unsigned int seed = 1; seed <= 60; ++seed)
  {
    const RandomBlocks blocks(seed);
    const std::vector<WalkedLeaf> expected = blocks.Walk();
    CWySubentPaths out;
    ASSERT_EQ(split(pathOf(blocks.Top()), out), kFilterLeaves) << "seed " << seed;
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    ASSERT_EQ(leaves.size(), expected.size()) << "seed " << seed;
    for (std::size_t i = 0; i < leaves.size(); ++i)
    {
      const std::string where = "seed " + std::to_string(seed) + " leaf " + std::to_string(i);
      const CWySubentPath& path = *leaves[i].m_pPath;
      // Database entities are reached by database steps alone at level 1, so there is no in-memory
      // half.
      EXPECT_TRUE(leaves[i].m_pDetail.isNull()) << where;
      const OdDbObjectIdArray& ids = path.path().objectIds();
      EXPECT_EQ(std::vector<OdDbObjectId>(ids.begin(), ids.end()), expected[i].ids) << where;
      EXPECT_EQ(std::vector<int>(path.indices().begin(), path.indices().end()), expected[i].indices) << where;
      // A path without a stored transform counts as the identity.
      expectNear(path.transform() ? *path.transform() : OdGeMatrix3d::kIdentity, expected[i].transform, where);
    }
  }
}

// A chain of references down to a block of one line: the line lies within
// the nesting cap when its path has at most the cap's ids, and beyond it
// with one more, where it is capped, whole.
TEST(WyBlockDecompose, ALineJustPastTheNestingCapIsCapped)
{
  const int cap = WySelectionSetHelper::kMaxNesting;
  // The pair sits on both sides of the limit, so a comparison that is off by one fails in one of
  // the two rounds.
  for (int lineIds : {cap, cap + 1})
  {
    const OdDbDatabasePtr pDb = DbTest::newDatabase();
    // The top reference, one reference per block but the last, the line.
    const int blocks = lineIds - 1;
    std::vector<OdDbObjectId> chain;
    for (int i = 0; i < blocks; ++i)
      chain.push_back(newBlock(pDb.get(), OdString().format(L"N%d", i).c_str()));
    // The last block gets no reference, only the line. For lineIds = 4 there are three blocks, and
    // the path is the top reference, the one in N0, the one in N1 and the line in N2: 4 ids.
    for (int i = 0; i + 1 < blocks; ++i)
      addTo(chain[i], referenceTo(chain[i + 1], OdGePoint3d(1, 0, 0)));
    addTo(chain.back(), DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
    const OdDbObjectId top = DbTest::appendToModelSpace(pDb.get(), referenceTo(chain[0], OdGePoint3d::kOrigin));
    CWySubentPaths out;
    EXPECT_EQ(split(pathOf(top), out), lineIds > cap ? kFilterCapped : kFilterLeaves) << lineIds;
    const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
    ASSERT_EQ(leaves.size(), 1u) << lineIds;
    // Being capped does not shorten the path: the line is still named by all of its ids and still
    // opens as a line.
    EXPECT_EQ(int(leaves[0].m_pPath->path().objectIds().size()), lineIds);
    EXPECT_FALSE(OdDbLine::cast(worldEntity(leaves[0])).isNull()) << lineIds;
  }
}
