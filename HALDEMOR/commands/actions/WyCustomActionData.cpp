/*
 * Stores, copies and answers one tagged value. A value constructor sets the kind with its matching
 * member and leaves the others at their defaults; copying and assigning take over the kind, then
 * leave the member to copyValueOf. The accessors compare the kind first and on a mismatch answer
 * zero, false, a null pointer or a reference to a shared constant, so reading the wrong kind
 * raises no error. A caller that must tell a stored zero from a mismatch has to ask GetType.
 */
#include "commands/actions/WyCustomActionData.h"

namespace
{
// The value an accessor of another kind answers: made on first use, never
// changed, shared by every value.
template <class T>
const T& sharedNull()
{
  // One object exists per type T, and it lasts until the program ends, so accessors may return it
  // by reference.
  static const T s_null{};
  return s_null;
}
} // namespace

// The kind stays kNone, so every accessor answers its null value.
CWyCustomActionData::CWyCustomActionData() = default;

// The argument's static type alone picks the kind: an OdInt16 of 3 becomes kInt16, not kInt, and
// GetInt then answers 0.
CWyCustomActionData::CWyCustomActionData(double value) : m_type(kDouble), m_double(value) {}
CWyCustomActionData::CWyCustomActionData(const CWyString& value) : m_type(kString), m_string(value) {}
CWyCustomActionData::CWyCustomActionData(bool value) : m_type(kBool), m_bool(value) {}
// The vector is copied, so later changes to the caller's own do not reach this value.
CWyCustomActionData::CWyCustomActionData(const std::vector<CWyString>& value)
  : m_type(kStringArray), m_stringArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(OdInt32 value) : m_type(kInt), m_int(value) {}
CWyCustomActionData::CWyCustomActionData(const OdCmColor& value) : m_type(kColor), m_color(value) {}
CWyCustomActionData::CWyCustomActionData(const OdDbHandle& value) : m_type(kHandle), m_handle(value) {}
// A null pointer still gives the kind kClass; GetClass then answers the same as for a mismatch.
CWyCustomActionData::CWyCustomActionData(OdRxClass* value) : m_type(kClass), m_pClass(value) {}
CWyCustomActionData::CWyCustomActionData(const std::vector<OdDbHandle>& value)
  : m_type(kHandleArray), m_handleArray(value)
{
}
// Copies the pointers, not the classes they point to.
CWyCustomActionData::CWyCustomActionData(const std::vector<const OdRxClass*>& value)
  : m_type(kClassArray), m_classArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(const OdGePoint3d& value) : m_type(kPoint), m_point(value) {}
CWyCustomActionData::CWyCustomActionData(const OdArray<OdGePoint3d>& value)
  : m_type(kPointArray), m_pointArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(const OdGeVector3d& value) : m_type(kVector), m_vector(value) {}
CWyCustomActionData::CWyCustomActionData(const OdArray<OdGeVector3d>& value)
  : m_type(kVectorArray), m_vectorArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(const OdArray<OdDbObjectId>& value)
  : m_type(kObjectIdArray), m_objectIdArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(const OdArray<OdGePoint2d>& value)
  : m_type(k2dPointArray), m_2dPointArray(value)
{
}
CWyCustomActionData::CWyCustomActionData(const OdArray<OdInt32>& value) : m_type(kIntArray), m_intArray(value) {}
CWyCustomActionData::CWyCustomActionData(const OdArray<double>& value) : m_type(kDoubleArray), m_doubleArray(value) {}
CWyCustomActionData::CWyCustomActionData(OdInt16 value) : m_type(kInt16), m_int16(value) {}

// Members of the other kinds start from their defaults in the class, since only the kind is
// initialized here.
CWyCustomActionData::CWyCustomActionData(const CWyCustomActionData& other) : m_type(other.m_type)
{
  copyValueOf(other);
}

CWyCustomActionData& CWyCustomActionData::operator=(const CWyCustomActionData& other)
{
  if (this != &other)
  {
    m_type = other.m_type;
    // Example: a value holding the string "A" is assigned an OdInt32 of 7. GetInt now answers 7
    // and GetString the shared empty string, although m_string still holds "A".
    copyValueOf(other);
  }
  return *this;
}

// The raw class pointers are not deleted; the strings and arrays free themselves.
CWyCustomActionData::~CWyCustomActionData() = default;

