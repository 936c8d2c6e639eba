// External references, block references, dimensions, break records,
// dictionary variables, underlay definitions, linetype files and the
// dynamic-block views of the SDK, with the drawings ezdxf wrote
// (tests/documents/oracles/refs_oracle.py).
#include <gtest/gtest.h>

#include <cmath>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbBreakData.h"
#include "db/objects/DbDictionary.h"
#include "db/objects/DbDictionaryVar.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/entities/DbDimension.h"
#include "db/dxf/DbDxfIo.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/objects/DbUnderlayDefinition.h"
#include "db/objects/DbXrecord.h"
#include "db/tables/DbXrefGraph.h"
#include "db/dynblocks/DbDynBlocksModule.h"
#include "root/RxDynamicLinker.h"
#include "support/DxfFixture.h"

using namespace DbTest;

namespace
{
// The block table is opened for read whatever the mode is; the mode applies only to the record. A
// test that loads a reference or changes a block therefore passes kForWrite, and lookups keep the
// default.
OdDbBlockTableRecordPtr blockNamed(OdDbDatabase& db, const OdString& name, OdDb::OpenMode mode = OdDb::kForRead)
{
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject();
  return OdDbBlockTableRecord::cast(pBlocks->getAt(name, mode));
}

// With the default empty path the record is an ordinary block; a path makes it an external
// reference, which starts out unresolved. The id is returned instead of the open record, so each
// caller opens the block in the mode it needs.
OdDbObjectId addBlock(OdDbDatabase& db, const OdString& name, const OdString& path = OdString())
{
  const OdDbSymbolTablePtr pBlocks = db.getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(name);
  pBlock->setPathName(path);
  return pBlocks->add(pBlock);
}

// Only the block is set on the new reference, so position, rotation and scale keep their defaults.
// The receiving block is opened for write because appending changes it, and it can be model space
// or any other block, which lets the tests nest references.
OdDbObjectId insert(const OdDbObjectId& into, const OdDbObjectId& block)
{
  const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  pReference->setBlockTableRecord(block);
  return OdDbBlockTableRecordPtr(into.safeOpenObject(OdDb::kForWrite))->appendOdDbEntity(pReference);
}

// The entities come back in the order of the model space iterator. Several tests rely on that and
// address them by index, so an entity appended first is expected at index 0.
std::vector<OdDbEntityPtr> modelSpaceOf(OdDbDatabase& db)
{
  std::vector<OdDbEntityPtr> entities;
  for (OdDbObjectIteratorPtr pIt = modelSpace(&db, OdDb::kForRead)->newIterator(); !pIt->done(); pIt->step())
    entities.push_back(pIt->entity());
  return entities;
}

// The directory macro is joined to the literals around it at compile time, so it has to be a
// string literal itself. The name is widened from Latin-1, which is enough for the plain file
// names used here.
OdString supportFile(const char* name)
{
  return OdString((QStringLiteral(HALDEMOR_TEST_DATA_DIR "/../HALDEMOR/documents/support/") + QString::fromLatin1(name))
                    .toStdWString()
                    .c_str());
}
} // namespace

