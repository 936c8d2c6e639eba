// The grip-points extension base: the abort switch of the snap query, the
// proxy that forwards to a target chosen per entity, and the helper entity
// that ends the chain in the target.
#include <functional>

#include <gtest/gtest.h>

#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "host/FakeHost.h"
#include "services/accessors/WyUserBreakMonitor.h"
#include "snap/WyGripPointsPE.h"
#include "support/ErrorOf.h"

namespace
{
// Registers the three extension classes once for the whole test program, since desc() of a class
// is usable only after its rxInit. TearDown runs in exactly the reverse order.
class GripClasses : public ::testing::Environment
{
public:
  void SetUp() override
  {
    CWyGripPointsPE::rxInit();
    CWyGripPointsPEProxy::rxInit();
    CWyOsnapHelperEntity::rxInit();
  }
  void TearDown() override
  {
    CWyOsnapHelperEntity::rxUninit();
    CWyGripPointsPEProxy::rxUninit();
    CWyGripPointsPE::rxUninit();
  }
};
// Runs during static initialisation, so the environment is known before the tests start.
// GoogleTest owns the object and deletes it.
const auto* const g_classes = ::testing::AddGlobalTestEnvironment(new GripClasses);

// The application's snap computation; what it does is the test's.
class Target : public CWyGripPointsPE
{
public:
  int getObjectCount() const override { return 1; }
  OdResult getOsnapPointsImpl(const OdDbEntity* pEntity, OdDb::OsnapMode, long, const OdGePoint3d&,
                              const OdGePoint3d&, const OdGeMatrix3d&, OdGePoint3dArray& snapPoints,
                              bool abortAllowed) const override
  {
    ++m_nCalls;
    // The helper entity lives only for the call.
    m_bHelperEntity = pEntity && pEntity->isKindOf(CWyOsnapHelperEntity::desc());
    m_bAbortAllowed = abortAllowed;
    snapPoints.append(OdGePoint3d(1, 2, 3));
    // Runs last, after the point is appended and the fields are set, so a hook that throws or
    // starts another query finds this call already recorded.
    if (m_work)
      m_work(pEntity);
    return eOk;
  }
  OdResult moveGripPointsAtSubentPaths(OdDbEntity*, const OdDbFullSubentPathArray&, const OdDbVoidPtrArray&,
                                       const OdGeVector3d&, OdUInt32 bitFlags) override
  {
    m_movedFlags = bitFlags;
    return eOk;
  }

