// A drawing in memory: the objects by id and handle, the nine symbol tables,
// the named-objects dictionary and the header variables.
#pragma once
#include <memory>

#include "db/DbLinetypeLoading.h"
#include "db/DbObjectId.h"
#include "db/DbSysVars.h"
#include "db/OdDb.h"
#include "ge/GePoint2d.h"
#include "root/OdCodePage.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbObjectContextManager;
class OdStreamBuf;
class OdDbStub;
struct OdDbDxfKeep;

class OdDbDatabase : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDatabase);

public:
  // With defaultDrawing the tables hold the records every drawing has (D-63);
  // without it they are empty, to be filled by a reader.
  explicit OdDbDatabase(bool defaultDrawing = true);
  ~OdDbDatabase() override;
  OdDbDatabase(const OdDbDatabase&) = delete;
  OdDbDatabase& operator=(const OdDbDatabase&) = delete;

  // Makes the object resident: it gets a stub, the next handle of the seed
  // (or the given one) and the owner; the database takes a reference. An
  // object of a database already throws eAlreadyInDb, a handle in use
  // eDuplicateKey.
  OdDbObjectId addOdDbObject(OdDbObject* pObject, OdDbObjectId ownerId = OdDbObjectId::kNull,
                             const OdDbHandle& handle = OdDbHandle());
  // The null id for a handle of no object. Safe from any thread.
  OdDbObjectId getOdDbObjectId(const OdDbHandle& handle) const;
  // The handle the next new object gets.
  OdDbHandle handseed() const;

  OdDbObjectId getBlockTableId() const;
  OdDbObjectId getLayerTableId() const;
  OdDbObjectId getTextStyleTableId() const;
  OdDbObjectId getLinetypeTableId() const;
  OdDbObjectId getViewTableId() const;
  OdDbObjectId getUCSTableId() const;
  OdDbObjectId getViewportTableId() const;
  OdDbObjectId getRegAppTableId() const;
  OdDbObjectId getDimStyleTableId() const;
  OdDbObjectId getNamedObjectsDictionaryId() const;

  // The standard records; null in a database made without them.
  OdDbObjectId getModelSpaceId() const;
  OdDbObjectId getPaperSpaceId() const;
  OdDbObjectId getLayerZeroId() const;

  OdDbObjectContextManager* objectContextManager() const;

  OdDb::MultiThreadedMode multiThreadedMode() const;
  void setMultiThreadedMode(OdDb::MultiThreadedMode mode);

  // Empty until the drawing is read from or written to a file.
  OdString getFilename() const;
  // D-146: adds the linetypes of the name ("*" for all) that the .lin file
  // defines, read through odSystemServices(); a name the table holds is
  // left alone unless kDltReplace says otherwise. eKeyNotFound when the
  // file defines no such linetype, the services' error when it does not
  // open (DbLinetypeFile.cpp).
  OdResult loadLineTypeFile(const OdString& ltName, const OdString& fileName,
                            OdDb::DuplicateLinetypeLoading dlt = OdDb::kDltNotApplicable,
                            OdDb::TextFileEncoding encode = OdDb::kTextFileEncodingDefault);
  // What reading and writing a file set; the host's file code sets it for
  // the formats it reads itself.
  void setFilename(const OdString& fileName);

  // Writes the drawing to the stream as DXF of the version (D-77, D-79; the
  // precision is not used: reals are written exactly). kDwg throws
  // eDwgNotSupported; a drawing read from a file is written in its own
  // version only (eNotSupported otherwise).
  void writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                 bool saveThumbnailImage = false, int dxfPrecision = 16);

  // The version of the file the drawing was read from; the current version
  // for a new drawing.
  OdDb::DwgVersion originalFileVersion() const;
  // The code page of text in files before R2007; Windows-1252 until set.
  OdCodePageId getDWGCODEPAGE() const;
  void setDWGCODEPAGE(OdCodePageId codePage);

#define ODDB_DECLARE_SYSVAR(NAME, TYPE, DEFAULT, CHECK)                              \
  TYPE get##NAME() const;                                                          \
  /* Throws eInvalidInput for a value the variable does not take. */             \
  void set##NAME(TYPE value);
  ODDB_SYSVARS(ODDB_DECLARE_SYSVAR)
  ODDB_MEMORY_SYSVARS(ODDB_DECLARE_SYSVAR)
#undef ODDB_DECLARE_SYSVAR

private:
  // What the drawing reader and writer need beyond the public members.
  friend class OdDbDxfLoader;
  friend class OdDbDxfWriter;
  // What the reader kept of the file for the writer.
  OdDbDxfKeep& dxfKeep() const;
  // Gives a resident object another handle, one no object has.
  void moveToHandle(const OdDbObjectId& id, OdUInt64 handle);
  // Raises the seed to at least the given handle.
  void raiseHandseed(OdUInt64 seed);
  // Adds an object at a handle above the seed, leaving the seed as it is.
  OdDbObjectId addAboveHandseed(OdDbObject* pObject, OdDbObjectId ownerId, OdUInt64 handle);
  void setStandardIds(const OdDbObjectId& modelSpace, const OdDbObjectId& paperSpace,
                      const OdDbObjectId& layerZero);
  void setOriginalFileVersion(OdDb::DwgVersion version);
  // Every object, in the order the objects joined.
  OdDbObjectIdArray allObjectIds() const;

  struct Data;
  std::unique_ptr<Data> m_pData;
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

