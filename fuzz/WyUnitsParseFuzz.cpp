// Typed numbers, lengths, scales, angles, points, colours and names from
// arbitrary text: every scanner must answer 5100 or -5001 and stay inside the
// text, in and out of feet mode, and every value it reads must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QtCore/QString>

#include "cm/CmColor.h"
#include "core/WyUnitsFormatter.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"

namespace
{
class FuzzFormatter : public CWyUnitsFormatter
{
public:
  void addRef() override {}
  void release() override {}
};

struct Setting
{
  Setting()
  {
    document.m_pDatabase = pDb.get();
    host.documents.AddDocument(&document);
    host.documents.Activate(&document);
    formatter.SetWyDatabase(pDb.get());
  }

  CWyFakeHost host;
  OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  CWyFakeDocument document;
  FuzzFormatter formatter;
};

void check(int result)
{
  if (result != WyResult::kOk && result != WyResult::kFailed)
    std::abort();
}

// A success must hand out a finite value: no infinity, no NaN.
void check(int result, double value)
{
  check(result);
  if (result == WyResult::kOk && !std::isfinite(value))
    std::abort();
}

void check(int result, const OdGePoint3d& point)
{
  check(result, point.x);
  check(result, point.y);
  check(result, point.z);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  static Setting setting;
  if (size == 0)
    return 0;
  // The first byte picks feet mode; the rest is the typed text.
  const bool feet = data[0] & 1;
  setting.host.hostAppServices.m_optionFlags = feet ? 0x1000u : 0u;
  setting.pDb->setINSUNITS(feet ? 2 : 0);
  const CWyString text(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1)));

  double value = 0.0;
  int integer = 0;
  CWyString rest;
  check(CWyUnitsFormatter::unformatL(text, value, true), value);
  check(CWyUnitsFormatter::unformatL(text, value, false), value);
  check(CWyUnitsFormatter::unformatScale(text, value), value);
  check(setting.formatter.ReadDouble(value, text, &rest), value);
  check(setting.formatter.StringToInt(integer, text));
  check(setting.formatter.StringToReal(value, text, false, true), value);
  check(setting.formatter.StringToReal(value, text, true, true), value);

  bool negative = false;
  check(CWyUnitsFormatter::unformatA(text, value, &negative), value);
  // The units code decides the letter appended: d, g, r, or none for 4 (and 1).
  for (const int aunits : {0, 2, 3, 4})
  {
    check(setting.formatter.StringToAngle(value, text, aunits, &negative, false), value);
    check(setting.formatter.StringToOrient(value, text, aunits), value);
  }
  OdGePoint3d point;
  CWyUnitsFormatter::_Flags flags;
  const OdGePoint3d last(1, 2, 3);
  check(setting.formatter.StringToPoint(point, text, &flags, &last), point);
  OdCmColor color;
  check(setting.formatter.StringToColor(&color, text));
  OdUInt64 name[2] = {0, 0};
  check(CWyUnitsFormatter::StringToName(name, text));
  return 0;
}
