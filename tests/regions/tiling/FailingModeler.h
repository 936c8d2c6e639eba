// The solid modeler, made to throw from its point-in-region query once a
// number of queries have passed (an SDK error of a chosen code, or a
// standard exception), and the fixture that installs it.
#pragma once
#include <stdexcept>

#include "BoundaryFixture.h"
#include "ge/sisl/SislAbort.h"
#include "ostrel_modeler/OstrelSolidModeler.h"
#include "root/OdError.h"

class FailingModeler : public CWyOstrelSolidModeler
{
public:
  int PointInRegion(OdSmartPtr<OdDbRegion> region, const OdGePoint3d& point, CONTAINMENTDATA& data,
                    double tol) override
  {
    if (m_armed && m_passing-- <= 0)
    {
      if (m_standard)
        throw std::out_of_range("point query");
      throw OdError(m_code);
    }
    return CWyOstrelSolidModeler::PointInRegion(region, point, data, tol);
  }
  // Throws after the given number of further queries.
  void failAfter(int passing, OdResult code)
  {
    m_armed = true;
    m_passing = passing;
    m_code = code;
  }
  void failStandardAfter(int passing)
  {
    failAfter(passing, eOk);
    m_standard = true;
  }
  void disarm()
  {
    m_armed = false;
    m_standard = false;
  }

private:
  bool m_armed = false;
  bool m_standard = false;
  int m_passing = 0;
  OdResult m_code = eOk;
};

namespace BoundaryTest
{
// The search's modeler can be swapped for the failing one; the abort hook is
// removed after each test.
class SearchWithFailures : public Search
{
protected:
  void TearDown() override
  {
    initRegenAbort(nullptr);
    Search::TearDown();
  }
  void useFailingModeler() { SetWyOstrelModelerExtension(&m_failing); }

  FailingModeler m_failing;
};
} // namespace BoundaryTest
