// The database's header variables: name, type, default and the values a
// setter takes. Every list user expands VAR(name, type, default, check)
// where check is a test of `value`.
#pragma once

#define ODDB_SYSVARS(VAR)                                                          \
  VAR(LUNITS, OdInt16, 2, value >= 1 && value <= 5)                                \
  VAR(LUPREC, OdInt16, 4, value >= 0 && value <= 8)                                \
  VAR(AUNITS, OdInt16, 0, value >= 0 && value <= 4)                                \
  VAR(AUPREC, OdInt16, 0, value >= 0 && value <= 8)                                \
  VAR(ANGBASE, double, 0.0, std::isfinite(value))                                  \
  VAR(ANGDIR, bool, false, true)                                                   \
  VAR(UNITMODE, OdInt16, 0, value >= 0 && value <= 1)                              \
  VAR(DIMZIN, OdInt16, 0, value >= 0 && value <= 15)                               \
  VAR(ELEVATION, double, 0.0, std::isfinite(value))                                \
  VAR(INSUNITS, OdInt16, 0, value >= 0 && value <= 24)                             \
  VAR(TILEMODE, bool, true, true)                                                  \
  VAR(MEASUREMENT, OdInt16, 0, value >= 0 && value <= 1)                           \
  VAR(FACETRES, double, 0.5, value >= 0.01 && value <= 10.0)

// Variables the database keeps in memory only; the DXF header holds
// them in forms the reader and writer do not model yet.
#define ODDB_MEMORY_SYSVARS(VAR)                                                   \
  VAR(FILLMODE, bool, true, true)                                                  \
  VAR(QTEXTMODE, bool, false, true)                                                \
  VAR(XCLIPFRAME, OdInt16, 0, value >= 0 && value <= 2)                            \
  VAR(PDFFRAME, OdInt16, 1, value >= 0 && value <= 2)                              \
  VAR(LIMMIN, OdGePoint2d, (OdGePoint2d(0.0, 0.0)), isFinitePoint(value))          \
  VAR(LIMMAX, OdGePoint2d, (OdGePoint2d(12.0, 9.0)), isFinitePoint(value))         \
  VAR(PLIMMIN, OdGePoint2d, (OdGePoint2d(0.0, 0.0)), isFinitePoint(value))         \
  VAR(PLIMMAX, OdGePoint2d, (OdGePoint2d(12.0, 9.0)), isFinitePoint(value))         \
  VAR(ANNOALLVISIBLE, bool, true, true)                                            \
  VAR(DBMOD, OdInt16, 0, value >= 0)                                               \
  VAR(UCSXDIR, OdGeVector3d, (OdGeVector3d(1.0, 0.0, 0.0)), isFiniteVector(value)) \
  VAR(UCSYDIR, OdGeVector3d, (OdGeVector3d(0.0, 1.0, 0.0)), isFiniteVector(value))
