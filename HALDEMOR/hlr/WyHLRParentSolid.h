// The node of a solid, surface, body or region, which the modeler draws for
// the hidden-line model: faces as shells, edges as exact curves and, for
// the current view, silhouettes as two-point pieces. Before visibility is
// computed the silhouettes are merged into the edges and into new parent
// curves, so that an outline along an edge is not drawn twice.
#pragma once
#include <functional>

#include "HaldemorExport.h"
#include "hlr/WyHLRParentEntity.h"

class OdDbDatabase;

namespace WyHLR
{
class SilhouetteParentCurve;

class HALDEMOR_EXPORT ParentSolid : public ParentEntity
{
public:
  ParentSolid(ParentEntity* pParent, const OdDbObjectId& id, OdDbEntityPtr pEntity);
  // Deletes the silhouette curves still held.
  ~ParentSolid() override;

  void DrawCurves(CWyHLRemoverResultContext* pContext, bool visible) override;
  bool NeedDrawFacetEdges() const override { return false; }
  // While silhouettes are drawn: whether the current one is visible, so its
  // pieces are not hidden by the solid's own faces.
  bool NeedSkipSelfVisibilityChecking() const override;
  bool NeedCurveSimplification() const override { return false; }
  // Also ends silhouette mode.
  void Pop() override;
  // Merges the silhouettes, then pre-processes the children.
  void PreProcess() override;
  void PostProcess() override;
  // The base's curves, then those of the silhouettes not yet merged.
  void CollectCurves(std::vector<Curve*>& curves) override;

  // A new silhouette curve of these traits, active, in silhouette mode.
  SilhouetteParentCurve* PushSilhouettes(OdGiHlrResults::Traits* pTraits);
  // Hands silhouette spans that lie on edges to the edges, chains the other
  // two-point pieces and makes each chain, cut at sharp corners, a new
  // parent curve with a fitted line, circle, arc or spline. Afterwards no
  // silhouette curve is left. The database (may be null) gives the
  // drawing's facet resolution.
  void MergeSilhouttesToEdges(OdDbDatabase* pDb);
  // Polled while the pieces are linked; on an abort the pieces not yet
  // merged are dropped.
  void SetAbortCheck(std::function<bool()> aborted) { m_aborted = std::move(aborted); }

  const OdArray<SilhouetteParentCurve*>& GetSilhouettes() const { return m_silhouettes; }
  bool IsSilhouetteMode() const { return m_silhouetteMode; }

private:
  OdArray<SilhouetteParentCurve*> m_silhouettes;
  bool m_silhouetteMode = false;
  std::function<bool()> m_aborted;
};
} // namespace WyHLR
