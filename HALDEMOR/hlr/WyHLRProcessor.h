// WyHLR::Processor: decides which pieces of the collected curves are seen and
// which lie behind the collected surfaces, in view space (x, y in the view
// plane, z along the view direction; a larger z is nearer to the eye unless
// option bit 2 inverts the depth).
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "hlr/WyHLRIntervalMerger.h"
#include "hlr/WyHLRTriangle.h"
#include "root/RxObject.h"

class OdGiConveyorContext;

namespace WyHLR
{
class Curve;
class ParentEntity;

// Option bits of the remover that the processor reads.
enum ProcessorOptions : int
{
  kDepthInverted = 2,
  kKeepHidden = 4,
  kProjectionMode = 16
};

class HALDEMOR_EXPORT Processor : public OdStaticRxObject<OdRxObject>
{
public:
  // Keeps the three references; the options are read whenever needed.
  Processor(std::vector<ParentEntity*>& entities, const OdGiConveyorContext* pContext, const int& options);
  ~Processor() override;
  Processor(const Processor&) = delete;
  Processor& operator=(const Processor&) = delete;

  std::vector<ParentEntity*>& parentEntities() const { return m_entities; }
  const std::vector<Curve*>& curvesAndWires() const { return m_curves; }

  // The part of the segment start + u · direction, u in [0, 1], that the
  // triangle hides: 0 all of it, 1 the part [hidden.low, hidden.high] (which
  // may reach beyond 0 and 1), 2 nothing. The edge flag, when asked, tells
  // with 0 and 1 whether the segment runs along a side of the triangle in
  // plan. A segment within the depth tolerance of the triangle's plane is
  // never hidden by it.
  int checkSegmentVisiblity(const OdGePoint3d& start, const OdGeVector3d& direction, const Triangle& triangle,
                            Interval& hidden, bool* pOnEdge) const;
  // 0 when the triangle hides the point, 2 when it does not.
  int checkPointVisiblity(const OdGePoint3d& point, const Triangle& triangle) const;

private:
  bool depthInverted() const { return (m_options & kDepthInverted) != 0; }

  std::vector<ParentEntity*>& m_entities;
  std::vector<Curve*> m_curves;
  const OdGiConveyorContext* m_pContext;
  const int& m_options;
  const double m_baseTol = 1e-9;
  double m_depthTol = 1e-9;
};
} // namespace WyHLR