// The drawings of xref_a.dxf and xref_b.dxf attach each other;
// loading one attaches the other, whose reference back is tied to the first,
// and the graph has the cycle in two nodes.
TEST(DbXref, DrawingsThatAttachEachOtherLoadOnceAndMakeACycle)
{
  const OdDbDatabasePtr pA = readFixture("refs/xref_a.dxf");
  OdDbBlockTableRecordPtr pB = blockNamed(*pA, L"B", OdDb::kForWrite);
  ASSERT_FALSE(pB.isNull());
  EXPECT_TRUE(pB->isFromExternalReference());
  EXPECT_EQ(pB->pathName(), OdString(L"xref_b.dxf"));
  EXPECT_EQ(pB->xrefStatus(), OdDb::kXrfUnresolved);

  // Before loading, the graph holds the host and B alone. B has no outgoing edge yet, because what
  // it attaches becomes known only when its drawing is read.
  OdDbXrefGraph before;
  ASSERT_EQ(OdDbXrefGraph::getFrom(pA.get(), before), eOk);
  ASSERT_EQ(before.numNodes(), 2);
  EXPECT_EQ(before.rootNode()->numOut(), 1);
  EXPECT_EQ(before.rootNode()->out(0)->xrefStatus(), OdDb::kXrfUnresolved);
  EXPECT_EQ(before.rootNode()->out(0)->numOut(), 0);

  // The modification flags are cleared first, so that bit 1 found after the load can only come
  // from the load itself.
  pA->setDBMOD(0);
  ASSERT_EQ(OdDbXRefMan::load(pB.get()), eOk);
  EXPECT_EQ(pB->xrefStatus(), OdDb::kXrfResolved);
  EXPECT_EQ(pA->getDBMOD() & 1, 1);
  OdDbDatabase* pLoadedB = pB->xrefDatabase();
  ASSERT_NE(pLoadedB, nullptr);
  // The block A inside the loaded drawing was never loaded by the test. Its database must be the
  // very object pA, not a second copy read from the same file; otherwise each drawing would keep
  // loading the other.
  const OdDbBlockTableRecordPtr pBackToA = blockNamed(*pLoadedB, L"A");
  EXPECT_EQ(pBackToA->xrefStatus(), OdDb::kXrfResolved);
  EXPECT_EQ(pBackToA->xrefDatabase(), pA.get());

  // A fresh graph is taken, because the first one describes the state before the load.
  OdDbXrefGraph after;
  OdDbXrefGraph::getFrom(pA.get(), after);
  ASSERT_EQ(after.numNodes(), 2);
  OdDbXrefGraphNode* pRoot = after.rootNode();
  OdDbXrefGraphNode* pNodeB = pRoot->out(0);
  EXPECT_EQ(pNodeB->database(), pLoadedB);
  EXPECT_EQ(pNodeB->btrId(), pB->objectId());
  ASSERT_EQ(pNodeB->numOut(), 1);
  // The edge back is compared by node pointer: it must end in the root node itself. A third node
  // standing for the same drawing would hide the cycle and also break the count of two.
  EXPECT_EQ(pNodeB->out(0), pRoot);
  EXPECT_EQ(pRoot->numIn(), 1);
  EXPECT_EQ(pNodeB->numIn(), 1);
}

TEST(DbXref, AMissingFileIsNotFoundAndTheOthersStillLoad)
{
  const OdDbDatabasePtr pC = readFixture("refs/xref_c.dxf");
  OdDbBlockTableRecordPtr pMissing = blockNamed(*pC, L"M", OdDb::kForWrite);
  OdDbBlockTableRecordPtr pA = blockNamed(*pC, L"A", OdDb::kForWrite);
  // The failed load shows up twice, in the returned code and in the status kept on the block. The
  // block gets no database, and the load of A that follows must not be affected.
  EXPECT_EQ(OdDbXRefMan::load(pMissing.get()), eCantOpenFile);
  EXPECT_EQ(pMissing->xrefStatus(), OdDb::kXrfFileNotFound);
  EXPECT_EQ(pMissing->xrefDatabase(), nullptr);
  EXPECT_EQ(OdDbXRefMan::load(pA.get()), eOk);
  // C attaches A, A attaches B and B attaches A again: three drawings.
  OdDbXrefGraph graph;
  OdDbXrefGraph::getFrom(pC.get(), graph);
  // The four nodes are C as the root, the unfound M, A and B. A file that cannot be found still
  // has a node, so the reference stays visible in the graph with its status.
  EXPECT_EQ(graph.numNodes(), 4);
  EXPECT_EQ(graph.rootNode()->numOut(), 2);
  EXPECT_EQ(graph.rootNode()->out(0)->xrefStatus(), OdDb::kXrfFileNotFound);
  // Edges are read by position, M at 0 and A at 1. A is then entered twice, from C and from B,
  // which gives its two incoming edges although it has one node.
  OdDbXrefGraphNode* pNodeA = graph.rootNode()->out(1);
  ASSERT_EQ(pNodeA->numOut(), 1);
  ASSERT_EQ(pNodeA->out(0)->numOut(), 1);
  EXPECT_EQ(pNodeA->out(0)->out(0), pNodeA);
  EXPECT_EQ(pNodeA->numIn(), 2);
  // A block without a path is no reference.
  EXPECT_EQ(OdDbXRefMan::load(modelSpace(pC.get()).get()), eInvalidInput);
}

