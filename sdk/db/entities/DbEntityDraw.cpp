// What entities draw: each kind as the primitives of its geometry.
#include <memory>

#include "db/entities/DbArc.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbConicFrame.h"
#include "db/entities/DbEllipse.h"
#include "db/entities/DbEntityKindPrivate.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPoint.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbSpline.h"
#include "db/tables/DbBlockTableRecord.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiBaseVectorizer.h"
#include "gi/GiWorldDraw.h"

namespace
{
// A lightweight polyline as the graphics system reads it.
class PlineView : public OdStaticRxObject<OdGiPolyline>
{
public:
  // Keeps a reference and copies nothing, so the view must not outlive the polyline. drawCurve
  // makes it as a temporary for a single pline call.
  explicit PlineView(const OdDbPolyline& polyline) : m_polyline(polyline) {}
  unsigned int numVerts() const override { return m_polyline.numVerts(); }
  bool isClosed() const override { return m_polyline.isClosed(); }
  OdGeVector3d normal() const override { return m_polyline.normal(); }
  double elevation() const override { return m_polyline.elevation(); }
  void getPointAt(unsigned int index, OdGePoint2d& point) const override { m_polyline.getPointAt(index, point); }
  double getBulgeAt(unsigned int index) const override { return m_polyline.getBulgeAt(index); }

private:
  const OdDbPolyline& m_polyline;
};

// Ellipses and splines as their geometric curve.
void drawGeCurve(const OdDbCurve& curve, OdGiWorldGeometry& geometry)
{
  OdGeCurve3d* pRaw = nullptr;
  if (curve.getOdGeCurve(pRaw) != eOk)
    return;
  // The curve comes back as a raw pointer that this function must free; the unique_ptr does so on
  // every path from here.
  const std::unique_ptr<OdGeCurve3d> pGe(pRaw);
  // The type is checked before the static_cast, which checks nothing itself. A curve of another
  // type draws nothing.
  if (pGe->type() == OdGe::kEllipArc3d)
    geometry.ellipArc(static_cast<const OdGeEllipArc3d&>(*pGe));
  else if (pGe->type() == OdGe::kNurbCurve3d)
    geometry.nurbs(static_cast<const OdGeNurbCurve3d&>(*pGe));
}

// Declared ahead because drawPieces and drawCurve call each other.
void drawCurve(const OdDbCurve& curve, OdGiWorldDraw& draw);

// Polylines of every kind and leaders: their exploded pieces.
void drawPieces(const OdDbCurve& curve, OdGiWorldDraw& draw)
{
  // The array's smart pointers own the pieces, which live just long enough to be drawn. A curve
  // kind that reaches this function must explode into simpler kinds, as pieces that led back here
  // in their own form would recurse without end.
  OdRxObjectPtrArray pieces;
  if (curve.explode(pieces) != eOk)
    return;
  for (const OdRxObjectPtr& pPiece : pieces)
    if (pPiece.get() && pPiece->isKindOf(OdDbCurve::desc()))
      drawCurve(*static_cast<const OdDbCurve*>(pPiece.get()), draw);
}

void drawCurve(const OdDbCurve& curve, OdGiWorldDraw& draw)
{
  OdGiWorldGeometry& geometry = draw.geometry();
  if (const OdDbLine* pLine = odDbKindOf<OdDbLine>(curve))
  {
    const OdGePoint3d points[] = {pLine->startPoint(), pLine->endPoint()};
    geometry.polyline(2, points);
  }
  else if (const OdDbCircle* pCircle = odDbKindOf<OdDbCircle>(curve))
    geometry.circle(pCircle->center(), pCircle->radius(), pCircle->normal());
  else if (const OdDbArc* pArc = odDbKindOf<OdDbArc>(curve))
  {
    // The arc's angles are measured in the plane of its normal, so the start direction is built
    // there and then turned into world coordinates. With normal Z and a start of pi/2 it is (0, 1,
    // 0).
    const OdGeMatrix3d ocs = OdGeMatrix3d::planeToWorld(pArc->normal());
    const OdGeVector3d start = ocs * OdGeVector3d(std::cos(pArc->startAngle()), std::sin(pArc->startAngle()), 0.0);
    // The end angle can be smaller than the start. From 3pi/2 to pi/2 the end is counted as 5pi/2,
    // giving a sweep of pi instead of -pi.
    const double sweep = OdDbAngle::endAfter(pArc->startAngle(), pArc->endAngle()) - pArc->startAngle();
    geometry.circularArc(pArc->center(), pArc->radius(), pArc->normal(), start, sweep);
  }
  else if (const OdDbPolyline* pPolyline = odDbKindOf<OdDbPolyline>(curve))
    geometry.pline(PlineView(*pPolyline));
  else if (curve.isKindOf(OdDbEllipse::desc()) || curve.isKindOf(OdDbSpline::desc()))
    drawGeCurve(curve, geometry);
  else
    drawPieces(curve, draw);
}

void drawReference(const OdDbBlockReference& reference, OdGiWorldDraw& draw)
{
  // A reference whose block record cannot be opened draws nothing, and returns before a transform
  // is pushed.
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::cast(reference.blockTableRecord().openObject());
  if (pBlock.isNull())
    return;
  // The block's entities are in block coordinates and need this transform while they draw. Push
  // and pop must stay paired: a return added between them would leave the transform on whatever is
  // drawn next.
  draw.geometry().pushModelTransform(reference.blockTransform());
  for (OdDbObjectIteratorPtr pIt = pBlock->newIterator(); !pIt->done(); pIt->step())
    if (const OdDbEntityPtr pEntity = pIt->entity())
      odGiDrawNested(draw, *pEntity);
  draw.geometry().popModelTransform();
}
} // namespace

OdUInt32 OdDbEntity::setAttributes(OdGiDrawableTraits* pTraits) const
{
  // Joined to the base flags so that none are lost. Hiding rests on this flag alone, as worldDraw
  // does not look at the visibility.
  return OdDbObject::setAttributes(pTraits) | (m_visibility == OdDb::kInvisible ? kDrawableIsInvisible : 0);
}

bool OdDbEntity::worldDraw(OdGiWorldDraw* pWorldDraw) const
{
  // True means that no viewport draw is wanted, so it is also the answer when there is nothing to
  // draw into or the kind has no branch below.
  if (!pWorldDraw)
    return true;
  if (const OdDbCurve* pCurve = odDbKindOf<OdDbCurve>(*this))
    drawCurve(*pCurve, *pWorldDraw);
  else if (const OdDbPoint* pPoint = odDbKindOf<OdDbPoint>(*this))
  {
    // The local gives the one-point polyline an address that stays valid during the call.
    const OdGePoint3d position = pPoint->position();
    pWorldDraw->geometry().polyline(1, &position);
  }
  else if (const OdDbBlockReference* pReference = odDbKindOf<OdDbBlockReference>(*this))
    drawReference(*pReference, *pWorldDraw);
  return true;
}
