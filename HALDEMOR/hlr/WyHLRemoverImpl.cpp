/*
 * Collects geometry while enabled, then works out which curve pieces are visible and draws them.
 * process() replaces the old processor, runs the new one and leaves the drawing of its parent
 * entities to drawResults(). The node owns the processor; a shared token with its address is
 * dropped just before it is deleted, and result iterators watch that token. Results outlive the
 * drawing, so they can still be read through hlrResults() afterwards.
 */
#include "hlr/WyHLRemoverImpl.h"

#include <memory>

#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRMTProcess.h"
#include "hlr/WyHLRParentEntity.h"
#include "hlr/WyHLRProcessor.h"
#include "hlr/WyHLRemoverResultContext.h"
#include "gi/GiDrawableTraits.h"

namespace
{
// Walks the curves of one processor. The node sits in a static-object
// wrapper, so a reference would not keep it alive: the iterator watches the
// node's results token instead and answers nothing once the results are
// gone (freed, recomputed, or the node destroyed).
class DataIterator : public OdGiHlrResults
{
public:
  DataIterator() = default;
  void attach(const std::shared_ptr<const WyHLR::Processor*>& results)
  {
    m_results = results;
    // The count is fixed here, so the token must already point to a processor whose curve list is
    // complete.
    m_end = (*results)->curvesAndWires().size();
  }
  void start() override { m_position = 0; }
  Data* next() override
  {
    const std::shared_ptr<const WyHLR::Processor*> results = m_results.lock();
    if (!results || m_position >= m_end)
      return nullptr;
    // The pointer leads into the processor's own list, so it is valid no longer than the results
    // are.
    return &(*results)->curvesAndWires()[m_position++]->data();
  }

private:
  std::weak_ptr<const WyHLR::Processor*> m_results;
  std::size_t m_position = 0;
  std::size_t m_end = 0;
};

// Makes the node's current result context point to one on the stack for the
// duration of the drawing, and back, also when drawing throws.
class ContextScope
{
public:
  ContextScope(CWyHLRemoverResultContext*& current, CWyHLRemoverResultContext& context)
    : m_current(current), m_saved(current)
  {
    // m_current is a reference to the node's own pointer, so this assignment changes what
    // GetContext() returns.
    m_current = &context;
  }
  ~ContextScope() { m_current = m_saved; }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

private:
  CWyHLRemoverResultContext*& m_current;
  CWyHLRemoverResultContext* m_saved;
};

void drawAll(const std::vector<WyHLR::ParentEntity*>& entities, CWyHLRemoverResultContext& context, bool visible)
{
  context.SetVisibility(visible);
  for (WyHLR::ParentEntity* pEntity : entities)
    pEntity->DrawCurves(&context, visible);
}
} // namespace

CWyHLRemoverImpl::CWyHLRemoverImpl() = default;

CWyHLRemoverImpl::~CWyHLRemoverImpl()
{
  freeResults();
}

OdGiConveyorGeometry* CWyHLRemoverImpl::optionalGeometry()
{
  return enabled() ? &m_collector : nullptr;
}

void CWyHLRemoverImpl::setOption(int bit, bool on)
{
  // Only the given bit changes: options 5 with bit 4 turned off give 5 & ~4 = 1.
  m_options = on ? (m_options | bit) : (m_options & ~bit);
}

void CWyHLRemoverImpl::setDeviation(const OdGeDoubleArray& deviations)
{
  m_collector.setDeviation(deviations);
}

void CWyHLRemoverImpl::setDeviation(const OdGiDeviation* pDeviation)
{
  m_collector.setDeviation(pDeviation);
}

void CWyHLRemoverImpl::setDrawContext(OdGiConveyorContext* pDrawContext)
{
  m_pDrawContext = pDrawContext;
  m_collector.setDrawContext(pDrawContext);
}

void CWyHLRemoverImpl::enable(bool enabled)
{
  setOption(kEnabled, enabled);
  // optionalGeometry() answers by the bit just set, so the link is refreshed after the change, not
  // before it.
  updateLink();
}

void CWyHLRemoverImpl::invertZ(bool inverted)
{
  setOption(kZInverted, inverted);
  m_collector.SetIsZInverted(inverted);
}

void CWyHLRemoverImpl::MergeFrom(CWyHLRemoverImpl& other)
{
  m_collector.MergeFrom(other.m_collector);
}

void CWyHLRemoverImpl::freeResults()
{
  // The token goes first, so iterators find it expired before the processor is deleted. Calling
  // this again without results does nothing.
  m_pResultsToken.reset();
  delete m_pProcessor;
  m_pProcessor = nullptr;
}

OdGiHlrResultsPtr CWyHLRemoverImpl::hlrResults(OdUInt32* pCount) const
{
  // The count is written before the early return, so a caller without results reads 0.
  if (pCount)
    *pCount = m_pProcessor ? OdUInt32(m_pProcessor->curvesAndWires().size()) : 0;
  if (!m_pProcessor)
    return OdGiHlrResultsPtr();
  OdSmartPtr<DataIterator> pIterator = OdRxObjectImpl<DataIterator>::createObject();
  pIterator->attach(m_pResultsToken);
  return pIterator;
}

void CWyHLRemoverImpl::process()
{
  if (m_collector.parentEntities().empty())
    return;
  freeResults();
  m_pProcessor = new WyHLR::Processor(m_collector.parentEntities(), m_pDrawContext, m_options);
  m_pResultsToken = std::make_shared<const WyHLR::Processor*>(m_pProcessor);
  // An abandoned computation leaves no piece to draw.
  const OdResult status = m_pProcessor->process(m_pProgress);
  OdGiConveyorGeometry& destination = destGeometry();
  // Only the drawing is skipped here; the processor stays. The destination is compared by address
  // with the shared empty geometry, which would discard the output anyway.
  if (status != eOk || &destination == &OdGiEmptyGeometry::kVoid)
    return;
  drawResults(destination);
}

void CWyHLRemoverImpl::drawResults(OdGiConveyorGeometry& destination)
{
  CWyHLRemoverResultContext context(destination);
  // Declared after the context and so destroyed before it: the node's pointer is restored while
  // the context still exists.
  const ContextScope scope(m_pContext, context);
  if (m_pDrawContext)
    m_pDrawContext->subEntityTraits().setFillType(kOdGiFillNever);
  const std::vector<WyHLR::ParentEntity*>& entities = m_pProcessor->parentEntities();
  drawAll(entities, context, true);
  if (outputHidden())
    drawAll(entities, context, false);
}
