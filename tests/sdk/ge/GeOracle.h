// Expected values of the geometry value types, computed outside the library
// (exact fractions, ezdxf, numpy), written into data/text/ge/ by
// tests/sdk/oracles/ge_oracle.py. Matrices are row-major and act on column
// vectors.
#pragma once
#include <vector>

#include "support/OracleTable.h"

// The entries of a matrix of data/text/ge/matrices_3d.txt or matrices_2d.txt.
struct Ge3dMatrixCase { double entries[16]; };
// Entry (row, column) is at 3 * row + column. As the matrices act on column vectors, a translation
// stands in the last column, at entries 2 and 5.
struct Ge2dMatrixCase { double entries[9]; };

// Twelve numbers: one normal and the three axes expected for it.
struct GeFrameCase { double normal[3]; double ax[3]; double ay[3]; double az[3]; };
// The same point in two coordinate systems, with the normal that relates them, so a test can
// convert either way.
struct GeOcsPointCase { double normal[3]; double wcs[3]; double ocs[3]; };
// The factors are held as two integers; the product alone is written out, in sixteen entries.
struct Ge3dProductCase { int a; int b; double product[16]; };
// The determinant is kept beside the inverse, so the two can be checked separately.
struct Ge3dInverseCase { int m; double inverse[16]; double det; };
// One input with two results, since a translation moves a point but leaves a vector as it is.
struct Ge3dApplyCase { int m; double in[3]; double point[3]; double vector[3]; };
struct Ge2dProductCase { int a; int b; double product[9]; };
struct Ge2dInverseCase { int m; double inverse[9]; double det; };
struct Ge2dApplyCase { int m; double in[2]; double point[2]; double vector[2]; };
// The expected matrix and one rotated vector for the same angle, axis and center, 29 numbers in
// all.
struct GeRotationCase { double angle; double axis[3]; double center[3]; double m[16]; double v[3]; double rotated[3]; };
struct GeRotation2dCase { double angle; double center[2]; double m[9]; double v[2]; double rotated[2]; };
// One pair of vectors has three expected angles here; ref is a third vector that the plane case
// below does without.
struct GeAngleCase { double a[3]; double b[3]; double ref[3]; double angle; double angleAbout; double angleReverse; };
struct GeAngle2dCase { double a[2]; double b[2]; double angle; };
// The point expected at parameter t. The direction ref is needed because center, normal and radius
// alone don't say where t starts.
struct GeCircPointCase { double center[3]; double normal[3]; double ref[3]; double radius; double t; double point[3]; };
// The two axis directions are kept apart from the lengths a and b, so no normal has to be stored.
struct GeEllipPointCase { double center[3]; double major[3]; double minor[3]; double a; double b; double t; double point[3]; };
// Three points that are not on one line fix a circle; its center, normal, radius and end angle are
// the expected values.
struct GeThreePointCase { double p1[3]; double p2[3]; double p3[3]; double center[3]; double normal[3]; double radius; double endAng; };

// The fields are passed as pointers to members, so renaming one without changing this list fails
// to compile, while a field left out of the list would not be noticed by the compiler. The lists
// here follow the declaration order of their structs. Nothing is cached in this function: the
// table is requested again on each call, and the caller gets a vector of its own.
inline std::vector<GeFrameCase> geFrames()
{
  return oracleTableOf("ge/frames.txt", &GeFrameCase::normal, &GeFrameCase::ax, &GeFrameCase::ay, &GeFrameCase::az);
}

inline std::vector<GeOcsPointCase> geOcsPoints()
{
  return oracleTableOf("ge/ocs_points.txt", &GeOcsPointCase::normal, &GeOcsPointCase::wcs, &GeOcsPointCase::ocs);
}

inline std::vector<Ge3dMatrixCase> ge3dMatrices()
{
  return oracleTableOf("ge/matrices_3d.txt", &Ge3dMatrixCase::entries);
}

// A case has 18 values, the two integers and then the 16 entries.
inline std::vector<Ge3dProductCase> ge3dProducts()
{
  return oracleTableOf("ge/products_3d.txt", &Ge3dProductCase::a, &Ge3dProductCase::b, &Ge3dProductCase::product);
}

