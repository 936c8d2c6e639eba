#include "documents/WyDatabase.h"

OD_RX_DEFINE_ABSTRACT_MEMBERS(CWyDatabase, OdDbDatabase)

CWyDatabase::CWyDatabase(bool defaultDrawing) : OdDbDatabase(defaultDrawing) {}

CWyDatabase::~CWyDatabase() = default;
