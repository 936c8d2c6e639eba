// The curve extension's entries: they ask the first curve's extension and
// answer whether it returned eOk.
#include <gtest/gtest.h>

#include "db/entities/DbArc.h"
#include "db/entities/DbLine.h"
#include "snap/WyCurvePE.h"
#include "support/ErrorOf.h"

namespace
{
// Registers the extension's class before the first test and removes it after the last, since the
// tests use CWyCurvePE::desc() to attach and look up extensions.
class CurveClass : public ::testing::Environment
{
public:
  void SetUp() override { CWyCurvePE::rxInit(); }
  void TearDown() override { CWyCurvePE::rxUninit(); }
};
// GoogleTest takes ownership of the environment, so this pointer must not be deleted. Initialising
// it adds the environment before the tests are run.
const auto* const g_class = ::testing::AddGlobalTestEnvironment(new CurveClass);

// Fills the array and answers the code the test sets; keeps what it got.
class LineCurves : public CWyCurvePE
{
public:
  // The curve queries from here to isClosed only make the class concrete; the tests rely on the
  // three entries that go through note.
  OdResult getStartParam(const OdDbCurve*, double&) const override { return eNotSupported; }
  OdResult getEndParam(const OdDbCurve*, double&) const override { return eNotSupported; }
  OdResult getPointAtParam(const OdDbCurve*, double, OdGePoint3d&) const override { return eNotSupported; }
  OdResult getParamAtPoint(const OdDbCurve*, const OdGePoint3d&, double&) const override { return eNotSupported; }
  OdResult getDistAtParam(const OdDbCurve*, double, double&) const override { return eNotSupported; }
  OdResult getParamAtDist(const OdDbCurve*, double, double&) const override { return eNotSupported; }
  OdResult getFirstDeriv(const OdDbCurve*, double, OdGeVector3d&) const override { return eNotSupported; }
  OdResult getSecondDeriv(const OdDbCurve*, double, OdGeVector3d&) const override { return eNotSupported; }
  OdResult getClosestPointTo(const OdDbCurve*, const OdGePoint3d&, OdGePoint3d&, bool) const override
  {
    return eNotSupported;
  }
  OdResult getArea(const OdDbCurve*, double&) const override { return eNotSupported; }
  bool isClosed(const OdDbCurve*) const override { return false; }
  OdResult getExtensionPoints(OdDbCurve* pCurve, OdDbCurve* pOther, OdGePoint3dArray& points, bool flag,
                              int reserved) const override
  {
    return note("extension", pCurve, pOther, flag, reserved, &points);
  }
  OdResult getFilletPoints(OdDbCurve* pCurve, OdDbCurve* pOther, OdGePoint3dArray& points, bool flag,
                           int reserved) const override
  {
    return note("fillet", pCurve, pOther, flag, reserved, &points);
  }
  OdResult getGeneralCurve(OdDbCurve* pCurve, OdSmartPtr<OdDbCurve>& pResult, bool flag,
                           int reserved) const override
  {
    // Set whatever the answer will be, so the test can see that a result is handed back even when
    // the entry reports failure.
    pResult = pCurve;
    return note("general", pCurve, nullptr, flag, reserved, nullptr);
  }
  bool isPlanar(const OdDbCurve*) const override { return true; }

  // Const because the overridden entries are, which is why the recorded fields are mutable. The
  // point is appended even when the answer is an error, so the caller can check that a failure
  // does not undo what the extension wrote.
  OdResult note(const char* name, OdDbCurve* pCurve, OdDbCurve* pOther, bool flag, int reserved,
                OdGePoint3dArray* pPoints) const
  {
    last = name;
    lastCurve = pCurve;
    lastOther = pOther;
    lastFlag = flag;
    lastReserved = reserved;
    if (pPoints)
      pPoints->append(OdGePoint3d(1, 2, 3));
    return answer;
  }

  OdResult answer = eOk;
  mutable const char* last = "";
  mutable OdDbCurve* lastCurve = nullptr;
  mutable OdDbCurve* lastOther = nullptr;
  mutable bool lastFlag = false;
  // Starts at a value the entries do not pass, so the 0 found later must have come from a call.
  mutable int lastReserved = -1;
};

// Attaches the extension to lines for the lifetime of the object.
struct AttachedToLines
{
  // The extension is attached to the line class, not to one object, so it holds for every line
  // until the destructor removes it. Leaving it attached would carry it into the next test.
  explicit AttachedToLines(CWyCurvePE* pExtension) { OdDbLine::desc()->addX(CWyCurvePE::desc(), pExtension); }
  ~AttachedToLines() { OdDbLine::desc()->delX(CWyCurvePE::desc()); }
};
} // namespace

