#include "db/AbstractViewPE.h"

#include <type_traits>

#include "db/DbClasses.h"
#include "db/DbViewport.h"
#include "db/DbViewportTableRecord.h"
#include "root/OdError.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdAbstractViewPE, OdRxObject)

namespace
{
// The extension of the database's two kinds of view, which keep their UCS
// under the same member names.
class DbViewPE : public OdAbstractViewPE
{
public:
  bool getUcs(const OdRxObject* pViewport, OdGePoint3d& origin, OdGeVector3d& xAxis,
              OdGeVector3d& yAxis) const override
  {
    return visit(pViewport, [&](auto& view) { view.getUcs(origin, xAxis, yAxis); });
  }

  void setUcs(OdRxObject* pViewport, const OdGePoint3d& origin, const OdGeVector3d& xAxis,
              const OdGeVector3d& yAxis) const override
  {
    if (!visit(pViewport, [&](auto& view) { view.setUcs(origin, xAxis, yAxis); }))
      throw OdError(eNotApplicable);
  }

private:
  // Calls f on the object as the view kind it is; false for another kind.
  template <class Object, class F>
  static bool visit(Object* pObject, F f)
  {
    if (pObject && pObject->isKindOf(OdDbViewport::desc()))
      f(static_cast<CopyConst<Object, OdDbViewport>&>(*pObject));
    else if (pObject && pObject->isKindOf(OdDbViewportTableRecord::desc()))
      f(static_cast<CopyConst<Object, OdDbViewportTableRecord>&>(*pObject));
    else
      return false;
    return true;
  }

  template <class From, class To>
  using CopyConst = std::conditional_t<std::is_const<From>::value, const To, To>;
};

// Registered with the database's classes, on both kinds of view.
OdRxClass* registerDbViewPE()
{
  static OdStaticRxObject<DbViewPE> s_pe;
  OdDbViewport::desc()->addX(OdAbstractViewPE::desc(), &s_pe);
  OdDbViewportTableRecord::desc()->addX(OdAbstractViewPE::desc(), &s_pe);
  return OdAbstractViewPE::desc();
}

const OdDbClassRegistrar s_dbViewPERegistrar(&registerDbViewPE);
} // namespace
