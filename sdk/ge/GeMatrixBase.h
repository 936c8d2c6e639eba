// The transformation of the plane and of space, an (N+1)x(N+1) matrix,
// row-major, applied to column vectors with the translation in the last
// column, written once over the matrix class, its point and vector and the
// dimension N. Internal to the geometry library; each form is made in its
// own source.
#pragma once
#include "SdkExport.h"
#include "ge/GeMatrixSolve.h"
#include "root/OdError.h"

template <class Matrix, class Point, class Vector, unsigned N>
class SDK_EXPORT OdGeMatrixBase
{
public:
  // The identity; constant-initialised, so kIdentity is usable during static
  // initialisation elsewhere.
  constexpr OdGeMatrixBase() : entry{}
  {
    for (unsigned int i = 0; i <= N; ++i)
      entry[i][i] = 1.0;
  }

  Matrix& setToIdentity() { return self() = Matrix(); }

  double operator()(unsigned int row, unsigned int column) const { return entry[row][column]; }
  double& operator()(unsigned int row, unsigned int column) { return entry[row][column]; }
  const double* operator[](unsigned int row) const { return entry[row]; }
  double* operator[](unsigned int row) { return entry[row]; }

  Matrix operator*(const Matrix& m) const;
  Matrix& operator*=(const Matrix& m) { return self() = self() * m; }

  // Throws OdError(eInvalidInput) for a singular matrix.
  Matrix inverse() const;

  static Matrix translation(const Vector& v);
  Matrix& setToTranslation(const Vector& v) { return self() = translation(v); }
  // Uniform scaling about the centre.
  static Matrix scaling(double scale, const Point& center = Point::kOrigin);
  Matrix& setToScaling(double scale, const Point& center = Point::kOrigin)
  {
    return self() = scaling(scale, center);
  }

  // (N+1)^2 entries, row by row.
  double entry[N + 1][N + 1];

private:
  Matrix& self() { return static_cast<Matrix&>(*this); }
  const Matrix& self() const { return static_cast<const Matrix&>(*this); }
};

template <class Matrix, class Point, class Vector, unsigned N>
Matrix OdGeMatrixBase<Matrix, Point, Vector, N>::operator*(const Matrix& m) const
{
  Matrix product;
  OdGeMatrixSolve::multiply(entry, m.entry, product.entry);
  return product;
}

template <class Matrix, class Point, class Vector, unsigned N>
Matrix OdGeMatrixBase<Matrix, Point, Vector, N>::inverse() const
{
  Matrix inv;
  if (OdGeMatrixSolve::invert(entry, inv.entry) == 0.0)
    throw OdError(eInvalidInput);
  return inv;
}

template <class Matrix, class Point, class Vector, unsigned N>
Matrix OdGeMatrixBase<Matrix, Point, Vector, N>::translation(const Vector& v)
{
  Matrix m;
  for (unsigned int i = 0; i < N; ++i)
    m.entry[i][N] = v[i];
  return m;
}

template <class Matrix, class Point, class Vector, unsigned N>
Matrix OdGeMatrixBase<Matrix, Point, Vector, N>::scaling(double scale, const Point& center)
{
  Matrix m;
  for (unsigned int i = 0; i < N; ++i)
  {
    m.entry[i][i] = scale;
    m.entry[i][N] = center[i] - scale * center[i];
  }
  return m;
}