TEST(DbXref, PathsAreFoundAsWrittenBesideTheHostOrByNameInItsFolder)
{
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString here = QString::fromWCharArray(fixturePath("refs/xref_b.dxf").c_str());
  // The copy is the only file in the folder, so every case that resolves must end at this one
  // file. The drawing that it attaches in turn is not there, and the outer block is still expected
  // to resolve.
  ASSERT_TRUE(QFile::copy(here, folder.filePath(QStringLiteral("attached.dxf"))));
  const OdDbDatabasePtr pHost = newDatabase();
  // The host is never saved; its file name only tells the search which folder it lives in. Without
  // it, a relative path would have nothing to start from.
  pHost->setFilename(OdString(folder.filePath(QStringLiteral("host.dxf")).toStdWString().c_str()));
  // The drive path has to be split at its backslashes on every platform to get attached.dxf out of
  // it. The last case shows that the fallback goes by name and does not accept just any drawing in
  // the folder.
  const struct
  {
    const wchar_t* block;
    const wchar_t* path;
    OdDb::XrefStatus status;
  } cases[] = {
    {L"BESIDE", L"attached.dxf", OdDb::kXrfResolved},
    {L"UP", L"../attached.dxf", OdDb::kXrfResolved},        // by its name in the host's folder
    {L"WINDOWS", L"C:\\drawings\\attached.dxf", OdDb::kXrfResolved},
    {L"ABSOLUTE", L"/nowhere/attached.dxf", OdDb::kXrfResolved},
    {L"OTHER", L"other.dxf", OdDb::kXrfFileNotFound},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(QString::fromWCharArray(c.path).toStdString());
    OdDbBlockTableRecordPtr pBlock = addBlock(*pHost, c.block, c.path).safeOpenObject(OdDb::kForWrite);
    // The returned code is left aside on purpose of the table: one column, the status stored on
    // the block, covers both the found and the missing files.
    OdDbXRefMan::load(pBlock.get());
    EXPECT_EQ(pBlock->xrefStatus(), c.status);
  }
}

TEST(DbXref, ReferenceBlocksAreWrittenWithTheirFlagsAndPath)
{
  const OdDbDatabasePtr pDb = newDatabase();
  addBlock(*pDb, L"PLAN", L"plans/plan.dxf");
  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC32);
  const OdDbDatabasePtr pAgain = odDbReadDxf(written.data(), written.size());
  const OdDbBlockTableRecordPtr pPlan = blockNamed(*pAgain, L"PLAN");
  EXPECT_EQ(pPlan->pathName(), OdString(L"plans/plan.dxf"));
  // Reading restores the reference from its flag and path without looking for the file, so the
  // status is unresolved and not file-not-found, even though no plans/plan.dxf was made.
  EXPECT_EQ(pPlan->xrefStatus(), OdDb::kXrfUnresolved);
  // Flag 4 marks a block as an external reference. The line break on either side of the 4 makes
  // the match exact: a value with further bits, such as 36, would not be found.
  EXPECT_NE(written.find("  2\nPLAN\n 70\n4\n"), std::string::npos);
  EXPECT_EQ(blockNamed(*pAgain, L"*Model_Space")->xrefStatus(), OdDb::kXrfNotAnXref);
}

// Direct references, in block order and then entity order.
TEST(DbBlockReference, ABlockListsTheReferencesThatPointToIt)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId door = addBlock(*pDb, L"DOOR"), frame = addBlock(*pDb, L"FRAME");
  // The nested reference is made first but expected last, because model space comes before FRAME
  // in block order. This tells block order apart from the order of creation.
  const OdDbObjectId inFrame = insert(frame, door);
  const OdDbObjectId first = insert(pDb->getModelSpaceId(), door);
  // This insert shows DOOR a second time through FRAME, but it points to FRAME, so it must not
  // appear in the list. The count stays at three.
  insert(pDb->getModelSpaceId(), frame);
  const OdDbObjectId second = insert(pDb->getModelSpaceId(), door);
  OdDbObjectIdArray ids;
  OdDbBlockTableRecordPtr(door.safeOpenObject())->getBlockReferenceIds(ids);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0], first);
  EXPECT_EQ(ids[1], second);
  EXPECT_EQ(ids[2], inFrame);
}

