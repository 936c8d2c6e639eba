// A graphics model and node whose answers a test sets; the test owns them.
// The model combines flags as the application does: SetGsModelFlags(v, true)
// keeps only the bits of v, SetGsModelFlags(v, false) adds them.
#pragma once
#include <vector>

#include "ge/GeExtents3d.h"
#include "views/WyGsModel.h"

class CWyFakeGsModel : public CWyGsModel
{
public:
  void addRef() override {}
  void release() override {}

  OdUInt32 SetGsModelFlags(OdUInt32 value, bool clear) override
  {
    const OdUInt32 previous = m_flags;
    m_flags = clear ? (m_flags & value) : (m_flags | value);
    m_setCalls.push_back({value, clear});
    return previous;
  }
  OdUInt32 GetGsModelFlags() const override { return m_flags; }
  void UpdateGsModelFlags() override { ++m_nUpdateCalls; }
  OdUInt64 GetGsModelChangeCounter() const override { return m_counter; }

  struct SetCall
  {
    OdUInt32 value;
    bool clear;
  };

  OdUInt32 m_flags = 0;
  OdUInt64 m_counter = 0;
  std::vector<SetCall> m_setCalls;
  int m_nUpdateCalls = 0;
};

class CWyFakeGsNode : public CWyGsNode
{
public:
  CWyFakeGsNode(CWyFakeGsModel* pModel, const OdGiDrawable* pDrawable) : CWyGsNode(pModel, pDrawable) {}

  void addRef() override {}
  void release() override {}

  // The same box for every view.
  bool extents(const OdGsView*, OdGeExtents3d& extents) const override
  {
    extents = m_extents;
    return extents.isValidExtents();
  }
  using CWyGsNode::extents;
  bool KeepsOutOfSelectionOverrule() const override { return m_keepsOut; }

  OdGeExtents3d m_extents;
  bool m_keepsOut = false;
};
