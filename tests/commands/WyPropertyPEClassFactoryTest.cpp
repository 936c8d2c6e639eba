#include "commands/properties/WyPropertyPEClassFactory.h"

#include <gtest/gtest.h>

#include <set>

#include "commands/constraints/WyConstraintUtils.h"
#include "commands/properties/WyPropertyBase.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbDimension.h"
#include "db/entities/DbHatch.h"
#include "db/entities/DbLine.h"
#include "db/filer/ResBuf.h"
#include "host/FakeHost.h"
#include "services/accessors/WyAssocPatternUtils.h"
#include "support/AssertRecorder.h"
#include "support/DbTestUtil.h"

namespace
{
using Factory = CWyPropertyPEClassFactory;

// Arrays as the application recognises them: by object id.
class Patterns final : public CWyAssocPatternUtils
{
public:
  bool IsRectangularArray(OdDbObject* pObject) override { return rectangular.count(pObject->objectId()) > 0; }
  bool IsPolarArray(OdDbObject* pObject) override { return polar.count(pObject->objectId()) > 0; }
  bool IsPathArray(OdDbObject* pObject) override { return path.count(pObject->objectId()) > 0; }
  // Filled by the tests with ids of references that are in a database. A reference outside any
  // database has a null id and therefore counts as no array.
  std::set<OdDbObjectId> rectangular, polar, path;
};

// The constraint engine of the tests: SDK dimension classes count as
// constraint classes (the pseudo ones do not), and a
// constrained object stands for the class of the object its property
// extension names.
class ConstraintProperties : public CWyConstraintPropertyUtils
{
public:
  // A pseudo class also reports that it derives from OdDbDimension, so the second condition is
  // needed to keep the dynamic constraint classes out. It asks the factory for that class, which
  // exists only between create() and destroy().
  bool IsConstraintClass(const OdRxClass* pClass) override
  {
    return pClass->isDerivedFrom(OdDbDimension::desc()) &&
           !pClass->isDerivedFrom(CWyPropertyPEClassFactory::getClass(CWyPropertyPEClassFactory::kDynamicConstraint));
  }
  // Lets every id through as constrained. The expectations pin how the factory calls it: one id at
  // a time, with mode 0 and the flag set.
  OdArray<OdDbObjectId> FilterConstrainedIds(const OdArray<OdDbObjectId>& ids, int mode, bool flag) override
  {
    EXPECT_EQ(ids.size(), 1u);
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(flag);
    return ids;
  }
  OdRxObject* GetConstraintPropertyObject(CWyPropertyBase*) override { return pRepresentative; }
  // Borrowed, not owned: the test that sets it keeps the object alive through its own smart
  // pointer.
  OdRxObject* pRepresentative = nullptr;
};

// Only GetConstraintPropertyUtils matters to these tests; the other overrides just complete the
// interface. The returned pointer refers to a member and is valid as long as this object.
class Constraints : public CWyConstraintUtils
{
public:
  void CreateOperation(const WyConstraints::OperationArguments&, WyConstraints::Helper&) override {}
  void Calculate(CWyDocument*) override {}
  void SetMessagesEnabled(OdDbDatabase*, bool) override {}
  int CalculateConstraints(OdDbDatabase*, const OdArray<OdGeomConstraint*>*,
                           const OdArray<OdDbFullSubentPath>*) override
  {
    return 0;
  }
  int CalculateConstraints(OdDbDatabase*, const OdDbObjectId&, const OdArray<OdGeomConstraint*>*,
                           const OdArray<OdDbFullSubentPath>*) override
  {
    return 0;
  }
  CWyConstraintPropertyUtils* GetConstraintPropertyUtils() override { return &properties; }
  ConstraintProperties properties;
};

// Answers itself for every object.
class PropertyExtension : public OdStaticRxObject<CWyPropertyBase>
{
public:
  // The smart pointer does not delete the extension when it is released, because OdStaticRxObject
  // leaves the lifetime to the variable that holds it.
  CWyPropertyBasePtr GetPropertyPEForObject(const OdDbObject*) override { return CWyPropertyBasePtr(this); }
};

// Builds the smallest extended data: group 1001 with the application name, followed by group 1000
// with a string. The name has to come first, as it says whose data follows. The tests vary only
// the name.
OdResBufPtr xDataOf(const wchar_t* application)
{
  OdResBufPtr pHead = OdResBuf::newRb(1001);
  pHead->setString(application);
  OdResBufPtr pValue = OdResBuf::newRb(1000);
  pValue->setString(L"marked");
  pHead->setNext(pValue.get());
  return pHead;
}

class PropertyClasses : public ::testing::Test
{
protected:
  // The SDK classes are registered before the factory is created, because the pseudo classes wrap
  // their descriptors.
  void SetUp() override
  {
    CWyFakeHost::RegisterClasses();
    Factory::create();
    m_pDb = DbTest::newDatabase();
  }
  void TearDown() override
  {
    // Tests install a Constraints object that is local to their body, so the global pointer is
    // cleared here and the next test starts without constraint utilities.
    SetConstraintUtils(nullptr);
    Factory::destroy();
  }

