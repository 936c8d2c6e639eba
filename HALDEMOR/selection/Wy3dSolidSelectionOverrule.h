// Gives 3D solids a second, pick-only drawing: before a database solid
// draws for display, hide, shade or render, it draws once more into a
// private vectorizer that hands each curve, polygon, mesh and shell on to
// the real draw as selection geometry under the solid's marker for it. A
// wireframe view so picks the solid's faces, a shaded one its edges. The
// application creates the instance, supplies its reference counting and
// registers it for OdDb3dSolid.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiContext.h"
#include "gi/GiDrawableOverrule.h"
#include "gi/GiGeometrySimplifier.h"

class OdDbEntity;

class HALDEMOR_EXPORT CWy3dSolidSelectionOverrule : public OdGiDrawableOverrule
{
public:
  ~CWy3dSolidSelectionOverrule() override;

  // A 3D solid with a graphics node that does not keep it out.
  bool isApplicable(const OdRxObject* pOverruledSubject) const override;
  OdUInt32 setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits) override;
  // The pick-only pass first, then the solid's own drawing.
  bool worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw) override;
};

// The private vectorizer of the pick-only pass, made on the stack for one
// draw (as OdStaticRxObject<CWy3dSolidSimplifier>). The primitives that it
// does not hand on (texts, rays, images, ...) stay in its own simplifier.
class HALDEMOR_EXPORT CWy3dSolidSimplifier : public OdGiBaseVectorizer,
                                             public OdGiContextForDbDatabase,
                                             public OdGiGeometrySimplifier
{
public:
  CWy3dSolidSimplifier();

  void addRef() override {}
  void release() override {}

  // Not owned; receives the primitives.
  void SetTargetDraw(OdGiWorldDraw* pTarget) { m_pTarget = pTarget; }
  // 3 answers regenType() as hide or shade, any other value as standard
  // display.
  void SetRegenMode(OdInt32 mode) { m_regenMode = mode; }

  OdGiRegenType regenType() const override;
  void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override;
  void circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint) override;
  void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                   const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType) override;
  void circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint, const OdGePoint3d& thirdPoint,
                   OdGiArcType arcType) override;
  void polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                OdInt64 baseSubEntMarker) override;
  void polygon(OdInt32 numVertices, const OdGePoint3d* vertexList) override;
  void pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs) override;
  void nurbs(const OdGeNurbCurve3d& nurbsCurve) override;
  void ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides, OdGiArcType arcType) override;
  void mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList) override;
  void shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
             const OdInt32* faceList) override;

  // Has the entity draw itself into this vectorizer, through its viewport
  // draw when its world draw leaves that to it.
  virtual void drawEntity(const OdDbEntity* pEntity);

private:
  template <class Emit>
  void reEmit(Emit emit);

  OdInt32 m_regenMode = 0;
  OdGiWorldDraw* m_pTarget = nullptr;
};
