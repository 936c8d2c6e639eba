/*
 * Checks how references and keys to drawing objects behave, and what wyOpenObject reports about
 * editing them. A reference stores an object that lives in a database by id and opens it on
 * demand, while a free object is held by pointer and kept alive. Keys order objects by id value,
 * and pairs of keys put the greater key first so that (a, b) equals (b, a). The tests build small
 * databases with helpers that append entities to model space; smart pointers going out of scope
 * close what was opened.
 */
#include "core/WyObjectRef.h"

#include <climits>
#include <stdexcept>

#include "core/WyCurvesCore.h"
#include "db/entities/DbCircle.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "db/entities/DbViewport.h"
#include "support/AssertRecorder.h"
#include "support/DbTestUtil.h"

using namespace DbTest;

namespace
{
OdDbObjectId newLockedLayer(OdDbDatabase* pDb)
{
  const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
  pLayer->setName(L"Locked");
  pLayer->setIsLocked(true);
  const OdDbSymbolTablePtr pLayers = pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite);
  return pLayers->add(pLayer);
}

template <class T>
OdDbObjectId appendOnLayer(OdDbDatabase* pDb, const OdSmartPtr<T>& pEntity, const OdDbObjectId& layerId)
{
  pEntity->setLayer(layerId);
  return appendToModelSpace(pDb, pEntity);
}

OdDbObjectId newLine(OdDbDatabase* pDb)
{
  return appendToModelSpace(pDb, OdDbLine::createObject());
}
} // namespace

TEST(WyObjectRef, DatabaseObjectsByIdOthersByPointer)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId lineId = newLine(pDb.get());
  CWyObjectRef resident;
  {
    const OdDbObjectPtr pLine = lineId.safeOpenObject();
    resident = pLine.get();
  }
  EXPECT_TRUE(resident.GetDbObjectRawPtr().isNull());
  EXPECT_EQ(resident.GetDbObjectRawId(), lineId);
  // The entity was closed; the reference opens it again by id.
  const OdDbObjectPtr pReopened = resident.GetDbObject(false, false);
  ASSERT_FALSE(pReopened.isNull());
  EXPECT_EQ(pReopened->objectId(), lineId);

  OdDbLinePtr pFree = OdDbLine::createObject();
  const CWyObjectRef inMemory(pFree.get());
  OdDbLine* pRaw = pFree.get();
  // From here on inMemory holds the object, and pRaw must not be used after it goes.
  pFree.release();
  // The reference keeps the object alive.
  EXPECT_EQ(inMemory.GetDbObject().get(), pRaw);
  EXPECT_TRUE(inMemory.GetDbObjectId().isNull());
  EXPECT_TRUE(inMemory.IsValid());
  EXPECT_FALSE(inMemory.IsNull());

  // The flag picks what is kept: true the id, false the pointer. The other argument is dropped, so
  // Set also clears the id from before.
  CWyObjectRef byChoice(pRaw, lineId, true);
  EXPECT_TRUE(byChoice.GetDbObjectRawPtr().isNull());
  byChoice.Set(pRaw, lineId, false);
  EXPECT_EQ(byChoice.GetDbObjectRawPtr().get(), pRaw);
  EXPECT_TRUE(byChoice.GetDbObjectRawId().isNull());
  byChoice.Clear();
  EXPECT_TRUE(byChoice.IsNull());
  EXPECT_FALSE(byChoice.IsValid());
}

TEST(WyObjectRef, OpeningAnErasedObject)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId lineId = newLine(pDb.get());
  lineId.safeOpenObject(OdDb::kForWrite)->erase();
  const CWyObjectRef ref(lineId);
  EXPECT_TRUE(ref.GetDbObject(false, false).isNull());
  EXPECT_FALSE(ref.GetDbObject(false, true).isNull());
  // The second flag admits erased objects; the first turns a failed open from a null result into
  // an exception.
  EXPECT_EQ(errorOf([&] { ref.GetDbObject(true, false); }), eWasErased);
}

TEST(WyObjectKey, CompareRunsOppositeToTheUsualSign)
{
  const OdDbDatabasePtr pDb = newDatabase();
  OdDbObjectId a = newLine(pDb.get());
  OdDbObjectId b = newLine(pDb.get());
  // Ids compare by the value of their stub pointer, which need not follow the order of creation,
  // so the two are sorted first.
  if (static_cast<OdDbStub*>(b) < static_cast<OdDbStub*>(a))
    std::swap(a, b);
  const CWyObjectKey keyA(a), keyB(b);
  // A smaller first key gives the positive extreme, so code that calls Compare must not read the
  // sign the way strcmp is read; operator< keeps its usual meaning.
  EXPECT_EQ(Compare(keyA, keyB), INT_MAX);
  EXPECT_EQ(Compare(keyB, keyA), INT_MIN);
  EXPECT_EQ(Compare(keyA, CWyObjectKey(a)), 0);
  EXPECT_TRUE(keyA < keyB);
  EXPECT_FALSE(keyB < keyA);
  EXPECT_TRUE(keyA != keyB);
  // A key made from the open object is the key of its id.
  EXPECT_TRUE(CWyObjectKey(a.safeOpenObject().get()) == keyA);
  // The null key has the smallest value.
  EXPECT_TRUE(CWyObjectKey() < keyA);
}