  // Adds an empty block to the given database, or to the fixture's when none is given, and returns
  // its id. A path name is all that sets an external block apart from the others here.
  OdDbObjectId addBlock(const wchar_t* name, bool external = false, OdDbDatabase* pDb = nullptr)
  {
    pDb = pDb ? pDb : m_pDb.get();
    const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
    pBlock->setName(name);
    if (external)
      pBlock->setPathName(L"C:/drawings/site.dwg");
    return OdDbSymbolTablePtr(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
  }

  // In the block's database.
  OdDbBlockReferencePtr addReference(const OdDbObjectId& blockId, const wchar_t* xDataApplication = nullptr)
  {
    // The database is taken from the block id, not from m_pDb, so a reference to a block of a
    // second drawing lands in that drawing.
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(blockId);
    DbTest::appendToModelSpace(blockId.database(), pReference);
    if (xDataApplication)
      pReference->setXData(xDataOf(xDataApplication).get());
    return pReference;
  }

  // Puts the dimension into model space, which gives it the real object id that a selection needs,
  // and hands the same dimension back so that a test can create it in the call.
  OdDbDimensionPtr addDimension(const OdDbDimensionPtr& pDimension, bool dynamic)
  {
    pDimension->setConstraintDynamic(dynamic);
    DbTest::appendToModelSpace(m_pDb.get(), pDimension);
    return pDimension;
  }

  // Declared before the database and so destroyed after it: the host still exists when the
  // database is released.
  CWyFakeHost m_host;
  OdDbDatabasePtr m_pDb;
};

// Each row pairs a type with the names its class must report, compared letter for letter, and with
// the SDK class it wraps.
TEST_F(PropertyClasses, FixedPseudoClassesPresentTheirOwnNameAndHierarchy)
{
  const struct
  {
    Factory::ClassType type;
    const wchar_t* name;
    const wchar_t* dxfName;
    OdRxClass* wrapped;
  } classes[] = {
    {Factory::kCloud, L"WyCloud", L"CLOUD", OdDbBlockReference::desc()},
    {Factory::kGradient, L"WyGradient", L"GRADIENT", OdDbHatch::desc()},
    {Factory::kExternalRef, L"WyExternalRef", L"XREF", OdDbBlockReference::desc()},
    {Factory::kVoiceNote, L"WyVoiceNote", L"VNOTE", OdDbBlockReference::desc()},
    {Factory::kDynamicConstraint, L"WyDynamicConstraint", L"DYNAMICCONSTRAINT", OdDbDimension::desc()},
    {Factory::kRectArray, L"WyRectArray", L"Rectangular Array", OdDbBlockReference::desc()},
    {Factory::kPolarArray, L"WyPloarArray", L"Polar Array", OdDbBlockReference::desc()},
    {Factory::kPathArray, L"WyPathArray", L"Path Array", OdDbBlockReference::desc()},
  };
  for (const auto& c : classes)
  {
    OdRxClass* pClass = Factory::getClass(c.type);
    ASSERT_NE(pClass, nullptr) << c.type;
    EXPECT_EQ(pClass->name(), OdString(c.name));
    EXPECT_EQ(pClass->dxfName(), OdString(c.dxfName));
    // The parent is the wrapped class itself, not that class's parent. The chain for a cloud thus
    // runs from WyCloud through the block reference class up to the entity class, while the
    // reverse question, from the SDK class to the pseudo class, is answered with no.
    EXPECT_EQ(pClass->myParent(), c.wrapped);
    EXPECT_TRUE(pClass->isDerivedFrom(pClass));
    EXPECT_TRUE(pClass->isDerivedFrom(c.wrapped));
    EXPECT_TRUE(pClass->isDerivedFrom(OdDbEntity::desc()));
    EXPECT_FALSE(pClass->isDerivedFrom(OdDbLine::desc()));
    EXPECT_FALSE(c.wrapped->isDerivedFrom(pClass)) << "the SDK class knows nothing of the pseudo class";
    EXPECT_EQ(pClass->appNameCallbackPtr(), nullptr);
    EXPECT_EQ(pClass->getOverrule(), nullptr);
  }
  // A value beyond the eight types listed above gives null and no class.
  EXPECT_EQ(Factory::getClass(Factory::ClassType(8)), nullptr);
}

TEST_F(PropertyClasses, PseudoClassCreatesAndExtendsLikeTheWrappedClass)
{
  OdRxClass* pGradient = Factory::getClass(Factory::kGradient);
  // The made object is a real hatch: its isA() names the SDK class, so a pseudo class never shows
  // up as the class of an instance.
  const OdRxObjectPtr pMade = pGradient->create();
  ASSERT_FALSE(pMade.isNull());
  EXPECT_EQ(pMade->isA(), OdDbHatch::desc());

  // Any class serves as the key of an extension.
  OdRxClass* const key = OdDbLine::desc();
  PropertyExtension extension;
  // Extensions are readable through the pseudo class but can be changed only on the SDK class.
  // delX on the pseudo class returns null and leaves the extension in place.
  OdDbHatch::desc()->addX(key, &extension);
  EXPECT_EQ(pGradient->getX(key).get(), &extension);
  EXPECT_TRUE(pGradient->delX(key).isNull());
  EXPECT_EQ(OdDbHatch::desc()->getX(key).get(), &extension) << "a pseudo class removes no extension";
  // Removed for real before addX is tried. Otherwise the null found on the SDK class below could
  // not show that addX through the pseudo class had no effect.
  OdDbHatch::desc()->delX(key);
  EXPECT_TRUE(pGradient->addX(key, &extension).isNull());
  EXPECT_TRUE(OdDbHatch::desc()->getX(key).isNull()) << "a pseudo class adds no extension";
}

TEST_F(PropertyClasses, BlockReferencesByTheirRules)
{
  Patterns patterns;
  const OdDbObjectId plain = addBlock(L"PLAIN");
  const OdDbObjectId external = addBlock(L"SITE", true);
  const OdDbObjectId vnote = addBlock(L"VNOTE");
  // Block names differ by more than case within one drawing.
  const OdDbDatabasePtr pOtherDb = DbTest::newDatabase();
  // A second drawing is needed, since one block table cannot hold both VNOTE and vnote.
  const OdDbObjectId lowerVnote = addBlock(L"vnote", false, pOtherDb.get());

  const OdDbBlockReferencePtr pRect = addReference(plain);
  const OdDbBlockReferencePtr pPolar = addReference(plain);
  const OdDbBlockReferencePtr pPath = addReference(plain);
  const OdDbBlockReferencePtr pVnoteArray = addReference(vnote);
  patterns.rectangular.insert(pRect->objectId());
  patterns.polar.insert(pPolar->objectId());
  patterns.path.insert(pPath->objectId());
  // This reference is both a VNOTE block and a rectangular array, to show what happens when the
  // voice note rule does not apply.
  patterns.rectangular.insert(pVnoteArray->objectId());

  OdRxClass* const own = OdDbBlockReference::desc();
  // The cases also fix the order of the rules. An external block wins over PE_CLOUD data on the
  // reference, and a VNOTE block without FILE_ATTACHMENT data still reaches the array rules. Each
  // reference is made while the table is initialized, in the database of its block.
  const struct
  {
    const char* label;
    OdDbBlockReferencePtr pReference;
    OdRxClass* expected;
  } cases[] = {
    {"plain", addReference(plain), own},
    {"external", addReference(external), Factory::getClass(Factory::kExternalRef)},
    {"external before cloud", addReference(external, L"PE_CLOUD"), Factory::getClass(Factory::kExternalRef)},
    {"cloud", addReference(plain, L"PE_CLOUD"), Factory::getClass(Factory::kCloud)},
    {"voice note", addReference(vnote, L"FILE_ATTACHMENT"), Factory::getClass(Factory::kVoiceNote)},
    {"vnote without attachment is no voice note", addReference(vnote), own},
    {"lower-case vnote is no voice note", addReference(lowerVnote, L"FILE_ATTACHMENT"), own},
    {"vnote without attachment goes on to the array tests", pVnoteArray, Factory::getClass(Factory::kRectArray)},
    {"rectangular array", pRect, Factory::getClass(Factory::kRectArray)},
    {"polar array", pPolar, Factory::getClass(Factory::kPolarArray)},
    {"path array", pPath, Factory::getClass(Factory::kPathArray)},
    {"no block", OdDbBlockReference::createObject(), own},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Factory::getClass(OdDbObjectPtr(c.pReference)), c.expected) << c.label;

  // Either of the two host texts alone must switch array recognition off. Each is reset before the
  // next pass, so the second pass tests the second text by itself.
  for (int text = 0; text < 2; ++text)
  {
    m_host.hostAppServices.m_propertyFactoryTexts[text] = L"gate";
    EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pRect)), own) << "a host text set: arrays stay block references";
    m_host.hostAppServices.m_propertyFactoryTexts[text] = OdString();
  }
}

