// Expected rays are hand computed: a line's rays run along its own
// direction out of the chain; an arc's are the circle's tangents there.
#include <gtest/gtest.h>

#include <cmath>

#include "curves/explode/WyCurvesExplodeCtx.h"
#include "support/GeConstants.h"

using namespace WyCurvesHelper;

namespace
{
// A source context of every part with recognisable values.
GeExplodeCtx3d filledSource(int parts)
{
  GeExplodeCtx3d ctx;
  // Only the mask depends on the argument. The fields below are filled whatever it says, so a
  // value that reaches a target without its bit being set shows up as a wrong copy and can't pass
  // for an empty source.
  ctx.m_nParts = parts;
  ctx.m_startRay.set(OdGePoint3d(1, 2, 3), OdGeVector3d::kYAxis);
  ctx.m_endRay.set(OdGePoint3d(4, 5, 6), OdGeVector3d::kZAxis);
  ctx.m_nFirstSegment = 2;
  ctx.m_nLastSegment = 7;
  ctx.m_nSegments = 9;
  ctx.m_values.append(0.25);
  ctx.m_values.append(0.75);
  ctx.m_dBulge = 0.5;
  ctx.m_dStartWidth = 1.5;
  ctx.m_dEndWidth = 2.5;
  // The two tolerances differ on purpose: the point tolerance is the second argument, so the
  // Assign test expects 1e-4 from equalPoint(), and a mix-up with 1e-3 would fail.
  ctx.m_tol = OdGeTol(1e-3, 1e-4);
  ctx.m_dValue1 = 11.0;
  ctx.m_dValue2 = 12.0;
  return ctx;
}

// Only the first argument deduces Ray. The point and vector types follow from it through decltype,
// so one template serves the 2D and 3D rays.
template <class Ray>
void expectRay(const Ray& ray, decltype(ray.pointOnLine()) point, decltype(ray.direction()) direction,
               const char* what)
{
  EXPECT_TRUE(ray.pointOnLine().isEqualTo(point, OdGeTol(1e-12))) << what;
  // isEqualTo compares sense as well as slope, so a ray running back into the chain fails here
  // although it lies on the right line.
  EXPECT_TRUE(ray.direction().isEqualTo(direction, OdGeTol(1e-12))) << what;
}
} // namespace

TEST(WyCurvesExplodeCtx, NewContextsHaveTheDefaultState)
{
  const GeExplodeCtx ctx2d;
  const GeExplodeCtx3d ctx3d;
  const DbExplodeCtx db;
  EXPECT_EQ(ctx2d.m_nParts, 0);
  // For vectors kIdentity is the additive identity, the zero vector: a new ray has a position but
  // no direction yet.
  expectRay(ctx2d.m_startRay, OdGePoint2d::kOrigin, OdGeVector2d::kIdentity, "2d start");
  expectRay(ctx2d.m_endRay, OdGePoint2d::kOrigin, OdGeVector2d::kIdentity, "2d end");
  expectRay(ctx3d.m_startRay, OdGePoint3d::kOrigin, OdGeVector3d::kIdentity, "3d start");
  expectRay(ctx3d.m_endRay, OdGePoint3d::kOrigin, OdGeVector3d::kIdentity, "3d end");
  // The database form holds its rays as smart pointers to entities, so "not set" is a null pointer
  // here and not a ray at the origin.
  EXPECT_TRUE(db.m_startRay.isNull());
  EXPECT_TRUE(db.m_endRay.isNull());
  // A generic lambda, because the three context types are checked field by field in the same way.
  // The positions must start at -1, since 0 is a real record position and would look like a chain
  // that begins at the first record.
  const auto expectZero = [](const auto& ctx, const char* what) {
    EXPECT_EQ(ctx.m_nParts, 0) << what;
    EXPECT_EQ(ctx.m_nFirstSegment, -1) << what;
    EXPECT_EQ(ctx.m_nLastSegment, -1) << what;
    EXPECT_EQ(ctx.m_nSegments, 0u) << what;
    EXPECT_TRUE(ctx.m_values.isEmpty()) << what;
    for (double v : {ctx.m_dBulge, ctx.m_dStartWidth, ctx.m_dEndWidth, ctx.m_tol.equalVector(),
                     ctx.m_tol.equalPoint(), ctx.m_dValue1, ctx.m_dValue2})
      EXPECT_EQ(v, 0.0) << what;
  };
  expectZero(ctx2d, "2d");
  expectZero(ctx3d, "3d");
  expectZero(db, "db");
}