TEST(DbBlockReference, InsertsKeepBlockPositionAndRotationThroughDxf)
{
  const OdDbDatabasePtr pDb = readFixture("refs/hyperlinks.dxf");
  std::vector<OdDbBlockReferencePtr> references;
  for (const OdDbEntityPtr& pEntity : modelSpaceOf(*pDb))
    if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pEntity); !pReference.isNull())
      references.push_back(pReference);
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0]->blockTableRecord(), blockNamed(*pDb, L"DOOR")->objectId());
  EXPECT_TRUE(references[1]->position().isEqualTo(OdGePoint3d(8, 5, 0)));
  // The entities were taken from the iterator for reading, so the reference has to be upgraded
  // before its rotation can be set.
  references[1]->upgradeOpen();
  references[1]->setRotation(M_PI / 6);
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  const OdDbDatabasePtr pRead = odDbReadDxf(written.data(), written.size());
  int checked = 0;
  for (const OdDbEntityPtr& pEntity : modelSpaceOf(*pRead))
  {
    if (const OdDbBlockReferencePtr pReference = OdDbBlockReference::cast(pEntity); !pReference.isNull())
    {
      // The counter is compared before it is incremented: it is 0 at the first insert, which
      // expects no rotation, and 1 at the second, which expects 30 degrees. DXF stores the angle
      // in degrees, so the value is converted both ways, hence the tolerance.
      EXPECT_NEAR(pReference->rotation(), checked++ == 1 ? M_PI / 6 : 0.0, 1e-15);
    }
  }
  // Without this count the loop would also pass on a drawing whose inserts were lost.
  EXPECT_EQ(checked, 2);
}

// Ezdxf's rotated dimensions with their blocks, origins and gaps.
TEST(DbDimension, DimensionsOfEzdxfReadWithBlockOriginsAndGaps)
{
  const OdDbDatabasePtr pDb = readFixture("refs/dimensions.dxf");
  std::vector<OdDbDimensionPtr> dimensions;
  for (const OdDbEntityPtr& pEntity : modelSpaceOf(*pDb))
    if (const OdDbDimensionPtr pDimension = OdDbDimension::cast(pEntity); !pDimension.isNull())
      dimensions.push_back(pDimension);
  ASSERT_EQ(dimensions.size(), 2u);
  const OdDbRotatedDimensionPtr pFirst = OdDbRotatedDimension::cast(dimensions[0]);
  ASSERT_FALSE(pFirst.isNull());
  EXPECT_TRUE(pFirst->xLine1Point().isEqualTo(OdGePoint3d(0, 0, 0)));
  EXPECT_TRUE(pFirst->xLine2Point().isEqualTo(OdGePoint3d(10, 0, 0)));
  EXPECT_DOUBLE_EQ(pFirst->dimexo(), 0.25);     // the DSTYLE override
  EXPECT_DOUBLE_EQ(dimensions[1]->dimexo(), 0.625); // "Standard" of ezdxf
  const OdDbRotatedDimensionPtr pSecond = OdDbRotatedDimension::cast(dimensions[1]);
  ASSERT_FALSE(pSecond.isNull()); // ezdxf writes aligned dimensions as rotated ones
  // The measured direction is that of a 6-8-10 triangle, about 53.13 degrees or 0.927 radians.
  EXPECT_NEAR(pSecond->rotation(), std::atan2(8.0, 6.0), 1e-12);
  int lines = 0;
  // The block may hold other kinds of entity, so only those that cast to a line are counted.
  for (OdDbObjectIteratorPtr pIt = pFirst->dimBlock()->newIterator(); !pIt->done(); pIt->step())
    lines += OdDbLine::cast(pIt->entity()).isNull() ? 0 : 1;
  EXPECT_EQ(lines, 4);
}

