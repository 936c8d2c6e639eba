// CWyCustomActionData: the tagged value of recorded actions, one value of one
// of nineteen kinds or none. It keeps a member for every kind; the kind says
// which one counts. An accessor of another kind answers its kind's null
// value (shared by all values, never changed); nothing converts between
// kinds.
#pragma once
#include <vector>

#include "HaldemorExport.h"
#include "cm/CmColor.h"
#include "core/WyString.h"
#include "db/ids/DbHandle.h"
#include "db/ids/DbObjectId.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"

class OdRxClass;

class HALDEMOR_EXPORT CWyCustomActionData
{
public:
  enum Type
  {
    kNone = 0,
    kDouble = 1,
    kString = 2,
    kBool = 3,
    kStringArray = 4,
    kInt = 5,
    kColor = 6,
    kHandle = 7,
    kClass = 8,
    kHandleArray = 9,
    kClassArray = 10,
    kPoint = 11,
    kPointArray = 12,
    kVector = 13,
    kVectorArray = 14,
    kObjectIdArray = 15,
    k2dPointArray = 16,
    kIntArray = 17,
    kDoubleArray = 18,
    kInt16 = 19
  };

  CWyCustomActionData();
  explicit CWyCustomActionData(double value);
  explicit CWyCustomActionData(const CWyString& value);
  explicit CWyCustomActionData(bool value);
  explicit CWyCustomActionData(const std::vector<CWyString>& value);
  explicit CWyCustomActionData(OdInt32 value);
  explicit CWyCustomActionData(const OdCmColor& value);
  explicit CWyCustomActionData(const OdDbHandle& value);
  // The class is borrowed: classes outlive every value.
  explicit CWyCustomActionData(OdRxClass* value);
  explicit CWyCustomActionData(const std::vector<OdDbHandle>& value);
  explicit CWyCustomActionData(const std::vector<const OdRxClass*>& value);
  explicit CWyCustomActionData(const OdGePoint3d& value);
  explicit CWyCustomActionData(const OdArray<OdGePoint3d>& value);
  explicit CWyCustomActionData(const OdGeVector3d& value);
  explicit CWyCustomActionData(const OdArray<OdGeVector3d>& value);
  explicit CWyCustomActionData(const OdArray<OdDbObjectId>& value);
  explicit CWyCustomActionData(const OdArray<OdGePoint2d>& value);
  explicit CWyCustomActionData(const OdArray<OdInt32>& value);
  explicit CWyCustomActionData(const OdArray<double>& value);
  explicit CWyCustomActionData(OdInt16 value);
  // Copies the kind and only that kind's member; an assigned value keeps the
  // other members it held, out of reach.
  CWyCustomActionData(const CWyCustomActionData& other);
  CWyCustomActionData& operator=(const CWyCustomActionData& other);
  virtual ~CWyCustomActionData();

  Type GetType() const { return m_type; }

  double GetDouble() const;
  const CWyString& GetString() const;
  bool GetBool() const;
  const std::vector<CWyString>& GetStringArray() const;
  OdInt32 GetInt() const;
  const OdCmColor& GetColor() const;
  const OdDbHandle& GetHandle() const;
  OdRxClass* GetClass() const;
  const std::vector<OdDbHandle>& GetHandleArray() const;
  const std::vector<const OdRxClass*>& GetClassArray() const;
  const OdGePoint3d& GetPoint() const;
  const OdArray<OdGePoint3d>& GetPointArray() const;
  const OdGeVector3d& GetVector() const;
  const OdArray<OdGeVector3d>& GetVectorArray() const;
  const OdArray<OdDbObjectId>& GetObjectIdArray() const;
  const OdArray<OdGePoint2d>& Get2dPointArray() const;
  const OdArray<OdInt32>& GetIntArray() const;
  const OdArray<double>& GetDoubleArray() const;
  OdInt16 GetInt16() const;

private:
  void copyValueOf(const CWyCustomActionData& other);

  Type m_type = kNone;
  double m_double = 0.0;
  CWyString m_string;
  bool m_bool = false;
  std::vector<CWyString> m_stringArray;
  OdInt32 m_int = 0;
  OdCmColor m_color;
  OdDbHandle m_handle;
  OdRxClass* m_pClass = nullptr;
  std::vector<OdDbHandle> m_handleArray;
  std::vector<const OdRxClass*> m_classArray;
  OdGePoint3d m_point;
  OdArray<OdGePoint3d> m_pointArray;
  OdGeVector3d m_vector;
  OdArray<OdGeVector3d> m_vectorArray;
  OdArray<OdDbObjectId> m_objectIdArray;
  OdArray<OdGePoint2d> m_2dPointArray;
  OdArray<OdInt32> m_intArray;
  OdArray<double> m_doubleArray;
  OdInt16 m_int16 = 0;
};
