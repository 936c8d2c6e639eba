// Registration of the database's classes in the class dictionary.
#pragma once

// Registers every class of DbClasses.cpp's table, once per process; a reader
// then finds any of them by name or DXF name. Every database calls it.
void odDbRegisterClasses();
