/*
 * Adds silhouette curves to what a node owns and takes them through the same steps as the parent
 * curves. PushSilhouettes opens silhouette mode and Pop closes it. PreProcess has to come before
 * CollectCurves, because merging moves silhouette pieces into parent curves; the later steps still
 * handle any silhouettes that were not merged.
 */
#include "hlr/WyHLRParentSolid.h"

#include "db/core/DbDatabase.h"
#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLRSilhouetteParentCurve.h"
#include "hlr/WyHLRemoverResultContext.h"

namespace WyHLR
{
ParentSolid::ParentSolid(ParentEntity* pParent, const OdDbObjectId& id, OdDbEntityPtr pEntity)
  : ParentEntity(pParent, id, pEntity)
{
}

ParentSolid::~ParentSolid()
{
  for (SilhouetteParentCurve* pSilhouette : m_silhouettes)
    delete pSilhouette;
}

SilhouetteParentCurve* ParentSolid::PushSilhouettes(OdGiHlrResults::Traits* pTraits)
{
  m_silhouettes.append(new SilhouetteParentCurve(pTraits));
  SetActiveObject(m_silhouettes.last());
  m_silhouetteMode = true;
  return m_silhouettes.last();
}

void ParentSolid::Pop()
{
  ParentEntity::Pop();
  m_silhouetteMode = false;
}

bool ParentSolid::NeedSkipSelfVisibilityChecking() const
{
  // Only the silhouette pushed last counts; the empty test guards last().
  return m_silhouetteMode && !m_silhouettes.isEmpty() && m_silhouettes.last()->IsVisible();
}

void ParentSolid::PreProcess()
{
  // The database is null for a null id, which the merge accepts.
  MergeSilhouttesToEdges(GetId().database());
  ParentEntity::PreProcess();
}

void ParentSolid::PostProcess()
{
  OdDbDatabase* pDb = GetId().database();
  for (const SilhouetteParentCurve* pSilhouette : m_silhouettes)
    pSilhouette->Join(pDb);
  ParentEntity::PostProcess();
}

void ParentSolid::CollectCurves(std::vector<Curve*>& curves)
{
  ParentEntity::CollectCurves(curves);
  for (SilhouetteParentCurve* pSilhouette : m_silhouettes)
    for (Curve* pCurve : pSilhouette->GetChildren())
      curves.push_back(pCurve);
}

void ParentSolid::DrawCurves(CWyHLRemoverResultContext* pContext, bool visible)
{
  // This push is popped before the base call, which pushes the same node again; nesting them would
  // put the node on the chain twice.
  pContext->PushObject(GetId(), GetEntity());
  OdDbDatabase* pDb = GetId().database();
  for (const SilhouetteParentCurve* pSilhouette : m_silhouettes)
  {
    GeCurvePtrArray results;
    pSilhouette->GetResultCurves(pDb, results, visible);
    for (const OdSharedPtr<OdGeCurve3d>& pResult : results)
      DrawCurve(pContext->GetDestGeom(), pResult.get());
  }
  pContext->PopObject();
  ParentEntity::DrawCurves(pContext, visible);
}
} // namespace WyHLR
