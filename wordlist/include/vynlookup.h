/* vynLookUp: the word-list library. Reads and writes ".wsd" word-list files:
 * a display name in two languages and headwords with their entries, grouped by
 * initial letter A to Z.
 *
 * Every export returns VYN_LOOKUP_OK (1) for success and VYN_LOOKUP_FAILED (0)
 * otherwise. Texts passed in are single-byte Windows-1256, NUL-terminated;
 * paths are file-system paths. The library keeps no state between calls. */
#ifndef VYNLOOKUP_H
#define VYNLOOKUP_H

#include <stdint.h>
#ifndef __cplusplus
#include <uchar.h>
#endif

#define VYN_LOOKUP_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/* ---- results -------------------------------------------------------------- */
#define VYN_LOOKUP_OK 1
#define VYN_LOOKUP_FAILED 0

/* ---- callers ---------------------------------------------------------------- */
/* The token LoadList and FindWord accept: the editor passes it. It only tells
 * the library which program calls; it is no access control, as anyone can read
 * the files themselves. */
typedef uint32_t VYN_CALLER;
#define VYN_CALLER_EDITOR ((VYN_CALLER)0x5679C4B1u)

/* Called once per entry found, on the caller's thread, inside LoadList or
 * FindWord. Both texts are UTF-16, NUL-terminated, with their lengths in units;
 * they belong to the library and are valid only during the call. `context` is
 * the pointer the caller gave. */
typedef void (*LookupCallback)(const char16_t* headword, int32_t headwordLength, const char16_t* entry,
                               int32_t entryLength, void* context);

/* ---- writing ------------------------------------------------------------------ */
/* Builds the word-list file `target` from the text file `source`, whose lines
 * hold a key, "=" and a value (Windows-1256); lines without "=" are passed
 * over. The display name is name1 + "__" + name2, of which the first 40 bytes
 * are kept. Fails, writing nothing, when a key does not begin with a letter A
 * to Z (either case), when the lines of one letter do not stand together, or
 * when a file cannot be read or written. The target is replaced whole or not
 * at all. */
VYN_LOOKUP_API int32_t BuildFile(const char* source, const char* target, const char* name2, const char* name1);

/* ---- reading ------------------------------------------------------------------ */
/* Calls `callback` for every entry of the letter that `letter` begins with
 * (A to Z, either case), in file order. Fails for another caller, a letter
 * outside A to Z, a letter without entries, or a file that cannot be read or is
 * damaged; a damaged file calls the callback for nothing. */
VYN_LOOKUP_API int32_t LoadList(const char* path, const char* letter, LookupCallback callback, void* context,
                                VYN_CALLER caller);
/* Calls `callback` for every entry whose headword holds `text` at the start of
 * a word (the character before is not an ASCII letter), without regard to
 * letter case: letters A to Z in turn, file order within each. Succeeds with no
 * call when nothing matches; fails for another caller or a file that cannot be
 * read or is damaged. */
VYN_LOOKUP_API int32_t FindWord(const char* path, const char* text, LookupCallback callback, void* context,
                                VYN_CALLER caller);
/* Copies the display name (up to its NUL, at most 40 bytes) and a NUL into
 * `out` of `size` bytes, cut to size - 1 bytes. The file's body is not
 * checked: any readable file succeeds. Fails when the file cannot be opened or
 * `size` is below 1. */
VYN_LOOKUP_API int32_t GetDisplayFileName(const char* path, char* out, int32_t size);

#ifdef __cplusplus
}
#endif

#endif /* VYNLOOKUP_H */
