// The SDK's dynamic-blocks module "TD_DynBlocks". After the module operations
// it offers 64 factories of wrapper objects, in the fixed order of
// OD_DYNBLOCKS_FACTORIES; the forms without an argument make an empty
// wrapper, the others wrap what they are given. In the SDK each wrapper
// only records which factory made it and the address of what it wraps.
#pragma once
#include "SdkExport.h"
#include "db/entities/DbBlockReference.h"
#include "db/ids/DbObjectId.h"
#include "db/dynblocks/DbDynBlockTypes.h"
#include "root/RxModule.h"

#define OD_DYNBLOCKS_MODULE_NAME L"TD_DynBlocks"

// The base of every wrapper kind.
class SDK_EXPORT OdDbDynBlockWrapper : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDynBlockWrapper);

public:
  // The position, 1 to 64, of the factory that made the wrapper.
  int factoryPosition() const { return m_nPosition; }
  // The object, id or value set the wrapper was made for; null for an empty
  // wrapper.
  const void* wrapped() const { return m_pWrapped; }

  void set(int position, const void* pWrapped)
  {
    m_nPosition = position;
    m_pWrapped = pWrapped;
  }

private:
  int m_nPosition = 0;
  const void* m_pWrapped = nullptr;
};

// The factories in module order: F(position, wrapper, argument) with NONE for
// the form without one. The wrapper kind is Od<wrapper>; the factories of
// table-record wrappers (TR) answer a plain run-time object, which callers
// convert with a checked query.
#define OD_DYNBLOCKS_FACTORIES(F, F1, TR, TR1)                                     \
  F(1, DbDynBlockReference_wrapper)                                                \
  F1(2, DbDynBlockReference_wrapper, OdDbBlockReference*)                          \
  F1(3, DbDynBlockReference_wrapper, const OdDbObjectId&)                          \
  TR(4, DbDynBlockTableRecord_wrapper)                                             \
  TR1(5, DbDynBlockTableRecord_wrapper, const OdDbObjectId&)                       \
  F(6, DbDynBlockReferenceProperty_wrapper)                                        \
  F1(7, DbDynBlockReferenceProperty_wrapper, const OdSmartPtr<OdDbDynBlockReferenceProperty>&) \
  F(8, DbEvalGraph_wrapper)                                                        \
  F1(9, DbEvalGraph_wrapper, OdSmartPtr<OdDbEvalGraph>)                            \
  F(10, DbBlockRepresentationContext_wrapper)                                      \
  F1(11, DbBlockRepresentationContext_wrapper, OdDbBlockRepresentationContext*)    \
  F(12, DbBlockGrip_wrapper)                                                       \
  F1(13, DbBlockGrip_wrapper, OdSmartPtr<OdDbBlockGrip>)                           \
  F1(14, DbBlockGrip_wrapper, OdSmartPtr<OdDbEvalExpr>)                            \
  F(15, DbBlockAlignmentGrip_wrapper)                                              \
  F1(16, DbBlockAlignmentGrip_wrapper, OdSmartPtr<OdDbBlockAlignmentGrip>)         \
  F(17, DbBlockVisibilityGrip_wrapper)                                             \
  F1(18, DbBlockVisibilityGrip_wrapper, OdSmartPtr<OdDbBlockVisibilityGrip>)       \
  F(19, DbBlockPropertiesTableGrip_wrapper)                                        \
  F1(20, DbBlockPropertiesTableGrip_wrapper, OdSmartPtr<OdDbBlockPropertiesTableGrip>) \
  F(21, DbBlockLookupGrip_wrapper)                                                 \
  F1(22, DbBlockLookupGrip_wrapper, OdSmartPtr<OdDbBlockLookupGrip>)               \
  F(23, DbBlockFlipGrip_wrapper)                                                   \
  F1(24, DbBlockFlipGrip_wrapper, OdSmartPtr<OdDbBlockFlipGrip>)                   \
  F(25, DbBlockLinearGrip_wrapper)                                                 \
  F1(26, DbBlockLinearGrip_wrapper, OdSmartPtr<OdDbBlockLinearGrip>)               \
  F(27, DbBlockRotationGrip_wrapper)                                               \
  F1(28, DbBlockRotationGrip_wrapper, OdSmartPtr<OdDbBlockRotationGrip>)           \
  F(29, DbBlockXYGrip_wrapper)                                                     \
  F1(30, DbBlockXYGrip_wrapper, OdSmartPtr<OdDbBlockXYGrip>)                       \
  F(31, DbEvalContext_wrapper)                                                     \
  F1(32, DbEvalContext_wrapper, OdDbEvalContext*)                                  \
  F(33, DbEvalContextPair_wrapper)                                                 \
  F1(34, DbEvalContextPair_wrapper, OdDbEvalContextPair*)                          \
  F(35, DbEvalEdgeInfo_wrapper)                                                    \
  F1(36, DbEvalEdgeInfo_wrapper, OdDbEvalEdgeInfo*)                                \
  F(37, DbEvalExpr_wrapper)                                                        \
  F1(38, DbEvalExpr_wrapper, OdDbEvalExpr*)                                        \
  F(39, DbBlockAction_wrapper)                                                     \
  F1(40, DbBlockAction_wrapper, OdDbBlockAction*)                                  \
  F(41, DbBlockArrayAction_wrapper)                                                \
  F1(42, DbBlockArrayAction_wrapper, OdDbBlockArrayAction*)                        \
  F(43, DbBlockParamValueSet_wrapper)                                              \
  F1(44, DbBlockParamValueSet_wrapper, const OdDbBlockParamValueSet&)              \
  F(45, DbBlockLinearParameter_wrapper)                                            \
  F1(46, DbBlockLinearParameter_wrapper, OdSmartPtr<OdDbBlockLinearParameter>)     \
  F(47, DbBlockFlipParameter_wrapper)                                              \
  F1(48, DbBlockFlipParameter_wrapper, OdSmartPtr<OdDbBlockFlipParameter>)         \
  F(49, DbBlock2PtParameter_wrapper)                                               \
  F1(50, DbBlock2PtParameter_wrapper, OdSmartPtr<OdDbBlock2PtParameter>)           \
  F(51, DbBlockParameter_wrapper)                                                  \
  F1(52, DbBlockParameter_wrapper, OdSmartPtr<OdDbBlockParameter>)                 \
  F(53, DbBlockRotationParameter_wrapper)                                          \
  F1(54, DbBlockRotationParameter_wrapper, OdSmartPtr<OdDbBlockRotationParameter>) \
  F(55, DbBlockXYParameter_wrapper)                                                \
  F1(56, DbBlockXYParameter_wrapper, OdSmartPtr<OdDbBlockXYParameter>)             \
  F(57, DbBlockAlignmentParameter_wrapper)                                         \
  F1(58, DbBlockAlignmentParameter_wrapper, OdSmartPtr<OdDbBlockAlignmentParameter>) \
  F(59, DbBlockConstraintParameter_wrapper)                                        \
  F1(60, DbBlockConstraintParameter_wrapper, OdSmartPtr<OdDbBlockConstraintParameter>) \
  F(61, DbBlockAngularConstraintParameter_wrapper)                                 \
  F1(62, DbBlockAngularConstraintParameter_wrapper,                                \
     OdSmartPtr<OdDbBlockAngularConstraintParameter>)                              \
  F(63, DbBlockPropertiesTable_wrapper)                                            \
  F1(64, DbBlockPropertiesTable_wrapper, OdSmartPtr<OdDbBlockPropertiesTable>)

