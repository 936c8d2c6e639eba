/*
 * Checks constraint helpers against a recording engine that is installed through global setters
 * for part of a test. Helper objects and static calls reach whichever provider is set, and the
 * tests compare the engine's records or its return numbers with the expected ones. As the
 * providers are global, they are cleared when the installing object ends, and the accessor test
 * relies on finding them null. The remaining tests cover a small value type and a runtime class
 * that must be registered before use and unregistered afterwards.
 */
#include "commands/constraints/WyConstraintUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/constraints/WyCommandDimExt.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbDimension.h"
#include "support/AssertRecorder.h"
#include "support/ErrorOf.h"

namespace
{
class CountingOperation : public WyConstraints::Operation
{
public:
  // Counts calls only. The operation is a member of the engine, so whoever holds its address may
  // end it but must not delete it.
  void End() override { ++ended; }
  int ended = 0;
};

// The application's engine: records its calls.
class Engine : public CWyConstraintUtils, public CWyAssocNetworkUtils
{
public:
  void CreateOperation(const WyConstraints::OperationArguments& arguments, WyConstraints::Helper& helper) override
  {
    created.push_back(arguments);
    // Each helper gets the address of the same operation, so its counter adds up over successive
    // operations.
    helper.SetOperation(&operation);
  }
  void Calculate(CWyDocument* pDocument) override { calculated.push_back(pDocument); }
  void SetMessagesEnabled(OdDbDatabase* pDb, bool enabled) override { switches.push_back({pDb, enabled}); }
  // The return numbers identify the path taken: the first digit is 1 for the constraint interface
  // and 2 for the network one, the second is 1 without an object id and 2 with one.
  int CalculateConstraints(OdDbDatabase*, const OdArray<OdGeomConstraint*>*,
                           const OdArray<OdDbFullSubentPath>*) override
  {
    return 11;
  }
  int CalculateConstraints(OdDbDatabase*, const OdDbObjectId&, const OdArray<OdGeomConstraint*>*,
                           const OdArray<OdDbFullSubentPath>*) override
  {
    return 12;
  }
  CWyConstraintPropertyUtils* GetConstraintPropertyUtils() override { return nullptr; }
  int CalculateNetworkConstraints(OdDbDatabase*, const OdArray<OdGeomConstraint*>*,
                                  const OdArray<OdDbFullSubentPath>*) override
  {
    return 21;
  }
  int CalculateNetworkConstraints(OdDbDatabase*, const OdDbObjectId&, const OdArray<OdGeomConstraint*>*,
                                  const OdArray<OdDbFullSubentPath>*) override
  {
    return 22;
  }

