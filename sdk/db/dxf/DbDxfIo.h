// The drawing SDK's own DXF reader and writer (ASCII DXF, R12 to R2018).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "SdkExport.h"
#include "db/core/DbDatabase.h"

class OdStreamBuf;

// Told of every problem a lenient read passes over.
typedef std::function<void(const OdString& problem)> OdDbDxfProblemSink;

// The drawing in the bytes. Without a sink every problem throws an OdError
// that names it: eDxfSyntax for bad groups, structure or values, eEndOfFile
// for a file cut short, eDuplicateKey for a handle used twice. With a sink
// the reader reports what it can pass over and goes on.
// The drawing goes into pInto when given, a database made without the
// default records (of the host's class, say); else into a new one.
SDK_EXPORT OdDbDatabasePtr odDbReadDxf(const char* pData, std::size_t size,
                            const OdDbDxfProblemSink& problems = OdDbDxfProblemSink(),
                            OdDbDatabasePtr pInto = OdDbDatabasePtr());

// The drawing as ASCII DXF. A drawing read from a file is
// written with every group the reader kept, in any version of its family:
// R12 for one read from R12, R13 and later for a later one (eNotSupported
// across the two), its text moved between the code page and UTF-8 where
// the versions differ. Reals the objects hold get `precision` significant
// digits, or from 16 on the shortest text that reads back the same double;
// eInvalidInput for a precision below 1.
SDK_EXPORT std::string odDbWriteDxf(const OdDbDatabase& db, OdDb::DwgVersion version, int precision = 16);

// The stream's bytes from its start to its end.
SDK_EXPORT std::string odDbStreamBytes(OdStreamBuf& stream);
