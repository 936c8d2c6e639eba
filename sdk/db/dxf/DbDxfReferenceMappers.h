// The DXF mappers of references, dimensions and the records around them
// (DbDxfReferenceMappers.cpp), and the hooks the reader and writer call for
// them.
#pragma once
#include <string_view>

#include "SdkExport.h"
#include "db/dxf/DbDxfMappers.h"

class OdDbBlockTableRecord;

// The mapper of the name or class, or null.
SDK_EXPORT const OdDbDxfMapper* odDbDxfReferenceMapperOfName(std::string_view dxfName);
SDK_EXPORT const OdDbDxfMapper* odDbDxfReferenceMapperOfClass(const OdRxClass* pClass);
// Linetype and dimension-style records are among them: they model their
// patterns and extension-line gaps beside the name.

// The object a record makes: a record of several classes (DIMENSION) is
// told apart by its subclass markers.
SDK_EXPORT OdDbObjectPtr odDbDxfCreateObject(const OdDbDxfMapper& mapper, const OdDxfRecord& record);

// The BLOCK record's flags (70) and reference path (1) on the block.
SDK_EXPORT void odDbDxfReadBlockBegin(OdDbBlockTableRecord& block, const OdDxfRecord& begin, const OdDbDxfFormat& format);
// The flags and path a new BLOCK record is written with.
SDK_EXPORT int odDbDxfBlockFlags(const OdDbBlockTableRecord& block);
