// The text of result-buffer chains, as the command line and LISP print them.
#include <cstdint>
#include <cwchar>

#include "core/WyResultCodes.h"
#include "core/WyString.h"
#include "core/WyUnitsFormatter.h"
#include "core/WyUtilsCore.h"
#include "db/core/DbUnitsFormatter.h"
#include "db/filer/ResBuf.h"
#include "documents/WyDatabase.h"

namespace
{
// DXF group codes that chains carry beside the classic codes.
const int kGroupString = 1;
const int kGroupReal = 40;
const int kGroupInt16 = 70;
const int kGroupInt32 = 90;
const int kGroupInt8 = 280;
const int kGroupBool = 290;

// The unit settings numbers are written with: the formatter's drawing, or
// decimal lengths and degrees with four digits without one.
struct UnitSettings
{
  int lunits = OdUnitsFormatter::kDecimal;
  int luprec = 4;
  int aunits = OdUnitsFormatter::kDegrees;
  int auprec = 4;
  int unitmode = 0;
};

UnitSettings settingsOf(const CWyDatabase* pDb)
{
  UnitSettings settings;
  if (pDb)
  {
    settings.lunits = pDb->getLUNITS();
    settings.luprec = pDb->getLUPREC();
    settings.aunits = pDb->getAUNITS();
    settings.auprec = pDb->getAUPREC();
    settings.unitmode = pDb->getUNITMODE();
  }
  return settings;
}

CWyString number(const wchar_t* pattern, long long value)
{
  CWyString text;
  text.format(pattern, value);
  return text;
}

CWyString pointText(const OdGePoint3d& point, int dimension, const UnitSettings& s)
{
  CWyString text;
  const double coordinates[3] = {point.x, point.y, point.z};
  for (int i = 0; i < dimension; ++i)
  {
    if (i > 0)
      text += L',';
    text += OdUnitsFormatter::formatL(coordinates[i], s.lunits, s.luprec, 0, s.unitmode);
  }
  return text;
}

CWyString stringText(const OdString& value, CWyUtilsCore::StringFormat format)
{
  CWyString text(value);
  if (format == CWyUtilsCore::kLisp)
  {
    text = CWyString(L"\"") + text + CWyString(L"\"");
    text.replace(L"\\", L"\\\\");
  }
  return text;
}

// The selection set's own number, as the SDK's buffer carries it.
CWyString pickSetText(const OdResBuf& item)
{
  CWyString text;
  text.format(L"<Selection set: %llx>", (unsigned long long)item.getInt64());
  text.EncodeHTML();
  return text;
}

// The entity name of an id as the programming interface hands it out: the
// first word 0, the second the id's value.
CWyString entityNameText(const OdResBuf& item, const CWyDatabase* pDb)
{
  const OdDbObjectId id = item.getObjectId(pDb);
  const OdUInt64 name[2] = {0, OdUInt64(reinterpret_cast<std::uintptr_t>(static_cast<OdDbStub*>(id)))};
  CWyString text;
  CWyUnitsFormatter::NameToString(text, name);
  return text;
}

// The text of one separated item; false for a type that has none.
bool itemText(const OdResBuf& item, const CWyUnitsFormatter* pFormatter, const UnitSettings& s,
              CWyUtilsCore::StringFormat format, CWyString& text)
{
  const CWyDatabase* pDb = pFormatter ? pFormatter->GetWyDatabase() : nullptr;
  switch (item.restype())
  {
  case OdResBuf::kRtDouble:
  case kGroupReal:
    text = format == CWyUtilsCore::kLisp ? OdUnitsFormatter::formatL(item.getDouble(), 2, 9, 8, 0)
                                     : OdUnitsFormatter::formatL(item.getDouble(), 2, 4, 0, 0);
    return true;
  case OdResBuf::kRtPoint2d:
    text = pointText(item.getPoint3d(), 2, s);
    return true;
  case OdResBuf::kRtPoint3d:
    text = pointText(item.getPoint3d(), 3, s);
    return true;
  case OdResBuf::kRtInt16:
  case kGroupInt16:
    text = number(L"%lld", item.getInt16());
    return true;
  case OdResBuf::kRtInt32:
  case kGroupInt32:
    text = number(L"%lld", item.getInt32());
    return true;
  case kGroupInt8:
    text = number(L"%lld", item.getInt8());
    return true;
  case kGroupBool:
    text = item.getBool() ? L"ON" : L"OFF";
    return true;
  case OdResBuf::kRtAngle:
  case OdResBuf::kRtOrient:
  {
    double angle = item.getDouble();
    // Only angle values are measured from the drawing's base; a formatter
    // without a drawing has no base to measure from.
    if (item.restype() == OdResBuf::kRtAngle && pDb)
      angle = pFormatter->toUserAngle(angle);
    text = OdUnitsFormatter::formatA(angle, s.aunits, s.auprec, 1, s.unitmode);
    return true;
  }
  case OdResBuf::kRtString:
  case OdResBuf::kRtKeyword:
  case kGroupString:
    text = stringText(item.getString(), format);
    return true;
  case OdResBuf::kRtEntName:
    text = entityNameText(item, pDb);
    return true;
  case OdResBuf::kRtPickSet:
    text = pickSetText(item);
    return true;
  case OdResBuf::kRtColor:
    text = OdDbUnitsFormatter::formatColor(item.getColor());
    return true;
  case OdResBuf::kRtNil:
    text = L"nil";
    return true;
  case OdResBuf::kRtT:
    text = L"T";
    return true;
  default:
    return false;
  }
}

bool endsWithParenthesis(const CWyString& text)
{
  const int length = text.getLength();
  return length > 0 && text.getAtWU(length - 1) == L'(';
}
} // namespace

int CWyUtilsCore::ConvertToString(CWyString& text, OdSmartPtr<OdResBuf> pChain,
                              const CWyUnitsFormatter* pFormatter, StringFormat format)
{
  text.empty();
  const UnitSettings settings = settingsOf(pFormatter ? pFormatter->GetWyDatabase() : nullptr);
  for (OdResBufPtr pItem = pChain; !pItem.isNull(); pItem = pItem->next())
  {
    switch (pItem->restype())
    {
    case OdResBuf::kRtNone:
    case OdResBuf::kRtVoid:
      continue;
    case OdResBuf::kRtListBeg:
      text += L"(";
      continue;
    case OdResBuf::kRtListEnd:
      text += L")";
      continue;
    case OdResBuf::kRtDote:
      text += L" .";
      continue;
    default:
      break;
    }
    CWyString item;
    if (!itemText(*pItem, pFormatter, settings, format, item))
      return WyResult::kFailed;
    if (!endsWithParenthesis(text))
      text += L" ";
    text += item;
  }
  text.trimLeftW(L' ');
  return WyResult::kOk;
}