// No Patterns object exists in this test, so the reference keeps its SDK class; a block named
// ARRAY makes no difference.
TEST_F(PropertyClasses, ArraysNeedThePatternUtilities)
{
  const OdDbBlockReferencePtr pReference = addReference(addBlock(L"ARRAY"));
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pReference)), OdDbBlockReference::desc());
}

// The class follows the hatch's present state: the same object changes from the SDK class to the
// gradient class once its type is set. No database is needed for this rule.
TEST_F(PropertyClasses, GradientHatchesAndOtherObjects)
{
  const OdDbHatchPtr pHatch = OdDbHatch::createObject();
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pHatch)), OdDbHatch::desc());
  pHatch->setHatchObjectType(OdDbHatch::kGradientObject);
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pHatch)), Factory::getClass(Factory::kGradient));
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(OdDbLine::createObject())), OdDbLine::desc());
}

// Without constraint utilities even a dynamic dimension keeps its SDK class. With them, its class
// is made for the SDK class and found again for later dimensions of that kind, so pFirst and
// pSecond share one pointer.
TEST_F(PropertyClasses, DynamicConstraintDimensionsShareOneClassPerSdkClass)
{
  const OdDbDimensionPtr pFirst = addDimension(OdDbRotatedDimension::createObject(), true);
  const OdDbDimensionPtr pSecond = addDimension(OdDbRotatedDimension::createObject(), true);
  const OdDbDimensionPtr pAligned = addDimension(OdDbAlignedDimension::createObject(), true);
  const OdDbDimensionPtr pPlain = addDimension(OdDbRotatedDimension::createObject(), false);

  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pFirst)), OdDbRotatedDimension::desc()) << "no constraint utilities";

  Constraints constraints;
  SetConstraintUtils(&constraints);
  OdRxClass* pRotated = Factory::getClass(OdDbObjectPtr(pFirst));
  ASSERT_NE(pRotated, OdDbRotatedDimension::desc());
  EXPECT_EQ(pRotated->name(), OdString(L"WyDynamic") + OdDbRotatedDimension::desc()->name());
  EXPECT_EQ(pRotated->dxfName(), OdString(L"DYNAMIC") + OdDbRotatedDimension::desc()->dxfName());
  // The new class hangs below the general dynamic constraint class, whose parent is OdDbDimension.
  // It therefore derives from OdDbDimension but not from the rotated dimension class it was named
  // after.
  EXPECT_EQ(pRotated->myParent(), Factory::getClass(Factory::kDynamicConstraint));
  EXPECT_TRUE(pRotated->isDerivedFrom(OdDbDimension::desc()));
  EXPECT_FALSE(pRotated->isDerivedFrom(OdDbRotatedDimension::desc()));
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pSecond)), pRotated);

  OdRxClass* pAlignedClass = Factory::getClass(OdDbObjectPtr(pAligned));
  EXPECT_NE(pAlignedClass, pRotated);
  EXPECT_EQ(pAlignedClass->myParent(), Factory::getClass(Factory::kDynamicConstraint));
  // Asking again after a second class was added still gives the first answer, and a dimension
  // without the dynamic flag keeps its SDK class although the utilities are present.
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pAligned)), pAlignedClass);
  EXPECT_EQ(Factory::getClass(OdDbObjectPtr(pPlain)), OdDbRotatedDimension::desc());
}

