// Expected geometry of the database curves computed by ezdxf, written into
// data/text/db_arc_ocs.txt, db_transforms.txt and db_ellipse_angles.txt by
// tests/sdk/oracles/db_oracle.py. Matrices are row-major and act on column
// vectors.
#pragma once
#include <string>
#include <vector>

#include "support/OracleTable.h"

namespace DbOracle
{
struct ArcOcsCase
{
  std::string name;
  double center[3];
  double normal[3];
  double radius;
  double startAngle;
  double endAngle;
  double ocsX[3];
  double ocsY[3];
  double startPoint[3];
  double endPoint[3];
};

struct TransformCase
{
  std::string name;
  std::string kind; // circle, arc, ellipse
  double center[3];
  double normal[3];
  double radius;        // circle, arc
  double majorAxis[3];  // ellipse
  double ratio;
  double start;         // angle (arc) or parameter (ellipse)
  double end;
  double matrix[16];
  // The image, by ezdxf:
  double imageCenter[3];
  double imageMajorRadius;
  double imageRatio;
  double imageStart[3];
  double imageEnd[3];
  double imageMid[3];
};

struct AngleParamCase
{
  double ratio;
  double angle;
  double param;
};

inline std::vector<ArcOcsCase> arcOcsCases()
{
  return oracleTableOf("db_arc_ocs.txt", &ArcOcsCase::name, &ArcOcsCase::center, &ArcOcsCase::normal,
                       &ArcOcsCase::radius, &ArcOcsCase::startAngle, &ArcOcsCase::endAngle, &ArcOcsCase::ocsX,
                       &ArcOcsCase::ocsY, &ArcOcsCase::startPoint, &ArcOcsCase::endPoint);
}

inline std::vector<TransformCase> transformCases()
{
  return oracleTableOf("db_transforms.txt", &TransformCase::name, &TransformCase::kind, &TransformCase::center,
                       &TransformCase::normal, &TransformCase::radius, &TransformCase::majorAxis,
                       &TransformCase::ratio, &TransformCase::start, &TransformCase::end, &TransformCase::matrix,
                       &TransformCase::imageCenter, &TransformCase::imageMajorRadius, &TransformCase::imageRatio,
                       &TransformCase::imageStart, &TransformCase::imageEnd, &TransformCase::imageMid);
}

inline std::vector<AngleParamCase> angleParamCases()
{
  return oracleTableOf("db_ellipse_angles.txt", &AngleParamCase::ratio, &AngleParamCase::angle,
                       &AngleParamCase::param);
}
} // namespace DbOracle