// X-list of the 31 wrapper kinds; the first two answer from the drawing.
#define OD_DYNBLOCKS_WRAPPERS(W)                                                   \
  W(DbDynBlockReference_wrapper)                                                   \
  W(DbDynBlockTableRecord_wrapper)                                                 \
  OD_DYNBLOCKS_PLAIN_WRAPPERS(W)

#define OD_DYNBLOCKS_PLAIN_WRAPPERS(W)                                             \
  W(DbDynBlockReferenceProperty_wrapper)                                           \
  W(DbEvalGraph_wrapper)                                                           \
  W(DbBlockRepresentationContext_wrapper)                                          \
  W(DbBlockGrip_wrapper)                                                           \
  W(DbBlockAlignmentGrip_wrapper)                                                  \
  W(DbBlockVisibilityGrip_wrapper)                                                 \
  W(DbBlockPropertiesTableGrip_wrapper)                                            \
  W(DbBlockLookupGrip_wrapper)                                                     \
  W(DbBlockFlipGrip_wrapper)                                                       \
  W(DbBlockLinearGrip_wrapper)                                                     \
  W(DbBlockRotationGrip_wrapper)                                                   \
  W(DbBlockXYGrip_wrapper)                                                         \
  W(DbEvalContext_wrapper)                                                         \
  W(DbEvalContextPair_wrapper)                                                     \
  W(DbEvalEdgeInfo_wrapper)                                                        \
  W(DbEvalExpr_wrapper)                                                            \
  W(DbBlockAction_wrapper)                                                         \
  W(DbBlockArrayAction_wrapper)                                                    \
  W(DbBlockParamValueSet_wrapper)                                                  \
  W(DbBlockLinearParameter_wrapper)                                                \
  W(DbBlockFlipParameter_wrapper)                                                  \
  W(DbBlock2PtParameter_wrapper)                                                   \
  W(DbBlockParameter_wrapper)                                                      \
  W(DbBlockRotationParameter_wrapper)                                              \
  W(DbBlockXYParameter_wrapper)                                                    \
  W(DbBlockAlignmentParameter_wrapper)                                             \
  W(DbBlockConstraintParameter_wrapper)                                            \
  W(DbBlockAngularConstraintParameter_wrapper)                                     \
  W(DbBlockPropertiesTable_wrapper)

