// Mesa's drivers lose a little memory each time that they are loaded, and are gone again by the time LeakSanitizer
// looks. Only a library that has been unloaded shows as an unknown module, so this hides nothing of ours.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer chooses the name.
    return "leak:<unknown module>\n";
}