  CountingOperation operation;
  std::vector<WyConstraints::OperationArguments> created;
  std::vector<CWyDocument*> calculated;
  std::vector<std::pair<OdDbDatabase*, bool>> switches;
};

// Installs the engine as one provider, the other, both or neither.
class Providers
{
public:
  // One engine can be passed for both parameters, since it derives from both interfaces; a null
  // leaves that provider unset.
  Providers(CWyConstraintUtils* pConstraints, CWyAssocNetworkUtils* pNetwork)
  {
    SetConstraintUtils(pConstraints);
    SetAssocNetworkUtils(pNetwork);
  }
  // Sets null and does not restore earlier providers, so these objects are not meant to be nested.
  // Declared after the engine, they are destroyed before it, and no global pointer outlives the
  // engine.
  ~Providers()
  {
    SetConstraintUtils(nullptr);
    SetAssocNetworkUtils(nullptr);
  }
};

// Made-up addresses that serve as identities: they are compared and recorded but must never be
// dereferenced.
auto* const kDocument = reinterpret_cast<CWyDocument*>(0x1000);
auto* const kDb = reinterpret_cast<OdDbDatabase*>(0x2000);

TEST(WyConstraintUtils, CalculateConstraintsGoesToTheProviderInTurn)
{
  Engine engine;
  const OdDbObjectId id(reinterpret_cast<OdDbStub*>(0x30));
  // With both providers set, a call without an id goes to the constraint utilities (11) and one
  // with an id to the network utilities (22). If the preferred provider is missing, the other one
  // answers; if both are, the result is 0.
  const struct
  {
    const char* label;
    bool constraints;
    bool network;
    int withoutId;
    int withId;
  } cases[] = {
    {"both", true, true, 11, 22},
    {"constraint utilities only", true, false, 11, 12},
    {"network utilities only", false, true, 21, 22},
    {"neither", false, false, 0, 0},
  };
  for (const auto& c : cases)
  {
    const Providers providers(c.constraints ? &engine : nullptr, c.network ? &engine : nullptr);
    EXPECT_EQ(CWyAssocNetworkUtils::CalculateConstraints(kDb, nullptr, nullptr), c.withoutId) << c.label;
    EXPECT_EQ(CWyAssocNetworkUtils::CalculateConstraints(kDb, id, nullptr, nullptr), c.withId) << c.label;
  }
}

TEST(WyConstraintUtils, HelperWithoutUtilitiesHoldsNothing)
{
  // Built while no provider is set, so no operation is started. The helper keeps the document and
  // looks for the provider when Calculate() is called: the first call does nothing, the second
  // reaches the engine. Installing the engine later does not start the operation after all.
  WyConstraints::Helper helper(kDocument, WyConstraints::OperationType(3), nullptr, nullptr);
  EXPECT_EQ(helper.GetOperation(), nullptr);
  helper.Calculate();
  Engine engine;
  const Providers providers(&engine, nullptr);
  helper.Calculate();
  EXPECT_EQ(engine.calculated, std::vector<CWyDocument*>{kDocument}) << "the helper keeps its document";
  EXPECT_TRUE(engine.created.empty());
}

TEST(WyConstraintUtils, HelperStartsCalculatesAndEndsItsOperation)
{
  Engine engine;
  const Providers providers(&engine, nullptr);
  OdArray<OdDbObjectId> ids;
  OdDbObjectId id(reinterpret_cast<OdDbStub*>(0x44));
  {
    // The inner block ends the helper's life before the last check, which shows that its
    // destructor does not end an operation that Done() has already ended.
    WyConstraints::Helper helper(kDocument, WyConstraints::OperationType(2), &ids, &id);
    ASSERT_EQ(engine.created.size(), 1u);
    EXPECT_EQ(engine.created[0].pDocument, kDocument);
    EXPECT_EQ(engine.created[0].type, 2);
    EXPECT_EQ(engine.created[0].pIds, &ids);
    EXPECT_EQ(engine.created[0].id, id);
    EXPECT_EQ(helper.GetOperation(), &engine.operation);
    helper.Calculate();
    EXPECT_EQ(engine.calculated, std::vector<CWyDocument*>{kDocument});

    helper.Init(kDocument, WyConstraints::OperationType(5), nullptr, nullptr);
    EXPECT_EQ(engine.operation.ended, 1) << "Init ends the running operation first";
    ASSERT_EQ(engine.created.size(), 2u);
    // A null id pointer reaches the engine as a null id, not as the id of the earlier operation.
    EXPECT_TRUE(engine.created[1].id.isNull());

    helper.Done();
    EXPECT_EQ(engine.operation.ended, 2);
    EXPECT_EQ(helper.GetOperation(), nullptr);
    helper.Calculate();
    EXPECT_EQ(engine.calculated.size(), 1u) << "Done forgets the document";
  }
  EXPECT_EQ(engine.operation.ended, 2) << "nothing left to end";
}

TEST(WyConstraintUtils, MessageDisablersTurnMessagesBackOnWhenTheOutermostEnds)
{
  Engine engine;
  const Providers providers(&engine, nullptr);
  auto* const otherDb = reinterpret_cast<OdDbDatabase*>(0x3000);
  {
    // Disablers are counted per database. Leaving the inner block destroys "other" first, which
    // turns messages on for otherDb, and then "inner", which sends false for kDb once more because
    // "outer" still holds. Only the end of "outer" sends true, so six calls are recorded in all.
    const CWyConstraintMessageDisabler outer(kDb);
    {
      const CWyConstraintMessageDisabler inner(kDb);
      const CWyConstraintMessageDisabler other(otherDb);
    }
    EXPECT_EQ(engine.switches.back(), std::make_pair(kDb, false)) << "the outer one still holds";
  }
  const std::vector<std::pair<OdDbDatabase*, bool>> expected = {
    {kDb, false}, {kDb, false}, {otherDb, false}, {otherDb, true}, {kDb, false}, {kDb, true}};
  EXPECT_EQ(engine.switches, expected);

  // A null database switches nothing: the list keeps its six entries.
  const CWyConstraintMessageDisabler none(nullptr);
  EXPECT_EQ(engine.switches.size(), expected.size());
}

TEST(WyConstraintUtils, AccessorsKeepWhatTheyAreGiven)
{
  // Passes only if every earlier test has cleared its providers.
  EXPECT_EQ(GetConstraintUtils(), nullptr);
  EXPECT_EQ(GetAssocNetworkUtils(), nullptr);
  EXPECT_EQ(GetZBDimensionWidget(), nullptr);
  auto* const pWidget = reinterpret_cast<CZBDimensionWidget*>(0x5000);
  SetZBDimensionWidget(pWidget);
  EXPECT_EQ(GetZBDimensionWidget(), pWidget);
  // Put back to null, since the setting is global and this test expects null when it starts.
  SetZBDimensionWidget(nullptr);
}

TEST(WyConstraintUtils, GripParameterKeepsComponentAndPath)
{
  const IWyBlockConstraintUtils::ConstraintGripParameter empty;
  // A default grip has type 0 and an empty path, so both can be read before anything is set.
  EXPECT_EQ(empty.getType(), 0);
  EXPECT_TRUE(empty.getPath().objectIds().isEmpty());
  const OdDbFullSubentPath path(OdDbObjectId(reinterpret_cast<OdDbStub*>(0x60)),
                                OdDbSubentId(OdDb::kEdgeSubentType, 4));
  const IWyBlockConstraintUtils::ConstraintGripParameter grip(IWyBlockConstraintUtils::ParameterComponent(7), path);
  EXPECT_EQ(grip.getType(), 7);
  EXPECT_EQ(grip.getPath().subentId().index(), 4);
  EXPECT_EQ(grip.getPath().objectIds(), path.objectIds());
}

class DimExtClass : public ::testing::Test
{
protected:
  // Registration is global to the process. It is paired with rxUninit() around each test because a
  // second rxInit() on a registered class fails.
  void SetUp() override { CWyCommandDimExt::rxInit(); }
  void TearDown() override { CWyCommandDimExt::rxUninit(); }
};

TEST_F(DimExtClass, HoldsOnlyDimensions)
{
  OdRxObjectImpl<CWyCommandDimExt> ext;
  // The object lives on the stack. The extra reference keeps its count above zero when smart
  // pointers let go, so none of them tries to delete it.
  ext.addRef();
  EXPECT_TRUE(ext.GetDimension().isNull());
  EXPECT_FALSE(ext.getUseAltPoint());
  EXPECT_EQ(ext.getAltPoint(), OdGePoint3d::kOrigin);

  // An object of the wrong class is not stored and raises no error: the dimension simply reads as
  // null.
  ext.SetDimension(OdDbLine::createObject());
  EXPECT_TRUE(ext.GetDimension().isNull()) << "a line is no dimension";
  const OdDbRotatedDimensionPtr pDimension = OdDbRotatedDimension::createObject();
  ext.SetDimension(pDimension);
  EXPECT_EQ(ext.GetDimension().get(), pDimension.get());

  ext.setUseAltPoint(true);
  ext.setAltPoint(OdGePoint3d(1, 2, 3));
  EXPECT_TRUE(ext.getUseAltPoint());
  EXPECT_EQ(ext.getAltPoint(), OdGePoint3d(1, 2, 3));
}

TEST_F(DimExtClass, RegisteredOnceWithoutConstructor)
{
  ASSERT_NE(CWyCommandDimExt::desc(), nullptr);
  EXPECT_EQ(CWyCommandDimExt::desc()->name(), OdString(L"CWyCommandDimExt"));
  EXPECT_EQ(CWyCommandDimExt::desc()->myParent(), OdRxObject::desc());
  // The class has no creator function, so asking for an instance through its pseudo constructor
  // gives a null pointer.
  EXPECT_TRUE(CWyCommandDimExt::pseudoConstructor().isNull());
  // SetUp() has already registered the class, so the call below is the second one. It raises an
  // assertion as well as the error, and the recorder must be in place beforehand to collect that
  // one text.
  const AssertRecorder recorder;
  EXPECT_EQ(errorOf([] { CWyCommandDimExt::rxInit(); }), eAlreadyInitialized);
  EXPECT_EQ(recorder.texts().size(), 1u);
}
} // namespace
