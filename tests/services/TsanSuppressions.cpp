// ThreadSanitizer reads these when the suite is built with
// HALDEMOR_SANITIZE=thread. Qt is not built with the sanitizer, so the
// synchronisation inside its mutexes, read-write locks and wait conditions is
// invisible to it, and it reports races in Qt's own code.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions()
{
  return "called_from_lib:libQt5Core.so.5\n";
}
#endif
