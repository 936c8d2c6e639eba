// A curve graph built by hand for the walk and region tests: pieces joined
// at every end they share, as the split stage's fans leave them, with the
// region modeler installed and the sampling step at its initial 0.01.
#pragma once
#include <gtest/gtest.h>

#include "ge/sisl/SislAbort.h"
#include "ostrel_modeler/OstrelRegionModeler.h"
#include "regions/RegionsGeos.h"
#include "regions/curves/WyCurvesBasics.h"
#include "regions/tiling/WyCurveEx.h"
#include "regions/tiling/WyTiling.h"

class TilingGraph : public RegionsWithAcis
{
protected:
  void SetUp() override
  {
    RegionsWithAcis::SetUp();
    SetWyOstrelModelerExtension(&m_modeler);
    m_savedStep = WyTiling::tilingeps;
    WyTiling::tilingeps = 0.01;
  }
  void TearDown() override
  {
    m_graph.removeAll();
    WyTiling::tilingeps = m_savedStep;
    initRegenAbort(nullptr);
    RegionsWithAcis::TearDown();
  }

  CCurveEx* add(const OdDbCurvePtr& curve, int source = 0)
  {
    CCurveEx* node = m_graph.append(curve);
    node->m_nSourceIndex = source;
    node->m_dLength = WyCurves::getLength(curve);
    return node;
  }

  // Every piece learns the pieces that share its start or its end, in list
  // order.
  void linkAll()
  {
    const OdGeTol tol(1e-6, 1e-6);
    for (CCurveEx* a : m_graph)
      for (CCurveEx* b : m_graph)
        if (a != b)
        {
          const int mask = WyCurves::curvesAreConnected(a->m_pCurve, b->m_pCurve, tol);
          if (mask & 3)
            a->m_prev.push_back(b);
          if (mask & 12)
            a->m_next.push_back(b);
        }
  }

  CWyOstrelRegionModeler m_modeler;
  CCurveExList m_graph;

private:
  double m_savedStep = 0.01;
};
