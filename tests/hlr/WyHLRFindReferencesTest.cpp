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
typedef std::set<std::pair<std::size_t, std::size_t>> Links;

OdGiHlrResults::Traits s_traits;

// Circles and segments on a coarse grid, so that many fall on one carrier
// and many more only share boxes; some without geometry.
std::vector<std::unique_ptr<WyHLR::ParentCurve>> drawing(std::size_t count, unsigned seed)
{
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> place(0, 6), kind(0, 9);
  std::vector<std::unique_ptr<WyHLR::ParentCurve>> out;
  const OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
  for (std::size_t i = 0; i < count; ++i)
  {
    const OdGePoint3d p(place(random), place(random), 0.0);
    const int k = kind(random);
    if (k < 5)
    {
      const OdGeCircArc3d arc(p, OdGeVector3d::kZAxis, OdGeVector3d::kXAxis, 1.0 + place(random) % 2,
                              0.1 * place(random), 3.0 + 0.1 * place(random));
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
      const std::size_t j = std::size_t(found - curves.begin());
      links.emplace(std::min(i, j), std::max(i, j));
    }
  EXPECT_EQ(entries, 2 * links.size());
  return links;
}

TEST(WyHLRFindReferences, LinksWhatBruteForceFinds)
{
  const OdGeTol tol(1e-9, 1e-9);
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
      list.push_back(nullptr);
      WyHLR::ParentCurve::FindReferences(list, tol);
      const Links expected = bruteForce(curves, tol);
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(linksOf(curves), expected) << "seed " << seed;
    }
  }
}

TEST(WyHLRFindReferences, NothingToLink)
{
  WyHLR::ParentCurve::FindReferences({}, OdGeTol());
  const OdGeLine3d unbounded(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis);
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
  WyHLR::ParentCurve c(&s_traits, &broken), d(&s_traits, &broken), e(&s_traits, &far), f(&s_traits, &circle),
      g(&s_traits, &circle);
  WyHLR::ParentCurve::FindReferences({&c, &d, &e, &f, &g}, OdGeTol(1e-9, 1e-9));
  EXPECT_TRUE(c.GetReferences().isEmpty());
  EXPECT_TRUE(d.GetReferences().isEmpty());
  EXPECT_TRUE(e.GetReferences().isEmpty());
  EXPECT_EQ(f.GetReferences().size(), 1u);
}
} // namespace
