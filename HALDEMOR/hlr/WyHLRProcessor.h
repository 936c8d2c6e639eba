// WyHLR::Processor: decides which pieces of the collected curves are seen and
// which lie behind the collected surfaces, in view space (x, y in the view
// plane, z along the view direction; a larger z is nearer to the eye unless
// option bit 2 inverts the depth).
#pragma once
#include <mutex>
#include <vector>

#include "HaldemorExport.h"
#include "ge/GeArrays.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "hlr/WyHLRIntervalMerger.h"
#include "hlr/WyHLRTriangle.h"
#include "root/OdResult.h"
#include "root/RxObject.h"
#include "root/RxThreadPoolService.h"
#include "si/SiSpatialIndex.h"

class OdGiConveyorContext;

namespace WyHLR
{
class Curve;
class OverLineSeg;
class ParentEntity;
class ProgressCallback;

// Scratch storage of one worker of the visibility stage, reused for all the
// curves it takes.
class HALDEMOR_EXPORT Buffers
{
public:
  // The triangles that may hide the current segment, in depth order.
  std::vector<const Triangle*> m_candidates;
  // Point pairs of the current curve's visible and hidden pieces.
  OdGePoint3dArray m_visible;
  OdGePoint3dArray m_hidden;
  // Parameter intervals of the current segment that some triangle hides,
  // and those along which it runs on an edge of the hiding triangle.
  IntervalMerger m_hiddenIntervals;
  IntervalMerger m_edgeIntervals;
};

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
  const OdGiConveyorContext* drawContext() const { return m_pContext; }

  // Indexes the shells, links duplicate curves and runs the three stages:
  // pre-processing, the visibility of every curve, post-processing.
  // eUserBreakTiling when the progress callback reports an abort (looked
  // for between the stages and before each item): the work stops and no
  // curve keeps any result. progress may be null.
  OdResult process(ProgressCallback* pProgress);

  // The visibility of one curve with one worker's buffers.
  void processPolyline(Curve& curve, Buffers& buffers);
  void processPolyline(Curve& curve, Buffers& buffers, OverLineSeg& shape, OdSiVisitor& collector);
  // Segment index against the candidates in the buffers.
  void processSegment(Curve& curve, int index, Buffers& buffers);
  // The complement of the intervals within [0, 1] of points[0] + u ·
  // direction as point pairs; true when there is no interval.
  bool evaluateSegments(const OdGePoint3d* points, const OdGeVector3d& direction, IntervalMerger& intervals,
                        OdGePoint3dArray& out) const;
  // The hidden intervals become those not to be output as hidden.
  void postprocessHidden(Buffers& buffers) const;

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

  // The index of all shells; null before process.
  OdSiSpatialIndex* triangleIndex() const { return m_pTriangleIndex.get(); }
  double planTolerance() const { return m_planTol; }
  double depthTolerance() const { return m_depthTol; }
  // Guards the lazy building of the shells' own indices.
  std::recursive_mutex& lock() { return m_lock; }

  // The thread-pool atom over the processor's curves: each job takes the
  // next curve until none is left, with buffers of its own.
  class HALDEMOR_EXPORT Apc : public OdStaticRxObject<OdApcAtom>
  {
  public:
    Apc() = default;
    explicit Apc(Processor* pProcessor);
    // The message is the processor.
    void apcEntryPoint(OdRxObject* pProcessor) override;

  private:
    std::vector<Curve*>::iterator m_cursor{};
    std::vector<Curve*>::iterator m_end{};
    std::recursive_mutex m_mutex;
  };

private:
  bool depthInverted() const { return (m_options & kDepthInverted) != 0; }
  bool option(int bit) const { return (m_options & bit) != 0; }
  // Sets the plan and depth tolerances from the index's box and answers the
  // duplicate tolerance.
  double setTolerances();
  // The three cases of a segment: seen end-on in projection mode, a point,
  // any other.
  void processEndOn(const OdGePoint3d& start, const OdGeVector3d& direction, Buffers& buffers) const;
  void processPoint(const OdGePoint3d& point, Buffers& buffers) const;
  void processGeneral(const OdGePoint3d* pPoints, const OdGeVector3d& direction, bool flat, Buffers& buffers) const;

  std::vector<ParentEntity*>& m_entities;
  std::vector<Curve*> m_curves;
  const OdGiConveyorContext* m_pContext;
  const int& m_options;
  OdSiSpatialIndexPtr m_pTriangleIndex;
  const double m_baseTol = 1e-9;
  double m_planTol = 1e-9;
  double m_depthTol = 1e-9;
  // Cuts of a segment this close to one of its ends go to that end.
  double m_pieceTol = 0.0;
  std::recursive_mutex m_lock;
};
} // namespace WyHLR
