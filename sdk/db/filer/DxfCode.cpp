#include "db/filer/DxfCode.h"

#include <algorithm>
#include <iterator>

namespace
{
struct CodeRange
{
  int first;
  int last;
  OdDxfCode::Type type;
};

// Ascending and without overlaps.
const CodeRange kRanges[] = {
  {-5005, -5005, OdDxfCode::String}, // a keyword
  {1, 1, OdDxfCode::String},
  {2, 3, OdDxfCode::Name},
  {4, 4, OdDxfCode::String},
  {5, 5, OdDxfCode::Handle},
  {6, 7, OdDxfCode::String},
  {8, 8, OdDxfCode::LayerName},
  {9, 9, OdDxfCode::String},
  {10, 18, OdDxfCode::Point},
  {19, 49, OdDxfCode::Double},
  {50, 58, OdDxfCode::Angle},
  {59, 59, OdDxfCode::Double},
  {60, 79, OdDxfCode::Integer16},
  {90, 99, OdDxfCode::Integer32},
  {100, 100, OdDxfCode::String},
  {102, 102, OdDxfCode::String},
  {105, 105, OdDxfCode::Handle},
  {110, 112, OdDxfCode::Point},
  {113, 149, OdDxfCode::Double},
  {160, 169, OdDxfCode::Integer64},
  {170, 179, OdDxfCode::Integer16},
  {210, 213, OdDxfCode::Point},
  {214, 239, OdDxfCode::Double},
  {270, 279, OdDxfCode::Integer16},
  {280, 289, OdDxfCode::Integer8},
  {290, 299, OdDxfCode::Bool},
  {300, 309, OdDxfCode::String},
  {310, 319, OdDxfCode::BinaryChunk},
  {320, 329, OdDxfCode::Handle},
  {330, 339, OdDxfCode::SoftPointerId},
  {340, 349, OdDxfCode::HardPointerId},
  {350, 359, OdDxfCode::SoftOwnershipId},
  {360, 369, OdDxfCode::HardOwnershipId},
  {370, 389, OdDxfCode::Integer16},
  {390, 399, OdDxfCode::HardPointerId},
  {400, 409, OdDxfCode::Integer16},
  {410, 419, OdDxfCode::String},
  {420, 429, OdDxfCode::Integer32},
  {430, 439, OdDxfCode::String},
  {440, 459, OdDxfCode::Integer32},
  {460, 469, OdDxfCode::Double},
  {470, 479, OdDxfCode::String},
  {480, 481, OdDxfCode::HardPointerId},
  {999, 1003, OdDxfCode::String},
  {1004, 1004, OdDxfCode::BinaryChunk},
  {1005, 1005, OdDxfCode::Handle},
  {1010, 1013, OdDxfCode::Point},
  {1014, 1059, OdDxfCode::Double},
  {1060, 1070, OdDxfCode::Integer16},
  {1071, 1071, OdDxfCode::Integer32},
  {5001, 5001, OdDxfCode::Double},
  {5002, 5002, OdDxfCode::Point},
  {5003, 5003, OdDxfCode::Integer16},
  {5004, 5004, OdDxfCode::Angle},
  {5005, 5005, OdDxfCode::String},
  {5006, 5006, OdDxfCode::ObjectId},
  {5008, 5008, OdDxfCode::Double},
  {5009, 5009, OdDxfCode::Point},
  {5010, 5010, OdDxfCode::Integer32},
};
} // namespace

OdDxfCode::Type OdDxfCode::_getType(int code)
{
  const CodeRange* pRange =
    std::upper_bound(std::begin(kRanges), std::end(kRanges), code,
                     [](int value, const CodeRange& range) { return value < range.first; });
  if (pRange == std::begin(kRanges))
    return Unknown;
  --pRange;
  return code <= pRange->last ? pRange->type : Unknown;
}
