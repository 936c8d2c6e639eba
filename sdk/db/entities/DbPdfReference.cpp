/*
 * Defines the PDF underlay class, which adds no behaviour to its base.
 */
#include "db/entities/DbPdfReference.h"

ODDB_DEFINE_MEMBERS(OdDbPdfReference, OdDbUnderlayReference, L"PDFUNDERLAY")
