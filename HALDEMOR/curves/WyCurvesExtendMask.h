// The extension mask of a curve operand. It belongs to the intersection
// engine's contract, but the curve toolkit's closest points and extensions
// take it too, so it lives below both.
#pragma once

namespace WyIntersect
{
// Which ends of an operand may be extended (a bit mask).
enum ExtendPoint
{
  kExtendNone = 0,
  kExtendStart = 1,
  kExtendEnd = 2,
  kExtendBoth = 3
};
} // namespace WyIntersect
