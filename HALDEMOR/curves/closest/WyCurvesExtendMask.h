// The extension mask of a curve operand. It belongs to the intersection
// engine's contract, but the curve toolkit's closest points and extensions
// take it too, so it lives below both.
#pragma once

namespace WyIntersect
{
// Which ends of an operand may be extended (a bit mask).
// A fixed type: masks from callers may lie outside the named values.
enum ExtendPoint : int
{
  kExtendNone = 0,
  kExtendStart = 1,
  kExtendEnd = 2,
  kExtendBoth = 3
};
} // namespace WyIntersect
