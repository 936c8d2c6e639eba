/*
 * Puts a pick-only copy of a solid's geometry into the caller's draw and then lets the solid draw
 * as usual. worldDraw sets up a vectorizer on the stack that serves as its own context and as the
 * destination of its own output, so what the solid draws into it comes back to the geometry
 * overrides. These go through reEmit, which carries marker and transform over to the target draw.
 * The target has to be set before the solid draws, because reEmit uses it untested.
 */
#include "selection/Wy3dSolidSelectionOverrule.h"

#include "db/entities/Db3dSolid.h"
#include "gi/GiWorldDraw.h"
#include "selection/WySelectionTraitsGuardPrivate.h"
#include "views/WyGsModel.h"

namespace
{
constexpr OdUInt32 kPickOnlySelectionFlags = 0x80;
constexpr OdUInt32 kPickOnlyFacesDrawFlags = 0x10;
constexpr OdInt32 kHideOrShadeMode = 3;

// A draw without a context counts as not plotting. The closing database test matters to worldDraw
// too, which hands the solid's database to the simplifier.
bool drawsForPicking(const OdGiDrawable* pSubject, const OdGiWorldDraw& draw)
{
  const OdGiContext* pContext = draw.context();
  const OdGiRegenType regen = draw.regenType();
  if (draw.isDragging() || (pContext && pContext->isPlotGeneration()))
    return false;
  if (regen != kOdGiStandardDisplay && regen != kOdGiHideOrShadeCommand && regen != kOdGiRenderCommand)
    return false;
  const OdDbObject* pObject = OdDbObject::cast(pSubject).get();
  return pObject && pObject->isDBRO();
}
} // namespace

CWy3dSolidSelectionOverrule::~CWy3dSolidSelectionOverrule() = default;

bool CWy3dSolidSelectionOverrule::isApplicable(const OdRxObject* pOverruledSubject) const
{
  const OdDb3dSolid* pSolid = OdDb3dSolid::cast(pOverruledSubject).get();
  if (!pSolid || !pSolid->gsNode())
    return false;
  // Only a CWyGsNode can refuse the overrule; for a graphics node of another class the cast gives
  // null and the solid is accepted.
  const CWyGsNode* pNode = dynamic_cast<const CWyGsNode*>(pSolid->gsNode());
  return !pNode || !pNode->KeepsOutOfSelectionOverrule();
}

OdUInt32 CWy3dSolidSelectionOverrule::setAttributes(const OdGiDrawable* pSubject, OdGiDrawableTraits* pTraits)
{
  return OdGiDrawableOverrule::setAttributes(pSubject, pTraits);
}

// The traits come back also when the solid's drawing throws, so that the
// draw's later geometry is neither pick-only nor filled.
bool CWy3dSolidSelectionOverrule::worldDraw(const OdGiDrawable* pSubject, OdGiWorldDraw* pWorldDraw)
{
  if (drawsForPicking(pSubject, *pWorldDraw))
  {
    const OdDb3dSolidPtr pSolid(pSubject);
    OdGeDoubleArray deviations;
    // One value per deviation type, appended in the order of the enumeration, so that the position
    // in the array follows the type. They are taken at the origin and serve the whole solid.
    for (int type = kOdGiMaxDevForCircle; type <= kOdGiMaxDevForFacet; ++type)
      deviations.append(pWorldDraw->deviation(OdGiDeviationType(type), OdGePoint3d::kOrigin));
    OdStaticRxObject<CWy3dSolidSimplifier> simplifier;
    simplifier.SetTargetDraw(pWorldDraw);
    simplifier.setDatabase(pSolid->database(), true);
    simplifier.OdGiBaseVectorizer::setAttributes(pSolid.get());
    simplifier.OdGiGeometrySimplifier::setDeviation(deviations);
    OdGiSubEntityTraits& traits = pWorldDraw->subEntityTraits();
    // Has to exist before the first trait is changed, since it brings back the earlier values. It
    // ends with this block, so the solid's own drawing below runs under the original traits.
    const CWySelectionTraitsGuard guard(traits);
    traits.setSelectionGeom(true);
    traits.setSelectionFlags(kPickOnlySelectionFlags);
    // The pass asks for the other kind of display than the real draw: under standard display, mode
    // 3 makes regenType() answer hide or shade; under hide, shade or render the mode stays 0 and
    // the answer is standard display.
    if (pWorldDraw->regenType() == kOdGiStandardDisplay)
    {
      simplifier.SetRegenMode(kHideOrShadeMode);
      traits.setFillType(kOdGiFillAlways);
      traits.setDrawFlags(kPickOnlyFacesDrawFlags);
    }
    // A false world draw leaves the geometry to the viewport draw, so that is run on the
    // simplifier as well. The outcome of this pass is dropped; the caller gets the result of the
    // real drawing.
    if (!OdGiDrawableOverrule::worldDraw(pSubject, &simplifier))
      OdGiDrawableOverrule::viewportDraw(pSubject, &simplifier.viewportDraw());
  }
  return OdGiDrawableOverrule::worldDraw(pSubject, pWorldDraw);
}

