// What the DXF reader keeps of a file beside the database's objects, so that
// the writer gives back every group the objects do not model.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "db/ids/DbObjectId.h"

struct OdDxfGroup
{
  int code;
  std::string value; // as in the file, in its encoding
};
typedef std::vector<OdDxfGroup> OdDxfGroups;

// The sections the reader models, in the order drawings have them.
constexpr const char* kOdDbDxfSections[] = {"HEADER", "TABLES", "BLOCKS", "ENTITIES", "OBJECTS"};

// The handles the reader gives objects the file has no handle for count down
// from the top; the writer never writes them.
inline bool odDbDxfIsUnwrittenHandle(OdUInt64 handle)
{
  return handle > ~OdUInt64(0) - (OdUInt64(1) << 32);
}

struct OdDbDxfKeep
{
  struct HeaderVariable
  {
    std::string name; // "$ACADVER"
    OdDxfGroups groups;
  };
  struct Section
  {
    std::string name;
    OdDxfGroups groups; // the whole section for one the reader does not model
  };
  struct BlockEnds
  {
    OdDxfGroups begin; // the BLOCK record
    OdDxfGroups end;   // the ENDBLK record
  };

  bool fromFile = false;
  // Whether the file gives its objects handles (an R12 file may give none):
  // the writer then gives every object one, else none.
  bool handles = true;
  std::vector<Section> sections;
  std::vector<HeaderVariable> header;
  // The table names in file order, and the tables of names no database has.
  std::vector<std::string> tableOrder;
  std::unordered_map<std::string, OdDxfGroups> foreignTables;
  // The groups of mapped objects whose model leaves some out.
  std::unordered_map<const OdDbStub*, OdDxfGroups> originals;
  std::unordered_map<const OdDbStub*, BlockEnds> blockEnds;
  // The SEQEND record of a 2D or 3D polyline, kept as a proxy it owns.
  std::unordered_map<const OdDbStub*, OdDbObjectId> sequenceEnds;
  // The VERTEX records of a POLYLINE kept as a proxy (a mesh), proxies it owns.
  std::unordered_map<const OdDbStub*, std::vector<OdDbObjectId>> proxyVertices;
  // The OBJECTS section in file order.
  std::vector<OdDbObjectId> objectOrder;
};
