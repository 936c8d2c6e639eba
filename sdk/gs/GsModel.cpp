/*
 * Defines the class members of both model types and keeps the function that opens persistent
 * drawables.
 */
#include "gs/GsModel.h"

#include "gs/GsNode.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsModel, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGsBaseModel, OdGsModel)

OdGsBaseModel::~OdGsBaseModel() = default;

void OdGsBaseModel::setOpenDrawableFn(OdGiOpenDrawableFn openDrawableFn)
{
  m_openDrawableFn = openDrawableFn;
}
