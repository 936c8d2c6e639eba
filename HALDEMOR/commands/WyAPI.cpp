#include "commands/WyAPI.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "db/ids/DbObjectId.h"
#include "ge/GeMatrix3d.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"

CWyAPI::~CWyAPI() = default;

namespace
{
// The two forms as the conversions make and free them.
qmt_resbufW* newRecord(CWyAPI& api, int type, const qmt_resbufW*)
{
  return api.NewResBufW(type);
}

qmt_resbufA* newRecord(CWyAPI& api, int type, const qmt_resbufA*)
{
  return api.NewResBufA(type);
}

void freeChain(CWyAPI& api, qmt_resbufW* chain)
{
  api.FreeResBufW(chain);
}

void freeChain(CWyAPI& api, qmt_resbufA* chain)
{
  api.FreeResBufA(chain);
}

wchar_t* allocText(CWyAPI& api, std::size_t length, const wchar_t*)
{
  return length > INT_MAX ? nullptr : api.AllocTextW(int(length));
}

char* allocText(CWyAPI& api, std::size_t length, const char*)
{
  return length > INT_MAX ? nullptr : api.AllocTextA(int(length));
}

// The text in the target's encoding: the local 8-bit code page and UTF-32.
CWyString wideText(const char* text)
{
  return CWyString::from_ansi_str(text);
}

CWyString wideText(const wchar_t* text)
{
  return CWyString(text);
}

const wchar_t* targetText(const CWyString& text, const wchar_t*)
{
  return text.wide_strU();
}

const char* targetText(const CWyString& text, const char*)
{
  return text.ansi_str();
}

// The narrow records are packed: their members are read and written by
// value, never through references or pointers to them.
template <class From, class To>
bool copyText(CWyAPI& api, const From* from, To*& to)
{
  to = nullptr;
  if (!from)
    return true;
  const CWyString text = wideText(from);
  const To* converted = targetText(text, to);
  const std::size_t length = std::char_traits<To>::length(converted);
  To* room = allocText(api, length, to);
  if (!room)
    return false;
  std::copy(converted, converted + length + 1, room);
  to = room;
  return true;
}

template <class From, class To>
bool copyBytes(CWyAPI& api, const From& from, To& to)
{
  to.resval.rbinary.clen = 0;
  to.resval.rbinary.buf = nullptr;
  const short count = from.resval.rbinary.clen;
  const char* bytes = from.resval.rbinary.buf;
  if (count <= 0)
    return true;
  // A count without bytes is a broken record, not an empty one.
  char* room = bytes ? api.AllocBytes(count) : nullptr;
  if (!room)
    return false;
  std::memcpy(room, bytes, std::size_t(count));
  to.resval.rbinary.clen = count;
  to.resval.rbinary.buf = room;
  return true;
}

// Widening keeps the sign; narrowing keeps the low 32 bits.
std::int64_t convertInt32(std::int32_t value)
{
  return value;
}

std::int32_t convertInt32(std::int64_t value)
{
  const auto low = std::uint32_t(std::uint64_t(value));
  std::int32_t result;
  std::memcpy(&result, &low, sizeof result);
  return result;
}

template <class From, class To>
bool copyValue(CWyAPI& api, int kind, const From& from, To& to)
{
  switch (kind)
  {
  case WyQmtValueKind::kReal:
  case WyQmtValueKind::kAngle:
  case WyQmtValueKind::kOrientation:
    to.resval.rreal = from.resval.rreal;
    return true;
  case WyQmtValueKind::kPoint2d:
    to.resval.rpoint[0] = from.resval.rpoint[0];
    to.resval.rpoint[1] = from.resval.rpoint[1];
    to.resval.rpoint[2] = 0.0;
    return true;
  case WyQmtValueKind::kPoint3d:
    to.resval.rpoint[0] = from.resval.rpoint[0];
    to.resval.rpoint[1] = from.resval.rpoint[1];
    to.resval.rpoint[2] = from.resval.rpoint[2];
    return true;
  case WyQmtValueKind::kInt16:
    to.resval.rint = from.resval.rint;
    return true;
  case WyQmtValueKind::kInt32:
    to.resval.rlong = convertInt32(from.resval.rlong);
    return true;
  case WyQmtValueKind::kText:
  case WyQmtValueKind::kOtherText:
  {
    decltype(to.resval.rstring) text = nullptr;
    const bool copied = copyText(api, from.resval.rstring, text);
    to.resval.rstring = text;
    return copied;
  }
  case WyQmtValueKind::kEntityName:
  case WyQmtValueKind::kSelectionSetName:
    to.resval.rlname[0] = from.resval.rlname[0];
    to.resval.rlname[1] = from.resval.rlname[1];
    return true;
  case WyQmtValueKind::kBytes:
    return copyBytes(api, from, to);
  default:
    return true;
  }
}

template <class To, class From>
To* convertChain(CWyAPI& api, const From* chain, int count)
{
  To* head = nullptr;
  To** link = &head;
  int converted = 0;
  for (const From* from = chain; from && (count <= 0 || converted < count); from = from->rbnext, ++converted)
  {
    const int kind = api.GetValueKind(from->restype);
    To* to = newRecord(api, from->restype, head);
    if (to)
    {
      to->rbnext = nullptr;
      *link = to;
      link = &to->rbnext;
    }
    if (!to || !copyValue(api, kind, *from, *to))
    {
      freeChain(api, head);
      return nullptr;
    }
  }
  return head;
}

template <class From, class To>
bool convertRecord(CWyAPI& api, const From& from, To& to)
{
  to.restype = from.restype;
  if (!copyValue(api, api.GetValueKind(from.restype), from, to))
    return false;
  if (!from.rbnext)
    return true;
  to.rbnext = convertChain<To>(api, from.rbnext, 0);
  return to.rbnext != nullptr;
}

template <class Vector>
int copyTriple(const double* values, Vector& out)
{
  if (!values)
    return WyResult::kFailed;
  out.set(values[0], values[1], values[2]);
  return WyResult::kOk;
}

int writeTriple(double x, double y, double z, double* values)
{
  if (!values)
    return WyResult::kFailed;
  values[0] = x;
  values[1] = y;
  values[2] = z;
  return WyResult::kOk;
}

// The same 16 values row by row.
template <class FromRows, class ToRows>
void copyRows(const FromRows& from, ToRows& to)
{
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      to[row][column] = from[row][column];
}
} // namespace

