// The flat shot on Open CASCADE's exact hidden-line removal.
#include <cmath>
#include <memory>
#include <vector>

// Before any header of Open CASCADE that reaches the B-rep tool.
#include "br/BrOcctPrivate.h"

#include <BRepLib.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Ax2.hxx>

#include "br/BrModelPrivate.h"
#include "db/entities/DbCurveGe.h"
#include "ext/WyModelerExtension.h"
#include "ext/WyModelerExtensionPrivate.h"
#include "ge/GeCurve3d.h"
#include "ge/GeMatrix3d.h"

namespace
{
bool isFinite(const OdGePoint3d& p)
{
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// The entities with a body, with their shapes in the order added.
struct Sources
{
  // The two vectors run in parallel: entities[i] is the source of shapes[i]. flatShot uses one
  // index for both when it labels its records.
  std::vector<OdDbEntityPtr> entities;
  std::vector<TopoDS_Shape> shapes;
};

Sources sourcesOf(const OdArray<OdDbEntityPtr>& entities)
{
  Sources sources;
  for (const OdDbEntityPtr& pEntity : entities)
  {
    OdBrBrep brep;
    // An entity that gives no B-rep is left out of both vectors, so it doesn't fail the call and
    // the indices still match.
    if (odWyBrepOf(pEntity.get(), brep) != eOk)
      continue;
    sources.entities.push_back(pEntity);
    sources.shapes.push_back(OdBrAccess::body(brep)->shape());
  }
  return sources;
}

// Turns the edges of one kind of result for one source into records: the
// edges lie in the projector's plane, placed back into the world by toWorld.
void appendRecords(TopoDS_Shape edges, OdInt32 flags, const OdDbEntityPtr& pSource, const OdGeMatrix3d& toWorld,
                   const OdGeVector3d& normal, OdArray<CWyModelerExtension::HLData>& records)
{
  // A kind of result with no edges for this source comes back as a null shape.
  if (edges.IsNull())
    return;
  // Hidden-line results carry their edges as 2D curves on a plane; the 3D curves have to be built
  // before an edge can be converted.
  BRepLib::BuildCurves3d(edges);
  for (TopExp_Explorer it(edges, TopAbs_EDGE); it.More(); it.Next())
  {
    const std::unique_ptr<OdGeCurve3d> pCurve(odBrCurveOfEdge(TopoDS::Edge(it.Current())));
    if (!pCurve)
      continue;
    pCurve->transformBy(toWorld);
    CWyModelerExtension::HLData record;
    record.entity = odDbCurveFromGe(*pCurve, normal);
    if (record.entity.isNull())
      continue;
    record.flags = flags;
    CWyModelerExtension::HLData::HLOriginal source;
    source.entity = pSource;
    record.sources.append(source);
    records.append(record);
  }
}

// All shapes go into one algorithm, so that a source can hide edges of another as well as its own.
// The results are then fetched shape by shape, which ties each record to its entity. Aborts are
// polled between the long steps, and records may be partly filled when one is reported.
int flatShot(const Sources& sources, const OdGePoint3d& target, const OdGeVector3d& toEye, bool withHidden,
             OdArray<CWyModelerExtension::HLData>& records)
{
  const Handle(HLRBRep_Algo) algo = new HLRBRep_Algo;
  for (const TopoDS_Shape& shape : sources.shapes)
    algo->Add(shape);
  // The frame has its origin at the target and its Z towards the eye. The projection is parallel,
  // so the eye's distance has no effect, only its direction.
  const gp_Ax2 frame(odBrGpPoint(target), gp_Dir(toEye.x, toEye.y, toEye.z));
  algo->Projector(HLRAlgo_Projector(frame));
  if (odBrAborted())
    return eUserBreakTiling;
  // Update prepares the projected edges that Hide then sorts into visible and hidden, so the order
  // matters.
  algo->Update();
  if (odBrAborted())
    return eUserBreakTiling;
  algo->Hide();
  OdGeMatrix3d toWorld;
  // gp_Ax2 chose the X direction itself, so the axes are read back from it. With them a drawn
  // point (2, 3, 0) lands at target + 2x + 3y.
  const gp_Dir &x = frame.XDirection(), &y = frame.YDirection();
  toWorld.setCoordSystem(target, OdGeVector3d(x.X(), x.Y(), x.Z()), OdGeVector3d(y.X(), y.Y(), y.Z()),
                         toEye.normal());
  const OdGeVector3d normal = toEye.normal();
  HLRBRep_HLRToShape results(algo);
  using Flags = CWyModelerExtension::HLFlags;
  for (std::size_t i = 0; i < sources.shapes.size(); ++i)
  {
    if (odBrAborted())
      return eUserBreakTiling;
    const TopoDS_Shape& shape = sources.shapes[i];
    const OdDbEntityPtr& pSource = sources.entities[i];
    // Sharp edges first, then smooth joins, both without flags, then silhouettes.
    appendRecords(results.VCompound(shape), 0, pSource, toWorld, normal, records);
    appendRecords(results.Rg1LineVCompound(shape), 0, pSource, toWorld, normal, records);
    appendRecords(results.OutLineVCompound(shape), Flags::kOutline, pSource, toWorld, normal, records);
    if (!withHidden)
      continue;
    appendRecords(results.HCompound(shape), Flags::kHidden, pSource, toWorld, normal, records);
    appendRecords(results.Rg1LineHCompound(shape), Flags::kHidden, pSource, toWorld, normal, records);
    appendRecords(results.OutLineHCompound(shape), Flags::kHidden | Flags::kOutline, pSource, toWorld, normal,
                  records);
  }
  return eOk;
}
} // namespace

int CWyModelerExtension::ComputeFlatShot(const OdArray<OdDbEntityPtr>& entities, const OdGePoint3d& target,
                                         const OdGePoint3d& eye, bool withHidden, OdArray<HLData>& results) const
{
  // Equal points would leave no viewing direction.
  if (!isFinite(target) || !isFinite(eye) || target.isEqualTo(eye))
    return eInvalidInput;
  if (odBrAborted())
    return eUserBreakTiling;
  const Sources sources = sourcesOf(entities);
  OdArray<HLData> records;
  if (!sources.shapes.empty())
  {
    try
    {
      const int status = flatShot(sources, target, eye - target, withHidden, records);
      if (status != eOk)
        return status;
    }
    catch (const Standard_Failure&)
    {
      return eGeneralModelingFailure;
    }
  }
  // Assigned only on success, so a failed or aborted call leaves the caller's array as it was.
  // With no usable body it becomes empty.
  results = records;
  return eOk;
}
