// The SDK's DWG filer: objects file their data into a growing memory
// buffer and read it back in the same order.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdDbFilerTypes.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdDbDatabase;

// Little-endian: integers by their width, bool as one byte, doubles as IEEE
// bits, a text as a 32-bit count and that many 32-bit characters, handles
// and ids as 64-bit handles. Writes go at the position and extend the buffer;
// a read that would pass the end throws eEndOfFile and leaves the position
// as it was.
class SDK_EXPORT OdDbDwgFiler : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdDbDwgFiler);

public:
  // A counted, empty filer; ids are read back through pDb.
  static OdSmartPtr<OdDbDwgFiler> createObject(OdDbDatabase* pDb = nullptr);

  // Null when the filer has none: ids then read back as null ids.
  virtual OdDbDatabase* database() const;
  void setDatabase(OdDbDatabase* pDb) { m_pDatabase = pDb; }

  // Positions within [0, length()]; any other throws eEndOfFile.
  virtual void seek(OdInt64 offset, OdDb::FilerSeekType seekType);
  virtual OdUInt64 tell() const;
  OdUInt64 length() const { return m_data.size(); }

  virtual bool rdBool();
  virtual OdInt8 rdInt8();
  virtual OdInt16 rdInt16();
  virtual OdInt32 rdInt32();
  virtual OdInt64 rdInt64();
  virtual double rdDouble();
  virtual OdString rdString();
  // A count that passes the end throws before anything is copied.
  virtual void rdBytes(void* buffer, OdUInt32 numBytes);
  virtual OdGePoint2d rdPoint2d();
  virtual OdGePoint3d rdPoint3d();
  virtual OdGeVector3d rdVector3d();
  virtual OdDbHandle rdDbHandle();
  // The id of the handle in the filer's database.
  virtual OdDbObjectId rdSoftOwnershipId();
  virtual OdDbObjectId rdHardOwnershipId();
  virtual OdDbObjectId rdHardPointerId();
  virtual OdDbObjectId rdSoftPointerId();

  virtual void wrBool(bool value);
  virtual void wrInt8(OdInt8 value);
  virtual void wrInt16(OdInt16 value);
  virtual void wrInt32(OdInt32 value);
  virtual void wrInt64(OdInt64 value);
  virtual void wrDouble(double value);
  virtual void wrString(const OdString& value);
  virtual void wrBytes(const void* buffer, OdUInt32 numBytes);
  virtual void wrPoint2d(const OdGePoint2d& value);
  virtual void wrPoint3d(const OdGePoint3d& value);
  virtual void wrVector3d(const OdGeVector3d& value);
  virtual void wrDbHandle(const OdDbHandle& value);
  // The id's handle; the null id files handle 0.
  virtual void wrSoftOwnershipId(const OdDbObjectId& id);
  virtual void wrHardOwnershipId(const OdDbObjectId& id);
  virtual void wrHardPointerId(const OdDbObjectId& id);
  virtual void wrSoftPointerId(const OdDbObjectId& id);

protected:
  explicit OdDbDwgFiler(OdDbDatabase* pDb = nullptr) : m_pDatabase(pDb) {}

private:
  // eEndOfFile unless count bytes remain.
  void need(OdUInt64 count) const;
  // The next count bytes, or eEndOfFile with the position unchanged.
  const OdUInt8* take(OdUInt64 count);
  OdUInt64 rdUInt(unsigned int numBytes);
  void wrUInt(OdUInt64 value, unsigned int numBytes);
  OdDbObjectId rdId();
  void wrId(const OdDbObjectId& id);

  OdDbDatabase* m_pDatabase;
  std::vector<OdUInt8> m_data;
  size_t m_position = 0;
};

typedef OdSmartPtr<OdDbDwgFiler> OdDbDwgFilerPtr;