TEST_F(PropertyClasses, CommonClassOfMixedSelections)
{
  // Makes an id from a small number used as a stub address. Such ids only fill the selection and
  // must never be opened, as nothing lies behind them.
  const auto ids = [](unsigned long first) {
    return std::set<OdDbObjectId>{OdDbObjectId(reinterpret_cast<OdDbStub*>(first))};
  };
  OdRxClass* const blockRef = OdDbBlockReference::desc();
  OdRxClass* const hatch = OdDbHatch::desc();
  // A cloud, external reference, voice note or gradient in the selection moves the result from the
  // given base up to the entity class, even when it is the only entry, as two cases show. A
  // rectangular array leaves the base as it is.
  const struct
  {
    const char* label;
    const OdRxClass* base;
    CWyClassObjectIds classes;
    const OdRxClass* expected;
  } cases[] = {
    {"cloud and block reference", blockRef,
     {{Factory::getClass(Factory::kCloud), ids(1)}, {blockRef, ids(2)}}, OdDbEntity::desc()},
    {"external reference", blockRef, {{Factory::getClass(Factory::kExternalRef), ids(1)}}, OdDbEntity::desc()},
    {"voice note", blockRef, {{Factory::getClass(Factory::kVoiceNote), ids(1)}}, OdDbEntity::desc()},
    {"rectangular array and block reference", blockRef,
     {{Factory::getClass(Factory::kRectArray), ids(1)}, {blockRef, ids(2)}}, blockRef},
    {"hatch alone", hatch, {{hatch, ids(1)}}, hatch},
    {"gradient and hatch", hatch, {{Factory::getClass(Factory::kGradient), ids(1)}, {hatch, ids(2)}},
     OdDbEntity::desc()},
    {"lines", OdDbLine::desc(), {{OdDbLine::desc(), ids(1)}}, OdDbLine::desc()},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Factory::getCommonClassBase(c.base, c.classes), c.expected) << c.label;
}