TEST(WyObjectKeyPair, OrderOfTheTwoDoesNotMatter)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const CWyObjectKey a(newLine(pDb.get())), b(newLine(pDb.get())), c(newLine(pDb.get()));
  const CWyObjectKeyPair ab(a, b), ba(b, a);
  EXPECT_TRUE(ab == ba);
  EXPECT_FALSE(ab < ba);
  EXPECT_FALSE(ba < ab);
  EXPECT_FALSE(ab.first() < ab.second());
  EXPECT_TRUE(CWyObjectKeyPair(a, c) < CWyObjectKeyPair(b, c) ||
              CWyObjectKeyPair(b, c) < CWyObjectKeyPair(a, c));

  // The set key goes first, so the pair is not null.
  const CWyObjectKeyPair half(CWyObjectKey(), a);
  EXPECT_TRUE(half.first() == a);
  EXPECT_FALSE(half.IsNull());
  EXPECT_TRUE(half.IsValid());
  EXPECT_TRUE(CWyObjectKeyPair().IsNull());

  // The pair of references keeps the addresses of the keys, so a and b must outlive it.
  const CWyObjectKeyRefPair refs(&b, &a);
  EXPECT_TRUE(CWyObjectKeyPair(refs) == ab);
  EXPECT_TRUE(refs == CWyObjectKeyRefPair(&a, &b));
  EXPECT_FALSE(refs.IsNull());

  // Without a second argument there is no first key.
  const CWyObjectKeyRefPair lonely(&a);
  EXPECT_EQ(lonely.first(), nullptr);
  EXPECT_EQ(lonely.second(), &a);
  EXPECT_TRUE(lonely.IsNull());
  EXPECT_FALSE(lonely.IsValid());
  // Conversion leaves the missing key in first place, while half above moved its null key behind
  // the set one.
  EXPECT_TRUE(CWyObjectKeyPair(lonely).first().IsNull());
}

TEST(WyObjectPtrArrayVarRef, ThreeKindsOfArrays)
{
  const CWyObjectPtrArrayVarConstRef unset;
  EXPECT_THROW(unset.size(), std::logic_error);
  try
  {
    unset[0];
  }
  catch (const std::logic_error& error)
  {
    EXPECT_STREQ(error.what(), "Variant is not initialized.");
  }

  OdDbCurvePtrArray curves;
  CWyObjectPtrArrayVarRef curveRef(&curves);
  // The reference looks at the caller's array and copies nothing: a later append shows in its
  // size.
  EXPECT_EQ(curveRef.size(), 0u);
  curves.append(OdDbLine::createObject());
  EXPECT_EQ(curveRef.size(), 1u);
  EXPECT_EQ(curveRef[0], curves[0].get());
  {
    AssertRecorder recorder;
    EXPECT_EQ(errorOf([&] { curveRef[1]; }), eInvalidIndex);
  }

  OdDbObjectPtrArray objects;
  objects.append(OdDbCircle::createObject());
  const CWyObjectPtrArrayVarConstRef objectRef(&objects);
  EXPECT_EQ(objectRef[0], objects[0].get());

  WyDbPolylineSegmentArray segments;
  for (int i = 0; i < 3; ++i)
    segments.append(WyCurvesHelper::DbPolylineSegment(i, OdDbLine::createObject().get(), 0, 0, 0));
  const CWyObjectPtrArrayVarConstRef segmentRef(&segments);
  EXPECT_EQ(segmentRef.size(), 3u);
  EXPECT_EQ(segmentRef[2], segments[2].m_pCurve.get());
  // Segments answer an index past the end with null, where the curve array above reports
  // eInvalidIndex.
  EXPECT_EQ(segmentRef[5], nullptr);
}

TEST(WyOpenObject, EditingRules)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbObjectId locked = newLockedLayer(pDb.get());
  const OdDbObjectId lineId = appendOnLayer(pDb.get(), OdDbLine::createObject(), locked);
  const OdDbObjectId viewportId = appendOnLayer(pDb.get(), OdDbViewport::createObject(), locked);
  const OdDbObjectId clipId = appendToModelSpace(pDb.get(), OdDbCircle::createObject());
  // The link is made on both sides: the viewport knows its clip entity, and the circle lists the
  // viewport as a reactor. The circle itself is not put on the locked layer.
  OdDbViewport::cast(viewportId.safeOpenObject(OdDb::kForWrite))->setNonRectClipEntityId(clipId);
  clipId.safeOpenObject(OdDb::kForWrite)->addPersistentReactor(viewportId);

  struct Case
  {
    OdDbObjectId id;
    OdResult result;
  };
  for (const Case& c : {Case{lineId, eOnLockedLayer}, Case{viewportId, eOk}, Case{clipId, OdResult(4)},
                        Case{newLine(pDb.get()), eOk}, Case{pDb->getLayerZeroId(), eOk}})
  {
    OdDbObjectPtr pObject;
    EXPECT_EQ(wyOpenObject(pObject, c.id, OdDb::kForWrite), c.result);
    // A result other than eOk can still come with an open, writable object, so callers must test
    // the result and not the pointer.
    ASSERT_FALSE(pObject.isNull());
    EXPECT_TRUE(pObject->isWriteEnabled());
  }

  // A failed open reports the SDK's error and no object.
  lineId.safeOpenObject(OdDb::kForWrite)->erase();
  OdDbObjectPtr pObject = OdDbLine::createObject();
  EXPECT_EQ(wyOpenObject(pObject, lineId, OdDb::kForRead), eWasErased);
  EXPECT_TRUE(pObject.isNull());
  // With erased objects admitted the open succeeds, and the locked layer is reported even for
  // reading.
  EXPECT_EQ(wyOpenObject(pObject, lineId, OdDb::kForRead, true), eOnLockedLayer);
  EXPECT_NE(wyOpenObject(pObject, OdDbObjectId::kNull, OdDb::kForRead), eOk);
  EXPECT_TRUE(pObject.isNull());
}
