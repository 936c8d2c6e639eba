#include "commands/WyAPI.h"
#include "core/WyResultCodes.h"
#include "db/ids/DbObjectId.h"

namespace
{
OdDbObjectId idAt(unsigned long value)
{
  return OdDbObjectId(reinterpret_cast<OdDbStub*>(value));
}
} // namespace

TEST(WyAPI, GetObjectIdOfTwoWordNames)
{
  struct
  {
    const char* name;
    bool nullName;
    unsigned long words[2];
    int expectedResult;
    bool idChanged;
    unsigned long expectedId;
  } cases[] = {
    {"entity name", false, {0, 0x5000}, WyResult::kOk, true, 0x5000},
    {"entity name of the null id", false, {0, 0}, WyResult::kFailed, false, 0},
    {"selection-set name", false, {0x7000, 1}, WyResult::kOk, true, 0},
    {"null name", true, {0, 0}, WyResult::kOk, true, 0},
  };
  for (const auto& c : cases)
  {
    OdDbObjectId id = idAt(0x1234);
    EXPECT_EQ(CWyAPI::GetObjectId(c.nullName ? nullptr : c.words, id), c.expectedResult) << c.name;
    EXPECT_EQ(id, c.idChanged ? idAt(c.expectedId) : idAt(0x1234)) << c.name;
  }
}
