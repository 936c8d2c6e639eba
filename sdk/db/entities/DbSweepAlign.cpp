/*
 * Reads the path's start point and tangent, then moves either the profile or the path so that the
 * two meet as the option says.
 */
#include "db/entities/DbSweepAlignPrivate.h"

#include <BRepAdaptor_CompCurve.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <TopoDS.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf.hxx>

void odDbAlignSweep(OdDbSweepOptions::AlignOption option, const gp_Pnt& centroid, const gp_Dir* pNormal,
                    TopoDS_Shape& profile, TopoDS_Wire& path)
{
  const BRepAdaptor_CompCurve curve(path);
  gp_Pnt start;
  gp_Vec tangent;
  curve.D1(curve.FirstParameter(), start, tangent);
  gp_Trsf move;
  switch (option)
  {
  case OdDbSweepOptions::kNoAlignment: return;
  case OdDbSweepOptions::kTranslatePathToSweepEntity:
    move.SetTranslation(start, centroid);
    // The true asks for a copy of the geometry, so shapes that share it do not move along.
    path = TopoDS::Wire(BRepBuilderAPI_Transform(path, move, true).Shape());
    return;
  case OdDbSweepOptions::kTranslateSweepEntityToPath: move.SetTranslation(centroid, start); break;
  case OdDbSweepOptions::kAlignSweepEntityToPath:
    if (pNormal)
      move.SetDisplacement(gp_Ax3(centroid, *pNormal), gp_Ax3(start, gp_Dir(tangent)));
    else
      move.SetTranslation(centroid, start);
    break;
  }
  profile = BRepBuilderAPI_Transform(profile, move, true).Shape();
}