CWy3dSolidSimplifier::CWy3dSolidSimplifier()
{
  OdGiBaseVectorizer::setFlags(OdGiBaseVectorizer::flags() | kDrawInvisibleEnts | kDrawLayerOff | kDrawLayerFrozen);
  OdGiWorldDrawImpl::setContext(static_cast<OdGiContextForDbDatabase*>(this));
  OdGiGeometrySimplifier::setDrawContext(OdGiBaseVectorizer::drawContext());
  // Without this link the vectorizer's output would not arrive at the overrides below, and nothing
  // would be handed on.
  OdGiBaseVectorizer::output().setDestGeometry(*static_cast<OdGiGeometrySimplifier*>(this));
}

OdGiRegenType CWy3dSolidSimplifier::regenType() const
{
  return m_regenMode == kHideOrShadeMode ? kOdGiHideOrShadeCommand : kOdGiStandardDisplay;
}

// Under the marker the solid set last and the transforms it pushed; the
// transform is popped also when the target throws.
template <class Emit>
void CWy3dSolidSimplifier::reEmit(Emit emit)
{
  // The solid sets its markers on the simplifier's traits, not on the target's, so the current one
  // is copied over before every primitive.
  m_pTarget->subEntityTraits().setSelectionMarker(selectionMarker());
  OdGiWorldGeometry& target = m_pTarget->geometry();
  target.pushModelTransform(getModelToWorldTransform());
  // Built after the push, so a push that throws is not followed by a pop.
  struct Pop
  {
    OdGiWorldGeometry& geometry;
    ~Pop() { geometry.popModelTransform(); }
  } pop{target};
  emit(target);
}

// Like the overrides after it, this passes its arguments on unchanged. Capturing by reference
// holds because reEmit runs the lambda before it returns.
void CWy3dSolidSimplifier::circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal)
{
  reEmit([&](OdGiWorldGeometry& g) { g.circle(center, radius, normal); });
}

void CWy3dSolidSimplifier::circle(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                  const OdGePoint3d& thirdPoint)
{
  reEmit([&](OdGiWorldGeometry& g) { g.circle(firstPoint, secondPoint, thirdPoint); });
}

void CWy3dSolidSimplifier::circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                                       const OdGeVector3d& startVector, double sweepAngle, OdGiArcType arcType)
{
  reEmit([&](OdGiWorldGeometry& g) { g.circularArc(center, radius, normal, startVector, sweepAngle, arcType); });
}

void CWy3dSolidSimplifier::circularArc(const OdGePoint3d& firstPoint, const OdGePoint3d& secondPoint,
                                       const OdGePoint3d& thirdPoint, OdGiArcType arcType)
{
  reEmit([&](OdGiWorldGeometry& g) { g.circularArc(firstPoint, secondPoint, thirdPoint, arcType); });
}

void CWy3dSolidSimplifier::polyline(OdInt32 numVertices, const OdGePoint3d* vertexList, const OdGeVector3d* pNormal,
                                    OdInt64 baseSubEntMarker)
{
  reEmit([&](OdGiWorldGeometry& g) { g.polyline(numVertices, vertexList, pNormal, baseSubEntMarker); });
}

void CWy3dSolidSimplifier::polygon(OdInt32 numVertices, const OdGePoint3d* vertexList)
{
  reEmit([&](OdGiWorldGeometry& g) { g.polygon(numVertices, vertexList); });
}

void CWy3dSolidSimplifier::pline(const OdGiPolyline& polyline, OdUInt32 fromIndex, OdUInt32 numSegs)
{
  reEmit([&](OdGiWorldGeometry& g) { g.pline(polyline, fromIndex, numSegs); });
}

void CWy3dSolidSimplifier::nurbs(const OdGeNurbCurve3d& nurbsCurve)
{
  reEmit([&](OdGiWorldGeometry& g) { g.nurbs(nurbsCurve); });
}

void CWy3dSolidSimplifier::ellipArc(const OdGeEllipArc3d& ellipArc, const OdGePoint3d* endPointsOverrides,
                                    OdGiArcType arcType)
{
  reEmit([&](OdGiWorldGeometry& g) { g.ellipArc(ellipArc, endPointsOverrides, arcType); });
}

void CWy3dSolidSimplifier::mesh(OdInt32 numRows, OdInt32 numColumns, const OdGePoint3d* vertexList)
{
  reEmit([&](OdGiWorldGeometry& g) { g.mesh(numRows, numColumns, vertexList); });
}

// The face list goes on in one piece, so a shell stays one primitive under one marker.
void CWy3dSolidSimplifier::shell(OdInt32 numVertices, const OdGePoint3d* vertexList, OdInt32 faceListSize,
                                 const OdInt32* faceList)
{
  reEmit([&](OdGiWorldGeometry& g) { g.shell(numVertices, vertexList, faceListSize, faceList); });
}

void CWy3dSolidSimplifier::drawEntity(const OdDbEntity* pEntity)
{
  if (!pEntity->worldDraw(this))
    pEntity->viewportDraw(&viewportDraw());
}