  mutable int m_nCalls = 0;
  mutable bool m_bHelperEntity = false;
  mutable bool m_bAbortAllowed = false;
  std::function<void(const OdDbEntity*)> m_work;
  OdUInt32 m_movedFlags = 0;
};

class Proxy : public CWyGripPointsPEProxy
{
public:
  // Gives the same target for whatever entity is asked about. Left null, it stands for an entity
  // with no target, which the proxy answers with eNotSupported.
  OdDbGripPointsPE* getTarget(const OdDbEntity*) const override { return m_pTarget; }
  OdDbGripPointsPE* m_pTarget = nullptr;
};

// Registers an extension for lines, under the SDK's class and the
// library's, for the lifetime of the object.
class LineExtension
{
public:
  // The class descriptor outlives the test, so declare the extension object before this one: it is
  // then destroyed only after the destructor here has withdrawn both entries.
  explicit LineExtension(OdRxObject* pExtension)
  {
    OdDbLine::desc()->addX(OdDbGripPointsPE::desc(), pExtension);
    OdDbLine::desc()->addX(CWyGripPointsPE::desc(), pExtension);
  }
  ~LineExtension()
  {
    OdDbLine::desc()->delX(CWyGripPointsPE::desc());
    OdDbLine::desc()->delX(OdDbGripPointsPE::desc());
  }
};

// Runs an end-point query with both points at the origin and no transformation. It enters through
// the static function because that one takes the abort switch as an argument.
OdResult snapOf(const OdDbEntity* pEntity, bool abortAllowed, OdGePoint3dArray& points)
{
  return CWyGripPointsPE::getOsnapPoints(pEntity, OdDb::kOsModeEnd, 0, OdGePoint3d(), OdGePoint3d(),
                                         OdGeMatrix3d::kIdentity, points, abortAllowed);
}

// The query starts at the proxy registered for lines and ends in the target, which is handed a
// helper entity in place of the line. The hook has to question that helper during the call.
TEST(WyGripPointsPE, TheProxyChainEndsInTheTargetWithTheHelperEntity)
{
  OdStaticRxObject<Target> target;
  OdStaticRxObject<Proxy> proxy;
  proxy.m_pTarget = &target;
  const LineExtension registration(&proxy);
  OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbEntity* pRealSeen = nullptr;
  const OdRxObject* pTargetSeen = nullptr;
  // queryX hands over a counted reference, so each result is attached to a smart pointer that
  // releases it when the hook ends. What leaves the hook is a plain address, used only for
  // comparison.
  target.m_work = [&](const OdDbEntity* pEntity) {
    OdRxObjectPtr pAsLine(pEntity->queryX(OdDbLine::desc()), kOdRxObjAttach);
    OdRxObjectPtr pAsCircle(pEntity->queryX(OdDbCircle::desc()), kOdRxObjAttach);
    OdRxObjectPtr pAsExtension(pEntity->queryX(OdDbGripPointsPE::desc()), kOdRxObjAttach);
    // Keeps the address only if the line class and the circle class gave the same object. With
    // different objects it becomes null, and the comparison with pLine below fails.
    pRealSeen = pAsLine.get() == pAsCircle.get() ? static_cast<const OdDbEntity*>(pAsLine.get()) : nullptr;
    pTargetSeen = pAsExtension.get();
  };
  OdGePoint3dArray points;
  EXPECT_EQ(snapOf(pLine.get(), true, points), eOk);
  EXPECT_EQ(target.m_nCalls, 1);
  EXPECT_TRUE(target.m_bHelperEntity);
  EXPECT_TRUE(target.m_bAbortAllowed) << "the target's dispatch reads the switch";
  EXPECT_EQ(pRealSeen, pLine.get()) << "any entity class gives the real entity";
  EXPECT_EQ(pTargetSeen, &target);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].isEqualTo(OdGePoint3d(1, 2, 3)));

  // Moving grips of sub-entities through the proxy reaches the target.
  OdDbGripPointsPEPtr pExtension = OdDbGripPointsPE::cast(pLine.get());
  // The cast finds the proxy through the entry under OdDbGripPointsPE. The flags 0x5 must turn up
  // unchanged in the target's m_movedFlags, which starts at 0.
  EXPECT_EQ(pExtension->moveGripPointsAtSubentPaths(pLine.get(), OdDbFullSubentPathArray(), OdDbVoidPtrArray(),
                                                    OdGeVector3d(), 0x5),
            eOk);
  EXPECT_EQ(target.m_movedFlags, 0x5u);
}

TEST(WyGripPointsPE, ProxyWithoutTargetAnswersNotSupported)
{
  OdStaticRxObject<Proxy> proxy;
  OdDbLinePtr pLine = OdDbLine::createObject();
  OdGePoint3dArray points;
  OdIntArray ids;
  OdDbGripDataPtrArray grips;
  const OdGeVector3d offset(1, 0, 0);
  const OdGePoint3d origin;
  // Wrapping each overload in a function of one type lets a single loop check them all. They share
  // points, so one check after the loop shows that none of them added to it.
  const std::function<OdResult()> operations[] = {
    [&] { return proxy.getGripPoints(pLine.get(), points); },
    [&] { return proxy.moveGripPointsAt(pLine.get(), OdIntArray(), offset); },
    [&] { return proxy.getGripPoints(pLine.get(), grips, 1.0, 5, offset, 0); },
    [&] { return proxy.moveGripPointsAt(pLine.get(), OdDbVoidPtrArray(), offset, 0); },
    [&] { return proxy.getStretchPoints(pLine.get(), points); },
    [&] { return proxy.moveStretchPointsAt(pLine.get(), OdIntArray(), offset); },
    [&] {
      return proxy.getOsnapPoints(pLine.get(), OdDb::kOsModeEnd, 0, origin, origin, OdGeMatrix3d::kIdentity,
                                  points);
    },
    [&] {
      return proxy.getOsnapPoints(pLine.get(), OdDb::kOsModeEnd, 0, origin, origin, OdGeMatrix3d::kIdentity, points,
                                  ids);
    },
    [&] { return proxy.getGripPointsAtSubentPath(pLine.get(), OdDbFullSubentPath(), grips, 1.0, 5, offset, 0); },
    [&] {
      return proxy.moveGripPointsAtSubentPaths(pLine.get(), OdDbFullSubentPathArray(), OdDbVoidPtrArray(), offset,
                                               0);
    },
    [&] {
      return proxy.getOsnapPointsImpl(pLine.get(), OdDb::kOsModeEnd, 0, origin, origin, OdGeMatrix3d::kIdentity,
                                      points, true);
    },
  };
  int index = 0;
  for (const auto& operation : operations)
    EXPECT_EQ(operation(), eNotSupported) << "operation " << index++;
  EXPECT_TRUE(points.isEmpty());
  EXPECT_EQ(proxy.getObjectCount(), 1);
}

