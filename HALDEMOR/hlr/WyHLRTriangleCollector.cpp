/*
 * Passes the triangles of each shell that a query reaches to a collector, through the shell's own
 * index if it has one, else by a plain scan. The index stays in the shell, so later queries reuse
 * it.
 */
#include "hlr/WyHLRTriangleCollector.h"

#include "hlr/WyHLRCurve.h"
#include "hlr/WyHLROverLineSeg.h"
#include "hlr/WyHLRProcessor.h"
#include "hlr/WyHLRShell.h"

namespace WyHLR
{
ShellsVisitor::ShellsVisitor(Processor* pProcessor, Curve* pCurve, int segment, Buffers* pBuffers,
                             const OverLineSeg* pShape, OdSiVisitor* pCollector, bool skipOwnShells)
  : m_pProcessor(pProcessor), m_pCurve(pCurve), m_segment(segment), m_pBuffers(pBuffers), m_pShape(pShape),
    m_pCollector(pCollector), m_bEnableOpt(skipOwnShells)
{
}

void ShellsVisitor::visit(OdSiEntity* pEntity, bool)
{
  Shell* pShell = static_cast<Shell*>(pEntity);
  const ParentEntity* pSelfSkip = m_pCurve->GetParentEntity();
  if (m_bEnableOpt && pSelfSkip && pSelfSkip == pShell->GetParentEntity())
    return;
  if (OdSiSpatialIndex* pIndex = shellIndex(*m_pProcessor, *pShell))
    return pIndex->query(*m_pShape, *m_pCollector);
  // No query shape is tested here, so the collector gets all of the at most ten triangles.
  for (Triangle& triangle : pShell->triangles())
    m_pCollector->visit(&triangle, false);
}

OdSiSpatialIndex* ShellsVisitor::shellIndex(Processor& processor, Shell& shell)
{
  // Held over test, filling and storing, so two threads cannot both build the index or see it half
  // filled.
  const std::lock_guard<std::recursive_mutex> lock(processor.lock());
  if (shell.index().isNull() && shell.triangles().size() >= kShellIndexMinTriangles)
  {
    OdSiSpatialIndexPtr pIndex = OdSiSpatialIndex::createObject(0, 0, 30, 30, 1e-10);
    for (Triangle& triangle : shell.triangles())
      pIndex->insert(&triangle);
    shell.index() = pIndex;
  }
  return shell.index().get();
}
} // namespace WyHLR
