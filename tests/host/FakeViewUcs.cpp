/*
 * Answers abstract-view queries for fake views by reading the view object itself, so one static
 * extension object without state of its own serves every view. The host class's constructor puts
 * that object on the view class and keeps the pointer addX returned; its destructor puts the kept
 * extension back, or takes the entry away when there was none. Nested instances must therefore be
 * destroyed in reverse order of construction.
 */
#include "FakeViewUcs.h"

#include "FakeView.h"
#include "root/OdError.h"

namespace
{
const CWyFakeView& viewOf(const OdRxObject* pViewport)
{
  const auto* pView = dynamic_cast<const CWyFakeView*>(pViewport);
  if (!pView)
    throw OdError(eNotApplicable);
  return *pView;
}

class FakeViewPE : public OdStaticRxObject<OdAbstractViewPE>
{
public:
  bool getUcs(const OdRxObject* pViewport, OdGePoint3d& origin, OdGeVector3d& xAxis,
              OdGeVector3d& yAxis) const override
  {
    // A viewport of another type gives false here and leaves the three outputs as they were, where
    // the other queries throw eNotApplicable.
    const auto* pView = dynamic_cast<const CWyFakeView*>(pViewport);
    if (!pView)
      return false;
    origin = pView->m_ucsOrigin;
    xAxis = pView->m_ucsXAxis;
    yAxis = pView->m_ucsYAxis;
    return true;
  }
  void setUcs(OdRxObject* pViewport, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
              const OdGeVector3d& yAxis) const override
  {
    // The cast undoes only the const that viewOf added; pViewport came in non-const.
    auto& view = const_cast<CWyFakeView&>(viewOf(pViewport));
    view.m_ucsOrigin = origin;
    view.m_ucsXAxis = xAxis;
    view.m_ucsYAxis = yAxis;
  }
  OdGePoint3d target(const OdRxObject* p) const override { return viewOf(p).target(); }
  // Points from the target back to the eye, against the line of sight.
  OdGeVector3d direction(const OdRxObject* p) const override { return viewOf(p).position() - viewOf(p).target(); }
  OdGeVector3d upVector(const OdRxObject* p) const override { return viewOf(p).upVector(); }
  double fieldWidth(const OdRxObject* p) const override { return viewOf(p).fieldWidth(); }
  double fieldHeight(const OdRxObject* p) const override { return viewOf(p).fieldHeight(); }
  bool isPerspective(const OdRxObject* p) const override { return viewOf(p).isPerspective(); }
  void setView(OdRxObject*, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&, double, double, bool,
               const OdGeVector2d&) const override
  {
    throw OdError(eNotApplicable);
  }
};

FakeViewPE g_viewPE;
} // namespace

CWyFakeViewUcs::CWyFakeViewUcs() : m_pPrevious(CWyView::desc()->addX(OdAbstractViewPE::desc(), &g_viewPE)) {}

CWyFakeViewUcs::~CWyFakeViewUcs()
{
  if (m_pPrevious.isNull())
    CWyView::desc()->delX(OdAbstractViewPE::desc());
  else
    CWyView::desc()->addX(OdAbstractViewPE::desc(), m_pPrevious.get());
}
