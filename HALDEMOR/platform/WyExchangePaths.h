// Swapping two folders (or files) by name, so that a new copy takes the
// place of an old one with no moment at which neither is there.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

// Both must exist. Atomic where the file system can (renameat2 with
// RENAME_EXCHANGE on Linux, as renamex_np swaps on macOS); elsewhere by
// three renames through a third name beside the second path, undone as far
// as they went when one fails. False when the two could not be swapped.
HALDEMOR_EXPORT bool WyExchangePaths(const QString& first, const QString& second);