#define OD_DYNBLOCKS_DECLARE_WRAPPER(Name)                                         \
  class SDK_EXPORT Od##Name : public OdDbDynBlockWrapper                           \
  {                                                                                \
    OD_RX_DECLARE_BUILTIN_MEMBERS(Od##Name);                                       \
  };                                                                               \
  typedef OdSmartPtr<Od##Name> Od##Name##Ptr;

OD_DYNBLOCKS_PLAIN_WRAPPERS(OD_DYNBLOCKS_DECLARE_WRAPPER)

// A dynamic-block definition holds an xrecord under "ACAD_ENHANCEDBLOCK"
// in its extension dictionary, the entry where drawings keep a dynamic
// block's data; it lists the ids of the anonymous representation blocks. A
// representation is a block that a definition lists.
#define OD_DYNBLOCKS_MARK L"ACAD_ENHANCEDBLOCK"

// The dynamic-block view of a block reference.
class SDK_EXPORT OdDbDynBlockReference_wrapper : public OdDbDynBlockWrapper
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDynBlockReference_wrapper);

public:
  // The reference's block is a definition or a representation.
  bool isDynamicBlock() const;
  // The definition behind the reference's block; null for a plain block.
  OdDbObjectId dynamicBlockTableRecord() const;
  // The block the reference points to.
  OdDbObjectId anonymousBlockTableRecord() const { return m_blockId; }

  void setBlock(const OdDbObjectId& blockId) { m_blockId = blockId; }

private:
  OdDbObjectId m_blockId;
};
typedef OdSmartPtr<OdDbDynBlockReference_wrapper> OdDbDynBlockReference_wrapperPtr;

// The dynamic-block view of a block table record.
class SDK_EXPORT OdDbDynBlockTableRecord_wrapper : public OdDbDynBlockWrapper
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDynBlockTableRecord_wrapper);

public:
  bool isDynamicBlock() const;
  // The definition the block belongs to (the block itself for a
  // definition); null for a plain block.
  OdDbObjectId blockTableRecordId() const;
  // The representations of the definition, in the order recorded.
  void getAnonymousBlockIds(OdDbObjectIdArray& ids) const;

  void setBlock(const OdDbObjectId& blockId) { m_blockId = blockId; }

private:
  OdDbObjectId m_blockId;
};
typedef OdSmartPtr<OdDbDynBlockTableRecord_wrapper> OdDbDynBlockTableRecord_wrapperPtr;

#define OD_DYNBLOCKS_DECLARE_FACTORY(Position, Wrapper) virtual OdSmartPtr<Od##Wrapper> Wrapper();
#define OD_DYNBLOCKS_DECLARE_FACTORY1(Position, Wrapper, Argument)                 \
  virtual OdSmartPtr<Od##Wrapper> Wrapper(Argument argument);
#define OD_DYNBLOCKS_DECLARE_RX_FACTORY(Position, Wrapper) virtual OdRxObjectPtr Wrapper();
#define OD_DYNBLOCKS_DECLARE_RX_FACTORY1(Position, Wrapper, Argument)              \
  virtual OdRxObjectPtr Wrapper(Argument argument);

// Callers reach the factories by slot, so their order is fixed. Tests may
// derive from the SDK's module and register it under the module name.
class SDK_EXPORT OdDbDynBlocksModule : public OdRxModule
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDynBlocksModule);

public:
  void initApp() override;
  void uninitApp() override;

  OD_DYNBLOCKS_FACTORIES(OD_DYNBLOCKS_DECLARE_FACTORY, OD_DYNBLOCKS_DECLARE_FACTORY1,
                         OD_DYNBLOCKS_DECLARE_RX_FACTORY, OD_DYNBLOCKS_DECLARE_RX_FACTORY1)
};

typedef OdSmartPtr<OdDbDynBlocksModule> OdDbDynBlocksModulePtr;
