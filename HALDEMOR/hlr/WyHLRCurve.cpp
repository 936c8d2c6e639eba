/*
 * Fills a curve's record with its number, a copy of its points and its traits pointer, either
 * through an index list or straight from an array.
 */
#include "hlr/WyHLRCurve.h"

#include <algorithm>

namespace WyHLR
{
Curve::Curve(ParentEntity* pSelfSkip) : EntityChild(pSelfSkip) {}

void Curve::set(unsigned int number, int count, const int* pIndices, const OdGePoint3d* pPoints,
                OdGiHlrResults::Traits* pTraits)
{
  m_data.number = number;
  m_data.hidden.resize(OdGePoint3dArray::size_type(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    m_data.hidden[OdGePoint3dArray::size_type(i)] = pPoints[pIndices[i]];
  m_data.pTraits = pTraits;
}

void Curve::set(unsigned int number, int count, const OdGePoint3d* pPoints, OdGiHlrResults::Traits* pTraits)
{
  m_data.number = number;
  // Clearing first keeps a second call from adding to the earlier points.
  m_data.hidden.clear();
  for (int i = 0; i < count; ++i)
    m_data.hidden.append(pPoints[i]);
  m_data.pTraits = pTraits;
}
} // namespace WyHLR
