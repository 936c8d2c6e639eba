// The hidden-line stage of a worker's conveyor: while enabled, everything its
// sources draw goes into its geometry collector; after the workers have
// finished the run merges every node into the first, whose process() finds
// the visible (and hidden) pieces of every curve and draws them to the
// destination, telling the result builder through the current result
// context which source each piece comes from and whether it is seen.
#pragma once
#include <memory>

#include "HaldemorExport.h"
#include "gi/GiConveyorNode.h"
#include "gi/GiHLRemover.h"
#include "hlr/WyHLRCurvesAndShellsCollector.h"
#include "root/RxObject.h"

class CWyHLRemoverResultContext;

namespace WyHLR
{
class Processor;
class ProgressCallback;
} // namespace WyHLR

class HALDEMOR_EXPORT CWyHLRemoverImpl : public OdGiConveyorNodeImpl<CWyHLRemoverImpl, OdGiHLRemover>
{
public:
  // Bits of the options word.
  enum Options : int
  {
    kEnabled = 1,
    kZInverted = 2,
    kHiddenKept = 4,
    kOutputHidden = 8,
    kProjection = 16
  };

  CWyHLRemoverImpl();
  ~CWyHLRemoverImpl() override;
  CWyHLRemoverImpl(const CWyHLRemoverImpl&) = delete;
  CWyHLRemoverImpl& operator=(const CWyHLRemoverImpl&) = delete;

  void setDeviation(const OdGeDoubleArray& deviations) override;
  void setDeviation(const OdGiDeviation* pDeviation) override;
  void setDrawContext(OdGiConveyorContext* pDrawContext) override;
  // Computes the visibility of what was collected and draws it; a node that
  // collected nothing keeps its earlier results.
  void process() override;
  void enable(bool enabled) override;
  bool enabled() const override { return (m_options & kEnabled) != 0; }
  void invertZ(bool inverted) override;
  bool zInverted() const override { return (m_options & kZInverted) != 0; }
  // Valid until freeResults() or the next process() that computes anew.
  OdGiHlrResultsPtr hlrResults(OdUInt32* pCount = nullptr) const override;
  void freeResults() override;
  void keepHidden(bool kept) override { setOption(kHiddenKept, kept); }
  bool hiddenKept() const override { return (m_options & kHiddenKept) != 0; }

  // process() also draws the hidden pieces, after all visible ones.
  void setOutputHidden(bool output) { setOption(kOutputHidden, output); }
  bool outputHidden() const { return (m_options & kOutputHidden) != 0; }
  // The results are flattened onto the view plane downstream.
  void setProjectionMode(bool projection) { setOption(kProjection, projection); }
  bool isProjectionMode() const { return (m_options & kProjection) != 0; }

  // For the next process(); not owned.
  void SetProgressCallback(WyHLR::ProgressCallback* pCallback) { m_pProgress = pCallback; }
  // Takes over the other node's parent entities; the other keeps none.
  void MergeFrom(CWyHLRemoverImpl& other);
  WyHLR::CurvesAndShellsCollector& GetCollector() { return m_collector; }
  // The context of the piece being drawn; null outside process()'s drawing.
  CWyHLRemoverResultContext* GetContext() const { return m_pContext; }

protected:
  OdGiConveyorGeometry* optionalGeometry() override;

private:
  void setOption(int bit, bool on);
  void drawResults(OdGiConveyorGeometry& destination);

  WyHLR::Processor* m_pProcessor = nullptr;
  // Alive while the processor's results are; the raw-result iterators watch it.
  std::shared_ptr<const WyHLR::Processor*> m_pResultsToken;
  WyHLR::ProgressCallback* m_pProgress = nullptr;
  WyHLR::CurvesAndShellsCollector m_collector;
  CWyHLRemoverResultContext* m_pContext = nullptr;
  OdGiConveyorContext* m_pDrawContext = nullptr;
  int m_options = 0;
};
