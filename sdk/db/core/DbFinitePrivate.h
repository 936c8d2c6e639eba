// Setters of entities and table records refuse values that are not finite:
// a NaN or an infinity would be saved as text no reader takes.
#pragma once
#include <cmath>

#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeScale3d.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "root/OdArray.h"
#include "root/OdError.h"

inline bool odDbIsFinite(double value)
{
  return std::isfinite(value);
}
inline bool odDbIsFinite(const OdGePoint2d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y);
}
inline bool odDbIsFinite(const OdGeVector2d& vector)
{
  return std::isfinite(vector.x) && std::isfinite(vector.y);
}
inline bool odDbIsFinite(const OdGePoint3d& point)
{
  return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}
inline bool odDbIsFinite(const OdGeVector3d& vector)
{
  return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}
inline bool odDbIsFinite(const OdGeScale3d& scale)
{
  return std::isfinite(scale.sx) && std::isfinite(scale.sy) && std::isfinite(scale.sz);
}
template <class T, class A>
bool odDbIsFinite(const OdArray<T, A>& values)
{
  for (const T& value : values)
    if (!odDbIsFinite(value))
      return false;
  return true;
}

template <class... Values>
bool odDbAllFinite(const Values&... values)
{
  return (odDbIsFinite(values) && ...);
}

// For a setter without a result: throws OdError(eInvalidInput) before
// anything changes.
template <class... Values>
void odDbRequireFinite(const Values&... values)
{
  if (!odDbAllFinite(values...))
    throw OdError(eInvalidInput, L"a value that is not finite");
}

// The value, for a setter that keeps it as given.
template <class Value>
const Value& odDbFinite(const Value& value)
{
  odDbRequireFinite(value);
  return value;
}