TEST(WyCurvesExplodeCtx, AssignTakesThePartsBothHave)
{
  struct Case
  {
    const char* name;
    int sourceParts;
    int parts;
    // The parts that arrive: those both asked for and present in the source, plus bit 64 whenever
    // the source has it. Source 80 (64 + 16) asked for 16 gives 16 | 64 = 80; source 127 asked for
    // 0 gives 64; source 0 asked for 127 gives 0.
    int mask;
  };
  const Case cases[] = {
    {"all of a full source", 127, 127, 127},
    {"the default parts of a partial source", 5, kExplodeDefault, 5},
    {"no parts keep only the mark", 127, 0, 64},
    {"the mark without being asked", 64 | 16, 16, 80},
    {"the list alone", 8, 8, 8},
    {"nothing the source lacks", 0, 127, 0},
  };
  for (const Case& k : cases)
  {
    const GeExplodeCtx3d source = filledSource(k.sourceParts);
    GeExplodeCtx3d target;
    // The target starts with a list entry and a segment count of its own, to show what Assign does
    // with parts it doesn't take. The list is emptied in every case, while the count of 42 stays
    // unless bit 4 is taken.
    target.m_values.append(99.0);
    target.m_nSegments = 42;
    target.Assign(source, k.parts);
    EXPECT_EQ(target.m_nParts, k.mask) << k.name;
    const int taken = k.mask;
    // From here each bit is checked through one or two fields of its group: 1 start ray, 2 end
    // ray, 4 positions and count, 8 list, 16 tolerance and the two values, 32 bulge and widths.
    // The comparisons are exact because values are copied, not computed.
    EXPECT_EQ(target.m_startRay.pointOnLine(),
              (taken & 1) ? source.m_startRay.pointOnLine() : OdGePoint3d::kOrigin)
      << k.name;
    EXPECT_EQ(target.m_endRay.pointOnLine(), (taken & 2) ? source.m_endRay.pointOnLine() : OdGePoint3d::kOrigin)
      << k.name;
    EXPECT_EQ(target.m_nSegments, (taken & 4) ? 9u : 42u) << k.name;
    // A taken list replaces the old one: the size is the source's 2, not 3 with the 99.0 from
    // before.
    EXPECT_EQ(target.m_values.size(), (taken & 8) ? 2u : 0u) << k.name;
    EXPECT_EQ(target.m_dValue1, (taken & 16) ? 11.0 : 0.0) << k.name;
    EXPECT_EQ(target.m_tol.equalPoint(), (taken & 16) ? 1e-4 : 0.0) << k.name;
    EXPECT_EQ(target.m_dEndWidth, (taken & 32) ? 2.5 : 0.0) << k.name;
  }
}

TEST(WyCurvesExplodeCtx, AssignedListsShareOneBuffer)
{
  const GeExplodeCtx3d source = filledSource(8);
  GeExplodeCtx3d target;
  target.Assign(source, 8);
  // Equal buffer addresses show that the array was assigned as a whole, through OdArray's
  // reference count, and not filled element by element. Appending to the target would give the
  // same values but fail here.
  EXPECT_EQ(target.m_values.getPtr(), source.m_values.getPtr());
  GeExplodeCtx planarSource;
  planarSource.m_nParts = 8;
  planarSource.m_values.append(1.0);
  GeExplodeCtx planar;
  planar.Assign(planarSource, 8);
  EXPECT_EQ(planar.m_values.getPtr(), planarSource.m_values.getPtr());
}