inline std::vector<Ge3dInverseCase> ge3dInverses()
{
  return oracleTableOf("ge/inverses_3d.txt", &Ge3dInverseCase::m, &Ge3dInverseCase::inverse, &Ge3dInverseCase::det);
}

inline std::vector<Ge3dApplyCase> ge3dApplications()
{
  return oracleTableOf("ge/applications_3d.txt", &Ge3dApplyCase::m, &Ge3dApplyCase::in, &Ge3dApplyCase::point,
                       &Ge3dApplyCase::vector);
}

inline std::vector<Ge2dMatrixCase> ge2dMatrices()
{
  return oracleTableOf("ge/matrices_2d.txt", &Ge2dMatrixCase::entries);
}

inline std::vector<Ge2dProductCase> ge2dProducts()
{
  return oracleTableOf("ge/products_2d.txt", &Ge2dProductCase::a, &Ge2dProductCase::b, &Ge2dProductCase::product);
}

inline std::vector<Ge2dInverseCase> ge2dInverses()
{
  return oracleTableOf("ge/inverses_2d.txt", &Ge2dInverseCase::m, &Ge2dInverseCase::inverse, &Ge2dInverseCase::det);
}

inline std::vector<Ge2dApplyCase> ge2dApplications()
{
  return oracleTableOf("ge/applications_2d.txt", &Ge2dApplyCase::m, &Ge2dApplyCase::in, &Ge2dApplyCase::point,
                       &Ge2dApplyCase::vector);
}

// The center is listed between axis and matrix, as in the struct. Axis, center, v and rotated are
// all double[3], so the compiler would not object if two of them were swapped.
inline std::vector<GeRotationCase> geRotations()
{
  return oracleTableOf("ge/rotations_3d.txt", &GeRotationCase::angle, &GeRotationCase::axis, &GeRotationCase::center,
                       &GeRotationCase::m, &GeRotationCase::v, &GeRotationCase::rotated);
}

inline std::vector<GeRotation2dCase> geRotations2d()
{
  return oracleTableOf("ge/rotations_2d.txt", &GeRotation2dCase::angle, &GeRotation2dCase::center, &GeRotation2dCase::m,
                       &GeRotation2dCase::v, &GeRotation2dCase::rotated);
}

inline std::vector<GeAngleCase> geAngles()
{
  return oracleTableOf("ge/angles_3d.txt", &GeAngleCase::a, &GeAngleCase::b, &GeAngleCase::ref, &GeAngleCase::angle,
                       &GeAngleCase::angleAbout, &GeAngleCase::angleReverse);
}

inline std::vector<GeAngle2dCase> geAngles2d()
{
  return oracleTableOf("ge/angles_2d.txt", &GeAngle2dCase::a, &GeAngle2dCase::b, &GeAngle2dCase::angle);
}

inline std::vector<GeCircPointCase> geCircPoints()
{
  return oracleTableOf("ge/circle_points.txt", &GeCircPointCase::center, &GeCircPointCase::normal,
                       &GeCircPointCase::ref, &GeCircPointCase::radius, &GeCircPointCase::t, &GeCircPointCase::point);
}

// The parameter t follows the lengths a and b; the three are plain doubles, so their order here is
// not checked by type.
inline std::vector<GeEllipPointCase> geEllipPoints()
{
  return oracleTableOf("ge/ellipse_points.txt", &GeEllipPointCase::center, &GeEllipPointCase::major,
                       &GeEllipPointCase::minor, &GeEllipPointCase::a, &GeEllipPointCase::b, &GeEllipPointCase::t,
                       &GeEllipPointCase::point);
}

inline std::vector<GeThreePointCase> geThreePoints()
{
  return oracleTableOf("ge/three_points.txt", &GeThreePointCase::p1, &GeThreePointCase::p2, &GeThreePointCase::p3,
                       &GeThreePointCase::center, &GeThreePointCase::normal, &GeThreePointCase::radius,
                       &GeThreePointCase::endAng);
}
