// The links of the hidden-line model's leaves: what a curve can be appended
// to, and the parent entity a shell or curve belongs to.
#pragma once
#include "HaldemorExport.h"

namespace WyHLR
{
class Curve;
class ParentEntity;

class HALDEMOR_EXPORT ParentObject
{
public:
  virtual ~ParentObject() = default;
  // Takes the curve over.
  virtual void AppendCurve(Curve* pCurve) = 0;
};

class HALDEMOR_EXPORT EntityChild
{
public:
  explicit EntityChild(ParentEntity* pParent) : m_pParent(pParent) {}
  virtual ~EntityChild() = default;

  ParentEntity* GetParentEntity() const { return m_pParent; }

private:
  ParentEntity* m_pParent;
};
} // namespace WyHLR
