// SISL's own error printer is left out of the shared link (it is not
// position independent); this one takes its place and reports through Qt.
#include <QtCore/QtGlobal>

extern "C" void s6err(char* routine, int error, int position)
{
  qWarning("SISL error %d in %s (position %d)", error, routine ? routine : "?", position);
}
