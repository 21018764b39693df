// The exports a caller asks for dictionaries.
#include "sornvamber.h"
#include "lexicon/open.h"
#include "lexicon/user_dictionaries.h"

extern "C" {

// The C export names stay unmangled and do no work of their own: every argument goes on unchanged,
// the two unused ones included, and the engine's result comes back to the caller as it is.
TD_API int TD_Open(TD_HANDLE handle, const char* path, const char* unusedText, int32_t unusedValue) {
    return engine::OpenDictionary(handle, path, unusedText, unusedValue);
}

TD_API int TD_Open_User(TD_HANDLE handle, const char* path, int32_t value) {
    return engine::OpenUserList(handle, path, value);
}

TD_API int TD_Open_Prof(TD_HANDLE handle, const char* path) {
    return engine::OpenSpecialised(handle, path);
}

TD_API int TD_UnLoad_Dic(TD_HANDLE handle, int32_t which) {
    return engine::UnloadDictionary(handle, which);
}

}  // extern "C"
