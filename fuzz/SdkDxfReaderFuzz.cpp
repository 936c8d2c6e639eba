// Arbitrary bytes through the stand-in's DXF reader, strict and lenient:
// every outcome is a database or an OdError, never a crash, a hang or an
// allocation beyond the input's size. A database read leniently is saved;
// the save loads strictly, and saving what it loaded gives the same text.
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
  try
  {
    odDbReadDxf(text, size);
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
    return 0;
  }
  // Every save loads (an OdError out of the strict read aborts), and is a
  // fixed point: nothing grows or changes from one save to the next.
  const std::string first = saved(*pDb);
  const std::string second = saved(*odDbReadDxf(first.data(), first.size()));
  if (second != first)
    std::abort();
  return 0;
}
