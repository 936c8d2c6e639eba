// Typed angles and points with their values from the definitions, written
// into data/text/ by tests/core/oracles/input_oracle.py: input_angles.txt
// (text, radians) and input_points.txt (text; the user coordinate system's
// origin, x and y axes; the last point; the world point).
#pragma once
#include <string>
#include <vector>

#include "ge/GePoint3d.h"
#include "ge/GeVector3d.h"
#include "support/OracleTable.h"

struct InputOracleAngle
{
  std::string text;
  double radians;
};

struct InputOraclePoint
{
  std::string text;
  OdGePoint3d origin;
  OdGeVector3d xAxis;
  OdGeVector3d yAxis;
  OdGePoint3d last;
  OdGePoint3d world;
};

inline std::vector<InputOracleAngle> inputOracleAngles()
{
  return oracleTable<InputOracleAngle>("input_angles.txt", [](const OracleRecord& r) {
    return InputOracleAngle{r.text(0), r.number(1)};
  });
}

inline std::vector<InputOraclePoint> inputOraclePoints()
{
  return oracleTable<InputOraclePoint>("input_points.txt", [](const OracleRecord& r) {
    const auto point = [&r](std::size_t i) { return OdGePoint3d(r.number(i), r.number(i + 1), r.number(i + 2)); };
    const auto vector = [&r](std::size_t i) { return OdGeVector3d(r.number(i), r.number(i + 1), r.number(i + 2)); };
    return InputOraclePoint{r.text(0), point(1), vector(4), vector(7), point(10), point(13)};
  });
}
