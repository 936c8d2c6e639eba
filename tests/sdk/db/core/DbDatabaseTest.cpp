/*
 * Checks what a freshly made database holds, by running it through its public getters and setters.
 * Each test makes its own database through newDatabase or a services object, so no drawing state
 * passes from one test to the next. Where both kinds are compared, the default drawing must have
 * its standard records and the bare one must have the same containers with nothing in them.
 * Failures are checked as codes through errorOf. The class tests look instead at the class
 * dictionary, which is global and outlives the databases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "db/objects/DbAnnotationScale.h"
#include "db/entities/DbArc.h"
#include "db/entities/DbCircle.h"
#include "db/objects/DbDictionary.h"
#include "db/tables/DbDimStyleTableRecord.h"
#include "db/entities/DbEllipse.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbLinetypeTableRecord.h"
#include "db/objects/DbObjectContextManager.h"
#include "db/tables/DbRegAppTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbSymUtil.h"
#include "db/tables/DbTextStyleTableRecord.h"
#include "db/tables/DbUCSTableRecord.h"
#include "db/tables/DbViewTableRecord.h"
#include "db/entities/DbViewport.h"
#include "db/tables/DbViewportTableRecord.h"
#include "root/RxDictionary.h"
#include "support/DbTestUtil.h"

using DbTest::errorOf;
using DbTest::newDatabase;

namespace
{
// Pointer to a const getter that returns an object id. It is called on the raw pointer, as in
// (pDb.get()->*getter)(), so one loop can visit all the tables.
typedef OdDbObjectId (OdDbDatabase::*TableGetter)() const;

// A table added here also changes the count of 9 that the first test expects, and it must start
// empty in a database made without defaults.
const TableGetter kTableGetters[] = {
  &OdDbDatabase::getBlockTableId,   &OdDbDatabase::getLayerTableId,
  &OdDbDatabase::getTextStyleTableId, &OdDbDatabase::getLinetypeTableId,
  &OdDbDatabase::getViewTableId,    &OdDbDatabase::getUCSTableId,
  &OdDbDatabase::getViewportTableId, &OdDbDatabase::getRegAppTableId,
  &OdDbDatabase::getDimStyleTableId};
} // namespace

TEST(DbDatabaseTest, NineDistinctTablesAndTheNamedObjectsDictionary)
{
  // The tables and the named objects dictionary must exist in both kinds of database; only what
  // they hold differs.
  for (const bool defaultDrawing : {true, false})
  {
    const OdDbDatabasePtr pDb = newDatabase(defaultDrawing);
    // The set drops repeated ids, so two getters answering the same table would leave 8 or fewer
    // ids and fail the count below.
    std::set<OdDbObjectId> ids;
    for (const TableGetter getter : kTableGetters)
    {
      const OdDbObjectId id = (pDb.get()->*getter)();
      const OdDbObjectPtr pTable = id.safeOpenObject();
      // The getters return plain ids, so the kind of the opened object has to be checked at run
      // time.
      EXPECT_TRUE(pTable->isKindOf(OdDbSymbolTable::desc()));
      EXPECT_EQ(pTable->database(), pDb.get());
      ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 9u);
    const OdDbDictionaryPtr pNod = pDb->getNamedObjectsDictionaryId().safeOpenObject();
    // A default drawing's named objects hold its layouts.
    EXPECT_EQ(pNod->numEntries(), defaultDrawing ? 1u : 0u);
    // The dictionary is a root object of its own: its id must not be one of the nine collected
    // above.
    EXPECT_EQ(ids.count(pNod->objectId()), 0u);
    EXPECT_TRUE(pDb->getFilename().isEmpty());
  }
}

// A default drawing has layer "0", the two space blocks and the
// "*Active" viewport record; without it the tables are empty.
TEST(DbDatabaseTest, TheStandardRecordsOfADefaultDrawing)
{
  const OdDbDatabasePtr pDb = newDatabase();
  EXPECT_EQ(OdDbSymUtil::getSymbolName(pDb->getLayerZeroId()), OdString(L"0"));
  EXPECT_EQ(OdDbSymUtil::getSymbolName(pDb->getModelSpaceId()), OdString(L"*Model_Space"));
  EXPECT_EQ(OdDbSymUtil::getSymbolName(pDb->getPaperSpaceId()), OdString(L"*Paper_Space"));
  // A right name alone does not show that a record sits in its table, so the owner is compared
  // with the table's id as well.
  EXPECT_EQ(pDb->getLayerZeroId().safeOpenObject()->ownerId(), pDb->getLayerTableId());
  EXPECT_EQ(pDb->getModelSpaceId().safeOpenObject()->ownerId(), pDb->getBlockTableId());
  const OdDbSymbolTablePtr pViewports = pDb->getViewportTableId().safeOpenObject();
  const OdDbViewportTableRecordPtr pActive = pViewports->getAt(L"*Active", OdDb::kForRead);
  // Ends the test here if the record is missing, because the next line dereferences the pointer.
  ASSERT_FALSE(pActive.isNull());
  EXPECT_EQ(pActive->renderMode(), OdDb::k2DOptimized);

  const OdDbDatabasePtr pEmpty = newDatabase(false);
  // Without the standard records these getters answer a null id instead of throwing, so a caller
  // has to test the id before opening it.
  EXPECT_TRUE(pEmpty->getLayerZeroId().isNull());
  EXPECT_TRUE(pEmpty->getModelSpaceId().isNull());
  for (const TableGetter getter : kTableGetters)
  {
    const OdDbSymbolTablePtr pTable = (pEmpty.get()->*getter)().safeOpenObject();
    // An iterator that is done as soon as it is made has no record to visit. The table itself must
    // still open.
    EXPECT_TRUE(pTable->newIterator()->done());
  }
}

// The variables' defaults, and the values their setters refuse.
TEST(DbDatabaseTest, SystemVariableDefaultsAndRanges)
{
  const OdDbDatabasePtr pDb = newDatabase();
  EXPECT_EQ(pDb->getLUNITS(), 2);
  EXPECT_EQ(pDb->getLUPREC(), 4);
  EXPECT_EQ(pDb->getAUNITS(), 0);
  EXPECT_EQ(pDb->getAUPREC(), 0);
  EXPECT_EQ(pDb->getANGBASE(), 0.0);
  EXPECT_FALSE(pDb->getANGDIR());
  EXPECT_EQ(pDb->getUNITMODE(), 0);
  EXPECT_EQ(pDb->getDIMZIN(), 0);
  EXPECT_EQ(pDb->getELEVATION(), 0.0);
  EXPECT_EQ(pDb->getINSUNITS(), 0);

  // Each value differs from the default checked above, so a setter that stored nothing would be
  // noticed. The reals, such as 1.25 and -3.5, have exact binary forms, which lets EXPECT_EQ
  // compare them without a tolerance.
  pDb->setLUNITS(4);
  pDb->setAUNITS(4);
  pDb->setANGBASE(1.25);
  pDb->setANGDIR(true);
  pDb->setDIMZIN(12);
  pDb->setELEVATION(-3.5);
  pDb->setINSUNITS(2);
  EXPECT_EQ(pDb->getLUNITS(), 4);
  EXPECT_EQ(pDb->getAUNITS(), 4);
  EXPECT_EQ(pDb->getANGBASE(), 1.25);
  EXPECT_TRUE(pDb->getANGDIR());
  EXPECT_EQ(pDb->getDIMZIN(), 12);
  EXPECT_EQ(pDb->getELEVATION(), -3.5);
  EXPECT_EQ(pDb->getINSUNITS(), 2);

  // LUNITS is tried on both sides of its range: 0 and 6 are refused, while 4 was accepted above.
  // Other variables are tried just past one end, for example DIMZIN, which takes 12 but not 16.
  EXPECT_EQ(errorOf([&] { pDb->setLUNITS(0); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setLUNITS(6); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setLUPREC(9); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setAUNITS(5); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setAUPREC(-1); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setUNITMODE(2); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setDIMZIN(16); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setINSUNITS(25); }), eInvalidInput);
  // NaN makes every ordered comparison false, so a check of the form "below the minimum or above
  // the maximum" would let it through. Reals need a test for being finite.
  EXPECT_EQ(errorOf([&] { pDb->setANGBASE(NAN); }), eInvalidInput);
  EXPECT_EQ(errorOf([&] { pDb->setELEVATION(INFINITY); }), eInvalidInput);
  // Still the 4 set earlier, not 0 or 6: a refused call must leave the old value in place.
  EXPECT_EQ(pDb->getLUNITS(), 4);
}

TEST(DbDatabaseTest, MultiThreadedModeIsKept)
{
  // Single-threaded mode is the starting state, and the setter's value must come back unchanged
  // from the getter.
  const OdDbDatabasePtr pDb = newDatabase();
  EXPECT_EQ(pDb->multiThreadedMode(), OdDb::kSTMode);
  pDb->setMultiThreadedMode(OdDb::kMTRendering);
  EXPECT_EQ(pDb->multiThreadedMode(), OdDb::kMTRendering);
}

// Every class is registered with its DXF name once a database exists.
TEST(DbDatabaseTest, ClassesAreRegisteredWithTheirDxfNames)
{
  // The returned pointer is dropped at once. The lookups below therefore rely on classes staying
  // registered after the database that was made here is gone.
  newDatabase();
  const struct
  {
    const OdChar* className;
    const OdChar* dxfName;
    // The descriptor is compared by address, so the dictionary must hold the very object that
    // desc() returns and not an equal copy.
    OdRxClass* desc;
  } classes[] = {{L"OdDbLine", L"LINE", OdDbLine::desc()},
                 {L"OdDbArc", L"ARC", OdDbArc::desc()},
                 {L"OdDbCircle", L"CIRCLE", OdDbCircle::desc()},
                 {L"OdDbEllipse", L"ELLIPSE", OdDbEllipse::desc()},
                 {L"OdDbLayerTableRecord", L"LAYER", OdDbLayerTableRecord::desc()},
                 {L"OdDbViewportTableRecord", L"VPORT", OdDbViewportTableRecord::desc()},
                 {L"OdDbBlockTableRecord", L"BLOCK_RECORD", OdDbBlockTableRecord::desc()},
                 {L"OdDbDictionary", L"DICTIONARY", OdDbDictionary::desc()},
                 {L"OdDbSymbolTable", L"TABLE", OdDbSymbolTable::desc()},
                 {L"OdDbViewport", L"VIEWPORT", OdDbViewport::desc()},
                 {L"OdDbTextStyleTableRecord", L"STYLE", OdDbTextStyleTableRecord::desc()},
                 {L"OdDbLinetypeTableRecord", L"LTYPE", OdDbLinetypeTableRecord::desc()},
                 {L"OdDbViewTableRecord", L"VIEW", OdDbViewTableRecord::desc()},
                 {L"OdDbUCSTableRecord", L"UCS", OdDbUCSTableRecord::desc()},
                 {L"OdDbRegAppTableRecord", L"APPID", OdDbRegAppTableRecord::desc()},
                 {L"OdDbDimStyleTableRecord", L"DIMSTYLE", OdDbDimStyleTableRecord::desc()}};
  for (const auto& c : classes)
  {
    const OdRxClassPtr pClass = odrxClassDictionary()->getAt(c.className);
    ASSERT_FALSE(pClass.isNull()) << OdString(c.className).c_str();
    EXPECT_EQ(pClass.get(), c.desc);
    EXPECT_EQ(pClass->dxfName(), OdString(c.dxfName));
    // Creating through the descriptor shows that the class has a working factory. isA() then names
    // the exact class, where isKindOf() would also accept a derived one.
    const OdRxObjectPtr pObject = pClass->create();
    ASSERT_FALSE(pObject.isNull());
    EXPECT_EQ(pObject->isA(), c.desc);
  }
  EXPECT_TRUE(OdDbArc::desc()->isDerivedFrom(OdDbCurve::desc()));
  EXPECT_TRUE(OdDbCurve::desc()->isDerivedFrom(OdDbEntity::desc()));
  // An arc and a circle are both curves, but neither stands in for the other: code that casts an
  // arc to a circle gets nothing.
  EXPECT_FALSE(OdDbArc::desc()->isDerivedFrom(OdDbCircle::desc()));
  // OdDbCurve is registered as a base only, so create() answers null and callers must check for
  // that.
  EXPECT_TRUE(OdDbCurve::desc()->create().isNull());
}

// A kind of object of the tests' own, named nowhere but here: its definition
// alone must make it known to every database.
class OdDbTestMarker : public OdDbObject
{
  ODDB_DECLARE_MEMBERS(OdDbTestMarker);
};
// Supplies the class, its parent and its DXF name. No other statement here registers the class, so
// the lookup in the next test depends on this line.
ODDB_DEFINE_MEMBERS(OdDbTestMarker, OdDbObject, L"SDK_TEST_MARKER")

TEST(DbDatabaseTest, ANewClassIsRegisteredByItsDefinitionAlone)
{
  newDatabase();
  const OdRxClassPtr pClass = odrxClassDictionary()->getAt(L"OdDbTestMarker");
  ASSERT_FALSE(pClass.isNull());
  EXPECT_EQ(pClass->dxfName(), OdString(L"SDK_TEST_MARKER"));
  EXPECT_TRUE(pClass->isDerivedFrom(OdDbObject::desc()));
  const OdRxObjectPtr pObject = pClass->create();
  ASSERT_FALSE(pObject.isNull());
  EXPECT_EQ(pObject->isA(), OdDbTestMarker::desc());
}

// What the services answer until the host overrides them.
TEST(DbDatabaseTest, HostServicesDefaults)
{
  // Declared before the database so that it is destroyed after it, since locals go in reverse
  // order and the database was made by this object.
  OdStaticRxObject<DbTest::Services> services;
  EXPECT_EQ(services.program(), OdString(L"Drawing SDK"));
  EXPECT_EQ(services.companyName(), OdString(L"HALDEMOR"));
  const OdDbDatabasePtr pDb = services.createDatabase();
  // One reference means that the returned pointer is the sole owner, and the database is freed
  // when it goes out of scope.
  EXPECT_EQ(pDb->numRefs(), 1);
  EXPECT_FALSE(pDb->getModelSpaceId().isNull());
}

// The scales of a new drawing, "1:1" current; getScale gives paper
// units per drawing unit.
TEST(DbDatabaseTest, AnnotationScalesOfANewDrawing)
{
  const OdDbDatabasePtr pDb = newDatabase();
  // A raw pointer that holds no reference; pDb stays in scope for as long as it is used.
  OdDbObjectContextCollection* pScales =
    pDb->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  ASSERT_NE(pScales, nullptr);
  // An unknown collection name gives null, unlike a known collection that is empty, as the bare
  // database shows at the end.
  EXPECT_EQ(pDb->objectContextManager()->contextCollection(L"NO_SUCH_COLLECTION"), nullptr);
  const OdDbAnnotationScalePtr pCurrent = pScales->currentContext();
  ASSERT_FALSE(pCurrent.isNull());
  EXPECT_EQ(pCurrent->getName(), OdString(L"1:1"));
  const struct
  {
    const OdChar* name;
    double scale;
  } cases[] = {{L"1:1", 1.0},  {L"1:2", 0.5},    {L"1:50", 0.02}, {L"1:100", 0.01},
               {L"2:1", 2.0},  {L"100:1", 100.0}};
  for (const auto& c : cases)
  {
    const OdDbAnnotationScalePtr pScale = pScales->getContext(c.name);
    ASSERT_FALSE(pScale.isNull()) << OdString(c.name).c_str();
    // Starts at 0.0, which matches no case, so a getScale that reports success without writing a
    // result fails. For "1:50" the result is 1 / 50 = 0.02, and for "2:1" it is 2.0.
    double scale = 0.0;
    EXPECT_EQ(pScale->getScale(scale), eOk);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_EQ(pScale->collectionName(), OdString(ODDB_ANNOTATIONSCALES_COLLECTION));
  }
  EXPECT_TRUE(pScales->getContext(L"3:7").isNull());
  EXPECT_EQ(pScales->setCurrentContext(pScales->getContext(L"1:50")), eOk);
  EXPECT_EQ(pScales->currentContext()->getName(), OdString(L"1:50"));
  // "1:2" is already in the collection, so adding it again is reported as a duplicate key.
  EXPECT_EQ(pScales->addContext(pScales->getContext(L"1:2")), eDuplicateKey);

  const OdDbDatabasePtr pEmpty = newDatabase(false);
  OdDbObjectContextCollection* pNone =
    pEmpty->objectContextManager()->contextCollection(ODDB_ANNOTATIONSCALES_COLLECTION);
  ASSERT_NE(pNone, nullptr);
  EXPECT_TRUE(pNone->currentContext().isNull());
}
