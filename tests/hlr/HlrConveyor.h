// A worker's conveyor without a view transform: a drawing vectorizer feeding
// a remover node, set up as a hidden-line run sets up its own (world
// coordinates are then view coordinates, the eye far up the z axis).
#pragma once
#include "hlr/WyHLBaseVectorizer.h"
#include "hlr/WyHLRemoverImpl.h"

namespace HlrTest
{
class Conveyor
{
public:
  explicit Conveyor(bool enable = true)
  {
    m_vectorizer.setData(nullptr, &m_node);
    m_node.setDrawContext(m_vectorizer.drawContext());
    m_node.setDeviation(m_vectorizer.deviationObject());
    m_node.enable(enable);
    m_node.keepHidden(true);
    m_node.input().addSourceNode(m_vectorizer.output());
  }
  Conveyor(const Conveyor&) = delete;
  Conveyor& operator=(const Conveyor&) = delete;

  CWyHLRemoverImpl& node() { return m_node; }
  WyHLR::HLBaseVectorizer& vectorizer() { return m_vectorizer; }
  void draw(const OdGiDrawable* pDrawable) { m_vectorizer.draw(pDrawable); }

private:
  OdStaticRxObject<CWyHLRemoverImpl> m_node;
  OdStaticRxObject<WyHLR::HLBaseVectorizer> m_vectorizer;
};
} // namespace HlrTest
