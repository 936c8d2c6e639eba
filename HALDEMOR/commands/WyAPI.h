// CWyAPI: the procedural programming interface of one drawing for add-ins,
// implemented by the application. Objects travel through it as two-word
// entity names: the first word 0, the second the object id's value.
#pragma once
#include <cwchar>

#include "HaldemorExport.h"

class OdDbObjectId;

class HALDEMOR_EXPORT CWyAPI
{
public:
  CWyAPI() = default;
  virtual ~CWyAPI();

  // The record of a symbol table ("BLOCK", "LAYER", "LTYPE", "STYLE", "CCS",
  // "VIEW", "VPORT", "APPID", "DIMSTYLE") by name: 5100 with its entity name
  // written, anything else when the table holds no such record (dictionary
  // paths and empty table names are never found).
  [[nodiscard]] virtual int TblObjName(const wchar_t* tableName, const wchar_t* recordName,
                                       unsigned long* name) = 0;

  // The object id of an entity name: 5100 with the id written, -5001 for an
  // entity name of the null id (the id is left as it was). A null name or one
  // whose first word is not 0 names no entity: the null id and 5100.
  [[nodiscard]] static int GetObjectId(const unsigned long* name, OdDbObjectId& id);
};
