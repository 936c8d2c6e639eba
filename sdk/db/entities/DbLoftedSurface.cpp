/*
 * Turns each cross section into a wire, then passes the wires in order to the modelling library,
 * which builds one surface through them. The sections are all checked before any building starts,
 * and the loft options are stored only once the surface has been kept.
 */
#include "db/entities/DbLoftedSurface.h"

#include "br/BrModelPrivate.h"

#include <BRepOffsetAPI_ThruSections.hxx>
#include <TopExp.hxx>
#include <TopoDS_Vertex.hxx>

#include "db/entities/DbCurve.h"
#include "db/entities/DbRegionBuilderPrivate.h"

ODDB_DEFINE_MEMBERS(OdDbLoftedSurface, OdDbSurface, L"LOFTEDSURFACE")

namespace
{
bool closed(const TopoDS_Wire& wire)
{
  TopoDS_Vertex first, last;
  // A closed wire starts and ends at the same vertex.
  TopExp::Vertices(wire, first, last);
  return first.IsSame(last);
}
} // namespace

OdResult OdDbLoftedSurface::createLoftedSurface(const OdArray<OdDbEntityPtr>& crossSectionCurves,
                                                const OdArray<OdDbEntityPtr>& guideCurves, OdDbEntity* pPathCurve,
                                                OdDbLoftOptions& loftOptions)
{
  if (crossSectionCurves.size() < 2)
    return eInvalidInput;
  std::vector<TopoDS_Wire> sections;
  for (const OdDbEntityPtr& pSection : crossSectionCurves)
  {
    const OdDbCurve* pCurve = dynamic_cast<const OdDbCurve*>(pSection.get());
    OdDbRegionBuilder builder;
    TopoDS_Wire wire;
    if (!pCurve || !builder.add(pCurve) || !builder.path(wire) ||
        (!sections.empty() && closed(wire) != closed(sections.front())))
      return eInvalidInput;
    sections.push_back(wire);
  }
  // Tested after the sections, so a bad section is reported as eInvalidInput even when guides or a
  // path are given.
  if (!guideCurves.isEmpty() || pPathCurve)
    return eNotSupported;
  const OdResult status = keep(odBrBuildSurface([&](const Message_ProgressRange& range) {
    // False asks for a shell rather than a solid.
    BRepOffsetAPI_ThruSections loft(false, loftOptions.ruled());
    // The wires are used as given, without being realigned or split to match each other.
    loft.CheckCompatibility(false);
    for (const TopoDS_Wire& wire : sections)
      loft.AddWire(wire);
    loft.Build(range);
    return loft.IsDone() ? loft.Shape() : TopoDS_Shape();
  }));
  if (status == eOk)
    m_options = loftOptions;
  return status;
}
