// One polyline of the hidden-line model that may be hidden: a piece of an
// entity's edge, outline or tessellated curve with its traits. Until it is
// processed its points stand in the record's hidden points; afterwards the
// record holds the visible and hidden pieces as consecutive point pairs.
#pragma once
#include "HaldemorExport.h"
#include "gi/GiHlrResults.h"
#include "hlr/WyHLREntityChild.h"

namespace WyHLR
{
class HALDEMOR_EXPORT Curve : public EntityChild
{
public:
  // The self-skip entity: the one whose own shells must not hide this curve,
  // or null.
  explicit Curve(ParentEntity* pSelfSkip);

  // The points at the indices' positions, in order.
  void set(unsigned int number, int count, const int* pIndices, const OdGePoint3d* pPoints,
           OdGiHlrResults::Traits* pTraits);
  void set(unsigned int number, int count, const OdGePoint3d* pPoints, OdGiHlrResults::Traits* pTraits);
  OdGiHlrResults::Data& data() { return m_data; }
  const OdGiHlrResults::Data& data() const { return m_data; }

private:
  OdGiHlrResults::Data m_data;
};
} // namespace WyHLR
