// The services of the application's custom-block feature: custom blocks, the
// block editor and the converter of blocks into custom blocks. The
// application installs each one by constructing it (the last one made is the
// installed one); destroying any of them uninstalls whatever is installed.
// Callers test Get() for null and then treat no block as custom.
//
// The application is built against the order of the operations (one list
// each); ReservedNN keeps place NN of an operation only the application uses.
#pragma once
#include "HaldemorExport.h"
#include "core/WyOperationTable.h"
#include "db/ids/DbObjectId.h"

#define WY_CUST_BLOCK_UTILS_OPERATIONS(OP, SLOT, DECADE, CENTURY)                  \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6) SLOT(7) SLOT(8)                  \
  /* Whether the block table record is one of the application's custom */         \
  /* blocks; the library passes false. */                                          \
  OP(9, virtual bool IsCustomBlock(const OdDbObjectId& blockId, bool flag) = 0;)   \
  SLOT(10)                                                                         \
  /* The block definition to use for the block table record. */                    \
  OP(11, virtual OdDbObjectId GetCustomBlockDefinition(OdDbObjectId blockId) = 0;) \
  SLOT(12)                                                                         \
  /* True when the customization was removed; the library passes 0 and 1. */       \
  OP(13, virtual bool RemoveCustomization(const OdDbObjectId& id, int arg2, int arg3) = 0;) \
  SLOT(14) SLOT(15) SLOT(16) SLOT(17) SLOT(18) SLOT(19)                            \
  DECADE(2) SLOT(30) SLOT(31) SLOT(32) SLOT(33) SLOT(34) SLOT(35) SLOT(36)         \
  SLOT(37) SLOT(38) SLOT(39)

#define WY_BLOCK_EDITOR_UTILS_OPERATIONS(OP, SLOT, DECADE, CENTURY)                \
  SLOT(1) SLOT(2) SLOT(3)

#define WY_CUST_BLOCK_CONVERTER_UTILS_OPERATIONS(OP, SLOT, DECADE, CENTURY)        \
  SLOT(1) SLOT(2) SLOT(3) SLOT(4) SLOT(5) SLOT(6)

class HALDEMOR_EXPORT CWyCustBlockUtils
{
public:
  CWyCustBlockUtils();
  virtual ~CWyCustBlockUtils();
  CWyCustBlockUtils(const CWyCustBlockUtils&) = delete;
  CWyCustBlockUtils& operator=(const CWyCustBlockUtils&) = delete;

  // The installed instance, or null.
  static CWyCustBlockUtils* Get();

  WY_DECLARE_OPERATIONS(WY_CUST_BLOCK_UTILS_OPERATIONS)
};

class HALDEMOR_EXPORT CWyBlockEditorUtils
{
public:
  CWyBlockEditorUtils();
  virtual ~CWyBlockEditorUtils();
  CWyBlockEditorUtils(const CWyBlockEditorUtils&) = delete;
  CWyBlockEditorUtils& operator=(const CWyBlockEditorUtils&) = delete;

  static CWyBlockEditorUtils* Get();

  WY_DECLARE_OPERATIONS(WY_BLOCK_EDITOR_UTILS_OPERATIONS)
};

class HALDEMOR_EXPORT CWyCustBlockConverterUtils
{
public:
  CWyCustBlockConverterUtils();
  virtual ~CWyCustBlockConverterUtils();
  CWyCustBlockConverterUtils(const CWyCustBlockConverterUtils&) = delete;
  CWyCustBlockConverterUtils& operator=(const CWyCustBlockConverterUtils&) = delete;

  static CWyCustBlockConverterUtils* Get();

  WY_DECLARE_OPERATIONS(WY_CUST_BLOCK_CONVERTER_UTILS_OPERATIONS)
};

// The installed instances, null at start.
HALDEMOR_EXPORT extern CWyCustBlockUtils* g_pCustBlockUtils;
HALDEMOR_EXPORT extern CWyBlockEditorUtils* g_pBlockEditorUtils;
HALDEMOR_EXPORT extern CWyCustBlockConverterUtils* g_pBlockConverterUtils;

WY_CHECK_OPERATIONS(CWyCustBlockUtils, WY_CUST_BLOCK_UTILS_OPERATIONS, 39)
WY_CHECK_OPERATIONS(CWyBlockEditorUtils, WY_BLOCK_EDITOR_UTILS_OPERATIONS, 3)
WY_CHECK_OPERATIONS(CWyCustBlockConverterUtils, WY_CUST_BLOCK_CONVERTER_UTILS_OPERATIONS, 6)
