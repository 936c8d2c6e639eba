// A drawing in memory: the objects by id and handle, the nine symbol tables,
// the named-objects dictionary and the header variables.
#pragma once
#include <memory>

#include "SdkExport.h"
#include "db/tables/DbLinetypeLoading.h"
#include "db/ids/DbObjectId.h"
#include "db/core/DbDatabaseReactor.h"
#include "db/core/DbSysVars.h"
#include "db/core/OdDb.h"
#include "db/filer/ResBuf.h"
#include "ge/GePoint2d.h"
#include "ge/GeVector3d.h"
#include "root/OdCodePage.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbIdMapping;
class OdDbObjectContextManager;
class OdStreamBuf;
class OdDbStub;
struct OdDbDxfKeep;
struct OdDbUndoLog;

class SDK_EXPORT OdDbDatabase : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDatabase);

public:
  // With defaultDrawing the tables hold the records every drawing has;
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

  // Layouts. The dictionary "ACAD_LAYOUT" of the named objects; null
  // when there is none and none was asked for.
  OdDbObjectId getLayoutDictionaryId(bool createIfNotFound = false) const;
  // The layout of the name, without regard to case; null for none.
  OdDbObjectId findLayoutNamed(const OdString& layoutName) const;
  // The layout of the current space: the model layout while TILEMODE is on,
  // else the layout of the paper-space block. Null in a drawing without
  // layouts (R12).
  OdDbObjectId currentLayoutId() const;
  // The block of the current space: model space while TILEMODE is on, else
  // paper space.
  OdDbObjectId getActiveLayoutBTRId() const;
  // Makes the layout current. The model layout turns TILEMODE on; a paper
  // layout turns it off and its block becomes "*Paper_Space", trading names
  // with the block that was. Throws eKeyNotFound for a name of no layout and
  // eWrongObjectType for an id of no layout of this database.
  void setCurrentLayout(const OdString& layoutName);
  void setCurrentLayout(const OdDbObjectId& layoutId);
  // A paper layout on a new block "*Paper_Space<n>", last in tab order.
  // Throws eInvalidInput for an empty name and eDuplicateKey for one in use.
  OdDbObjectId createLayout(const OdString& layoutName, OdDbObjectId* pBlockTableRecId = nullptr);
  // The viewport the user works in: the active tiled viewport while
  // TILEMODE is on, else the current layout's active viewport.
  OdDbObjectId activeViewportId() const;

  OdDbObjectContextManager* objectContextManager() const;

  OdDb::MultiThreadedMode multiThreadedMode() const;
  void setMultiThreadedMode(OdDb::MultiThreadedMode mode);

  // Empty until the drawing is read from or written to a file.
  OdString getFilename() const;
  // Adds the linetypes of the name ("*" for all) that the .lin file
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

  // Writes the drawing to the stream as DXF of the version: reals with
  // dxfPrecision significant digits, exactly from 16 on;
  // a drawing read from R12 in R12 only, one read from a later version in
  // any later one (eNotSupported otherwise). kDwg throws eDwgNotSupported.
  void writeFile(OdStreamBuf* pStreamBuf, OdDb::SaveType fileType, OdDb::DwgVersion fileVersion,
                 bool saveThumbnailImage = false, int dxfPrecision = 16);

  // The version of the file the drawing was read from; the current version
  // for a new drawing.
  OdDb::DwgVersion originalFileVersion() const;
  // The code page of text in files before R2007; Windows-1252 until set.
  // Virtual, so that a host can read a file in another code page: the reader
  // decodes the file's texts in what this answers once the header is read.
  virtual OdCodePageId getDWGCODEPAGE() const;
  void setDWGCODEPAGE(OdCodePageId codePage);

  // Undo records: a record keeps what the objects opened for write
  // and the objects added were before, from its start to the next start.
  void startUndoRecord();
  // Brings back the state before the last record and forgets the record;
  // eNotApplicable when there is none.
  void undo();
  bool hasUndo() const;
  // The start of each record is an undo mark: undoBack is undo.
  void undoBack();
  // While disabled, records note nothing; transactions still do.
  void disableUndoRecording(bool disable);
  bool undoRecording() const;
  // Forgets every record.
  void clearUndo();

  // Transactions: an abort brings back every object opened for
  // write in the transaction as it was at its start and erases the objects
  // added in it; an end hands what the transaction noted to the enclosing
  // one. End and abort throw eNotApplicable without an active transaction.
  void startTransaction();
  void endTransaction();
  void abortTransaction();
  int numActiveTransactions() const;

  // Copies of the entities into the block record ownerId of another (or
  // this) database, and of what they refer to, each once: their
  // layers by name, the block records of block references with their
  // entities. idMap receives a pair for every source object reached. An
  // empty list, a null, erased or foreign id, an id that is no entity or an
  // owner that is no block record of a database throw before anything
  // changes. deferXlation is not read.
  void wblockCloneObjects(const OdDbObjectIdArray& objectIds, const OdDbObjectId& ownerId, OdDbIdMapping& idMap,
                          OdDb::DuplicateRecordCloning duplicateRecordCloning = OdDb::kDrcReplace,
                          bool deferXlation = false);