TEST(WyCurvesExplodeCtx, RaysBecomeRayEntitiesAndBack)
{
  GeExplodeCtx3d source = filledSource(127);
  source.m_startRay.set(OdGePoint3d(1, 2, 3), OdGeVector3d(0, 1, 0));
  DbExplodeCtx db;
  db.Assign(source, kExplodeDefault);
  ASSERT_FALSE(db.m_startRay.isNull());
  ASSERT_FALSE(db.m_endRay.isNull());
  // Bit 64 comes along though only the default parts were asked for, as in the table of the test
  // above.
  EXPECT_EQ(db.m_nParts, kExplodeDefault | 64);
  EXPECT_EQ(db.m_startRay->basePoint(), OdGePoint3d(1, 2, 3));
  EXPECT_EQ(db.m_endRay->unitDir(), OdGeVector3d::kZAxis);
  // The rays are free-standing entities that belong to no database; the contexts' smart pointers
  // keep them alive.
  EXPECT_TRUE(db.m_startRay->database() == nullptr);

  // A second Assign moves the same entities, which a sharing context sees.
  DbExplodeCtx shared;
  // From one database context to another only the pointer is passed on, so both now refer to one
  // entity.
  shared.Assign(db, 127);
  EXPECT_EQ(shared.m_startRay.get(), db.m_startRay.get());
  // Kept to prove that the next Assign changes the entity in place. A newly created ray would
  // leave the sharing context at (1, 2, 3).
  OdDbRay* pStart = db.m_startRay.get();
  source.m_startRay.set(OdGePoint3d(7, 8, 9), OdGeVector3d(1, 0, 0));
  // Only part 1 is asked for, so the end ray keeps its old place, which the check of the end ray
  // after the way back relies on.
  db.Assign(source, 1);
  EXPECT_EQ(db.m_startRay.get(), pStart);
  EXPECT_EQ(shared.m_startRay->basePoint(), OdGePoint3d(7, 8, 9));

  GeExplodeCtx3d back;
  back.Assign(shared, 127);
  EXPECT_EQ(back.m_nParts, kExplodeDefault | 64);
  expectRay(back.m_startRay, OdGePoint3d(7, 8, 9), OdGeVector3d::kXAxis, "start back");
  expectRay(back.m_endRay, OdGePoint3d(4, 5, 6), OdGeVector3d::kZAxis, "end back");

  // A ray entity that is not there carries nothing.
  DbExplodeCtx empty;
  // The mask claims both rays while the pointers are null. Assign has to look at the pointers too
  // and drop bits 1 and 2, which leaves a mask of 0.
  empty.m_nParts = 3;
  GeExplodeCtx3d none;
  none.Assign(empty, 3);
  EXPECT_EQ(none.m_nParts, 0);
}

TEST(WyCurvesExplodeCtx, InitFillsTheRaysOfLines)
{
  // An L of two unit lines, then a line from (1,1) to itself. The last one has no direction, so no
  // ray can be taken from it.
  const GePolylineSegment2d records[] = {
    {0, OdGeLineSeg2d(OdGePoint2d(0, 0), OdGePoint2d(1, 0)), 0.0, 0.0, 0.0},
    {1, OdGeLineSeg2d(OdGePoint2d(1, 0), OdGePoint2d(1, 1)), 0.0, 0.0, 0.0},
    {2, OdGeLineSeg2d(OdGePoint2d(1, 1), OdGePoint2d(1, 1)), 0.0, 0.0, 0.0},
  };
  struct Case
  {
    const char* name;
    int parts;
    const GePolylineSegment2d* pRecords;
    int first, last;
    // The mask differs from the parts asked for where something can't be filled: a ray without a
    // usable record loses its bit, and the list (8) and bit 64 are not kept, so 127 becomes 127 -
    // 8 - 64 = 55.
    int mask;
    // Positions are stored as passed, even -1 and 5 for three records when no ray is asked for. If
    // the last line has no length, the end ray is lost and the last position turns into -1 instead
    // of 2.
    int storedFirst, storedLast;
  };
  const Case cases[] = {
    {"both rays and positions", 7, records, 0, 1, 7, 0, 1},
    {"one line is both ends", 7, records, 0, 0, 7, 0, 0},
    {"positions only, no rays", 4, records, -1, 5, 4, -1, 5},
    {"no first record", 1, records, -1, 1, 0, -1, -1},
    {"no records at all", 7, nullptr, 0, 1, 4, 0, 1},
    {"a zero-length last line", 7, records, 0, 2, 5, 0, -1},
    {"all parts", 127, records, 0, 1, 55, 0, 1},
  };
  for (const Case& k : cases)
  {
    GeExplodeCtx ctx;
    // A leftover entry, so that the empty list below shows that the call clears it and not merely
    // that it was empty from the start.
    ctx.m_values.append(3.0);
    _InitExplodeContext(ctx, k.parts, k.pRecords, k.first, k.last, 3, 0.5, 1.0, 2.0, kTol, 7.0, 8.0);
    EXPECT_EQ(ctx.m_nParts, k.mask) << k.name;
    EXPECT_TRUE(ctx.m_values.isEmpty()) << k.name;
    // Without bit 4 the positions are not part of the result, so the expected ones are compared
    // only where the mask has it.
    if (k.mask & 4)
    {
      EXPECT_EQ(ctx.m_nFirstSegment, k.storedFirst) << k.name;
      EXPECT_EQ(ctx.m_nLastSegment, k.storedLast) << k.name;
      EXPECT_EQ(ctx.m_nSegments, 3u) << k.name;
    }
    // The first line runs from (0,0) to (1,0); its start ray leaves the chain backwards, hence
    // (-1,0).
    if (k.mask & 1)
      expectRay(ctx.m_startRay, OdGePoint2d(0, 0), OdGeVector2d(-1, 0), k.name);
    // With last 0 the first line also ends the chain and the end ray goes on along +x from (1,0).
    // With last 1 it goes on along +y from (1,1).
    if ((k.mask & 2) && k.last == 0)
      expectRay(ctx.m_endRay, OdGePoint2d(1, 0), OdGeVector2d(1, 0), k.name);
    else if (k.mask & 2)
      expectRay(ctx.m_endRay, OdGePoint2d(1, 1), OdGeVector2d(0, 1), k.name);
    if (k.mask & 16)
    {
      EXPECT_EQ(ctx.m_dValue1, 7.0) << k.name;
      EXPECT_EQ(ctx.m_dValue2, 8.0) << k.name;
      EXPECT_EQ(ctx.m_tol.equalPoint(), 1e-10) << k.name;
    }
    if (k.mask & 32)
    {
      EXPECT_EQ(ctx.m_dBulge, 0.5) << k.name;
      EXPECT_EQ(ctx.m_dEndWidth, 2.0) << k.name;
    }
  }
}