// With the constraint engine, a selection of constraint dimensions and other
// objects shows the nearest class all of the objects the dimensions stand
// for derive from, the dynamic-constraint classes left aside.
TEST_F(PropertyClasses, ConstraintSelectionsFindTheNearestCommonClass)
{
  Constraints constraints;
  SetConstraintUtils(&constraints);
  PropertyExtension extension;
  CWyPropertyBase::rxInit();
  // rxInit has to come first, since the class descriptor of CWyPropertyBase serves as the key.
  // Placed on OdDbDimension, the extension is found for the rotated dimension too.
  OdDbDimension::desc()->addX(CWyPropertyBase::desc(), &extension);
  const OdDbDimensionPtr pDimension = addDimension(OdDbRotatedDimension::createObject(), false);
  const OdDbLinePtr pRepresentative = OdDbLine::createObject();
  constraints.properties.pRepresentative = pRepresentative.get();
  OdRxClass* pDynamic = Factory::getClass(OdDbObjectPtr(addDimension(OdDbAlignedDimension::createObject(), true)));

  // The dimension has a real id because the object itself is looked up to learn what it stands
  // for, here the line. The hatch and the dynamic class count by their key, so made-up ids are
  // enough.
  const CWyClassObjectIds mixed = {{OdDbRotatedDimension::desc(), {pDimension->objectId()}},
                                   {OdDbHatch::desc(), {OdDbObjectId(reinterpret_cast<OdDbStub*>(2))}},
                                   {pDynamic, {OdDbObjectId(reinterpret_cast<OdDbStub*>(3))}}};
  EXPECT_EQ(Factory::getCommonClassBase(OdDbEntity::desc(), mixed), OdDbEntity::desc())
    << "a line and a hatch meet at the entity";

  const CWyClassObjectIds dimensionAndLine = {{OdDbRotatedDimension::desc(), {pDimension->objectId()}},
                                              {OdDbLine::desc(), {OdDbObjectId(reinterpret_cast<OdDbStub*>(2))}}};
  // The dimension stands for a line and the other entry is a line, so the result is narrower than
  // the entity class passed in.
  EXPECT_EQ(Factory::getCommonClassBase(OdDbEntity::desc(), dimensionAndLine), OdDbLine::desc());

  // With the dynamic class left aside, only the line entry remains. Its empty id set does not
  // matter, as the class key decides.
  const CWyClassObjectIds onlyDynamic = {{pDynamic, {OdDbObjectId(reinterpret_cast<OdDbStub*>(3))}},
                                         {OdDbLine::desc(), {}}};
  EXPECT_EQ(Factory::getCommonClassBase(OdDbEntity::desc(), onlyDynamic), OdDbLine::desc());

  const CWyClassObjectIds noOther = {{OdDbRotatedDimension::desc(), {pDimension->objectId()}}};
  EXPECT_EQ(Factory::getCommonClassBase(OdDbDimension::desc(), noOther), OdDbDimension::desc())
    << "one kind only: the constraint step is skipped";

  // SDK class descriptors outlive the test, so the local extension is taken off before it goes out
  // of scope, and before rxUninit removes the class that is its key.
  OdDbDimension::desc()->delX(CWyPropertyBase::desc());
  CWyPropertyBase::rxUninit();
}

