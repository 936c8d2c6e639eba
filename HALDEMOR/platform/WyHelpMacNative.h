// The application's own help book: a folder of HTML pages shipped with the
// application, described by the keys of the information file "Info.ini" in
// the application's contents folder (the folder above its binaries), under
// the same names as in a bundle's information dictionary. Help ids become
// anchor names by one fixed rule; before every lookup the help configuration
// is checked and a problem is shown to the user, and the lookup goes ahead
// all the same.
#pragma once
#include <QtCore/QString>

#include "HaldemorExport.h"

namespace NWyHelpMacNative
{
// The help id of the start page.
const int kWelcomeId = -1;

// Opens the help book at its start page.
HALDEMOR_EXPORT void help_open_welcome();
// Opens the help book at the anchor of the help id; the flag is not used.
HALDEMOR_EXPORT void help_open_id(int id, bool unused);
// Sets the anchor of the help id as the "helpAnchor" property of the print
// panel, a QObject.
HALDEMOR_EXPORT void setAnchorInPrintPanel(void* panel, int id);
// Checks the help configuration and opens the anchor in the application's
// own book; the book argument is not used.
HALDEMOR_EXPORT void openHelpAnchor(const QString& anchor, const QString& book);

// The folder of the application's help book; empty when the information
// file names none.
HALDEMOR_EXPORT QString helpBookRoot();

// The anchor rule: "ANCHOR_", the folder extension, "_", the language code,
// "_v", the build version up to its first blank ("0.0.0" while it is the
// unfilled placeholder), "_ID" and "WELCOME" or the id.
HALDEMOR_EXPORT QString anchorName(int id, const QString& folderExt, const QString& language, const QString& buildVersion);
// The language part of an anchor from a preferred language such as "de-CH".
HALDEMOR_EXPORT QString languageCode(const QString& preferred);
// The anchor of the help id for the user's language, this library's build
// and the application's folder extension.
HALDEMOR_EXPORT QString anchorOf(int id);
} // namespace NWyHelpMacNative
