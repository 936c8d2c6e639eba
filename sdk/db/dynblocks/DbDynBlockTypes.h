// The dynamic-block types that pass through the factories of the "TD_DynBlocks"
// module. The SDK has the types only: the kinds that are handed around
// by smart pointer are run-time classes without members of their own, the
// others are declared and never defined.
#pragma once
#include "SdkExport.h"
#include "root/RxObject.h"

class OdDbBlockRepresentationContext;
class OdDbEvalContext;
class OdDbEvalContextPair;
class OdDbEvalEdgeInfo;
class OdDbBlockAction;
class OdDbBlockArrayAction;

// The values a block parameter may take; empty in the SDK.
class OdDbBlockParamValueSet
{
};

#define OD_DYNBLOCKS_DECLARE_TYPE(Name)                                            \
  class SDK_EXPORT Name : public OdRxObject                                        \
  {                                                                                \
    OD_RX_DECLARE_BUILTIN_MEMBERS(Name);                                           \
  };

// X-list of the kinds handed around by smart pointer.
#define OD_DYNBLOCKS_TYPES(T)                                                      \
  T(OdDbDynBlockReferenceProperty)                                                 \
  T(OdDbEvalGraph)                                                                 \
  T(OdDbEvalExpr)                                                                  \
  T(OdDbBlockGrip)                                                                 \
  T(OdDbBlockAlignmentGrip)                                                        \
  T(OdDbBlockVisibilityGrip)                                                       \
  T(OdDbBlockPropertiesTableGrip)                                                  \
  T(OdDbBlockLookupGrip)                                                           \
  T(OdDbBlockFlipGrip)                                                             \
  T(OdDbBlockLinearGrip)                                                           \
  T(OdDbBlockRotationGrip)                                                         \
  T(OdDbBlockXYGrip)                                                               \
  T(OdDbBlockParameter)                                                            \
  T(OdDbBlockLinearParameter)                                                      \
  T(OdDbBlockFlipParameter)                                                        \
  T(OdDbBlock2PtParameter)                                                         \
  T(OdDbBlockRotationParameter)                                                    \
  T(OdDbBlockXYParameter)                                                          \
  T(OdDbBlockAlignmentParameter)                                                   \
  T(OdDbBlockConstraintParameter)                                                  \
  T(OdDbBlockAngularConstraintParameter)                                           \
  T(OdDbBlockPropertiesTable)

OD_DYNBLOCKS_TYPES(OD_DYNBLOCKS_DECLARE_TYPE)
