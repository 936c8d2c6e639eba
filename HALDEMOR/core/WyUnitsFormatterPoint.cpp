// Typed points and the user coordinate system of the drawing's current view.
// Coordinates are typed in the UCS; results are world points.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/WyDrawingLinkPrivate.h"
#include "core/WyUnitsFormatter.h"
#include "db/views/AbstractViewPE.h"
#include "db/core/DbObject.h"
#include "documents/WyDatabase.h"
#include "ge/GeMatrix3d.h"
#include "root/OdError.h"

namespace
{
using WyResult::kFailed;
using WyResult::kOk;
const double kCoordinateLimit = 1e100;
const OdUInt8 kRelativeBit = 0x01;

// A length coordinate; false for an empty or unreadable text.
bool coordinate(const std::wstring& text, double& value)
{
  return !text.empty() && CWyUnitsFormatter::unformatL(CWyString(text.c_str()), value, true) == kOk;
}

// The text from pos up to the delimiter, which is consumed; the rest when
// there is no delimiter.
std::wstring cutAt(const std::wstring& text, size_t& pos, size_t delimiter)
{
  const size_t end = delimiter == std::wstring::npos ? text.size() : delimiter;
  std::wstring part = text.substr(pos, end - pos);
  pos = delimiter == std::wstring::npos ? text.size() : end + 1;
  return part;
}

std::wstring trimmed(const std::wstring& text)
{
  const size_t first = text.find_first_not_of(L' ');
  if (first == std::wstring::npos)
    return std::wstring();
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// The tidied text of a point: no parentheses, no blanks around, no
// enclosing quotes, commas as blanks and one blank at the end; false for an
// empty coordinate ("1,,2"). Only blanks are trimmed: a tab or a line break
// stays and makes its coordinate unreadable.
bool tidyPoint(const CWyString& text, std::wstring& tidy)
{
  for (const wchar_t* p = text.wide_strU(); *p; ++p)
    if (*p != L'(' && *p != L')')
      tidy += *p;
  tidy = trimmed(tidy);
  if (tidy.size() >= 2 && tidy.front() == L'"' && tidy.back() == L'"')
    tidy = tidy.substr(1, tidy.size() - 2);
  if (tidy.find(L",,") != std::wstring::npos)
    return false;
  for (wchar_t& c : tidy)
    if (c == L',')
      c = L' ';
  tidy += L' ';
  return true;
}

// Cartesian "x y [z]". A missing z is the elevation for absolute input and
// no offset for input relative to a point, which carries its own z already.
bool cartesian(const std::wstring& text, double elevation, bool relative, OdGePoint3d& value)
{
  size_t pos = 0;
  const std::wstring x = cutAt(text, pos, text.find(L' ', pos));
  pos = std::min(text.find_first_not_of(L' ', pos), text.size());
  const std::wstring y = cutAt(text, pos, text.find(L' ', pos));
  const std::wstring z = trimmed(text.substr(pos));
  if (!coordinate(x, value.x) || !coordinate(y, value.y))
    return false;
  if (z.empty())
  {
    value.z = relative ? 0.0 : elevation;
    return true;
  }
  return coordinate(z, value.z);
}

bool inRange(const OdGePoint3d& point)
{
  return std::fabs(point.x) < kCoordinateLimit && std::fabs(point.y) < kCoordinateLimit &&
         std::fabs(point.z) < kCoordinateLimit;
}

OdGeMatrix3d ucsMatrix(const OdRxObject* pView)
{
  OdGePoint3d origin(0.0, 0.0, 0.0);
  OdGeVector3d xAxis(0.0, 0.0, 0.0), yAxis(0.0, 0.0, 0.0);
  const OdAbstractViewPEPtr pViewPE(pView);
  if (!pViewPE->getUcs(pView, origin, xAxis, yAxis))
    throw OdError(eNotApplicable);
  OdGeMatrix3d matrix;
  matrix.setCoordSystem(origin, xAxis, yAxis, xAxis.crossProduct(yAxis));
  return matrix;
}

// The polar forms "d<a", "d<a z" and "d<a<e" (e the angle above the XY
// plane), relative to base. On failure out is left alone.
int polarPoint(const CWyUnitsFormatter& formatter, const std::wstring& text, const OdGePoint3d& base,
               OdGePoint3d& out)
{
  std::vector<std::wstring> parts;
  int marks = 0;
  for (size_t pos = 0; parts.size() < 3 && pos < text.size();)
  {
    const size_t mark = text.find(L'<', pos);
    marks += mark != std::wstring::npos;
    parts.push_back(cutAt(text, pos, mark != std::wstring::npos ? mark : text.find(L' ', pos)));
  }
  double distance = 0.0, direction = 0.0;
  if (parts.size() < 2 || !coordinate(parts[0], distance) || parts[1].empty() ||
      formatter.StringToOrient(direction, CWyString(parts[1].c_str()), -1) != kOk)
    return kFailed;
  OdGePoint3d point(distance * std::cos(direction) + base.x, distance * std::sin(direction) + base.y, base.z);
  if (parts.size() == 3)
  {
    double third = 0.0;
    if (marks == 1 && coordinate(parts[2], third))
      point.z += third;
    else if (marks == 2 && !parts[2].empty() &&
             formatter.StringToOrient(third, CWyString(parts[2].c_str()), -1) == kOk)
      point.z += distance * std::tan(third);
    else
      return kFailed;
  }
  out = point;
  return kOk;
}

// World to UCS with toUcs, else back.
int ucsTransform(const CWyDatabase* pDb, OdGePoint3d& out, const OdGePoint3d& point, bool toUcs)
{
  if (!pDb)
    return kFailed;
  try
  {
    const WyDrawingLink& link = wyDrawingLink();
    OdRxObjectPtr pObject;
    if (!link.ucsObject || !link.ucsObject(*pDb, pObject))
      return kFailed;
    const OdGeMatrix3d matrix = ucsMatrix(pObject.get());
    out = (toUcs ? matrix.inverse() : matrix) * point;
    return kOk;
  }
  catch (const OdError&)
  {
    return kFailed;
  }
}
} // namespace

int CWyUnitsFormatter::StringToPoint(OdGePoint3d& out, const CWyString& text, _Flags* pFlags,
                                     const OdGePoint3d* pLastPoint) const
{
  const CWyDatabase* pDb = GetWyDatabase();
  if (!pDb)
    return kFailed;
  std::wstring tidy;
  if (!tidyPoint(text, tidy))
    return kFailed;
  const bool relative = tidy.front() == L'@';
  OdGePoint3d base(0.0, 0.0, 0.0);
  if (relative)
  {
    const OdGePoint3d last = pLastPoint ? *pLastPoint : pDb->getLASTPOINT();
    if (PointToUCS(base, last) != kOk)
      return kFailed;
    tidy.erase(0, 1);
    if (tidy == L" ")
      tidy = L"0 0 0 ";
  }
  else if (tidy.front() == L'#')
    tidy.erase(0, 1);
  if (pFlags)
    pFlags->m_bits = relative ? OdUInt8(pFlags->m_bits | kRelativeBit)
                              : OdUInt8(pFlags->m_bits & ~kRelativeBit);
  if (tidy.find(L'<') == std::wstring::npos)
  {
    OdGePoint3d typed;
    if (!cartesian(tidy, pDb->getELEVATION(), relative, typed))
      return kFailed;
    out.set(typed.x + base.x, typed.y + base.y, typed.z + base.z);
  }
  else if (polarPoint(*this, tidy, base, out) != kOk)
    return kFailed;
  if (!inRange(out))
    return kFailed;
  return PointFromUCS(out, OdGePoint3d(out));
}

int CWyUnitsFormatter::PointToUCS(OdGePoint3d& out, const OdGePoint3d& point) const
{
  return ucsTransform(GetWyDatabase(), out, point, true);
}

int CWyUnitsFormatter::PointFromUCS(OdGePoint3d& out, const OdGePoint3d& point) const
{
  return ucsTransform(GetWyDatabase(), out, point, false);
}