TEST(DbDimension, ANewDimensionDrawsItsLinesOnceAndKeepsThem)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbAlignedDimensionPtr pDimension = OdDbAlignedDimension::createObject();
  pDimension->setXLine1Point(OdGePoint3d(0, 0, 0));
  pDimension->setXLine2Point(OdGePoint3d(3, 4, 0));
  pDimension->setDimLinePoint(OdGePoint3d(-4, 3, 0)); // 5 units off the origins' line
  pDimension->setDimexo(0.5);
  // The dimension joins the drawing before it is recomputed, because its lines go into a block of
  // that drawing. In a new drawing the first such block is *D1.
  appendToModelSpace(pDb.get(), pDimension);
  pDimension->recomputeDimBlock(true);
  const OdDbObjectId blockId = pDimension->dimBlockId();
  ASSERT_FALSE(blockId.isNull());
  EXPECT_EQ(pDimension->dimBlock()->getName(), OdString(L"*D1"));
  std::vector<OdDbLinePtr> lines;
  for (OdDbObjectIteratorPtr pIt = pDimension->dimBlock()->newIterator(); !pIt->done(); pIt->step())
    lines.push_back(pIt->entity());
  ASSERT_EQ(lines.size(), 3u);
  // Along (0.6, 0.8); the extension lines run along (-0.8, 0.6), from the
  // origins' gap to 0.18 past the dimension line.
  expectNear(lines[0]->startPoint(), OdGePoint3d(-4, 3, 0), 1e-12);
  // The origins are (3, 4) apart, so the dimension line runs from (-4, 3) to (-4 + 3, 3 + 4) =
  // (-1, 7).
  expectNear(lines[0]->endPoint(), OdGePoint3d(-1, 7, 0), 1e-12);
  // The gap of 0.5 along (-0.8, 0.6) moves the start from the origin to (-0.4, 0.3). The second
  // extension line starts with the same offset from (3, 4), at (2.6, 4.3).
  expectNear(lines[1]->startPoint(), OdGePoint3d(-0.4, 0.3, 0), 1e-12);
  expectNear(lines[1]->endPoint(), OdGePoint3d(-4 - 0.8 * 0.18, 3 + 0.6 * 0.18, 0), 1e-12);
  expectNear(lines[2]->startPoint(), OdGePoint3d(3 - 0.4, 4 + 0.3, 0), 1e-12);
  // Recomputing again must reuse the block. A new one for each call would leave the old *D1 behind
  // and change the id that the dimension holds.
  pDimension->recomputeDimBlock(true);
  EXPECT_EQ(pDimension->dimBlockId(), blockId);
}

