/*
 * Registers the database's classes by calling the desc() function of each table entry. The table
 * holds only function addresses, so it triggers no registration until odDbRegisterClasses() runs.
 */
#include "db/DbClasses.h"

#include "db/DbArc.h"
#include "db/DbBlockReference.h"
#include "db/DbBlockTableRecord.h"
#include "db/DbCircle.h"
#include "db/DbDictionary.h"
#include "db/DbEllipse.h"
#include "db/DbLayerTableRecord.h"
#include "db/DbLine.h"
#include "db/DbSymbolTable.h"
#include "db/DbViewport.h"
#include "db/DbViewportTableRecord.h"

namespace
{
// A new class of the database is one line here (and its include).
OdRxClass* (*const kClasses[])() = {
  &OdDbSymbolTable::desc,     &OdDbBlockTableRecord::desc, &OdDbLayerTableRecord::desc,
  &OdDbViewportTableRecord::desc, &OdDbDictionary::desc,   &OdDbLine::desc,
  &OdDbArc::desc,             &OdDbCircle::desc,           &OdDbEllipse::desc,
  &OdDbBlockReference::desc,  &OdDbViewport::desc,
};
} // namespace

void odDbRegisterClasses()
{
  // The language initialises a local static once, even when several threads arrive together, so
  // later calls skip the loop. The bool only gives the static a value to hold.
  static const bool s_registered = [] {
    for (OdRxClass* (*desc)() : kClasses)
      desc();
    return true;
  }();
  (void)s_registered;
}
