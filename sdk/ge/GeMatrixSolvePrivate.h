// Gauss-Jordan elimination shared by the 2D and 3D matrices. Internal to the
// geometry library.
#pragma once
#include <cmath>
#include <utility>

namespace OdGeMatrixSolve
{
// Inverts m into inv by Gauss-Jordan elimination with partial pivoting and
// returns the determinant, the signed product of the pivots. A zero pivot
// means a singular matrix: the result is 0 and inv is unusable.
template <int N>
double invert(const double (&m)[N][N], double (&inv)[N][N])
{
  double a[N][N];
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
    {
      a[i][j] = m[i][j];
      inv[i][j] = i == j ? 1.0 : 0.0;
    }
  double det = 1.0;
  for (int col = 0; col < N; ++col)
  {
    int pivot = col;
    for (int r = col + 1; r < N; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col]))
        pivot = r;
    if (a[pivot][col] == 0.0)
      return 0.0;
    if (pivot != col)
    {
      std::swap(a[pivot], a[col]);
      std::swap(inv[pivot], inv[col]);
      det = -det;
    }
    const double p = a[col][col];
    det *= p;
    for (int j = 0; j < N; ++j)
    {
      a[col][j] /= p;
      inv[col][j] /= p;
    }
    for (int r = 0; r < N; ++r)
    {
      const double f = a[r][col];
      if (r == col || f == 0.0)
        continue;
      for (int j = 0; j < N; ++j)
      {
        a[r][j] -= f * a[col][j];
        inv[r][j] -= f * inv[col][j];
      }
    }
  }
  return det;
}

// The product a * b of two row-major matrices.
template <int N>
void multiply(const double (&a)[N][N], const double (&b)[N][N], double (&out)[N][N])
{
  for (int i = 0; i < N; ++i)
    for (int j = 0; j < N; ++j)
    {
      double sum = 0.0;
      for (int k = 0; k < N; ++k)
        sum += a[i][k] * b[k][j];
      out[i][j] = sum;
    }
}
} // namespace OdGeMatrixSolve