// The SDK's own groups of break records, back from DXF.
TEST(DbBreakData, BreakRecordsComeBackFromDxfWithTheirLinks)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  // The dimension is appended before the line, which is why it is entity 0 and the line entity 1
  // after reading.
  const OdDbObjectId dimensionId = appendToModelSpace(pDb.get(), pDimension);
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId lineId = appendToModelSpace(pDb.get(), pLine);
  pDimension->createExtensionDictionary();
  const OdDbDictionaryPtr pDictionary = pDimension->extensionDictionary().safeOpenObject(OdDb::kForWrite);
  const OdDbBreakDataPtr pData = OdDbBreakData::createObject();
  pData->setDimObjId(dimensionId);
  // The break data goes into the dictionary before any break point is added, since that is what
  // places it in the drawing. A record outside a database refuses break points with eNoDatabase,
  // as the last check before writing shows.
  pDictionary->setAt(L"ACAD_BREAKDATA", pData);
  const OdDbBreakPointRefPtr pManual = OdDbBreakPointRef::createObject();
  pManual->setPointType(OdDbBreakPointRef::kStatic2Point);
  pManual->setLineIndex(3);
  pManual->setBreakPoint(OdGePoint3d(1, 2, 3));
  pManual->setBreakPoint2(OdGePoint3d(4, 5, 6));
  EXPECT_EQ(pData->addBreakPointRef(pManual), eOk);
  const OdDbBreakPointRefPtr pAuto = OdDbBreakPointRef::createObject();
  // The automatic break names the object that causes it instead of fixed points: a path of one id,
  // the line, with an edge of it as the subentity.
  OdDbXrefFullSubentPath path;
  path.objectIds().append(lineId);
  path.subentId() = OdDbSubentId(OdDb::kEdgeSubentType, 0);
  pAuto->setBreakPointId(path);
  pAuto->setLineIndex(-1);
  pData->addBreakPointRef(pAuto);
  // The reactor links the line back to the break data. It is compared after reading with the id in
  // the new drawing, so the handle must have been resolved there and not just copied.
  pLine->addPersistentReactor(pData->objectId());
  EXPECT_EQ(OdDbBreakData::createObject()->addBreakPointRef(OdDbBreakPointRef::createObject()), eNoDatabase);

  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC32);
  const OdDbDatabasePtr pRead = odDbReadDxf(written.data(), written.size());
  const std::vector<OdDbEntityPtr> entities = modelSpaceOf(*pRead);
  ASSERT_EQ(entities.size(), 2u);
  const OdDbDictionaryPtr pReadDictionary = entities[0]->extensionDictionary().safeOpenObject();
  const OdDbBreakDataPtr pReadData = pReadDictionary->getAt(L"ACAD_BREAKDATA", OdDb::kForRead);
  EXPECT_EQ(pReadData->dimObjId(), entities[0]->objectId());
  OdDbObjectIdArray refs;
  pReadData->getBreakPointRef(refs);
  ASSERT_EQ(refs.size(), 2u);
  const OdDbBreakPointRefPtr pReadManual = refs[0].safeOpenObject(), pReadAuto = refs[1].safeOpenObject();
  EXPECT_EQ(pReadManual->pointType(), OdDbBreakPointRef::kStatic2Point);
  EXPECT_EQ(pReadManual->lineIndex(), 3);
  EXPECT_TRUE(pReadManual->breakPoint2().isEqualTo(OdGePoint3d(4, 5, 6)));
  OdDbXrefFullSubentPath readPath;
  pReadAuto->breakPointId(readPath);
  ASSERT_EQ(readPath.objectIds().size(), 1u);
  EXPECT_EQ(readPath.objectIds()[0], entities[1]->objectId());
  EXPECT_EQ(readPath.subentId(), OdDbSubentId(OdDb::kEdgeSubentType, 0));
  EXPECT_TRUE(entities[1]->getPersistentReactors().contains(pReadData->objectId()));
  // Writing the drawing that was read must give the same text to the byte, so order and handles
  // have to survive as well as the values checked one by one.
  EXPECT_EQ(odDbWriteDxf(*pRead, OdDb::vAC32), written);
  // Ownership runs from the dictionary to the break data and from there to each break point.
  EXPECT_EQ(pReadData->ownerId(), pReadDictionary->objectId());
  EXPECT_EQ(pReadManual->ownerId(), pReadData->objectId());
}

// MEASUREMENT and the dictionary variable ezdxf wrote.
TEST(DbDictionaryVar, TheSwitchOfEzdxfReadsAsItsNumber)
{
  const OdDbDatabasePtr pMetric = readFixture("refs/measure_metric.dxf");
  EXPECT_EQ(pMetric->getMEASUREMENT(), 1);
  EXPECT_EQ(readFixture("refs/measure_imperial.dxf")->getMEASUREMENT(), 0);
  const OdDbDictionaryPtr pNamed = pMetric->getNamedObjectsDictionaryId().safeOpenObject();
  const OdDbDictionaryPtr pSwitch = pNamed->getAt(L"AUTOSPLITDIMENSION", OdDb::kForRead);
  const OdDbDictionaryVarPtr pVariable = pSwitch->getAt(L"AUTOSPLITDIM", OdDb::kForRead);
  EXPECT_EQ(pVariable->value(), OdString(L"0"));
  EXPECT_FALSE(pVariable->valueAs<bool>());
  const struct
  {
    const wchar_t* text;
    bool on;
    // The text is read as its leading integer, and the switch is on when that is not zero: "2.5"
    // gives 2 and true. Empty text and text without a number give 0 and false, with no error.
    int number;
  } cases[] = {{L"1", true, 1}, {L"0", false, 0}, {L"2.5", true, 2}, {L"", false, 0}, {L"yes", false, 0}};
  for (const auto& c : cases)
  {
    pVariable->upgradeOpen();
    pVariable->setValue(c.text);
    EXPECT_EQ(pVariable->valueAs<bool>(), c.on) << c.text;
    EXPECT_EQ(pVariable->valueAs<int>(), c.number) << c.text;
  }
}

