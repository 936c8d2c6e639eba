// The stand-in's own DXF reader and writer (ASCII DXF, R12 to R2018; D-76 to
// D-79).
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "db/DbDatabase.h"

class OdStreamBuf;

// Told of every problem a lenient read passes over.
typedef std::function<void(const OdString& problem)> OdDbDxfProblemSink;

// The drawing in the bytes. Without a sink every problem throws an OdError
// that names it: eDxfSyntax for bad groups, structure or values, eEndOfFile
// for a file cut short, eDuplicateKey for a handle used twice. With a sink
// the reader reports what it can pass over and goes on.
OdDbDatabasePtr odDbReadDxf(const char* pData, std::size_t size,
                            const OdDbDxfProblemSink& problems = OdDbDxfProblemSink());

// The drawing as ASCII DXF. A drawing read from a file is written in its
// version, with every group the reader kept; eNotSupported for another
// version.
std::string odDbWriteDxf(const OdDbDatabase& db, OdDb::DwgVersion version);

// The stream's bytes from its start to its end.
std::string odDbStreamBytes(OdStreamBuf& stream);