// Walks through the conditions one after another: no object, class not registered, registered but
// without an extension, and finally an extension on the entity class, which a line reaches by
// inheritance. The second step relies on every earlier rxInit having been paired with rxUninit.
TEST_F(PropertyClasses, GetPropertyPEAsksTheObjectsExtension)
{
  EXPECT_TRUE(CWyPropertyBase::GetPropertyPE(nullptr).isNull());
  const OdDbLinePtr pLine = OdDbLine::createObject();
  EXPECT_TRUE(CWyPropertyBase::GetPropertyPE(pLine.get()).isNull()) << "class not registered";
  CWyPropertyBase::rxInit();
  EXPECT_TRUE(CWyPropertyBase::GetPropertyPE(pLine.get()).isNull()) << "no extension";
  PropertyExtension extension;
  OdDbEntity::desc()->addX(CWyPropertyBase::desc(), &extension);
  EXPECT_EQ(CWyPropertyBase::GetPropertyPE(pLine.get()).get(), &extension);
  OdDbEntity::desc()->delX(CWyPropertyBase::desc());
  CWyPropertyBase::rxUninit();
}

// Runs without the fixture because it has to begin with no factory created. The recorder collects
// assertion texts, and the last one must name the wrapper class.
TEST(WyPropertyPEClassFactory, CreateTwiceOrDestroyAloneIsRefused)
{
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf(&CWyPropertyPEClassFactory::destroy), eNotInitializedYet);
  CWyPropertyPEClassFactory::create();
  EXPECT_EQ(errorOf(&CWyPropertyPEClassFactory::create), eAlreadyInitialized);
  ASSERT_FALSE(recorder.texts().empty());
  EXPECT_NE(recorder.texts().back().find("CWyRxClassWrapper"), std::string::npos);
  // The refused second create() leaves the classes of the first one usable; after destroy() the
  // same request gives null.
  EXPECT_NE(CWyPropertyPEClassFactory::getClass(CWyPropertyPEClassFactory::kCloud), nullptr);
  CWyPropertyPEClassFactory::destroy();
  EXPECT_EQ(CWyPropertyPEClassFactory::getClass(CWyPropertyPEClassFactory::kCloud), nullptr);
}
} // namespace
