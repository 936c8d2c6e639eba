// A conveyor node with its ends: the input links the source nodes that
// feed it, the output holds the destination it feeds. The template keeps
// the sources and links each to where the node wants their primitives:
// its own geometry while it has one (optionalGeometry), else straight on
// to its destination.
#pragma once
#include <algorithm>
#include <vector>

#include "SdkExport.h"
#include "gi/GiConveyorGeometry.h"
#include "root/RxObject.h"

class SDK_EXPORT OdGiConveyorInput
{
public:
  virtual ~OdGiConveyorInput() = default;
  // A source is added once; removing one not added does nothing.
  virtual void addSourceNode(OdGiConveyorOutput& sourceNode) = 0;
  virtual void removeSourceNode(OdGiConveyorOutput& sourceNode) = 0;
};

class SDK_EXPORT OdGiConveyorNode : public OdRxObject
{
public:
  virtual OdGiConveyorInput& input() = 0;
  virtual OdGiConveyorOutput& output() = 0;
};

// Interface is OdGiConveyorNode or an interface derived from it.
template <class Implementation, class Interface>
class OdGiConveyorNodeImpl : public Interface, public OdGiConveyorInput, public OdGiConveyorOutput
{
public:
  OdGiConveyorInput& input() override { return *this; }
  OdGiConveyorOutput& output() override { return *this; }

  void addSourceNode(OdGiConveyorOutput& sourceNode) override
  {
    m_sources.push_back(&sourceNode);
    sourceNode.setDestGeometry(sourcesDestination());
  }
  void removeSourceNode(OdGiConveyorOutput& sourceNode) override
  {
    const auto it = std::find(m_sources.begin(), m_sources.end(), &sourceNode);
    if (it == m_sources.end())
      return;
    m_sources.erase(it);
    sourceNode.setDestGeometry(OdGiEmptyGeometry::kVoid);
  }
  void setDestGeometry(OdGiConveyorGeometry& destGeometry) override
  {
    OdGiConveyorOutput::setDestGeometry(destGeometry);
    updateLink();
  }

protected:
  // The geometry the sources feed while the node works on what they draw;
  // null to pass it all to the destination.
  virtual OdGiConveyorGeometry* optionalGeometry() { return nullptr; }
  // Links every source anew, after optionalGeometry changed its answer.
  void updateLink()
  {
    for (OdGiConveyorOutput* pSource : m_sources)
      pSource->setDestGeometry(sourcesDestination());
  }

private:
  OdGiConveyorGeometry& sourcesDestination()
  {
    OdGiConveyorGeometry* pOwn = optionalGeometry();
    return pOwn ? *pOwn : destGeometry();
  }

  std::vector<OdGiConveyorOutput*> m_sources;
};
