// A 2D region of FacetModeler: contours, the first the outer boundary.
#pragma once
#include <vector>

#include "SdkExport.h"
#include "fm/FMContour2D.h"

namespace FacetModeler
{
class SDK_EXPORT Profile2D
{
public:
  // Appends an empty contour and answers it.
  Contour2D& push_back()
  {
    m_contours.emplace_back();
    return m_contours.back();
  }
  void push_back(const Contour2D& contour) { m_contours.push_back(contour); }
  void erase(std::size_t index) { m_contours.erase(m_contours.begin() + std::ptrdiff_t(index)); }
  void clear() { m_contours.clear(); }
  std::size_t size() const { return m_contours.size(); }
  bool empty() const { return m_contours.empty(); }
  Contour2D& operator[](std::size_t index) { return m_contours[index]; }
  const Contour2D& operator[](std::size_t index) const { return m_contours[index]; }
  Contour2D& front() { return m_contours.front(); }
  Contour2D& back() { return m_contours.back(); }
  std::vector<Contour2D>::const_iterator begin() const { return m_contours.begin(); }
  std::vector<Contour2D>::const_iterator end() const { return m_contours.end(); }
  // Drops each contour's pieces shorter than tol.equalPoint().
  Result deleteCoincident(const OdGeTol& tol = FMGeGbl::gTol)
  {
    for (Contour2D& contour : m_contours)
      contour.deleteCoincident(tol);
    return erOk;
  }
  // Each contour's pieces that continue one another joined.
  Result mergeSegments(int flags, const OdGeTol& tol = FMGeGbl::gTol)
  {
    for (Contour2D& contour : m_contours)
      contour.mergeSegments(flags, tol);
    return erOk;
  }
  // Every contour, or none where the matrix is refused.
  Result transformBy(const OdGeMatrix2d& matrix, double deviation = FMGeGbl::gDefDev)
  {
    for (Contour2D& contour : m_contours)
      if (contour.transformBy(matrix, deviation) != erOk)
        return erInvalidInput;
    return erOk;
  }
  bool hasNonEmptyContours() const
  {
    for (const Contour2D& contour : m_contours)
      if (!contour.isEmpty())
        return true;
    return false;
  }

private:
  std::vector<Contour2D> m_contours;
};
} // namespace FacetModeler
