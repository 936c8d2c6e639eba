/*
 * Answers ranking questions about snap modes from constant tables and keeps no changing state.
 * Priority is held twice, as a rank per mode for lookups and as an ordered list for walking a
 * mask, while groups sit in rows reached through an index per mode. Tables that mirror each other
 * must be edited together, since nothing here compares them.
 */
#include <array>
#include <iterator>
#include <limits>

#include "snap/WyUtils.h"
#include "snap/WyCurvePointsHelper.h"

namespace
{
using Mode = CWyOsnapPoint::OsnapMode;

constexpr int kResultSlots = 15;
constexpr int kNoPriority = std::numeric_limits<int>::max();
constexpr int kNoGroup = -1;
constexpr int kModes = 16;

// By mode - 1; mode 15 is no mode.
constexpr std::array<int, kModes> kPriorityOfMode = {0, 2, 3, 5, 6, 7, 9, 10, 11, 12, 4, 8, 1, 13, kNoPriority, 14};

// The inverse of kPriorityOfMode: the mode at position p has rank p, so mode 13, extension, stands
// at position 1 and has rank 1.
constexpr std::array<Mode, 15> kPriorityOrder = {
  CWyOsnapPoint::kOsnapEnd,          CWyOsnapPoint::kOsnapExtension,    CWyOsnapPoint::kOsnapMid,
  CWyOsnapPoint::kOsnapCenter,       CWyOsnapPoint::kOsnapGeometricCenter, CWyOsnapPoint::kOsnapNode,
  CWyOsnapPoint::kOsnapQuadrant,     CWyOsnapPoint::kOsnapIntersection, CWyOsnapPoint::kOsnapApparentIntersection,
  CWyOsnapPoint::kOsnapInsertion,    CWyOsnapPoint::kOsnapPerpendicular, CWyOsnapPoint::kOsnapTangent,
  CWyOsnapPoint::kOsnapNearest,      CWyOsnapPoint::kOsnapParallel,     CWyOsnapPoint::kOsnapCustom};

const int g_osnapGroupPriorities[15][2] = {{1, 1},  {13, 1}, {2, 1}, {3, 1},  {11, 1}, {4, 1},  {5, 1}, {6, 1},
                                           {12, 1}, {7, 1},  {8, 1}, {9, 1},  {16, 1}, {10, 2}, {14, 3}};

// The row of each mode by mode - 1; mode 15 has none.
constexpr int kNoRow = -1;
// Mode 10 leads to row 13, {10, 2}, and mode 16 to row 12, {16, 1}; moving a row above means
// renumbering here.
constexpr std::array<int, kModes> kGroupRowOfMode = {0, 2, 3, 5, 6, 7, 9, 10, 11, 13, 4, 8, 1, 14, kNoRow, 12};

// The table index of a mode 1 to 16; -1 outside.
int indexOf(Mode mode)
{
  // Mode 15 passes this test and gets index 14, so both tables indexed by mode need a sentinel
  // there.
  return mode >= CWyOsnapPoint::kOsnapEnd && mode <= CWyOsnapPoint::kOsnapCustom ? mode - 1 : -1;
}
} // namespace

int WyCurvePointsHelper::GetOsnapPointsQuantity()
{
  return kResultSlots;
}

CWyOsnapPoint::OsnapMode WyCurvePointsHelper::GetPriorityOsnap(short mask)
{
  for (Mode mode : kPriorityOrder)
    if (CWyUtils::IsModeEnabled(mask, mode, nullptr, true))
      return mode;
  return CWyOsnapPoint::kOsnapEmpty;
}

int WyCurvePointsHelper::GetOsnapPriority(CWyOsnapPoint::OsnapMode mode)
{
  const int index = indexOf(mode);
  return index < 0 ? kNoPriority : kPriorityOfMode[index];
}

int WyCurvePointsHelper::GetOsnapGroupPriorities(const int (*&rows)[2])
{
  rows = g_osnapGroupPriorities;
  return static_cast<int>(std::size(g_osnapGroupPriorities));
}

int WyCurvePointsHelper::GetOsnapGroupPriority(CWyOsnapPoint::OsnapMode mode)
{
  const int index = indexOf(mode);
  const int row = index < 0 ? kNoRow : kGroupRowOfMode[index];
  // The sentinel row is -1 and must be caught before it indexes the table.
  return row == kNoRow ? kNoGroup : g_osnapGroupPriorities[row][1];
}