TEST(WyGripPointsPE, TheAbortSwitchIsRestoredOnEveryWayOut)
{
  OdStaticRxObject<Target> target;
  const LineExtension registration(&target);
  OdDbLinePtr pLine = OdDbLine::createObject();
  OdGePoint3dArray points;
  // The switch is static and shared by every query, so the checks below mean something only if it
  // starts out false.
  ASSERT_FALSE(CWyGripPointsPE::s_bAbortAllowed);

  target.m_work = [](const OdDbEntity*) { throw OdError(eInvalidInput); };
  EXPECT_EQ(errorOf([&] { snapOf(pLine.get(), true, points); }), eInvalidInput);
  EXPECT_FALSE(CWyGripPointsPE::s_bAbortAllowed) << "restored after a throw";

  // Nested true, false: each sees its own, the outer its own again after.
  std::vector<bool> seen;
  int depth = 0;
  // The outer call records true, then starts a query with false. By then depth is 1, so the inner
  // call records false and goes no deeper. Back in the outer call the switch must read true again.
  target.m_work = [&](const OdDbEntity* pEntity) {
    seen.push_back(CWyGripPointsPE::s_bAbortAllowed);
    if (depth++ == 0)
    {
      OdGePoint3dArray inner;
      snapOf(pEntity, false, inner);
      seen.push_back(CWyGripPointsPE::s_bAbortAllowed);
    }
  };
  snapOf(pLine.get(), true, points);
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
  EXPECT_FALSE(CWyGripPointsPE::s_bAbortAllowed);
}

TEST(WyGripPointsPE, DispatchWithoutAnEntityOrAnExtension)
{
  OdStaticRxObject<Target> target;
  OdGePoint3dArray points;
  EXPECT_EQ(target.getOsnapPoints(nullptr, OdDb::kOsModeEnd, 0, OdGePoint3d(), OdGePoint3d(),
                                  OdGeMatrix3d::kIdentity, points),
            eInvalidInput);
  OdDbCirclePtr pCircle = OdDbCircle::createObject();
  // No extension is registered for circles here. The member called on target still looks one up
  // for the entity instead of answering itself, so it throws, whereas a null entity is reported
  // through the return value.
  EXPECT_EQ(errorOf([&] {
              target.getOsnapPoints(pCircle.get(), OdDb::kOsModeEnd, 0, OdGePoint3d(), OdGePoint3d(),
                                    OdGeMatrix3d::kIdentity, points);
            }),
            eNotThatKindOfClass);
  EXPECT_EQ(snapOf(nullptr, true, points), eInvalidInput);
  EXPECT_FALSE(CWyGripPointsPE::s_bAbortAllowed);
}

class GripSizeHost : public CWyFakeHostAppServices
{
public:
  OdInt16 getGRIPSIZE() const override { return m_size; }
  OdInt16 m_size = 0;
};

TEST(WyGripPoint, SnapDistanceIsTheHostsGripSize)
{
  EXPECT_EQ(CWyGripPoint::GetSnapDistance(), 0) << "no services";
  CWyFakeHost host;
  GripSizeHost hostApp;
  host.services.m_pHostAppServices = &hostApp;
  // A negative size and both ends of the 16-bit range must come back as they are, without clamping
  // or a change of sign.
  for (OdInt16 size : {OdInt16(5), OdInt16(-3), OdInt16(32767), OdInt16(-32768)})
  {
    hostApp.m_size = size;
    EXPECT_EQ(CWyGripPoint::GetSnapDistance(), size);
  }
}

class BreakMonitor : public CWyUserBreakMonitor
{
public:
  bool CheckUserBreak(bool a, bool b, bool c, bool d) override
  {
    // One false argument is enough to clear this, so the test sees whether abort passes true for
    // all four.
    m_bAllFlags = a && b && c && d;
    return m_bBreak;
  }
  void ClearUserBreak() override {}
  bool m_bBreak = false;
  bool m_bAllFlags = false;
};

// The states are built up in order: no services, services without a monitor, then a monitor whose
// answer abort returns.
TEST(WyGripPointsPE, AbortAsksTheUserBreakMonitor)
{
  EXPECT_FALSE(CWyGripPointsPE::abort()) << "no services";
  CWyFakeHost host;
  EXPECT_FALSE(CWyGripPointsPE::abort()) << "no monitor";
  BreakMonitor monitor;
  host.services.m_pUserBreakMonitor = &monitor;
  for (bool wanted : {true, false})
  {
    monitor.m_bBreak = wanted;
    EXPECT_EQ(CWyGripPointsPE::abort(), wanted);
    EXPECT_TRUE(monitor.m_bAllFlags);
  }
}
} // namespace
