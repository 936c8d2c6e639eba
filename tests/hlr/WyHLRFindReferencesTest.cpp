/*
 * Checks that FindReferences links exactly the curves that compare equal to each other. A seeded
 * generator fills a grid with arcs, segments and unbounded lines and owns the curves;
 * FindReferences gets raw pointers to them and stores the links in the curves themselves, so each
 * run needs a fresh drawing. linksOf reads the links back as index pairs, which are compared with
 * pairs found by asking IsEqualTo directly. The last test covers input that must stay unlinked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "ge/GeCircArc3d.h"
#include "ge/GeLine3d.h"
#include "ge/GeLineSeg3d.h"
#include "hlr/WyHLRParentCurve.h"
#include "support/ThreadPoolTestUtil.h"

namespace
{
// Index pairs with the smaller index first, so a link seen from either end gives the same element.
typedef std::set<std::pair<std::size_t, std::size_t>> Links;

OdGiHlrResults::Traits s_traits;

// Circles and segments on a coarse grid, so that many fall on one carrier
// and many more only share boxes; some without geometry.
std::vector<std::unique_ptr<WyHLR::ParentCurve>> drawing(std::size_t count, unsigned seed, int spread = 6)
{
  // The argument lists below leave the order of their draws to the compiler, so the drawing for
  // one seed can differ between toolchains. The tests therefore work out their expected links from
  // the drawing and hard-code none.
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> place(0, spread), kind(0, 9);
  std::vector<std::unique_ptr<WyHLR::ParentCurve>> out;
  const OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d p(place(random), place(random), 0.0);
    const int k = kind(random);
    // Of the ten kinds 0 to 4 give arcs, 5 to 8 segments and 9 the unbounded line: about 50, 40
    // and 10 percent.
    if (k < 5)
    {
      // Radius 1 or 2, start 0 to 0.6 and end 3.0 to 3.6, so two arcs on one circle overlap while
      // their ends mostly differ.
      const OdGeCircArc3d arc(p, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0 + place(random) % 2,
                              0.1 * (place(random) % 7), 3.0 + 0.1 * (place(random) % 7));
      out.emplace_back(new WyHLR::ParentCurve(&s_traits, &arc));
    }
    else if (k < 9)
    {
      const OdGeLineSeg3d segment(p, p + OdGeVector3d(1.0, double(place(random) % 2), 0.0));
      out.emplace_back(new WyHLR::ParentCurve(&s_traits, &segment));
    }
    else
      out.emplace_back(new WyHLR::ParentCurve(&s_traits, &unbounded));
  }
  return out;
}

// Compares each pair once, asking only the curve with the lower index, so it relies on IsEqualTo
// being symmetric. The cost is quadratic: 400 curves take 79800 comparisons.
Links bruteForce(const std::vector<std::unique_ptr<WyHLR::ParentCurve>>& curves, const OdGeTol& tol)
{
  Links links;
  for (std::size_t i = 0; i < curves.size(); ++i)
    for (std::size_t j = i + 1; j < curves.size(); ++j)
      if (curves[i]->IsEqualTo(curves[j].get(), tol))
        links.emplace(i, j);
  return links;
}

// Every link both ways and each once.
Links linksOf(const std::vector<std::unique_ptr<WyHLR::ParentCurve>>& curves)
{
  Links links;
  std::size_t entries = 0;
  for (std::size_t i = 0; i < curves.size(); ++i)
    for (const WyHLR::ParentCurve* pOther : curves[i]->GetReferences())
    {
      ++entries;
      const auto found = std::find_if(curves.begin(), curves.end(), [&](const auto& p) { return p.get() == pOther; });
      // A pointer that belongs to none of the curves gives the index curves.size(), a pair the
      // expected links cannot contain, so the comparison fails.
      const std::size_t j = std::size_t(found - curves.begin());
      links.emplace(std::min(i, j), std::max(i, j));
    }
  // The set folds both directions into one pair, so a single link must come from two entries; a
  // missing way back gives 1, a repeated entry 3.
  EXPECT_EQ(entries, 2 * links.size());
  return links;
}

TEST(WyHLRFindReferences, LinksWhatBruteForceFinds)
{
  const OdGeTol tol(1e-9, 1e-9);
  // -1 selects the run without a pool service, which differs from 0, a pool that has no threads.
  for (const int threads : {-1, 0, 1, 8})
  {
    SCOPED_TRACE(threads);
    const ScopedThreadPool pool = threads < 0 ? ScopedThreadPool::absent() : ScopedThreadPool(threads);
    for (unsigned seed = 1; seed <= 3; ++seed)
    {
      const auto curves = drawing(400, seed);
      std::vector<WyHLR::ParentCurve*> list;
      for (const auto& p : curves)
        list.push_back(p.get());
      // A null entry has to be tolerated; it is not among the curves, so the expected links stay
      // the same.
      list.push_back(nullptr);
      WyHLR::ParentCurve::FindReferences(list, tol);
      const Links expected = bruteForce(curves, tol);
      // Without a link in the drawing, the comparison below would pass even if nothing were ever
      // linked.
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(linksOf(curves), expected) << "seed " << seed;
    }
  }
}

// Enough curves that the index is built on the pool's threads too; the pairs
// to compare are those whose boxes meet, found here by a sweep along x.
TEST(WyHLRFindReferences, LinksWhatBruteForceFindsAmongThousands)
{
  const OdGeTol tol(1e-9, 1e-9);
  for (const int threads : {-1, 8})
  {
    SCOPED_TRACE(threads);
    const ScopedThreadPool pool = threads < 0 ? ScopedThreadPool::absent() : ScopedThreadPool(threads);
    // Spread 60 gives 61 x 61 = 3721 grid points, which keeps links sparse. Comparing all 6000
    // curves would mean about 18 million pairs, hence the sweep.
    const auto curves = drawing(6000, 11, 60);
    std::vector<WyHLR::ParentCurve*> list;
    for (const auto& p : curves)
      list.push_back(p.get());
    WyHLR::ParentCurve::FindReferences(list, tol);
    std::vector<std::size_t> byX;
    // Curves without a valid box have no usable minimum to sort by. They get no expected link, so
    // one made by FindReferences would show up as a difference.
    for (std::size_t i = 0; i < curves.size(); ++i)
      if (curves[i]->GetExtents().isValidExtents())
        byX.push_back(i);
    const auto box = [&](std::size_t i) -> const OdGeExtents3d& { return curves[i]->GetExtents(); };
    std::sort(byX.begin(), byX.end(), [&](std::size_t a, std::size_t b) { return box(a).minPoint().x < box(b).minPoint().x; });
    Links expected;
    // The boxes are sorted by their lower x, so the inner loop may stop at the first one starting
    // beyond the end of box a: those after it start no earlier.
    for (std::size_t a = 0; a < byX.size(); ++a)
      for (std::size_t b = a + 1; b < byX.size() && box(byX[b]).minPoint().x <= box(byX[a]).maxPoint().x; ++b)
        if (box(byX[a]).intersectWith(box(byX[b])) != OdGeExtents3d::kIntersectNot &&
            curves[byX[a]]->IsEqualTo(curves[byX[b]].get(), tol))
          expected.emplace(std::min(byX[a], byX[b]), std::max(byX[a], byX[b]));
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(linksOf(curves), expected);
  }
}

TEST(WyHLRFindReferences, NothingToLink)
{
  WyHLR::ParentCurve::FindReferences({}, OdGeTol());
  const OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  // Both get the same line, so equal geometry alone must not link curves that are unbounded.
  WyHLR::ParentCurve a(&s_traits, &unbounded), b(&s_traits, &unbounded);
  WyHLR::ParentCurve::FindReferences({&a, &b}, OdGeTol());
  EXPECT_TRUE(a.GetReferences().isEmpty());
  EXPECT_TRUE(b.GetReferences().isEmpty());

  // Coordinates that are no numbers give no database copy and no box.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const OdGeLineSeg3d broken(OdGePoint3d(0, 0, 0), OdGePoint3d(nan, 1, 0));
  const OdGeLineSeg3d far(OdGePoint3d(0, 0, 0), OdGePoint3d(inf, 1, 0));
  const OdGeCircArc3d circle(OdGePoint3d(0, 0, 0), OdGeVector3d::kZAxis, 1.0);
  // c and d share the same broken segment and must still stay unlinked. f and g share a circle and
  // show that broken curves in the list do not keep the others from being linked.
  WyHLR::ParentCurve c(&s_traits, &broken), d(&s_traits, &broken), e(&s_traits, &far), f(&s_traits, &circle),
      g(&s_traits, &circle);
  WyHLR::ParentCurve::FindReferences({&c, &d, &e, &f, &g}, OdGeTol(1e-9, 1e-9));
  EXPECT_TRUE(c.GetReferences().isEmpty());
  EXPECT_TRUE(d.GetReferences().isEmpty());
  EXPECT_TRUE(e.GetReferences().isEmpty());
  EXPECT_EQ(f.GetReferences().size(), 1u);
}
} // namespace
