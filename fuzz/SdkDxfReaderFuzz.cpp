// Arbitrary bytes through the stand-in's DXF reader, strict and lenient:
// every outcome is a database or an OdError, never a crash, a hang or an
// allocation beyond the input's size. A database read is written and read
// back, which must succeed. What a strict read takes a lenient one takes
// too, into the same drawing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "db/dxf/DbDxfIo.h"
#include "root/OdError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const char* text = reinterpret_cast<const char*>(data);
  OdDbDatabasePtr pStrict;
  try
  {
    pStrict = odDbReadDxf(text, size);
  }
  catch (const OdError&)
  {
  }
  OdDbDatabasePtr pDb;
  try
  {
    pDb = odDbReadDxf(text, size, [](const OdString&) {});
  }
  catch (const OdError&)
  {
    if (!pStrict.isNull())
      std::abort();
    return 0;
  }
  const std::string written = odDbWriteDxf(*pDb, pDb->originalFileVersion());
  if (!pStrict.isNull() && odDbWriteDxf(*pStrict, pStrict->originalFileVersion()) != written)
    std::abort();
  // What the writer gives, the strict reader takes.
  const OdDbDatabasePtr pAgain = odDbReadDxf(written.data(), written.size());
  if (odDbWriteDxf(*pAgain, pAgain->originalFileVersion()).empty())
    std::abort();
  return 0;
}
