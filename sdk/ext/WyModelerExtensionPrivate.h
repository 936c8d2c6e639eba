// What the modeler extension's operations share: the body of an entity.
#pragma once
#include <memory>

#include "br/BrBodyPrivate.h"
#include "br/BrBrep.h"
#include "db/entities/DbEntity.h"
#include "root/OdResult.h"

// The B-rep of a 3D solid, surface, body or region; eNotApplicable for a
// null entity, another type or one without a body.
OdResult odWyBrepOf(const OdDbEntity* pEntity, OdBrBrep& brep);
