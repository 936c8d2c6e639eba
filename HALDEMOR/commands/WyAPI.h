// CWyAPI: the procedural programming interface of one drawing for add-ins,
// implemented by the application. Objects travel through it as two-word
// names (an entity: 0 and the object id's value; a selection set: the set's
// address and 1), points and matrices as plain arrays of doubles and values
// as chains of result records (commands/WyQmtResBuf.h). The library supplies
// the conversions between the SDK's types and these shapes.
#pragma once
#include <cwchar>

#include "HaldemorExport.h"
#include "commands/WyQmtResBuf.h"
#include "core/WyReservedSlots.h"

class CWySelectionSet;
class OdDbObjectId;
class OdGeMatrix3d;
class OdGePoint2d;
class OdGePoint3d;
class OdGeVector3d;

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

  // What the conversions need of the application. The value kind of a type
  // code (WyQmtValueKind, or another number for codes without a value).
  virtual int GetValueKind(int type) = 0;
  // A new record with the type code and a null next pointer, or null.
  virtual qmt_resbufW* NewResBufW(int type) = 0;
  virtual qmt_resbufA* NewResBufA(int type) = 0;
  // Room for a text of that many characters and its terminator, or null.
  virtual wchar_t* AllocTextW(int length) = 0;
  virtual char* AllocTextA(int length) = 0;
  // Room for that many bytes, or null.
  virtual char* AllocBytes(int count) = 0;
  // Frees a whole chain with everything its records hold; null is ignored.
  virtual void FreeResBufW(qmt_resbufW* chain) = 0;
  virtual void FreeResBufA(qmt_resbufA* chain) = 0;

  // New chains of the other form: the first count records (all of them for
  // a count of 0 or less). Null for a null chain or when the application
  // cannot give room; nothing of a failed conversion is left allocated.
  virtual qmt_resbufW* ConvertToW(const qmt_resbufA* chain, int count);
  virtual qmt_resbufA* ConvertToA(const qmt_resbufW* chain, int count);
  // Fills one existing record and sets its next pointer to a new chain of the
  // rest of the source (when the source has more). False when room for a
  // value or the rest could not be had.
  virtual bool ConvertToW(const qmt_resbufA& from, qmt_resbufW& to);
  virtual bool ConvertToA(const qmt_resbufW& from, qmt_resbufA& to);

  // 5100 normal, -5001 error. Names and arrays are written only when given.
  static int GetADSName(const OdDbObjectId& id, unsigned long* name);
  // The object id of an entity name: 5100 with the id written, -5001 for an
  // entity name of the null id (the id is left as it was). A null name or one
  // whose first word is not 0 names no entity: the null id and 5100.
  [[nodiscard]] static int GetObjectId(const unsigned long* name, OdDbObjectId& id);
  // A null set writes null and 0 and gives -5001.
  static int GetSSName(const CWySelectionSet* pSet, unsigned long* name);
  // The set of a selection-set name; null for a null name, a null address or
  // any second word but 1.
  static CWySelectionSet* GetSSPtr(const unsigned long* name);
  static int GetPoint3D(const double* values, OdGePoint3d& point);
  static int GetPoint3D(const double* values, OdGeVector3d& vector);
  static int GetPointQMT(const OdGePoint3d& point, double* values);
  static int GetPointQMT(const OdGeVector3d& vector, double* values);
  // x, y and 0.
  static int GetPointQMT(const OdGePoint2d& point, double* values);
  // Both directions keep the rows as they stand (the translation in the last
  // column), so a matrix written and read back is the same matrix.
  static int GetMatrix3D(const double (*values)[4], OdGeMatrix3d& matrix);
  static int GetMatrixQMT(const OdGeMatrix3d& matrix, double (*values)[4]);
  // The first record of the chain with the type code: 5100; none (or a null
  // chain): null and -5001.
  static int GetResBuf(const qmt_resbufW* chain, int type, qmt_resbufW*& found);
};

// The interface with one operation more, which only the application uses.
class HALDEMOR_EXPORT CWyAPI2 : public CWyAPI
{
public:
  WY_RESERVED_SLOT(01)
};
