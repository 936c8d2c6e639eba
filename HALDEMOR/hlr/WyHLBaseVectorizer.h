// The hidden-line engine's vectorizer, in two roles. A drawing vectorizer
// (no result list) draws the inputs into its worker's conveyor and lets the
// remover node's geometry intake see each drawable first. The recording
// vectorizer (with a result list) sits at the end of the output chain and
// turns each curve that reaches its simplifier side into a new entity in no
// database, recorded with the visibility and source that node 0's result
// context reports.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiDummyViewport.h"
#include "gi/GiGeometrySimplifier.h"
#include "hlr/WyHLR.h"
#include "root/OdArray.h"

class CWyHLRemoverImpl;

namespace WyHLR
{
// The camera the vectorizer reports; every other query answers neutrally.
class HALDEMOR_EXPORT HLViewport : public OdGiDummyViewport<OdGiViewport>
{
public:
  void setCamera(const OdGePoint3d& location, const OdGePoint3d& target, const OdGeVector3d& up)
  {
    m_location = location;
    m_target = target;
    m_up = up;
  }
  OdGePoint3d getCameraLocation() const override { return m_location; }
  OdGePoint3d getCameraTarget() const override { return m_target; }
  OdGeVector3d getCameraUpVector() const override { return m_up; }

private:
  OdGePoint3d m_location;
  OdGePoint3d m_target = OdGePoint3d::kOrigin + OdGeVector3d::kZAxis;
  OdGeVector3d m_up = OdGeVector3d::kYAxis;
};

class HALDEMOR_EXPORT HLBaseVectorizer : public OdGiBaseVectorizer, public OdGiGeometrySimplifier
{
public:
  HLBaseVectorizer();
  ~HLBaseVectorizer() override;
  HLBaseVectorizer(const HLBaseVectorizer&) = delete;
  HLBaseVectorizer& operator=(const HLBaseVectorizer&) = delete;

  // With a result list the vectorizer records; without one it draws. Neither
  // is owned.
  void setData(OdArray<Data*>* pResults, CWyHLRemoverImpl* pNode);
  void setCamera(const OdGePoint3d& location, const OdGePoint3d& target, const OdGeVector3d& up);
  OdGiViewport& viewport() const override;
  // Asks the deviation of the vectorizer's draw context, for the node's
  // tessellation.
  const OdGiDeviation* deviationObject() const { return &m_deviation; }
  OdGiConveyorContext* drawContext() { return OdGiBaseVectorizer::drawContext(); }

  // A drawing vectorizer lets the intake take the drawable first and draws
  // it only when the intake did not.
  bool doDraw(OdUInt32 drawableFlags, const OdGiDrawable* pDrawable) override;

  void circleProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circularArcProc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void ellipArcProc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                    OdGiArcType arcType) override;
  void nurbsProc(const OdGeNurbCurve3d& nurbsCurve) override;

protected:
  using OdGiGeometrySimplifier::polylineOut;
  // Two points: a line, or a point when they coincide.
  void polylineOut(OdInt32 numPoints, const OdGePoint3d* pointList) override;

private:
  class Deviation : public OdGiDeviation
  {
  public:
    explicit Deviation(const HLBaseVectorizer& vectorizer) : m_v(vectorizer) {}
    double deviation(OdGiDeviationType deviationType, const OdGePoint3d& point) const override;

  private:
    const HLBaseVectorizer& m_v;
  };

  bool recording() const { return m_pResults != nullptr; }
  // A new record of the entity, with the source and visibility of the piece
  // being drawn, appended to the results.
  void recordResult(const OdDbEntityPtr& pEntity);
  void recordSegment(const OdGePoint3d& start, const OdGePoint3d& end);
  void recordDegenerateEllipse(const OdGeEllipArc3d& ellipArc);

  OdArray<Data*>* m_pResults = nullptr;
  CWyHLRemoverImpl* m_pNode = nullptr;
  mutable OdStaticRxObject<HLViewport> m_viewport;
  Deviation m_deviation{*this};
};
} // namespace WyHLR