// The PDF underlay of xref_c.dxf names its file as ezdxf wrote it.
TEST(DbUnderlayDefinition, DefinitionsOfEzdxfNameTheirFiles)
{
  const OdDbDatabasePtr pDb = readFixture("refs/xref_c.dxf");
  const OdDbDictionaryPtr pNamed = pDb->getNamedObjectsDictionaryId().safeOpenObject();
  const OdDbDictionaryPtr pPdfs = pNamed->getAt(L"ACAD_PDFDEFINITIONS", OdDb::kForRead);
  ASSERT_FALSE(pPdfs.isNull());
  ASSERT_EQ(pPdfs->numEntries(), 1u);
  // The new iterator already stands on the first entry, so its object can be taken without a step;
  // the count of one checked above makes sure there is an entry.
  const OdDbUnderlayDefinitionPtr pDefinition = pPdfs->newIterator()->getObject();
  EXPECT_TRUE(pDefinition->isKindOf(OdDbPdfDefinition::desc()));
  EXPECT_EQ(pDefinition->getActiveFileName(), OdString(L"missing.pdf"));
  EXPECT_EQ(pDefinition->getItemName(), OdString(L"1"));
}

// Our own .lin files, through the system services.
TEST(DbLinetypeFile, LoadsNamedPatternsOnceUnlessReplaced)
{
  const OdDbDatabasePtr pDb = newDatabase();
  // The name is given in lower case and found as CENTER afterwards, so names are matched without
  // regard to case.
  EXPECT_EQ(pDb->loadLineTypeFile(L"center", supportFile("inch.lin")), eOk);
  const OdDbSymbolTablePtr pTable = pDb->getLinetypeTableId().safeOpenObject();
  OdDbLinetypeTableRecordPtr pCenter = pTable->getAt(L"CENTER", OdDb::kForRead);
  ASSERT_FALSE(pCenter.isNull());
  ASSERT_EQ(pCenter->numDashes(), 4);
  // Positive lengths are strokes and negative ones gaps. The pattern length adds their absolute
  // values: 1.25 + 0.25 + 0.25 + 0.25 = 2.
  const double dashes[] = {1.25, -0.25, 0.25, -0.25};
  for (int i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(pCenter->dashLengthAt(i), dashes[i]);
  EXPECT_DOUBLE_EQ(pCenter->patternLength(), 2.0);
  EXPECT_EQ(pCenter->comments().find(L"Center"), 0);
  // The metric file leaves CENTER alone unless told to replace it.
  EXPECT_EQ(pDb->loadLineTypeFile(L"CENTER", supportFile("mm.lin")), eOk);
  EXPECT_DOUBLE_EQ(pCenter->dashLengthAt(0), 1.25);
  EXPECT_EQ(pDb->loadLineTypeFile(L"CENTER", supportFile("mm.lin"), OdDb::kDltReplace), eOk);
  // The record opened before the load shows the new values, so replacing rewrites it in place and
  // linetype ids stay valid. The lengths are the inch ones times 25.4: 1.25 becomes 31.75 and 2
  // becomes 50.8.
  EXPECT_DOUBLE_EQ(pCenter->dashLengthAt(0), 31.75);
  EXPECT_DOUBLE_EQ(pCenter->patternLength(), 50.8);
  // The two failures are reported differently: an unknown name comes back as a return code, while
  // a file that cannot be opened throws, which errorOf turns into a code.
  EXPECT_EQ(pDb->loadLineTypeFile(L"NOSUCH", supportFile("mm.lin")), eKeyNotFound);
  EXPECT_EQ(errorOf([&] { pDb->loadLineTypeFile(L"CENTER", supportFile("none.lin")); }), eCantOpenFile);
  // The star asks for every pattern in the file. CENTER is in the table already and must not be
  // added a second time, or the count below would be off.
  EXPECT_EQ(pDb->loadLineTypeFile(L"*", supportFile("mm.lin")), eOk);
  int count = 0;
  for (OdDbSymbolTableIteratorPtr pIt = pTable->newIterator(); !pIt->done(); pIt->step())
    ++count;
  EXPECT_EQ(count, 18 + 14);
  const OdDbLinetypeTableRecordPtr pIso = pTable->getAt(L"ISO10W100", OdDb::kForRead);
  ASSERT_EQ(pIso->numDashes(), 4);
  EXPECT_DOUBLE_EQ(pIso->patternLength(), 18.5);
}

TEST(DbLinetypeFile, PatternsGoThroughDxf)
{
  const OdDbDatabasePtr pDb = newDatabase();
  pDb->loadLineTypeFile(L"DIVIDE", supportFile("inch.lin"));
  const std::string written = odDbWriteDxf(*pDb, OdDb::vAC32);
  const OdDbDatabasePtr pRead = odDbReadDxf(written.data(), written.size());
  const OdDbSymbolTablePtr pTable = pRead->getLinetypeTableId().safeOpenObject();
  const OdDbLinetypeTableRecordPtr pDivide = pTable->getAt(L"DIVIDE", OdDb::kForRead);
  ASSERT_EQ(pDivide->numDashes(), 6);
  // A length of zero is a dot. It adds nothing to the pattern length but is an element of its own,
  // so it must not be dropped on the way through DXF.
  EXPECT_DOUBLE_EQ(pDivide->dashLengthAt(2), 0.0);
  EXPECT_DOUBLE_EQ(pDivide->dashLengthAt(5), -0.2);
  EXPECT_DOUBLE_EQ(pDivide->patternLength(), 1.6);
  EXPECT_EQ(odDbWriteDxf(*pRead, OdDb::vAC32), written);
}

// A definition's "ACAD_ENHANCEDBLOCK" xrecord lists its representations.
TEST(DbDynBlocks, ViewsFollowTheRepresentationsTheDefinitionLists)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId definition = addBlock(*pDb, L"TABLE"), rep = addBlock(*pDb, L"*U1"),
                     plain = addBlock(*pDb, L"CHAIR");
  const OdDbObjectPtr pDefinition = definition.safeOpenObject(OdDb::kForWrite);
  pDefinition->createExtensionDictionary();
  const OdDbXrecordPtr pMark = OdDbXrecord::createObject();
  // Group 340 carries a pointer to an object, so the xrecord stores the representation as an id
  // and not by name. The chain has one item, hence one representation in the cases below.
  const OdResBufPtr pItem = OdResBuf::newRb(340);
  pItem->setObjectId(rep);
  pMark->setFromRbChain(pItem);
  OdDbDictionaryPtr(pDefinition->extensionDictionary().safeOpenObject(OdDb::kForWrite))
    ->setAt(OD_DYNBLOCKS_MARK, pMark);
  const OdDbDynBlocksModulePtr pModule = odrxDynamicLinker()->loadApp(OD_DYNBLOCKS_MODULE_NAME);
  const struct
  {
    OdDbObjectId block;
    OdDbObjectId definition;
    // A definition leads to itself, a representation leads back to the definition that lists it,
    // and a block in neither role gives a null id and an empty list.
    unsigned representations;
  } cases[] = {{definition, definition, 1}, {rep, definition, 1}, {plain, OdDbObjectId(), 0}};
  for (const auto& c : cases)
  {
    const OdDbDynBlockTableRecord_wrapperPtr pView = pModule->DbDynBlockTableRecord_wrapper(c.block);
    EXPECT_EQ(pView->factoryPosition(), 5);
    EXPECT_EQ(pView->blockTableRecordId(), c.definition);
    EXPECT_EQ(pView->isDynamicBlock(), !c.definition.isNull());
    OdDbObjectIdArray reps;
    pView->getAnonymousBlockIds(reps);
    EXPECT_EQ(reps.size(), c.representations);
    const OdDbObjectId referenceId = insert(pDb->getModelSpaceId(), c.block);
    const OdDbBlockReferencePtr pReference = referenceId.safeOpenObject();
    // A view can be made from an open reference or from its id, and both must give the same
    // answers. The anonymous block is always the one that the reference points to, even when that
    // is the definition or a plain block.
    for (const OdDbDynBlockReference_wrapperPtr& pReferenceView :
         {pModule->DbDynBlockReference_wrapper(pReference.get()), pModule->DbDynBlockReference_wrapper(referenceId)})
    {
      EXPECT_EQ(pReferenceView->dynamicBlockTableRecord(), c.definition);
      EXPECT_EQ(pReferenceView->anonymousBlockTableRecord(), c.block);
    }
  }
}
