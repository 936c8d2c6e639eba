// Checks of the resource package's containers before Qt's readers see them.
// Qt's resource system reads a registered rcc file in place, without knowing
// its size, and follows every offset in it; Qt's ZIP reader allocates what an
// entry declares before it unpacks it. Both trust their input, ours must not.
#pragma once
#include <QtCore/QByteArray>

#include "HaldemorExport.h"

namespace WyResourceChecks
{
// The most bytes one file of a package may unpack to: the largest file of a
// product package, the interface's resource file, takes a few megabytes.
constexpr qint64 kMaxUnpackedBytes = qint64(64) << 20;

// An rcc file of format 1, 2 or 3 whose header, tree nodes, names and file
// data all lie inside the bytes, whose tree reaches every node at most once
// from a folder at its root, and whose compressed files declare at most
// kMaxUnpackedBytes.
HALDEMOR_EXPORT bool IsWholeRcc(const QByteArray& rcc);

// True when the archive's central directory lists `entries` entries (as many
// as Qt's ZIP reader found), each declaring at most kMaxUnpackedBytes with its
// packed bytes inside the archive, and all of them together no more than
// deflate can make of an archive of this size.
HALDEMOR_EXPORT bool EntrySizesFit(const QByteArray& archive, int entries);
} // namespace WyResourceChecks
