// Result buffers: a code (restype) and one value, linked into chains. They
// carry system variables, extended data and the values of the classic
// programming interface.
#pragma once
#include <variant>

#include "SdkExport.h"
#include "cm/CmColor.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"
#include "root/OdString.h"
#include "root/RxObject.h"

class OdResBuf;
typedef OdSmartPtr<OdResBuf> OdResBufPtr;

// A getter reads the value in its own type whatever was set: numbers
// (integers, bools, doubles) convert among themselves, an integer keeping its
// low bits and a double truncating toward zero; points and vectors, 2D and
// 3D, are one value; a handle reads from a hexadecimal text and from an id; an
// id from a handle or a hexadecimal text, through the database given. Any
// other pairing reads the type's empty value: "", 0, the origin, no bytes, a
// by-layer colour, the null handle or id.
class SDK_EXPORT OdResBuf : public OdRxObject
{
  OD_RX_DECLARE_BUILTIN_MEMBERS(OdResBuf);

public:
  // The classic interface's codes; the DXF group codes are used as they are.
  enum ValueType
  {
    kRtNone = 5000,
    kRtDouble = 5001,
    kRtPoint2d = 5002,
    kRtInt16 = 5003,
    kRtAngle = 5004,
    kRtString = 5005,
    kRtEntName = 5006,
    kRtPickSet = 5007,
    kRtOrient = 5008,
    kRtPoint3d = 5009,
    kRtInt32 = 5010,
    kRtColor = 5011,
    kRtVoid = 5014,
    kRtListBeg = 5016,
    kRtListEnd = 5017,
    kRtDote = 5018,
    kRtNil = 5019,
    kRtT = 5021,
    kRtKeyword = -5005
  };

  // Lets go of the chain behind it link by link, so that a long chain ends
  // without a call per link.
  ~OdResBuf() override;

  // An empty buffer of code kRtNone, counted.
  static OdResBufPtr createObject();
  static OdResBufPtr newRb(int restype = kRtNone);

  // The code, the value and, link by link, new copies of the rest of the
  // chain. A source that is no result buffer throws OdError_NotThatKindOfClass.
  void copyFrom(const OdRxObject* pSource) override;

  int restype() const { return m_restype; }
  // Keeps the value.
  void setRestype(int restype) { m_restype = restype; }

  // Chains are lists: a link must not lead back to itself.
  OdResBufPtr next() const { return m_pNext; }
  // Answers pNext, so that chains can be built in one expression.
  OdResBuf* setNext(OdResBuf* pNext);

  OdString getString() const;
  void setString(const OdString& value) { m_value = value; }
  bool getBool() const;
  void setBool(bool value) { m_value = value; }
  OdInt8 getInt8() const { return OdInt8(integer()); }
  void setInt8(OdInt8 value) { m_value = OdInt64(value); }
  OdInt16 getInt16() const { return OdInt16(integer()); }
  void setInt16(OdInt16 value) { m_value = OdInt64(value); }
  OdInt32 getInt32() const { return OdInt32(integer()); }
  void setInt32(OdInt32 value) { m_value = OdInt64(value); }
  OdInt64 getInt64() const { return integer(); }
  void setInt64(OdInt64 value) { m_value = value; }
  double getDouble() const;
  void setDouble(double value) { m_value = value; }

  OdGePoint2d getPoint2d() const;
  void setPoint2d(const OdGePoint2d& value) { m_value = OdGePoint3d(value.x, value.y, 0.0); }
  OdGePoint3d getPoint3d() const;
  void setPoint3d(const OdGePoint3d& value) { m_value = value; }
  OdGeVector2d getVector2d() const;
  void setVector2d(const OdGeVector2d& value) { m_value = OdGePoint3d(value.x, value.y, 0.0); }
  OdGeVector3d getVector3d() const;
  void setVector3d(const OdGeVector3d& value) { m_value = OdGePoint3d(value.x, value.y, value.z); }

  // The array shares the buffer's bytes until one side writes.
  OdBinaryData getBinaryChunk() const;
  void setBinaryChunk(const OdBinaryData& value) { m_value = value; }

  OdCmColor getColor() const;
  void setColor(const OdCmColor& value) { m_value = value; }

  OdDbHandle getHandle() const;
  void setHandle(const OdDbHandle& value) { m_value = value; }
  // A set id as it is; a handle resolved in pDb, the null id without one.
  OdDbObjectId getObjectId(const OdDbDatabase* pDb) const;
  void setObjectId(const OdDbObjectId& value) { m_value = value; }

protected:
  OdResBuf() = default;

private:
  typedef std::variant<std::monostate, OdString, bool, OdInt64, double, OdGePoint3d, OdBinaryData,
                       OdCmColor, OdDbHandle, OdDbObjectId>
    Value;

  OdInt64 integer() const;
  const OdGePoint3d* point() const;

  int m_restype = kRtNone;
  Value m_value;
  OdResBufPtr m_pNext;
};
