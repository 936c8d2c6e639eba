// The owners run over real SISL objects; the sanitizer build proves that each
// is freed exactly once (a double free or a leak fails the run).
#include <cstdlib>
#include <string>
#include <vector>

#include <sisl.h>

#include "core/WySislAutoPtr.h"
#include "root/OdAssert.h"
#include "root/OdError.h"
#include "support/AssertRecorder.h"

namespace
{
SISLCurve* newLine(double length)
{
  double knots[] = {0.0, 0.0, 1.0, 1.0};
  double coefs[] = {0.0, 0.0, 0.0, length, 0.0, 0.0};
  return newCurve(2, 2, knots, coefs, 1, 3, 1);
}

SISLSurf* newPlane()
{
  double knots[] = {0.0, 0.0, 1.0, 1.0};
  double coefs[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
  return newSurf(2, 2, 2, 2, knots, knots, coefs, 1, 3, 1);
}

double* newParams(int count)
{
  return static_cast<double*>(std::malloc(sizeof(double) * count));
}

// A list of two intersection curves as SISL's intersection functions return
// it: the array and the curves' parameter arrays on the C heap.
SISLIntcurve** newIntcurveList(int count)
{
  auto** list = static_cast<SISLIntcurve**>(std::malloc(sizeof(SISLIntcurve*) * count));
  for (int i = 0; i < count; ++i)
  {
    double* par1 = newParams(2);
    double* par2 = newParams(2);
    par1[0] = par1[1] = par2[0] = par2[1] = 0.5;
    list[i] = newIntcurve(1, 2, 2, par1, par2, 0);
  }
  return list;
}

} // namespace

TEST(WySislAutoPtr, OwnersFreeTheirObjectOnce)
{
  CWySislCurveAutoPtr curve(newLine(1.0));
  CWySislSurfAutoPtr surf(newPlane());
  CWySislParamsAutoPtr params(newParams(4));
  ASSERT_NE(curve.get(), nullptr);
  ASSERT_NE(surf.get(), nullptr);
  curve.release();
  EXPECT_EQ(curve.get(), nullptr);
  curve.release();
  surf.release();
  surf.release();
  EXPECT_EQ(surf.get(), nullptr);
  params.release();
  params.release();
  EXPECT_EQ(params.get(), nullptr);
}

TEST(WySislAutoPtr, ClearHandsTheObjectToTheCaller)
{
  SISLCurve* pCurve = newLine(2.0);
  {
    CWySislCurveAutoPtr owner(pCurve);
    owner.clear();
    EXPECT_EQ(owner.get(), nullptr);
  }
  EXPECT_EQ(pCurve->in, 2); // still alive
  freeCurve(pCurve);
}

TEST(WySislAutoPtr, ReassigningFreesThePreviousObject)
{
  CWySislCurveAutoPtr owner(newLine(1.0));
  SISLCurve* pSecond = newLine(2.0);
  owner = pSecond; // the first curve is freed here, not leaked
  EXPECT_TRUE(owner == pSecond);
  owner = pSecond; // the same object again changes nothing
  EXPECT_EQ(owner.get(), pSecond);
  owner = nullptr;
  EXPECT_EQ(owner.get(), nullptr);
}

TEST(WySislAutoPtr, SetTakesTheOtherOwnersObject)
{
  CWySislCurveAutoPtr target(newLine(1.0));
  CWySislCurveAutoPtr source(newLine(3.0));
  SISLCurve* pMoved = source.get();
  target.set(source);
  EXPECT_EQ(target.get(), pMoved);
  EXPECT_EQ(source.get(), nullptr);
  target.set(target);
  EXPECT_EQ(target.get(), pMoved);
  EXPECT_FALSE(target == source);
  CWySislCurveAutoPtr empty;
  EXPECT_TRUE(source == empty);
}

TEST(WySislIntcurveAutoPtr, FreesTheListWithItsCurvesOnce)
{
  CWySislIntcurveAutoPtr owner(2, newIntcurveList(2));
  SISLIntcurve** pList = owner.get();
  EXPECT_TRUE(owner == pList);
  owner.release();
  EXPECT_EQ(owner.get(), nullptr);
  owner.release();

  CWySislIntcurveAutoPtr target(1, newIntcurveList(1));
  CWySislIntcurveAutoPtr source(3, newIntcurveList(3));
  SISLIntcurve** pMoved = source.get();
  target.set(source);
  EXPECT_EQ(target.get(), pMoved);
  EXPECT_EQ(source.get(), nullptr);
  EXPECT_TRUE(source == CWySislIntcurveAutoPtr());

  SISLIntcurve** pKept = newIntcurveList(1);
  {
    CWySislIntcurveAutoPtr cleared(1, pKept);
    cleared.clear();
  }
  freeIntcrvlist(pKept, 1);
}

TEST(WySislCurveAutoPtrArray, ElementsOwnTheirCurvesThroughGrowth)
{
  CWySislCurveAutoPtrArray curves;
  EXPECT_EQ(curves.size(), 0);
  std::vector<SISLCurve*> appended;
  // Enough appends to move the elements to new buffers several times.
  for (int i = 0; i < 20; ++i)
  {
    appended.push_back(newLine(i + 1.0));
    CWySislCurveAutoPtrArray::aligned_storage& element = curves.append(appended.back());
    EXPECT_EQ(element.get(), appended.back());
  }
  ASSERT_EQ(curves.size(), 20);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(curves[i].get(), appended[i]);
  curves.resize(5); // frees the 15 dropped curves
  EXPECT_EQ(curves.size(), 5);
  curves.reserve(2);
  EXPECT_GE(curves.capacity(), 5);
  curves.reserve(64);
  EXPECT_GE(curves.capacity(), 64);
  EXPECT_EQ(curves[4].get(), appended[4]);
  curves.clear();
  EXPECT_EQ(curves.size(), 0);
}

TEST(WySislCurveAutoPtrArray, CopyingAnElementMovesItsCurve)
{
  CWySislCurveAutoPtrArray curves;
  curves.resize(2);
  SISLCurve* pCurve = newLine(1.0);
  curves[0] = pCurve;
  curves[1] = curves[0];
  EXPECT_EQ(curves[0].get(), nullptr);
  EXPECT_EQ(curves[1].get(), pCurve);
  CWySislCurveAutoPtrArray::aligned_storage taken(curves[1]);
  EXPECT_EQ(curves[1].get(), nullptr);
  EXPECT_EQ(taken.get(), pCurve);
}

TEST(WySislCurveAutoPtrArray, ConstIndexBeyondTheSizeRaisesInvalidIndex)
{
  CWySislCurveAutoPtrArray curves;
  for (int i = 0; i < 3; ++i)
    curves.append(newLine(1.0));
  const CWySislCurveAutoPtrArray& view = curves;
  EXPECT_NE(view[2].get(), nullptr);
  AssertRecorder recorder;
  EXPECT_THROW(view[5], OdError_InvalidIndex);
  EXPECT_THROW(view[3], OdError_InvalidIndex);
  EXPECT_THAT(recorder.texts(), ::testing::Each(std::string("Invalid Execution.")));
  EXPECT_EQ(recorder.texts().size(), 2u);
}

// SISL fills the owners' own pointers: a curve made into the slot, and the
// closest-point search writing the parameter array and the curve list.
TEST(WySislAutoPtr, SlotsTakeWhatTheLibraryFillsIn)
{
  CWySislCurveAutoPtr curve;
  const auto fill = [](SISLCurve*& pOut) { pOut = newLine(2.0); };
  fill(curve.slot());
  ASSERT_NE(curve.get(), nullptr);
  EXPECT_EQ(curve.get()->in, 2);

  double point[] = {0.5, 1.0, 0.0};
  int count = 0;
  int status = -1;
  CWySislParamsAutoPtr params;
  CWySislIntcurveAutoPtr curves;
  s1953(curve.get(), point, 3, 1e-12, 1e-12, &count, &params.slot(), &curves.countSlot(), &curves.arraySlot(),
        &status);
  ASSERT_GE(status, 0);
  ASSERT_EQ(count, 1);
  EXPECT_NEAR(params.get()[0], 0.25, 1e-12);
  EXPECT_EQ(curves.count(), 0);

  SISLCurve* const pHanded = curve.get();
  SISLCurve* const pTaken = curve.detach();
  EXPECT_EQ(pTaken, pHanded);
  EXPECT_EQ(curve.get(), nullptr);
  freeCurve(pTaken);
}
