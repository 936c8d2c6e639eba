// Annotative objects and the contexts they carry.
#include <gtest/gtest.h>

#include "db/objects/DbAnnotationScale.h"
#include "db/objects/DbAnnotativeObjectPE.h"
#include "db/entities/DbLine.h"
#include "support/DbTestUtil.h"

namespace
{
// Looks up the protocol extension PE that the object's class answers to. The result is null when
// there is none, so the test asserts on it before use.
template <class PE>
OdSmartPtr<PE> extension(const OdDbObject* pObject)
{
  return PE::cast(pObject->queryX(PE::desc()));
}

// The scale stays outside any database. Contexts are matched by name, so a second scale made with
// the same name finds the context added with the first.
OdDbAnnotationScalePtr scale(const wchar_t* name)
{
  const OdDbAnnotationScalePtr pScale = OdDbAnnotationScale::createObject();
  pScale->setName(name);
  return pScale;
}
} // namespace

TEST(DbAnnotative, ContextsOfAnObject)
{
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  // The calls below all pass the line as an argument, so the extensions fetched before the append
  // still serve after it.
  const auto pAnnotative = extension<OdDbAnnotativeObjectPE>(pLine.get());
  const auto pInterface = extension<OdDbObjectContextInterface>(pLine.get());
  const auto pContexts = extension<OdDbObjectContextPE>(pLine.get());
  ASSERT_FALSE(pAnnotative.isNull());
  ASSERT_FALSE(pInterface.isNull());
  ASSERT_FALSE(pContexts.isNull());
  const OdDbAnnotationScalePtr pA = scale(L"A"), pB = scale(L"B");

  // Outside a database an object keeps nothing.
  EXPECT_EQ(pAnnotative->setAnnotative(pLine.get(), true), eNoDatabase);
  EXPECT_EQ(pInterface->addContext(pLine.get(), *pA), eNoDatabase);
  EXPECT_FALSE(pAnnotative->annotative(pLine.get()));

  DbTest::appendToModelSpace(pDb.get(), pLine);
  EXPECT_FALSE(pAnnotative->annotative(pLine.get()));
  EXPECT_EQ(pAnnotative->setAnnotative(pLine.get(), true), eOk);
  EXPECT_TRUE(pAnnotative->annotative(pLine.get()));
  EXPECT_TRUE(pInterface->supportsCollection(pLine.get(), ODDB_ANNOTATIONSCALES_COLLECTION));
  // Becoming annotative adds no context by itself, so there is no default to return yet.
  EXPECT_TRUE(pContexts->getDefaultContextData(pLine.get(), ODDB_ANNOTATIONSCALES_COLLECTION).isNull());

  EXPECT_EQ(pInterface->addContext(pLine.get(), *pA), eOk);
  EXPECT_EQ(pInterface->addContext(pLine.get(), *pB), eOk);
  EXPECT_TRUE(pInterface->hasContext(pLine.get(), *scale(L"a")));
  // The context added first, A, acts as the default until another is set.
  EXPECT_EQ(pContexts->getDefaultContextData(pLine.get(), ODDB_ANNOTATIONSCALES_COLLECTION)->context()->getName(),
            OdString(L"A"));
  EXPECT_TRUE(pContexts->getDefaultContextData(pLine.get(), L"OTHER").isNull());
  EXPECT_EQ(pContexts->setDefaultContext(pLine.get(), *pB), eOk);
  // A context has to be added before it can become the default, so C is refused.
  EXPECT_EQ(pContexts->setDefaultContext(pLine.get(), *scale(L"C")), eKeyNotFound);
  EXPECT_EQ(pInterface->removeContext(pLine.get(), *pB), eOk);
  // The second removal finds nothing and says so in its result.
  EXPECT_EQ(pInterface->removeContext(pLine.get(), *pB), eKeyNotFound);
  EXPECT_FALSE(pInterface->hasContext(pLine.get(), *pB));
  // The default went with it; the remaining context takes its place.
  EXPECT_EQ(pContexts->getDefaultContextData(pLine.get(), ODDB_ANNOTATIONSCALES_COLLECTION)->context()->getName(),
            OdString(L"A"));
}
