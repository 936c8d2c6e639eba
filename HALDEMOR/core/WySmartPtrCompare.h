// An order on SDK smart pointers by object address, for keys of maps and
// sorted arrays. The order is stable within a run, not between runs.
//
// Compare runs opposite to the usual sign convention: a positive result
// (0x7FFFFFFF) means that the first object comes first, a negative one
// (0x80000000) that it comes after, and operator< is a positive Compare.
#pragma once
#include "HaldemorExport.h"
#include "root/RxObject.h"

class OdDbObject;
class OdDbEntity;

HALDEMOR_EXPORT int Compare(const OdRxObjectPtr& a, const OdRxObjectPtr& b);
HALDEMOR_EXPORT bool operator<(const OdRxObjectPtr& a, const OdRxObjectPtr& b);
HALDEMOR_EXPORT bool operator==(const OdRxObjectPtr& a, const OdRxObjectPtr& b);
HALDEMOR_EXPORT bool operator!=(const OdRxObjectPtr& a, const OdRxObjectPtr& b);

HALDEMOR_EXPORT int Compare(const OdSmartPtr<OdDbObject>& a, const OdSmartPtr<OdDbObject>& b);
HALDEMOR_EXPORT bool operator<(const OdSmartPtr<OdDbObject>& a, const OdSmartPtr<OdDbObject>& b);

HALDEMOR_EXPORT int Compare(const OdSmartPtr<OdDbEntity>& a, const OdSmartPtr<OdDbEntity>& b);
HALDEMOR_EXPORT bool operator<(const OdSmartPtr<OdDbEntity>& a, const OdSmartPtr<OdDbEntity>& b);
