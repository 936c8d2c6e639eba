// The SDK's abstract byte stream. A stream implements positioning, the block
// transfers and its modes; the base builds rewind, getByte, putByte and
// copyDataTo on those. Callers reach the virtuals by slot, so their order is
// fixed.
#pragma once
#include "SdkExport.h"
#include "root/OdDbFilerTypes.h"
#include "root/OdString.h"
#include "root/OdTypes.h"
#include "root/RxObject.h"

class SDK_EXPORT OdStreamBuf : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdStreamBuf);

public:
  virtual OdString fileName() = 0;
  virtual bool isEof() = 0;
  virtual OdUInt64 tell() = 0;
  virtual OdUInt64 length() = 0;
  virtual void truncate() = 0;
  // Returns the new position.
  virtual OdUInt64 seek(OdInt64 offset, OdDb::FilerSeekType seekType) = 0;
  virtual OdUInt8 getByte();
  virtual void getBytes(void* buffer, OdUInt32 numBytes) = 0;
  virtual void putByte(OdUInt8 value);
  virtual void putBytes(const void* buffer, OdUInt32 numBytes) = 0;
  // One or more putBytes on pDestination with the bytes from offset
  // sourceStart up to sourceEnd (0: the end of the data); this stream is then
  // positioned at the end of the copied range.
  virtual void copyDataTo(OdStreamBuf* pDestination, OdUInt64 sourceStart = 0, OdUInt64 sourceEnd = 0);
  virtual void rewind();
  // A stream without a file: shared without restriction (0x40, deny none) and
  // open for reading and writing (0x80000000 | 0x40000000).
  virtual OdUInt32 getShareMode();
  virtual OdUInt32 getAccessMode();
};

typedef OdSmartPtr<OdStreamBuf> OdStreamBufPtr;
