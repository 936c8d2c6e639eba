/*
 * Checks which kind of value OdDxfCode assigns to a group code. One test walks the codes of an
 * external table and asks whether the kind is compatible with the family given there. The other
 * lists chosen codes with their exact kind, which covers differences the table cannot show as well
 * as codes outside it.
 */
#include <gtest/gtest.h>

#include <climits>

#include "db/filer/DxfCode.h"
#include "sdk/db/filer/DxfCodeOracle.h"

namespace
{
// The kinds that may carry a value of ezdxf's family.
bool fitsFamily(OdDxfCode::Type type, char family)
{
  // A family can accept several kinds, so this is a compatibility check, not an equality. For
  // example 's' accepts both Integer8 and Integer16, and the exact choice is left to the second
  // test.
  switch (family)
  {
  case 'p':
    return type == OdDxfCode::Point;
  case 'b':
    return type == OdDxfCode::BinaryChunk;
  case 'h':
    // This compares enumerator values, so it depends on their order in OdDxfCode::Type: any kind
    // declared between these two is accepted.
    return type >= OdDxfCode::SoftPointerId && type <= OdDxfCode::HardOwnershipId;
  case 'B':
    return type == OdDxfCode::Bool;
  case 's':
    return type == OdDxfCode::Integer8 || type == OdDxfCode::Integer16;
  case 'l':
    return type == OdDxfCode::Integer32;
  case 'q':
    return type == OdDxfCode::Integer64;
  case 'd':
    return type == OdDxfCode::Double || type == OdDxfCode::Angle;
  default: // ezdxf keeps the rest as text; codes without a meaning are Unknown
    return type == OdDxfCode::Unknown || type == OdDxfCode::Name ||
           type == OdDxfCode::String || type == OdDxfCode::LayerName;
  }
}

// A group code and the exact kind expected for it.
struct KindCase
{
  int code;
  OdDxfCode::Type type;
};
} // namespace

// Over the whole DXF range, each code's kind carries the value family
// ezdxf reads for it.
TEST(DxfCodeTest, EveryDxfCodesKindMatchesEzdxfsValueFamily)
{
  const std::string families = dxfOracleFamilies();
  // With an empty table the loop below would run zero times and the test would pass without
  // checking anything.
  ASSERT_FALSE(families.empty());
  // The index in the string is the group code itself, which holds because the table is checked to
  // start at 0 and run without gaps.
  for (int code = 0; code < int(families.size()); ++code)
    EXPECT_TRUE(fitsFamily(OdDxfCode::_getType(code), families[code]))
      << "code " << code << " kind " << OdDxfCode::_getType(code) << " ezdxf family " << families[code];
}

// The finer kinds ezdxf does not tell apart (names, layer names,
// angles, int8, the kinds of reference) and the result-buffer codes.
TEST(DxfCodeTest, TheFinerKindsAndTheResultBufferCodes)
{
  // Several rows sit on both sides of a range border: 279 is Integer16 and 280 Integer8, 289 is
  // Integer8 and 290 Bool, 481 is HardPointerId and 482 Unknown. Similar numbers can differ too:
  // 1010 is a point, 5010 a 32-bit integer. Of the negative codes, -5005 gives the same kind as
  // 5005, while -1 is Unknown. INT_MIN has no positive counterpart in an int, so negating it would
  // overflow.
  const KindCase cases[] = {
    {0, OdDxfCode::Unknown},          {1, OdDxfCode::String},
    {2, OdDxfCode::Name},             {3, OdDxfCode::Name},
    {5, OdDxfCode::Handle},           {8, OdDxfCode::LayerName},
    {10, OdDxfCode::Point},           {20, OdDxfCode::Double},
    {40, OdDxfCode::Double},          {50, OdDxfCode::Angle},
    {58, OdDxfCode::Angle},           {70, OdDxfCode::Integer16},
    {90, OdDxfCode::Integer32},       {100, OdDxfCode::String},
    {105, OdDxfCode::Handle},         {110, OdDxfCode::Point},
    {160, OdDxfCode::Integer64},      {210, OdDxfCode::Point},
    {279, OdDxfCode::Integer16},      {280, OdDxfCode::Integer8},
    {289, OdDxfCode::Integer8},       {290, OdDxfCode::Bool},
    {310, OdDxfCode::BinaryChunk},    {320, OdDxfCode::Handle},
    {330, OdDxfCode::SoftPointerId},  {340, OdDxfCode::HardPointerId},
    {350, OdDxfCode::SoftOwnershipId}, {360, OdDxfCode::HardOwnershipId},
    {390, OdDxfCode::HardPointerId},  {450, OdDxfCode::Integer32},
    {480, OdDxfCode::HardPointerId},  {481, OdDxfCode::HardPointerId},
    {482, OdDxfCode::Unknown},        {999, OdDxfCode::String},
    {1000, OdDxfCode::String},        {1004, OdDxfCode::BinaryChunk},
    {1005, OdDxfCode::Handle},        {1010, OdDxfCode::Point},
    {1040, OdDxfCode::Double},        {1070, OdDxfCode::Integer16},
    {1071, OdDxfCode::Integer32},     {1072, OdDxfCode::Unknown},
    {5000, OdDxfCode::Unknown},       {5001, OdDxfCode::Double},
    {5002, OdDxfCode::Point},         {5003, OdDxfCode::Integer16},
    {5004, OdDxfCode::Angle},         {5005, OdDxfCode::String},
    {5006, OdDxfCode::ObjectId},      {5007, OdDxfCode::Unknown},
    {5008, OdDxfCode::Double},        {5009, OdDxfCode::Point},
    {5010, OdDxfCode::Integer32},     {5011, OdDxfCode::Unknown},
    {5016, OdDxfCode::Unknown},       {5017, OdDxfCode::Unknown},
    {-1, OdDxfCode::Unknown},         {-5005, OdDxfCode::String},
    {INT_MIN, OdDxfCode::Unknown},    {INT_MAX, OdDxfCode::Unknown},
  };
  for (const KindCase& c : cases)
    EXPECT_EQ(OdDxfCode::_getType(c.code), c.type) << c.code;
}
