// The hidden-line stage of a conveyor: while enabled it keeps what its
// sources draw; process() finds what of each curve the faces hide and
// draws the visible pieces on to the destination, the results staying
// readable through hlrResults until freeResults or the next process().
#pragma once
#include "SdkExport.h"
#include "ge/GeArrays.h"
#include "gi/GiConveyorNode.h"
#include "gi/GiGeometrySimplifier.h"
#include "gi/GiHlrResults.h"

class SDK_EXPORT OdGiHLRemover : public OdGiConveyorNode
{
public:
  // The tessellation of the curves and faces kept, as the simplifier's.
  virtual void setDeviation(const OdGeDoubleArray& deviations) = 0;
  virtual void setDeviation(const OdGiDeviation* pDeviation) = 0;
  // Where the traits of the primitives kept are read; not owned.
  virtual void setDrawContext(OdGiConveyorContext* pDrawContext) = 0;
  virtual void process() = 0;
  // An enabled remover keeps what its sources draw; a disabled one passes
  // it straight on.
  virtual void enable(bool enabled) = 0;
  virtual bool enabled() const = 0;
  // Depth runs the other way: nearer is smaller z.
  virtual void invertZ(bool inverted) = 0;
  virtual bool zInverted() const = 0;
  // The results of the last process(), with their count; null and 0
  // without any.
  virtual OdGiHlrResultsPtr hlrResults(OdUInt32* pCount = nullptr) const = 0;
  virtual void freeResults() = 0;
  // The hidden pieces are kept in the results too.
  virtual void keepHidden(bool kept) = 0;
  virtual bool hiddenKept() const = 0;
};
