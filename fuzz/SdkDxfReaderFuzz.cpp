// Arbitrary bytes through the drawing SDK's DXF reader, strict and lenient:
// every outcome is a database or an OdError, never a crash, a hang or an
// allocation beyond the input's size. What a strict read takes a lenient one
// takes too, into the same drawing. A database read leniently is saved; the
// save loads strictly, and saving what it loaded gives the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "db/dxf/DbDxfIo.h"
#include "root/OdError.h"

namespace
{
std::string saved(const OdDbDatabase& db)
{
  return odDbWriteDxf(db, db.originalFileVersion());
}
} // namespace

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
  const std::string first = saved(*pDb);
  if (!pStrict.isNull() && saved(*pStrict) != first)
    std::abort();
  // Every save loads (an OdError out of the strict read aborts), and is a
  // fixed point: nothing grows or changes from one save to the next.
  const std::string second = saved(*odDbReadDxf(first.data(), first.size()));
  if (second != first)
    std::abort();
  return 0;
}
