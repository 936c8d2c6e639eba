// What the surface constructions take of their profiles and paths: the
// edges a profile sweeps, its centroid and plane, and the entities kept for
// the getters.
#pragma once
#include <initializer_list>
#include <vector>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include "br/BrModelPrivate.h"
#include "db/entities/DbEntity.h"

class OdDbSurface;

class OdGeMatrix3d;

// The loops of a region's faces, or a curve's pieces end to end as one
// wire; false, wires unchanged, for anything else.
bool odDbProfileWires(const OdRxObject* pProfile, std::vector<TopoDS_Wire>& wires);
// The wires as one shape: the wire itself when there is one.
TopoDS_Shape odDbProfileShape(const std::vector<TopoDS_Wire>& wires);
// The centroid of the wires' length.
gp_Pnt odDbProfileCentroid(const TopoDS_Shape& profile);
// The normal of the plane the wires lie in; false when they lie in none or
// in many (a line).
bool odDbProfileNormal(const TopoDS_Shape& profile, gp_Dir& normal);
// A copy of the entity kept by a surface: later edits of the caller's
// entity do not reach it. Null for null.
OdDbEntityPtr odDbKeptCopy(const OdDbEntity* pEntity);
// The kept entity moved with its surface; false when the entity cannot
// take the matrix.
bool odDbTransformKept(OdDbEntityPtr& pEntity, const OdGeMatrix3d& xform);
// The surface's body and the kept entities moved together: the entities
// change only when all of them and the body could move.
OdResult odDbTransformWithKept(OdDbSurface& surface, const OdGeMatrix3d& xform,
                               std::initializer_list<OdDbEntityPtr*> kept);
// The solid of the face moved along direction, its sides leaning by taper
// from the pull direction about the face's plane (positive: narrowing).
OdBrBuilt odDbDraftedPrism(const TopoDS_Face& face, const gp_Vec& direction, double taper);
