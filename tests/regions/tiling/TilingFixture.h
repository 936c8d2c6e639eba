// What the tiling tests share: the region modeler installed (boxes and
// meetings of curves come from it), and small graph helpers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "regions/curves/CurvesFixture.h"
#include "regions/tiling/WyCurveEx.h"

namespace TilingTest
{
using CurvesTest::CurvePtr;

class WithRegionModeler : public ::testing::Test
{
protected:
  ~WithRegionModeler() override { m_list.removeAll(); }

  // The live nodes in list order.
  CCurveExVec live() const
  {
    CCurveExVec nodes;
    for (CCurveEx* n : m_list)
      if (n->isLive())
        nodes.push_back(n);
    return nodes;
  }

  CCurveEx* node(const CurvePtr& curve, int source)
  {
    CCurveEx* pNode = m_list.append(curve);
    pNode->m_nSourceIndex = source;
    return pNode;
  }

  CWyOstrelRegionModeler m_modeler;
  CurvesTest::WithModeler m_installed{m_modeler};
  CCurveExList m_list;
};

inline bool holds(const CCurveExVec& nodes, const CCurveEx* pNode)
{
  return std::find(nodes.begin(), nodes.end(), pNode) != nodes.end();
}

inline OdGePoint3d startOf(const CCurveEx* n)
{
  OdGePoint3d p;
  n->m_pCurve->getStartPoint(p);
  return p;
}

inline OdGePoint3d endOf(const CCurveEx* n)
{
  OdGePoint3d p;
  n->m_pCurve->getEndPoint(p);
  return p;
}

inline void link(CCurveEx* pFrom, CCurveEx* pTo)
{
  pFrom->m_next.push_back(pTo);
  pTo->m_prev.push_back(pFrom);
}
} // namespace TilingTest
