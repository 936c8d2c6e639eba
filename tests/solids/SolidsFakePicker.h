// An application hit test whose answers a test sets, and a user-break
// monitor that breaks from a given poll on.
#pragma once
#include <functional>
#include <vector>

#include "services/accessors/WySolidPicker.h"
#include "services/accessors/WyUserBreakMonitor.h"

namespace SolidsTest
{
// Both pick methods record what they were asked and take their answers from the same script
// through next(), so calls to either one use it up.
class ScriptedPicker : public CWySolidPicker
{
public:
  struct Hit
  {
    bool hit = true;
    int index = 0;
    std::vector<OdDbSubentId> ids;
    OdGePoint3d point;
  };

  bool PickSubentities(OdSmartPtr<OdDbEntity>, const OdGePoint3d&, const OdGeVector3d&, OdArray<OdDbSubentId>& ids,
                       double aperture, OdGePoint3d& hitPoint) override
  {
    m_apertures.push_back(aperture);
    const Hit hit = next();
    // Ids are added to the caller's array, so entries already in it stay.
    for (const OdDbSubentId& id : hit.ids)
      ids.append(id);
    // The outputs are filled in on a miss as well, with whatever the scripted answer holds.
    hitPoint = hit.point;
    return hit.hit;
  }
  bool PickClosestEntity(std::vector<OdSmartPtr<OdDbEntity>> candidates, const OdGePoint3d&, const OdGeVector3d&,
                         double aperture, int& index, OdArray<OdDbSubentId>& ids, OdGePoint3d& hitPoint) override
  {
    m_apertures.push_back(aperture);
    m_candidates.push_back(candidates);
    const Hit hit = next();
    index = hit.index;
    for (const OdDbSubentId& id : hit.ids)
      ids.append(id);
    hitPoint = hit.point;
    return hit.hit;
  }
  bool GetFaceDerivatives(const OdGePoint3d& point, OdSmartPtr<OdDbEntity>, const OdDbFullSubentPath& face,
                          OdGePoint3d& surfacePoint, OdGeVector3d& first, OdGeVector3d& second) override
  {
    // Recorded before the answer, so failed calls are logged too. With no function set the call
    // fails and leaves the outputs untouched.
    m_derivativeFaces.push_back(face);
    return m_derivatives ? m_derivatives(point, surfacePoint, first, second) : false;
  }

  // The answers in turn; the last one again when they run out.
  std::vector<Hit> m_hits;
  std::function<bool(const OdGePoint3d&, OdGePoint3d&, OdGeVector3d&, OdGeVector3d&)> m_derivatives;
  std::vector<double> m_apertures;
  std::vector<std::vector<OdSmartPtr<OdDbEntity>>> m_candidates;
  std::vector<OdDbFullSubentPath> m_derivativeFaces;

private:
  // An empty script answers with a miss and index -1. With two answers, successive calls give the
  // first, the second, and then the second again.
  Hit next()
  {
    if (m_hits.empty())
      return Hit{false, -1, {}, {}};
    const Hit hit = m_hits[std::min(m_next, m_hits.size() - 1)];
    ++m_next;
    return hit;
  }
  std::size_t m_next = 0;
};

class BreakingMonitor : public CWyUserBreakMonitor
{
public:
  explicit BreakingMonitor(int breakAtPoll) : m_breakAt(breakAtPoll) {}
  bool CheckUserBreak(bool a, bool b, bool c, bool d) override
  {
    // Stays false once a poll has come with one of its flags off.
    m_allFlags = m_allFlags && a && b && c && d;
    // Polls count from 1: with 3 the first two calls return false, and the third and later ones
    // return true.
    return ++m_polls >= m_breakAt;
  }
  void ClearUserBreak() override {}

  int m_polls = 0;
  bool m_allFlags = true;

private:
  int m_breakAt;
};
} // namespace SolidsTest
