// The outline of a solid for the current view, as the modeler draws it: a
// parent curve without geometry whose children are two-point pieces. It is
// also asked by the modeler, before each silhouette is drawn, whether that
// silhouette is wanted and whether it is visible.
#pragma once
#include "HaldemorExport.h"
#include "ge/GePoint3d.h"
#include "ext/WyModelerExtension.h"
#include "ge/GeTol.h"
#include "hlr/WyHLRParentCurve.h"

namespace WyHLR
{
class HALDEMOR_EXPORT SilhouetteParentCurve : public ParentCurve, public CWySilhouetteVisiblityCallback
{
public:
  // Where a point lies on an edge.
  enum OnLevel
  {
    kNotOn = 0,
    kOnInView = 1,
    kOnInSpace = 2
  };

  explicit SilhouetteParentCurve(OdGiHlrResults::Traits* pTraits);
  ~SilhouetteParentCurve() override;

  // False, and nothing changes, when all three flags are false; otherwise
  // the next silhouette is hidden exactly when the first flag is false.
  bool NeedDraw(bool visible, bool second, bool third) override;
  bool IsVisible() const { return !m_hidden; }

  // Takes out of the pieces every two-point span that lies on an edge in
  // space, handing it to the first such edge that has geometry. A span on an
  // edge only in the view stays: it may be in front of a hidden edge.
  virtual void MergeTo(OdArray<ParentCurve*>& edges);

  // Whether the point lies on the edge: its exact curve when it has one,
  // else the vertices of its pieces. May let an SDK error pass.
  static int IsOn(ParentCurve* pEdge, const OdGePoint3d& point, const OdGeTol& tol);
  static int IsEqual(const OdGePoint3d& a, const OdGePoint3d& b, const OdGeTol& tol);

private:
  bool m_hidden = false;
};
} // namespace WyHLR