// By the kind number alone: a kind outside 1 to 19 copies nothing.
void CWyCustomActionData::copyValueOf(const CWyCustomActionData& other)
{
  // Reads the other value's kind and never sets this one's, so the caller must set m_type itself.
  // A new kind needs a case here, or its copies carry the kind with a member that was not copied.
  switch (other.m_type)
  {
  case kDouble:
    m_double = other.m_double;
    break;
  case kString:
    m_string = other.m_string;
    break;
  case kBool:
    m_bool = other.m_bool;
    break;
  case kStringArray:
    m_stringArray = other.m_stringArray;
    break;
  case kInt:
    m_int = other.m_int;
    break;
  case kColor:
    m_color = other.m_color;
    break;
  case kHandle:
    m_handle = other.m_handle;
    break;
  case kClass:
    m_pClass = other.m_pClass;
    break;
  case kHandleArray:
    m_handleArray = other.m_handleArray;
    break;
  case kClassArray:
    m_classArray = other.m_classArray;
    break;
  case kPoint:
    m_point = other.m_point;
    break;
  case kPointArray:
    m_pointArray = other.m_pointArray;
    break;
  case kVector:
    m_vector = other.m_vector;
    break;
  case kVectorArray:
    m_vectorArray = other.m_vectorArray;
    break;
  case kObjectIdArray:
    m_objectIdArray = other.m_objectIdArray;
    break;
  case k2dPointArray:
    m_2dPointArray = other.m_2dPointArray;
    break;
  case kIntArray:
    m_intArray = other.m_intArray;
    break;
  case kDoubleArray:
    m_doubleArray = other.m_doubleArray;
    break;
  case kInt16:
    m_int16 = other.m_int16;
    break;
  // kNone ends here too: it has no member to copy.
  default:
    break;
  }
}

double CWyCustomActionData::GetDouble() const
{
  return m_type == kDouble ? m_double : 0.0;
}

const CWyString& CWyCustomActionData::GetString() const
{
  // Both branches are const lvalues of one type, so no temporary is made and the reference stays
  // valid after the return. A reference to the member lasts only as long as this value, and shows
  // what a later assignment of the same kind puts there.
  return m_type == kString ? m_string : sharedNull<CWyString>();
}

bool CWyCustomActionData::GetBool() const
{
  return m_type == kBool ? m_bool : false;
}

const std::vector<CWyString>& CWyCustomActionData::GetStringArray() const
{
  return m_type == kStringArray ? m_stringArray : sharedNull<std::vector<CWyString>>();
}

OdInt32 CWyCustomActionData::GetInt() const
{
  return m_type == kInt ? m_int : 0;
}

const OdCmColor& CWyCustomActionData::GetColor() const
{
  return m_type == kColor ? m_color : sharedNull<OdCmColor>();
}

const OdDbHandle& CWyCustomActionData::GetHandle() const
{
  return m_type == kHandle ? m_handle : sharedNull<OdDbHandle>();
}

OdRxClass* CWyCustomActionData::GetClass() const
{
  return m_type == kClass ? m_pClass : nullptr;
}

const std::vector<OdDbHandle>& CWyCustomActionData::GetHandleArray() const
{
  return m_type == kHandleArray ? m_handleArray : sharedNull<std::vector<OdDbHandle>>();
}

const std::vector<const OdRxClass*>& CWyCustomActionData::GetClassArray() const
{
  return m_type == kClassArray ? m_classArray : sharedNull<std::vector<const OdRxClass*>>();
}

const OdGePoint3d& CWyCustomActionData::GetPoint() const
{
  return m_type == kPoint ? m_point : sharedNull<OdGePoint3d>();
}

const OdArray<OdGePoint3d>& CWyCustomActionData::GetPointArray() const
{
  return m_type == kPointArray ? m_pointArray : sharedNull<OdArray<OdGePoint3d>>();
}

const OdGeVector3d& CWyCustomActionData::GetVector() const
{
  return m_type == kVector ? m_vector : sharedNull<OdGeVector3d>();
}

const OdArray<OdGeVector3d>& CWyCustomActionData::GetVectorArray() const
{
  return m_type == kVectorArray ? m_vectorArray : sharedNull<OdArray<OdGeVector3d>>();
}

const OdArray<OdDbObjectId>& CWyCustomActionData::GetObjectIdArray() const
{
  return m_type == kObjectIdArray ? m_objectIdArray : sharedNull<OdArray<OdDbObjectId>>();
}

const OdArray<OdGePoint2d>& CWyCustomActionData::Get2dPointArray() const
{
  return m_type == k2dPointArray ? m_2dPointArray : sharedNull<OdArray<OdGePoint2d>>();
}

const OdArray<OdInt32>& CWyCustomActionData::GetIntArray() const
{
  return m_type == kIntArray ? m_intArray : sharedNull<OdArray<OdInt32>>();
}

const OdArray<double>& CWyCustomActionData::GetDoubleArray() const
{
  return m_type == kDoubleArray ? m_doubleArray : sharedNull<OdArray<double>>();
}

OdInt16 CWyCustomActionData::GetInt16() const
{
  // The conditional yields an int, but both branches fit OdInt16, so converting back loses
  // nothing.
  return m_type == kInt16 ? m_int16 : 0;
}
