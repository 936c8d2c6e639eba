/*
 * Keeps what one drawable produced and later sends it, as circles, arcs, ellipses, splines and
 * segments, to the result context's geometry. Between a push and Pop, the pushed shell or curve is
 * the active object that GetActiveParentObject hands out. PreProcess, the collecting of curves and
 * PostProcess walk the tree recursively, the last joining the parent curves once visibility is
 * known. DrawCurves then takes shell edges straight from their point pairs, but parent curves
 * through GetResultCurves. Collected pointers stay owned by the nodes.
 */
#include "hlr/WyHLRParentEntity.h"

#include "db/core/DbDatabase.h"
#include "ge/GeCircArc3d.h"
#include "ge/GeEllipArc3d.h"
#include "ge/GeLineSeg3d.h"
#include "ge/GeNurbCurve3d.h"
#include "gi/GiGeometry.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRParentCurve.h"
#include "hlr/WyHLRShell.h"
#include "hlr/WyHLRemoverResultContext.h"

namespace WyHLR
{
namespace
{
void drawArc(OdGiConveyorGeometry& geometry, const OdGeCircArc3d& arc)
{
  // A closed arc goes out as a full circle, which has no start angle or sweep to pass on.
  if (arc.isClosed(OdGeContext::gTol))
  {
    geometry.circleProc(arc.center(), arc.radius(), arc.normal());
    return;
  }
  // From the start angle over the sweep: result arcs need not start at
  // angle 0 of their reference vector.
  OdGeVector3d start = arc.refVec();
  // With normal +Z, reference vector +X and angles from 90 to 180 degrees, start turns to +Y and
  // the sweep passed on is 90 degrees.
  start.rotateBy(arc.startAng(), arc.normal());
  geometry.circularArcProc(arc.center(), arc.radius(), arc.normal(), start, arc.endAng() - arc.startAng(),
                           kOdGiArcSimple);
}

void drawSegment(OdGiConveyorGeometry& geometry, const OdGePoint3d& from, const OdGePoint3d& to)
{
  const OdGePoint3d points[2] = {from, to};
  geometry.polylineProc(2, points, nullptr, -1);
}
} // namespace

ParentEntity::ParentEntity(ParentEntity* pParent, const OdDbObjectId& id, OdDbEntityPtr pEntity)
  : m_pParent(pParent), m_id(id), m_pEntity(id.isNull() ? pEntity : OdDbEntityPtr())
{
}

// A pushed shell or curve and an appended child belong to this node from then on, so none may sit
// in two nodes or be deleted elsewhere.
ParentEntity::~ParentEntity()
{
  for (ParentEntity* pChild : m_children)
    delete pChild;
  for (ParentCurve* pCurve : m_parentCurves)
    delete pCurve;
  for (Shell* pShell : m_shells)
    delete pShell;
}

void ParentEntity::AppendChildEntity(ParentEntity* pChild)
{
  m_children.push_back(pChild);
}

OdDbEntityPtr ParentEntity::GetEntity() const
{
  // A null id opens to a null object, which the cast passes through. With a non-null id m_pEntity
  // is empty, so a failed open gives a null result.
  const OdDbEntityPtr pOpened = OdDbEntity::cast(m_id.openObject(OdDb::kForRead).get());
  return pOpened.isNull() ? m_pEntity : pOpened;
}

ParentObject* ParentEntity::PushShell(Shell* pShell)
{
  m_shells.append(pShell);
  m_pActive = pShell;
  return m_pActive;
}

ParentObject* ParentEntity::PushCurve(OdGiHlrResults::Traits* pTraits, const OdGeCurve3d* pCurve)
{
  m_parentCurves.append(new ParentCurve(pTraits, pCurve));
  m_pActive = m_parentCurves.last();
  return m_pActive;
}

void ParentEntity::Pop()
{
  m_pActive = nullptr;
}

ParentObject* ParentEntity::GetActiveParentObject(OdGiHlrResults::Traits* pTraits)
{
  if (m_pActive)
    return m_pActive;
  m_parentCurves.append(new ParentCurve(pTraits, nullptr));
  return m_parentCurves.last();
}

void ParentEntity::PreProcess()
{
  for (ParentEntity* pChild : m_children)
    pChild->PreProcess();
}

void ParentEntity::PostProcess()
{
  // Null for an entity outside a database, which Join accepts. Join also reads the children of
  // referenced curves, so their visibility must be computed before this runs.
  OdDbDatabase* pDb = m_id.database();
  for (const ParentCurve* pCurve : m_parentCurves)
    pCurve->Join(pDb);
  for (ParentEntity* pChild : m_children)
    pChild->PostProcess();
}

// Curves of the shells are left out; DrawCurves reads those from the shells themselves.
void ParentEntity::CollectCurves(std::vector<Curve*>& curves)
{
  for (ParentEntity* pChild : m_children)
    pChild->CollectCurves(curves);
  for (ParentCurve* pParentCurve : m_parentCurves)
    for (Curve* pCurve : pParentCurve->GetChildren())
      curves.push_back(pCurve);
}

// Appends without clearing the list. Each node brings its whole subtree, so passing both a node
// and its descendant yields the descendant's curves twice.
void ParentEntity::CollectCurves(std::vector<ParentEntity*>& nodes, std::vector<Curve*>& curves)
{
  for (ParentEntity* pNode : nodes)
    pNode->CollectCurves(curves);
}

void ParentEntity::collectShells(std::vector<Shell*>& shells) const
{
  for (const ParentEntity* pChild : m_children)
    pChild->collectShells(shells);
  shells.insert(shells.end(), m_shells.begin(), m_shells.end());
}

void ParentEntity::collectParentCurves(std::vector<ParentCurve*>& curves) const
{
  curves.insert(curves.end(), m_parentCurves.begin(), m_parentCurves.end());
  for (const ParentEntity* pChild : m_children)
    pChild->collectParentCurves(curves);
}

void ParentEntity::CollectShells(std::vector<ParentEntity*>& nodes, std::vector<Shell*>& shells)
{
  for (const ParentEntity* pNode : nodes)
    pNode->collectShells(shells);
}

void ParentEntity::CollectParentCurves(std::vector<ParentEntity*>& nodes, std::vector<ParentCurve*>& curves)
{
  for (const ParentEntity* pNode : nodes)
    pNode->collectParentCurves(curves);
}

void ParentEntity::DrawCurves(CWyHLRemoverResultContext* pContext, bool visible)
{
  pContext->PushObject(m_id, GetEntity());
  for (ParentEntity* pChild : m_children)
    pChild->DrawCurves(pContext, visible);
  OdGiConveyorGeometry& geometry = pContext->GetDestGeom();
  for (const Shell* pShell : m_shells)
    for (const Curve* pCurve : pShell->curves())
    {
      const OdGePoint3dArray& points = visible ? pCurve->data().visible : pCurve->data().hidden;
      // Points are independent pairs, not a chain: four points give the segments 0-1 and 2-3, with
      // a gap between 1 and 2. The test on j + 1 skips an empty array and a last point without a
      // partner.
      for (OdGePoint3dArray::size_type j = 0; j + 1 < points.size(); j += 2)
      {
        const OdGeLineSeg3d segment(points[j], points[j + 1]);
        DrawCurve(geometry, &segment);
      }
    }
  OdDbDatabase* pDb = m_id.database();
  for (const ParentCurve* pParentCurve : m_parentCurves)
  {
    GeCurvePtrArray results;
    pParentCurve->GetResultCurves(pDb, results, visible);
    for (const OdSharedPtr<OdGeCurve3d>& pResult : results)
      DrawCurve(geometry, pResult.get());
  }
  pContext->PopObject();
}

void ParentEntity::DrawCurve(OdGiConveyorGeometry& geometry, const OdGeCurve3d* pCurve)
{
  if (!pCurve)
    return;
  // The static casts below rely on type() naming the concrete class.
  switch (pCurve->type())
  {
  case OdGe::kCircArc3d:
    drawArc(geometry, static_cast<const OdGeCircArc3d&>(*pCurve));
    break;
  case OdGe::kEllipArc3d:
    geometry.ellipArcProc(static_cast<const OdGeEllipArc3d&>(*pCurve), nullptr, kOdGiArcSimple);
    break;
  case OdGe::kNurbCurve3d:
    geometry.nurbsProc(static_cast<const OdGeNurbCurve3d&>(*pCurve));
    break;
  case OdGe::kLineSeg3d:
  {
    const auto& segment = static_cast<const OdGeLineSeg3d&>(*pCurve);
    drawSegment(geometry, segment.startPoint(), segment.endPoint());
    break;
  }
  default:
    break;
  }
}
} // namespace WyHLR
