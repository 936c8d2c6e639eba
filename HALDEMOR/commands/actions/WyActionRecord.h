// The records of recorded actions, shared by the application and its
// plug-ins: run-time classes whose kind the SDK's class tests tell. The
// application implements every operation (ReservedNN keeps the place of
// operation NN, counted from the first of CWyActionRecord) and registers the
// classes, CWyActionRecord first; none has a pseudo-constructor, so the class
// dictionary cannot make records. Every class is abstract:
// the application counts references.
#pragma once
#include "HaldemorExport.h"
#include "core/WyReservedSlots.h"
#include "root/RxClass.h"

class HALDEMOR_EXPORT CWyActionRecord : public OdRxObject
{
  OD_RX_DECLARE_MEMBERS(CWyActionRecord);

  WY_RESERVED_SLOT(01)
  WY_RESERVED_SLOT(02)
};

// Records a command run by the user.
class HALDEMOR_EXPORT CWyUserCommand : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyUserCommand);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
};

// Records an interaction of the user within a command.
class HALDEMOR_EXPORT CWyUserInteraction : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyUserInteraction);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
};

// Records a change of an object property.
class HALDEMOR_EXPORT CWyPropertyChanged : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyPropertyChanged);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
};

// Records an object added to the drawing.
class HALDEMOR_EXPORT CWyObjectAdded : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyObjectAdded);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
};

// Records an object modified.
class HALDEMOR_EXPORT CWyObjectModified : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyObjectModified);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
};

// Records a change of a system variable.
class HALDEMOR_EXPORT CWySysVarChanged : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWySysVarChanged);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
};

// Records a selection made by the user.
class HALDEMOR_EXPORT CWyUserSelection : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyUserSelection);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
  WY_RESERVED_SLOT(06)
  WY_RESERVED_SLOT(07)
  WY_RESERVED_SLOT(08)
  WY_RESERVED_SLOT(09)
};

// Records an action of a custom kind.
class HALDEMOR_EXPORT CWyCustomAction : public CWyActionRecord
{
  OD_RX_DECLARE_MEMBERS(CWyCustomAction);

  WY_RESERVED_SLOT(03)
  WY_RESERVED_SLOT(04)
  WY_RESERVED_SLOT(05)
};
