/*
 * Attaches a camera interface to the OdGsView class during static initialisation, so that code
 * holding only an OdRxObject can read and set a view's camera. The camera calls go through view(),
 * which checks the object's class before the cast and throws eNotApplicable for null or a foreign
 * object.
 */
#include "gs/GsView.h"

#include "db/views/AbstractViewPE.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsView, OdRxObject)

namespace
{
// The abstract-view extension of every graphics-system view: the camera
// through the view's own members. A view has no user coordinate system.
class GsViewPE : public OdAbstractViewPE
{
public:
  bool getUcs(const OdRxObject*, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&) const override
  {
    return false;
  }
  void setUcs(OdRxObject*, const OdGePoint3d&, const OdGeVector3d&, const OdGeVector3d&) const override
  {
    throw OdError(eNotApplicable);
  }

  OdGePoint3d target(const OdRxObject* p) const override { return view(p).target(); }
  OdGeVector3d direction(const OdRxObject* p) const override
  {
    // Points from the target to the eye, and its length is their distance; setView adds the same
    // vector back to the target to place the eye.
    return view(p).position() - view(p).target();
  }
  OdGeVector3d upVector(const OdRxObject* p) const override { return view(p).upVector(); }
  double fieldWidth(const OdRxObject* p) const override { return view(p).fieldWidth(); }
  double fieldHeight(const OdRxObject* p) const override { return view(p).fieldHeight(); }
  bool isPerspective(const OdRxObject* p) const override { return view(p).isPerspective(); }

  void setView(OdRxObject* pViewport, const OdGePoint3d& target, const OdGeVector3d& direction,
               const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
               bool isPerspective, const OdGeVector2d& viewOffset) const override
  {
    OdGsView& gsView = const_cast<OdGsView&>(view(pViewport));
    // Up cross direction gives the screen's right: up (0,1,0) and direction (0,0,10) give (1,0,0).
    // With target (0,0,0) and offset (2,3) the target becomes (2,3,0) and the eye (2,3,10), so the
    // camera slides without turning.
    const OdGeVector3d xAxis = upVector.crossProduct(direction).normalize();
    const OdGePoint3d shifted =
      target + xAxis * viewOffset.x + OdGeVector3d(upVector).normalize() * viewOffset.y;
    gsView.setView(shifted + direction, shifted, upVector, fieldWidth, fieldHeight,
                   isPerspective ? OdGsView::kPerspective : OdGsView::kParallel);
  }

private:
  static const OdGsView& view(const OdRxObject* pObject)
  {
    if (!pObject || !pObject->isKindOf(OdGsView::desc()))
      throw OdError(eNotApplicable);
    return static_cast<const OdGsView&>(*pObject);
  }
};

struct GsViewPERegistrar
{
  GsViewPERegistrar()
  {
    // Static, because the class keeps using the extension after this constructor returns.
    static OdStaticRxObject<GsViewPE> s_pe;
    OdGsView::desc()->addX(OdAbstractViewPE::desc(), &s_pe);
  }
} const s_gsViewPERegistrar;
} // namespace