#define ODDB_DECLARE_SYSVAR(NAME, TYPE, DEFAULT, CHECK)                              \
  TYPE get##NAME() const;                                                          \
  /* Throws eInvalidInput for a value the variable does not take. */             \
  void set##NAME(TYPE value);
  ODDB_SYSVARS(ODDB_DECLARE_SYSVAR)
  ODDB_MEMORY_SYSVARS(ODDB_DECLARE_SYSVAR)
#undef ODDB_DECLARE_SYSVAR

  // A header variable by name, without regard to case, through the entries
  // of "ODDB_SYSVARDICT" (DbSysVarDictionary.h): null for a name of none.
  OdResBufPtr getSysVar(const OdString& name) const;
  // Throws eKeyNotFound for a name of no variable, eIsWriteProtected for a
  // read-only one, eInvalidResBuf for a value of another type and
  // eInvalidInput for one the variable does not take; the value stays.
  void setSysVar(const OdString& name, const OdResBuf* pValue);

  // Reactors told of the database's changes, each kept once; the caller
  // keeps them alive and removes them before they go.
  void addReactor(OdDbDatabaseReactor* pReactor);
  void removeReactor(OdDbDatabaseReactor* pReactor);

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
  // The layouts "Model" and "Layout1" of a new drawing.
  void addStandardLayouts();
  OdDbObjectId addLayout(const OdString& layoutName, const OdDbObjectId& blockId, int tabOrder);
  void setOriginalFileVersion(OdDb::DwgVersion version);
  // Every object, in the order the objects joined.
  OdDbObjectIdArray allObjectIds() const;

  // What an undo record learns from the objects and the database.
  friend class OdDbObject;
  friend class OdDbObjectId;
  void noteWriteOpen(OdDbObject* pObject);
  void noteAdded(const OdDbObjectId& id);
  // Tells the reactors that a property of the resident object was set.
  void noteModified(const OdDbObject* pObject) const;
  // Each reactor in turn, from a copy of the list.
  template <class Tell>
  void tellReactors(Tell tell) const;
  // Sets a header variable between the notifications of the change.
  template <class Change>
  void changeSysVar(const wchar_t* name, Change change);
  OdDbUndoLog& undoLogOf() const;

  struct Data;
  std::unique_ptr<Data> m_pData;
};

typedef OdSmartPtr<OdDbDatabase> OdDbDatabasePtr;

// Sets the drawing's own code page, whatever an override of getDWGCODEPAGE
// answers.
SDK_EXPORT void odDbSetDWGCODEPAGE(OdDbDatabase& db, OdCodePageId codePage);