qmt_resbufW* CWyAPI::ConvertToW(const qmt_resbufA* chain, int count)
{
  return convertChain<qmt_resbufW>(*this, chain, count);
}

qmt_resbufA* CWyAPI::ConvertToA(const qmt_resbufW* chain, int count)
{
  return convertChain<qmt_resbufA>(*this, chain, count);
}

bool CWyAPI::ConvertToW(const qmt_resbufA& from, qmt_resbufW& to)
{
  return convertRecord(*this, from, to);
}

bool CWyAPI::ConvertToA(const qmt_resbufW& from, qmt_resbufA& to)
{
  return convertRecord(*this, from, to);
}

int CWyAPI::GetADSName(const OdDbObjectId& id, unsigned long* name)
{
  if (!name)
    return WyResult::kFailed;
  name[0] = 0;
  name[1] = reinterpret_cast<unsigned long>(static_cast<OdDbStub*>(id));
  return WyResult::kOk;
}

int CWyAPI::GetObjectId(const unsigned long* name, OdDbObjectId& id)
{
  if (!name || name[0] != 0)
  {
    id = OdDbObjectId::kNull;
    return WyResult::kOk;
  }
  if (name[1] == 0)
    return WyResult::kFailed;
  id = OdDbObjectId(reinterpret_cast<OdDbStub*>(name[1]));
  return WyResult::kOk;
}

int CWyAPI::GetSSName(const CWySelectionSet* pSet, unsigned long* name)
{
  if (!name)
    return WyResult::kFailed;
  name[0] = reinterpret_cast<unsigned long>(pSet);
  name[1] = pSet ? 1 : 0;
  return pSet ? WyResult::kOk : WyResult::kFailed;
}

CWySelectionSet* CWyAPI::GetSSPtr(const unsigned long* name)
{
  if (!name || name[1] != 1)
    return nullptr;
  return reinterpret_cast<CWySelectionSet*>(name[0]);
}

int CWyAPI::GetPoint3D(const double* values, OdGePoint3d& point)
{
  return copyTriple(values, point);
}

int CWyAPI::GetPoint3D(const double* values, OdGeVector3d& vector)
{
  return copyTriple(values, vector);
}

int CWyAPI::GetPointQMT(const OdGePoint3d& point, double* values)
{
  return writeTriple(point.x, point.y, point.z, values);
}

int CWyAPI::GetPointQMT(const OdGeVector3d& vector, double* values)
{
  return writeTriple(vector.x, vector.y, vector.z, values);
}

int CWyAPI::GetPointQMT(const OdGePoint2d& point, double* values)
{
  return writeTriple(point.x, point.y, 0.0, values);
}

int CWyAPI::GetMatrix3D(const double (*values)[4], OdGeMatrix3d& matrix)
{
  if (!values)
    return WyResult::kFailed;
  copyRows(values, matrix);
  return WyResult::kOk;
}

int CWyAPI::GetMatrixQMT(const OdGeMatrix3d& matrix, double (*values)[4])
{
  if (!values)
    return WyResult::kFailed;
  copyRows(matrix, values);
  return WyResult::kOk;
}

int CWyAPI::GetResBuf(const qmt_resbufW* chain, int type, qmt_resbufW*& found)
{
  for (found = const_cast<qmt_resbufW*>(chain); found; found = found->rbnext)
    if (found->restype == type)
      return WyResult::kOk;
  return WyResult::kFailed;
}