TEST(WyCurvePE, EntriesAskTheFirstCurvesExtension)
{
  const OdSmartPtr<LineCurves> pExtension = OdRxObjectImpl<LineCurves>::createObject();
  LineCurves& pe = *pExtension;
  // Declared after the extension, so it is detached before the test's own reference goes away.
  const AttachedToLines attached(&pe);
  const OdSmartPtr<OdDbCurve> pLine = OdDbLine::createObject();
  const OdSmartPtr<OdDbCurve> pArc = OdDbArc::createObject();
  struct Case
  {
    OdResult answer;
    bool result;
  };
  // Only eOk gives true; two different error codes show that the code itself is reduced to a plain
  // false.
  for (const Case& c : {Case{eOk, true}, Case{eInvalidInput, false}, Case{eNotApplicable, false}})
  {
    pe.answer = c.answer;
    // Counted right after the first entry, because the fillet call below appends a second point to
    // the same array.
    OdGePoint3dArray points;
    EXPECT_EQ(CWyCurvePE::_getExtensionPoints(pLine, pArc, points, true), c.result);
    EXPECT_STREQ(pe.last, "extension");
    EXPECT_EQ(points.size(), 1u) << "what the implementation left";
    EXPECT_EQ(pe.lastCurve, pLine.get());
    EXPECT_EQ(pe.lastOther, pArc.get()) << "the other curve passed unchanged";
    EXPECT_TRUE(pe.lastFlag);
    EXPECT_EQ(pe.lastReserved, 0);

    EXPECT_EQ(CWyCurvePE::_getFilletPoints(pLine, pArc, points, false), c.result);
    EXPECT_STREQ(pe.last, "fillet");
    EXPECT_FALSE(pe.lastFlag);
    EXPECT_EQ(pe.lastReserved, 0);

    // Starts null, so finding the line in it proves that the entry filled it.
    OdSmartPtr<OdDbCurve> pGeneral;
    EXPECT_EQ(CWyCurvePE::_getGeneralCurve(pLine, pGeneral, true), c.result);
    EXPECT_STREQ(pe.last, "general");
    EXPECT_EQ(pGeneral.get(), pLine.get());
    EXPECT_EQ(pe.lastReserved, 0);
  }
  // Nine calls have been made by now, three in each of three rounds, and a reference kept by any
  // of them would raise this count.
  EXPECT_EQ(pe.numRefs(), 2) << "the test's and the class's: released after each call";
}

TEST(WyCurvePE, ACurveWithoutTheExtensionThrowsBeforeTouchingTheArray)
{
  // Lives on the stack, so its lifetime follows the scope and not its reference count; the
  // attachment below is again undone first.
  OdStaticRxObject<LineCurves> pe;
  const AttachedToLines attached(&pe);
  const OdSmartPtr<OdDbCurve> pLine = OdDbLine::createObject();
  const OdSmartPtr<OdDbCurve> pArc = OdDbArc::createObject();
  OdGePoint3dArray points;
  // A marker point that would reveal both a cleared and an extended array.
  points.append(OdGePoint3d(9, 9, 9));
  OdSmartPtr<OdDbCurve> pGeneral;
  // The line, which does have the extension, is passed as the other curve, so falling back to the
  // second curve would show up here.
  EXPECT_EQ(errorOf([&] { CWyCurvePE::_getExtensionPoints(pArc, pLine, points, false); }), eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { CWyCurvePE::_getFilletPoints(pArc, pLine, points, false); }), eNotThatKindOfClass);
  EXPECT_EQ(errorOf([&] { CWyCurvePE::_getGeneralCurve(pArc, pGeneral, false); }), eNotThatKindOfClass);
  // A null first curve is reported with the same error as one that lacks the extension.
  EXPECT_EQ(errorOf([&] { CWyCurvePE::_getGeneralCurve(OdSmartPtr<OdDbCurve>(), pGeneral, false); }),
            eNotThatKindOfClass)
    << "no curve";
  EXPECT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0], OdGePoint3d(9, 9, 9));
  EXPECT_STREQ(pe.last, "") << "the line's extension is not asked";
  EXPECT_TRUE(CWyCurvePE::desc()->create().isNull()) << "abstract";
}
