/*
 * Registers the abstract dimension class under OdDbEntity in the class tree.
 */
#include "db/DbDimension.h"

ODDB_DEFINE_ABSTRACT_MEMBERS(OdDbDimension, OdDbEntity)
