// Dimension-variable overrides of an entity, kept where files keep them: the
// "ACAD" extended data 1000 "DSTYLE", 1002 "{", pairs of a 1070 variable code
// and its value, 1002 "}".
#pragma once
#include <cstddef>
#include <vector>

#include "db/core/DbObject.h"
#include "db/filer/ResBuf.h"

std::vector<OdResBufPtr> odDbLinksOf(const OdResBufPtr& pChain);
// The index of the value of the variable's pair, found set when it is a
// real (1040); else the index of the closing brace of the DSTYLE list, or
// links.size() without a DSTYLE list.
std::size_t odDbDimVarAt(const std::vector<OdResBufPtr>& links, int code, bool& found);
// The real override of the variable, when the entity has one.
bool odDbDimVarOverride(const OdDbObject& object, int code, double& value);
