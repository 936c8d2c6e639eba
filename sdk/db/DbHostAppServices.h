// The services a host application gives the database; the host derives from
// this class and adds its own operations after these.
#pragma once
class OdDbAuditInfo;
#include "db/DbDatabase.h"
#include "root/OdStreamBuf.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbHostAppServices : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbHostAppServices);

public:
  ~OdDbHostAppServices() override;

  // The names the stand-in answers until the host says otherwise (D-70).
  virtual OdString program();
  virtual OdString companyName();
  // TEXTFILL: whether TrueType text is drawn filled; true until the host
  // says otherwise.
  virtual bool getTEXTFILL() const;
  // A new database, with the records every drawing has when
  // createDefaultDrawing is true (D-63).
  virtual OdDbDatabasePtr createDatabase(bool createDefaultDrawing = true) const;
  // The drawing in the file, opened for reading through odSystemServices()
  // with the share mode (0x40 denies nobody); throws on failure. The kind is
  // told by content (D-75): a file that cannot be opened throws what the
  // services throw (OdError_CantOpenFile from the stand-in's), a DWG file
  // eDwgNotSupported, binary DXF and any other file eNotSupported; an ASCII
  // DXF file loads (odDbReadDxf) or throws what the reader found.
  virtual OdDbDatabasePtr readFile(const OdString& fileName, bool allowCPConversion = false,
                                   bool partialLoad = false, int shareMode = 0x40,
                                   const OdString& password = OdString::kEmpty);

  // The drawing in the stream, loaded as far as it can be: every problem the
  // reader passes over goes to the audit record (D-78, D-81). A DWG stream throws
  // eDwgNotSupported, anything but DXF eNotSupported; a DXF stream throws
  // only when nothing usable can be read (a file cut before its sections end).
  virtual OdDbDatabasePtr recoverFile(const OdStreamBufPtr& pStreamBuf, OdDbAuditInfo* pAuditInfo = nullptr,
                                      const OdString& password = OdString::kEmpty);

protected:
  OdDbHostAppServices() = default;
};

typedef OdSmartPtr<OdDbHostAppServices> OdDbHostAppServicesPtr;