TEST(WyCurvesExplodeCtx, InitResetsWhatItIsNotAskedFor)
{
  GeExplodeCtx3d ctx = filledSource(127);
  // The context is completely filled, and only part 16 is asked for. The bulge is passed as 1.0
  // but must come out as 0.0: a part not asked for is reset, neither kept from before nor taken
  // from the arguments.
  _InitExplodeContext(ctx, 16, nullptr, -1, -1, 0, 1.0, 1.0, 1.0, kTol, 1.0, 2.0);
  EXPECT_EQ(ctx.m_nParts, 16);
  EXPECT_EQ(ctx.m_nSegments, 0u);
  EXPECT_EQ(ctx.m_nFirstSegment, -1);
  EXPECT_EQ(ctx.m_dBulge, 0.0);
  expectRay(ctx.m_startRay, OdGePoint3d::kOrigin, OdGeVector3d::kIdentity, "start reset");
}

TEST(WyCurvesExplodeCtx, ArcRaysPointAwayFromTheChain)
{
  // A counter-clockwise quarter from (1,0) to (0,1) about the origin, and
  // the same arc clockwise: from (0,1) to (1,0).
  const OdGeCircArc3d ccw(OdGePoint3d::kOrigin, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0, 0.0, kPi / 2);
  // With the normal turned to -Z, angles grow clockwise: from the reference vector +y, a quarter
  // turn leads to +x.
  const OdGeCircArc3d cw(OdGePoint3d::kOrigin, -OdGeVector3d::kZAxis, OdGeVector3d::kYAxis, 1.0, 0.0, kPi / 2);
  struct Case
  {
    const char* name;
    OdGeCircArc3d arc;
    OdGePoint3d start, end;
    // The end direction is the tangent in the direction of travel, the start direction the
    // reversed one. Counter-clockwise at (1,0) the arc travels along (0,1), so the start ray
    // points to (0,-1); at (0,1) it travels along (-1,0) and the end ray keeps that.
    OdGeVector3d startDir, endDir;
  };
  const Case cases[] = {
    {"counter-clockwise", ccw, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {-1, 0, 0}},
    {"clockwise", cw, {0, 1, 0}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}},
  };
  for (const Case& k : cases)
  {
    const GePolylineSegment3d record(0, k.arc, 1.0, 0.0, 0.0);
    GeExplodeCtx3d ctx;
    _InitExplodeContext(ctx, 3, &record, 0, 0, 1, 0.0, 0.0, 0.0, kTol, 0.0, 0.0);
    EXPECT_EQ(ctx.m_nParts, 3) << k.name;
    expectRay(ctx.m_startRay, k.start, k.startDir, k.name);
    expectRay(ctx.m_endRay, k.end, k.endDir, k.name);

    // The same arc in the plane. A 2D arc has no normal, so its sense goes into the clockwise
    // flag, derived here from the sign of the normal's z.
    const OdGeCircArc2d planar(OdGePoint2d::kOrigin, 1.0, k.arc.startAng(), k.arc.endAng(),
                               OdGeVector2d(k.arc.refVec().x, k.arc.refVec().y), k.arc.normal().z < 0);
    const GePolylineSegment2d record2d(0, planar, 1.0, 0.0, 0.0);
    GeExplodeCtx ctx2d;
    _InitExplodeContext(ctx2d, 3, &record2d, 0, 0, 1, 0.0, 0.0, 0.0, kTol, 0.0, 0.0);
    EXPECT_EQ(ctx2d.m_nParts, 3) << k.name;
    expectRay(ctx2d.m_startRay, OdGePoint2d(k.start.x, k.start.y), OdGeVector2d(k.startDir.x, k.startDir.y),
              k.name);
    expectRay(ctx2d.m_endRay, OdGePoint2d(k.end.x, k.end.y), OdGeVector2d(k.endDir.x, k.endDir.y), k.name);
  }
}
