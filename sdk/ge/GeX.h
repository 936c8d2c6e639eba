// Selectors and the optional argument of the SDK edition's geometry functions.
#pragma once

namespace OdGeX
{
// How an arc bound is brought into range; the library passes 1.
enum ArcRangeType
{
  kArcRangeTypeNone = 0,
  kArcRangeTypeTwoPi = 1
};

// The sense in which arc angles are measured.
enum ArcRangeOrder
{
  kArcRangeOrderNone = 0,
  kArcRangeOrderCounterClockwise = 1,
  kArcRangeOrderClockwise = 2
};

// Relations between two arcs of one circle or ellipse.
enum ArcComparisonType
{
  kArcComparisonNone = 0,
  // The second arc completes the first to the whole curve.
  kArcComparisonCompleting = 1,
  // The second arc joins the same ends the other way round.
  kArcComparisonComplementary = 2,
  kArcComparisonSame = 3
};

// An optional argument. Callers read the first field, a pointer to the value
// or null for none, so the layout is fixed: the pointer comes first.
template <class T>
struct optional_value
{
  T* m_value;

  optional_value() : m_value(nullptr) {}
  optional_value(T& value) : m_value(&value) {}
  optional_value(T* value) : m_value(value) {}

  bool has_value() const { return m_value != nullptr; }
  explicit operator bool() const { return has_value(); }
  T& value() const { return *m_value; }
  T& operator*() const { return *m_value; }
  T* operator->() const { return m_value; }
  T* get() const { return m_value; }
};
} // namespace OdGeX
