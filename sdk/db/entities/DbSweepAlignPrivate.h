// Where a profile goes before it runs along a path, shared by the swept
// solids and surfaces.
#pragma once
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include "db/entities/DbSweepOptions.h"

// As the option says: the profile's centroid to the path's start, turned so
// that its normal runs along the path there, or only moved; or the path
// moved to the centroid. A profile without a normal (pNormal null) is moved
// and not turned.
void odDbAlignSweep(OdDbSweepOptions::AlignOption option, const gp_Pnt& centroid, const gp_Dir* pNormal,
                    TopoDS_Shape& profile, TopoDS_Wire& path);
