// The objects of a boundary representation: a B-rep and its faces, loops,
// edges and vertices. Each is a light handle on a body that its owner (a
// region) shares, so copies are cheap and outlive the entity they came from.
#pragma once
#include <memory>

#include "SdkExport.h"

class OdBrBody;
class OdBrBrep;

enum OdBrErrorStatus
{
  odbrOK = 0,
  // A traverser or query on an object that refers to no body.
  odbrUninitialisedObject = 1,
  // Set from an object of the wrong kind of topology.
  odbrUnsuitableTopology = 2
};

// Where a point lies against a body.
enum BrPointContainment
{
  kInside = 0,
  kOutside = 1,
  kOnBoundary = 2
};

class SDK_EXPORT OdBrEntity
{
public:
  virtual ~OdBrEntity();

  // Refers to no body.
  bool isNull() const;
  // The same piece of the same body; two null objects are not equal.
  bool isEqualTo(const OdBrEntity* pOther) const;
  // The B-rep the piece belongs to.
  bool getBrep(OdBrBrep& brep) const;

protected:
  OdBrEntity() = default;
  OdBrEntity(std::shared_ptr<const OdBrBody> pBody, int index);

  // The body and the piece's 1-based position in the body's list of its
  // kind (0 for the B-rep itself).
  std::shared_ptr<const OdBrBody> m_pBody;
  int m_index = 0;

  friend class OdBrAccess;
};
