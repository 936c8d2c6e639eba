// One mapper per modelled kind of DXF record: it sets an object's properties
// from the record's groups and writes them back as groups. Handles, owners,
// reactors and the containers are the loader's and the writer's business.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "SdkExport.h"
#include "db/dxf/DbDxfKeep.h"
#include "db/dxf/DxfTokenizer.h"
#include "db/core/DbObject.h"
#include "db/core/OdDb.h"
#include "root/OdCodePage.h"

class OdDbDatabase;
class OdDbSymbolTableRecord;

// How the file's text and structure look.
struct SDK_EXPORT OdDbDxfFormat
{
  OdDb::DwgVersion version = OdDb::vAC15;
  OdCodePageId codePage = CP_ANSI_1252;
  // Set while only the codes a mapper writes are of interest: numbers are
  // then left as empty values.
  bool codesOnly = false;
  // Told of what a lenient read passes over without a fault of the file
  // (data of another modeler); empty for a strict read.
  std::function<void(const OdString& notice)> notice;
  // Told of a value of the file the object cannot hold, which the mapper
  // replaced (a zero scale factor, a normal of zero length); without it the
  // value throws OdError(eDxfSyntax) naming it.
  std::function<void(const OdString& repair)> repaired;
  void repair(const OdString& what) const;
  // Significant digits of the reals written; from 16 on as many as read back
  // the same double.
  int precision = 16;
  std::string number(double value) const;

  // R13 and later have subclass markers and owners.
  bool hasSubclasses() const { return version > OdDb::vAC09; }
  OdString decode(std::string_view text) const;
  std::string encode(const OdString& text) const;

  // The layer the last entity read named, as most entities name the one
  // before theirs.
  mutable std::string lastLayerName;
  mutable OdDbObjectId lastLayerId;
  // The same for writing: the layer last written and its encoded name.
  mutable OdDbObjectId writtenLayerId;
  mutable std::string writtenLayerName;

  // Set while a file is read: adds a table record the file lacks (a layer
  // its entities name) out of the way of the file's own handles.
  std::function<OdDbObjectId(OdDbSymbolTableRecord* pRecord, const OdDbObjectId& tableId)> addMadeRecord;

  // Handles a reader met that may name objects later in the file: each is
  // linked once every object is in, and one of no object is a problem.
  struct Link
  {
    OdDbObjectId from;
    OdUInt64 handle;
    void (*link)(OdDbObject& from, const OdDbObjectId& to);
  };
  mutable std::vector<Link> links;
  // Names of records not yet read (an R12 block inserted before its
  // BLOCK): each is looked up in its table once the file is read.
  struct NameLink
  {
    OdDbObjectId from;
    OdDbObjectId (OdDbDatabase::*table)() const;
    OdString name;
    void (*link)(OdDbObject& from, const OdDbObjectId& to);
  };
  mutable std::vector<NameLink> nameLinks;

  // While an entity's record is read: which of its groups are values of
  // their subclass (odDbDxfSubclassValues), none of the entity's style.
  mutable const std::vector<OdDxfGroupView>* pSubclassGroups = nullptr;
  mutable const std::vector<bool>* pSubclassValues = nullptr;
  bool isSubclassValue(const OdDxfGroupView& group) const;
};

// A record as read: its groups' values point into the file's bytes.
typedef std::vector<OdDxfGroupView> OdDxfRecord;

struct SDK_EXPORT OdDbDxfMapper
{
  const char* dxfName;
  OdRxClass* (*desc)();
  bool isEntity;
  // The codes whose groups the object models; a record with any other
  // group (beyond 0, handle, owner and subclass markers) is kept whole.
  std::initializer_list<int> modelled;
  // Throws OdError(eDxfSyntax) for a value that is no number where one is due.
  void (*read)(OdDbObject& object, const OdDxfRecord& groups, const OdDbDxfFormat& format);
  // The modelled groups after the head (0, handle, owner), markers included.
  void (*write)(const OdDbObject& object, OdDxfGroups& groups, const OdDbDxfFormat& format);
};

// The mapper of a DXF record name, or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfMapperOfName(std::string_view dxfName);
// The mapper of an object's class, or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfMapperOfClass(const OdRxClass* pClass);

// Number texts: the shortest that reads back the same double, or, for a
// precision below 16, that many significant digits.
SDK_EXPORT std::string odDbDxfNumber(double value, int precision = 16);
SDK_EXPORT std::string odDbDxfHandle(OdUInt64 handle);
// Throws OdError(eDxfSyntax) naming the group for text that is no number.
SDK_EXPORT double odDbDxfToDouble(const OdDxfGroupView& group);
SDK_EXPORT long long odDbDxfToInt(const OdDxfGroupView& group);
// Whether the text reads as the number odDbDxfToDouble or odDbDxfToInt takes.
SDK_EXPORT bool odDbDxfReadsAsDouble(std::string_view text, double& value);
SDK_EXPORT bool odDbDxfReadsAsInt(std::string_view text, long long& value);
// 0 for text that is no handle.
SDK_EXPORT OdUInt64 odDbDxfToHandle(std::string_view text);
