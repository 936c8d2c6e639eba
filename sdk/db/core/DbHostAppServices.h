// The services a host application gives the database; the host derives from
// this class and adds its own operations after these.
#pragma once
class OdDbAuditInfo;
#include "SdkExport.h"
#include "db/core/DbDatabase.h"
#include "db/core/OdDb.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class SDK_EXPORT OdDbHostAppServices : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbHostAppServices);

public:
  ~OdDbHostAppServices() override;

  // The names the SDK answers until the host says otherwise.
  virtual OdString program();
  virtual OdString companyName();
  // TEXTFILL: whether TrueType text is drawn filled; true until the host
  // says otherwise.
  virtual bool getTEXTFILL() const;
  // A new database, with the records every drawing has when
  // createDefaultDrawing is true. readFile and recoverFile load into
  // createDatabase(false), so a host that answers its own database class
  // gets its drawings in it.
  virtual OdDbDatabasePtr createDatabase(bool createDefaultDrawing = true,
                                         OdDb::MeasurementValue measurement = OdDb::kEnglish) const;
  // The drawing in the file, opened for reading through odSystemServices()
  // with the share mode (0x40 denies nobody); throws on failure. The kind is
  // told by content: a file that cannot be opened throws what the
  // services throw (OdError_CantOpenFile from the SDK's), a DWG file
  // eDwgNotSupported, binary DXF and any other file eNotSupported; an ASCII
  // DXF file loads (odDbReadDxf) or throws what the reader found.
  virtual OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion = false,
                                   bool partialLoad = false, int shareMode = 0x40,
                                   const OdString& password = OdString::kEmpty);

  // The drawing in the stream, loaded as far as it can be: every problem the
  // reader passes over goes to the audit record. A DWG stream throws
  // eDwgNotSupported, anything but DXF eNotSupported; a DXF stream throws
  // only when nothing usable can be read (a file cut before its sections end).
  virtual OdDbDatabasePtr recoverFile(const OdStreamBufPtr& pStreamBuf, OdDbAuditInfo* pAuditInfo = nullptr,
                                      const OdString& password = OdString::kEmpty);

  // The full path of a file the database needs (a font, a reference), or an
  // empty text: the name itself when it names a file.
  virtual OdString findFile(const OdString& fileName, OdDbDatabase* pDb = nullptr, int hint = 0);
  // The password of an encrypted drawing; false when the host has none.
  virtual bool getPassword(const OdString& dwgName, bool isXref, OdString& password);

  // Settings of the host that are system variables.
  virtual bool getFILEDIA() const;
  virtual OdInt16 getDRAGMODE() const;
  virtual OdInt16 getAPERTURE() const;
  virtual OdInt16 getGRIPHOVER() const;
  virtual OdInt16 getGRIPCOLOR() const;
  virtual OdInt16 getGRIPHOT() const;
  virtual OdInt16 getGRIPSIZE() const;

protected:
  OdDbHostAppServices() = default;
};

typedef OdSmartPtr<OdDbHostAppServices> OdDbHostAppServicesPtr;

// The host services of this edition of the SDK; hosts derive from it.
class SDK_EXPORT OdDbHostAppServices2 : public OdDbHostAppServices
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbHostAppServices2);

public:
  ~OdDbHostAppServices2() override;

protected:
  OdDbHostAppServices2() = default;
};
