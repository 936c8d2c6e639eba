#include "commands/constraints/WyConstraintUtils.h"

#include <map>

namespace
{
CWyConstraintUtils* g_pConstraintUtils = nullptr;
CWyAssocNetworkUtils* g_pAssocNetworkUtils = nullptr;
CZBDimensionWidget* g_pDimensionWidget = nullptr;

// The disablers alive per database (GUI thread only).
std::map<OdDbDatabase*, int>& disablerDepths()
{
  static std::map<OdDbDatabase*, int> s_depths;
  return s_depths;
}
} // namespace

void SetConstraintUtils(CWyConstraintUtils* pUtils)
{
  g_pConstraintUtils = pUtils;
}

CWyConstraintUtils* GetConstraintUtils()
{
  return g_pConstraintUtils;
}

void SetAssocNetworkUtils(CWyAssocNetworkUtils* pUtils)
{
  g_pAssocNetworkUtils = pUtils;
}

CWyAssocNetworkUtils* GetAssocNetworkUtils()
{
  return g_pAssocNetworkUtils;
}

void SetZBDimensionWidget(CZBDimensionWidget* pWidget)
{
  g_pDimensionWidget = pWidget;
}

CZBDimensionWidget* GetZBDimensionWidget()
{
  return g_pDimensionWidget;
}

int CWyAssocNetworkUtils::CalculateConstraints(OdDbDatabase* pDb, const OdArray<OdGeomConstraint*>* pConstraints,
                                               const OdArray<OdDbFullSubentPath>* pPaths)
{
  if (g_pConstraintUtils)
    return g_pConstraintUtils->CalculateConstraints(pDb, pConstraints, pPaths);
  if (g_pAssocNetworkUtils)
    return g_pAssocNetworkUtils->CalculateNetworkConstraints(pDb, pConstraints, pPaths);
  return 0;
}

int CWyAssocNetworkUtils::CalculateConstraints(OdDbDatabase* pDb, const OdDbObjectId& id,
                                               const OdArray<OdGeomConstraint*>* pConstraints,
                                               const OdArray<OdDbFullSubentPath>* pPaths)
{
  if (g_pAssocNetworkUtils)
    return g_pAssocNetworkUtils->CalculateNetworkConstraints(pDb, id, pConstraints, pPaths);
  if (g_pConstraintUtils)
    return g_pConstraintUtils->CalculateConstraints(pDb, id, pConstraints, pPaths);
  return 0;
}

namespace WyConstraints
{
Helper::Helper(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId)
{
  start(pDocument, type, pIds, pId);
}

Helper::~Helper()
{
  Done();
}

void Helper::Init(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId)
{
  Done();
  start(pDocument, type, pIds, pId);
}

void Helper::start(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId)
{
  m_pOperation = nullptr;
  m_pDocument = pDocument;
  if (g_pConstraintUtils)
    g_pConstraintUtils->CreateOperation({pDocument, type, pIds, pId ? *pId : OdDbObjectId::kNull}, *this);
}

void Helper::Calculate()
{
  if (g_pConstraintUtils && m_pDocument)
    g_pConstraintUtils->Calculate(m_pDocument);
}

void Helper::Done()
{
  m_pDocument = nullptr;
  if (Operation* pOperation = m_pOperation)
  {
    m_pOperation = nullptr;
    pOperation->End();
  }
}
} // namespace WyConstraints

CWyConstraintMessageDisabler::CWyConstraintMessageDisabler(OdDbDatabase* pDb) : m_pDb(pDb)
{
  if (!m_pDb || !g_pConstraintUtils)
    return;
  ++disablerDepths()[m_pDb];
  g_pConstraintUtils->SetMessagesEnabled(m_pDb, false);
}

CWyConstraintMessageDisabler::~CWyConstraintMessageDisabler()
{
  auto& depths = disablerDepths();
  const auto it = m_pDb ? depths.find(m_pDb) : depths.end();
  if (it == depths.end())
    return;
  const bool outermost = --it->second == 0;
  if (outermost)
    depths.erase(it);
  if (g_pConstraintUtils)
    g_pConstraintUtils->SetMessagesEnabled(m_pDb, outermost);
}

namespace IWyBlockConstraintUtils
{
ConstraintGripParameter::ConstraintGripParameter(ParameterComponent component, const OdDbFullSubentPath& path)
  : m_component(component), m_path(path)
{
}

ConstraintGripParameter::~ConstraintGripParameter() = default;
} // namespace IWyBlockConstraintUtils
