// The constraint engine of the application, reached through two installed
// interfaces (CWyConstraintUtils, CWyAssocNetworkUtils; each kept as a plain
// pointer, null until the application sets it), and the small wrappers that
// commands use around it.
#pragma once
#include "HaldemorExport.h"
#include "db/ids/DbFullSubentPath.h"
#include "db/ids/DbObjectId.h"
#include "root/OdArray.h"
#include "root/OdTypes.h"

class CWyDocument;
class CWyPropertyBase;
class CZBDimensionWidget;
class OdDbDatabase;
class OdGeomConstraint;
class OdRxClass;
class OdRxObject;

namespace WyConstraints
{
// The kinds of constraint operations; their values belong to the constraint
// engine.
enum OperationType : int
{
};

// A constraint operation the engine made; ending it is its first operation.
class HALDEMOR_EXPORT Operation
{
public:
  virtual void End() = 0;

protected:
  ~Operation() = default;
};

// What an operation is made from, in the engine's order.
struct OperationArguments
{
  CWyDocument* pDocument;
  OperationType type;
  OdArray<OdDbObjectId>* pIds;
  OdDbObjectId id;
};

class Helper;
} // namespace WyConstraints

// The constraint properties of the property classes.
class HALDEMOR_EXPORT CWyConstraintPropertyUtils
{
public:
  // Whether objects of the class are constraint objects.
  virtual bool IsConstraintClass(const OdRxClass* pClass) = 0;
  // The ids among those given that constraints act on (only emptiness is read
  // here).
  virtual OdArray<OdDbObjectId> FilterConstrainedIds(const OdArray<OdDbObjectId>& ids, int mode,
                                                     bool flag) = 0;
  // The object whose class stands for a constrained object, found through its
  // property extension; borrowed, or null.
  virtual OdRxObject* GetConstraintPropertyObject(CWyPropertyBase* pPropertyExtension) = 0;

protected:
  ~CWyConstraintPropertyUtils() = default;
};

class HALDEMOR_EXPORT CWyConstraintUtils
{
public:
  // Makes an operation from the arguments and hands it to the helper
  // (WyConstraints::Helper::SetOperation).
  virtual void CreateOperation(const WyConstraints::OperationArguments& arguments,
                               WyConstraints::Helper& helper) = 0;
  // Recomputes the document's constraints.
  virtual void Calculate(CWyDocument* pDocument) = 0;
  virtual void SetMessagesEnabled(OdDbDatabase* pDb, bool enabled) = 0;
  virtual int CalculateConstraints(OdDbDatabase* pDb, const OdArray<OdGeomConstraint*>* pConstraints,
                                   const OdArray<OdDbFullSubentPath>* pPaths) = 0;
  virtual int CalculateConstraints(OdDbDatabase* pDb, const OdDbObjectId& id,
                                   const OdArray<OdGeomConstraint*>* pConstraints,
                                   const OdArray<OdDbFullSubentPath>* pPaths) = 0;
  virtual CWyConstraintPropertyUtils* GetConstraintPropertyUtils() = 0;

protected:
  ~CWyConstraintUtils() = default;
};

class HALDEMOR_EXPORT CWyAssocNetworkUtils
{
public:
  // The application's two operations, in this order.
  virtual int CalculateNetworkConstraints(OdDbDatabase* pDb, const OdArray<OdGeomConstraint*>* pConstraints,
                                          const OdArray<OdDbFullSubentPath>* pPaths) = 0;
  virtual int CalculateNetworkConstraints(OdDbDatabase* pDb, const OdDbObjectId& id,
                                          const OdArray<OdGeomConstraint*>* pConstraints,
                                          const OdArray<OdDbFullSubentPath>* pPaths) = 0;

  // The constraint utilities first, then the network utilities; 0 without
  // either.
  static int CalculateConstraints(OdDbDatabase* pDb, const OdArray<OdGeomConstraint*>* pConstraints,
                                  const OdArray<OdDbFullSubentPath>* pPaths);
  // With an object id the other way round: the network utilities first.
  static int CalculateConstraints(OdDbDatabase* pDb, const OdDbObjectId& id,
                                  const OdArray<OdGeomConstraint*>* pConstraints,
                                  const OdArray<OdDbFullSubentPath>* pPaths);

protected:
  ~CWyAssocNetworkUtils() = default;
};

HALDEMOR_EXPORT void SetConstraintUtils(CWyConstraintUtils* pUtils);
HALDEMOR_EXPORT CWyConstraintUtils* GetConstraintUtils();
HALDEMOR_EXPORT void SetAssocNetworkUtils(CWyAssocNetworkUtils* pUtils);
HALDEMOR_EXPORT CWyAssocNetworkUtils* GetAssocNetworkUtils();
// The application's dimension widget, only kept here.
HALDEMOR_EXPORT void SetZBDimensionWidget(CZBDimensionWidget* pWidget);
HALDEMOR_EXPORT CZBDimensionWidget* GetZBDimensionWidget();

namespace WyConstraints
{
// One constraint operation over a set of objects, ended with the helper.
// Without constraint utilities it holds no operation and does nothing.
class HALDEMOR_EXPORT Helper
{
public:
  Helper() = default;
  Helper(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId);
  ~Helper();
  Helper(const Helper&) = delete;
  Helper& operator=(const Helper&) = delete;

  // Ends the current operation, then starts one with the arguments.
  void Init(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId);
  void Calculate();
  // Ends the operation and forgets the document.
  void Done();

  // For the constraint utilities' CreateOperation: the helper ends it.
  void SetOperation(Operation* pOperation) { m_pOperation = pOperation; }
  Operation* GetOperation() const { return m_pOperation; }

private:
  void start(CWyDocument* pDocument, OperationType type, OdArray<OdDbObjectId>* pIds, OdDbObjectId* pId);

  Operation* m_pOperation = nullptr;
  CWyDocument* m_pDocument = nullptr;
};
} // namespace WyConstraints

// Silences the constraint engine's messages for one database while it
// lives. Nested disablers of one database keep them silent until the
// outermost ends, which turns them on again.
class HALDEMOR_EXPORT CWyConstraintMessageDisabler
{
public:
  explicit CWyConstraintMessageDisabler(OdDbDatabase* pDb);
  ~CWyConstraintMessageDisabler();
  CWyConstraintMessageDisabler(const CWyConstraintMessageDisabler&) = delete;
  CWyConstraintMessageDisabler& operator=(const CWyConstraintMessageDisabler&) = delete;

private:
  OdDbDatabase* m_pDb;
};

namespace IWyBlockConstraintUtils
{
// The parts of a constraint grip; their values belong to the engine.
enum ParameterComponent : OdInt32
{
};

// How a constraint grip is described: a component and a sub-entity path.
class HALDEMOR_EXPORT ConstraintGripParameter
{
public:
  ConstraintGripParameter() = default;
  ConstraintGripParameter(ParameterComponent component, const OdDbFullSubentPath& path);
  virtual ~ConstraintGripParameter();

  ParameterComponent getType() const { return m_component; }
  OdDbFullSubentPath getPath() const { return m_path; }

private:
  ParameterComponent m_component = ParameterComponent(0);
  OdDbFullSubentPath m_path;
};
} // namespace IWyBlockConstraintUtils
