// Typed numbers, lengths, scales, angles, points, colours and names from
// arbitrary text: every scanner must answer 5100 or -5001 and stay inside the
// text, in and out of feet mode.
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
  check(CWyUnitsFormatter::unformatL(text, value, true));
  check(CWyUnitsFormatter::unformatL(text, value, false));
  check(CWyUnitsFormatter::unformatScale(text, value));
  check(setting.formatter.ReadDouble(value, text, &rest));
  check(setting.formatter.StringToInt(integer, text));
  check(setting.formatter.StringToReal(value, text, false, true));
  check(setting.formatter.StringToReal(value, text, true, true));

  bool negative = false;
  check(CWyUnitsFormatter::unformatA(text, value, &negative));
  check(setting.formatter.StringToAngle(value, text, -1, &negative, false));
  check(setting.formatter.StringToOrient(value, text, -1));
  OdGePoint3d point;
  CWyUnitsFormatter::_Flags flags;
  const OdGePoint3d last(1, 2, 3);
  check(setting.formatter.StringToPoint(point, text, &flags, &last));
  OdCmColor color;
  check(setting.formatter.StringToColor(&color, text));
  OdUInt64 name[2] = {0, 0};
  check(CWyUnitsFormatter::StringToName(name, text));
  return 0;
}
