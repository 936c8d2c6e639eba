// The stand-in's own DXF reader and writer (ASCII DXF, R12 to R2018; D-76 to
// D-79).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "db/DbDatabase.h"

// Told of every problem a lenient read passes over.
typedef std::function<void(const OdString& problem)> OdDbDxfProblemSink;

// The drawing in the bytes. Without a sink every problem throws an OdError
// that names it: eDxfSyntax for bad groups, structure or values, eEndOfFile
// for a file cut short, eDuplicateKey for a handle used twice. With a sink
// the reader reports what it can pass over and goes on.
// The drawing goes into pInto when given, a database made without the
// default records (of the host's class, say); else into a new one.
OdDbDatabasePtr odDbReadDxf(const char* pData, std::size_t size,
                            const OdDbDxfProblemSink& problems = OdDbDxfProblemSink(),
                            OdDbDatabasePtr pInto = OdDbDatabasePtr());

// The drawing as ASCII DXF. A drawing read from a file is written in its
// version, with every group the reader kept; eNotSupported for another
// version.
std::string odDbWriteDxf(const OdDbDatabase& db, OdDb::DwgVersion version);
