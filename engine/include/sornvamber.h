/* SornVamber: the English-to-Arabic translation engine.
 *
 * Every export returns 0 or one of the result codes below unless its comment
 * says otherwise. Engine text is single-byte Windows-1256, NUL-terminated.
 * Instances and the blocks the engine hands out are 32-bit handles of the
 * engine's own block table; a stale or unknown handle gives TD_ERR_HANDLE.
 * No two calls may run at the same time. */
#ifndef SORNVAMBER_H
#define SORNVAMBER_H

#include <stdint.h>

#define TD_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t TD_HANDLE; /* 0 is never a valid handle */

/* ---- result codes ------------------------------------------------------- */
#define TD_OK 0
#define TD_ERR_PATH (-2)           /* path missing, or too long for the instance */
#define TD_ERR_MEMORY (-4)         /* out of memory */
#define TD_ERR_HANDLE (-8)         /* the handle cannot be locked */
#define TD_ERR_NO_DICTIONARY (-16) /* no dictionary loaded, file missing, or image unusable */
#define TD_NOT_FOUND (-128)        /* word not found */
#define TD_ERR_BUFFER (-256)       /* result buffer too small */
#define TD_ERR_TABLES 99           /* general.tbl or mit.tbl missing or unusable */

/* Results of TD_Open when one of the five image files is missing: -17 - i for
 * vynGrammer.img, vynIdx.img, vynData.img, vynTbl.img, vynConv.img (i = 0..4). */
#define TD_ERR_IMAGE_FILE(i) (-17 - (i))

/* Longest path an instance keeps (Linux's PATH_MAX with the NUL); callers bound
 * the paths they pass by it. */
#define TD_MAX_PATH 4095

/* ---- TD_Para option flags (its sixth argument) ----------------------------- */
#define TD_PARA_ALTERNATIVES 0x1   /* write ambiguous words as alternative groups */
#define TD_PARA_ABBREVIATIONS 0x2  /* transliterate abbreviations */
#define TD_PARA_PROPER_NOUNS 0x4   /* transliterate proper nouns and unknown words */
#define TD_PARA_PPREF 0x10         /* read "ppref.tlb" when "tpref.tlb" does not exist */
#define TD_PARA_FIRST 0x200        /* first paragraph of a run */
#define TD_PARA_SHADDA 0x400       /* shadda marks in the output */
#define TD_PARA_NOP 8              /* the whole value: do nothing */
#define TD_PARA_INFO 1000          /* the whole value: the information text of the loaded data */

/* ---- alternative groups ----------------------------------------------------------
 * With TD_PARA_ALTERNATIVES a word that has other senses is written as a group:
 * TD_ALT_MARKER, its Arabic text, ",", each sense's text followed by ",", its
 * class character and English word, TD_ALT_MARKER. */
#define TD_ALT_MARKER 0x1B

/* ---- instances --------------------------------------------------------------- */
/* Creates an instance and stores its handle. 0 or TD_ERR_MEMORY. */
TD_API int TD_Init(TD_HANDLE* handle);
/* Loads the data of the folder of `path` (up to its last '/' or '\') into the
 * instance. `unusedText` and `unusedValue` are not read. 0, TD_ERR_HANDLE,
 * TD_ERR_PATH (longer than TD_MAX_PATH), TD_ERR_TABLES (also for an empty path
 * or one without a folder), TD_ERR_MEMORY, TD_ERR_NO_DICTIONARY or
 * TD_ERR_IMAGE_FILE(i). */
TD_API int TD_Open(TD_HANDLE handle, const char* path, const char* unusedText, int32_t unusedValue);
/* Joins `second` (a new instance) to the data loaded into `main`. 0 or TD_ERR_HANDLE. */
TD_API int TD_MapUser(TD_HANDLE main, TD_HANDLE second);
/* Releases a joined instance; the shared data stays with the main one. 0 or TD_ERR_HANDLE. */
TD_API int TD_DeInitUser(TD_HANDLE handle);
/* Releases the main instance and all data loaded into it; call it after every
 * joined instance has been released. 0 or TD_ERR_HANDLE. */
TD_API int TD_DeInit(TD_HANDLE handle);

/* ---- translation ---------------------------------------------------------------- */
/* Translates one paragraph (normalised in place first) into *output of
 * `capacity` bytes; `count` gets the length of the normalised paragraph.
 * `flags` holds TD_PARA_* bits, or is TD_PARA_INFO or TD_PARA_NOP as a whole;
 * only the first character of `theme` (may be null) is used. 0, TD_ERR_BUFFER,
 * TD_ERR_NO_DICTIONARY, TD_ERR_MEMORY or TD_ERR_HANDLE. */
TD_API int TD_Para(TD_HANDLE handle, char* paragraph, char** output, int32_t capacity, uint16_t* count,
                   int32_t flags, const char* theme);

/* Expands in place the abbreviations that the text defines ("Blue Sky Trading
 * (BST)") and those learned before, learning the new ones into `keys` and
 * `expansions` (100 entries each, 150-byte buffers, the used ones first). A
 * blank is appended to the text first. `size` is the text's buffer: past it
 * nothing is appended or expanded. Always 0. */
TD_API int TD_CheckForAbb(char* text, char** keys, char** expansions, int32_t size);

/* ---- whole texts ------------------------------------------------------------------ */
/* Translates a text line by line (lines end with CR, written back as CR LF),
 * each line through TD_Para with `options`; a line "^^ x^^rest" keeps x as it
 * is. `keepVowels` nonzero keeps the Arabic vowel marks. The replacement lists
 * `list1` (every key) and `list2` (keys with a blank or '.') are applied to each
 * line first; either may be null, and one that cannot be loaded is skipped.
 * With `text` null the file at `path` is translated and replaced once with the
 * whole result; else `text` (a buffer of `textSize` bytes) is translated in
 * place. When TD_Para fails on a line, the lines before it come out translated,
 * that line and the rest unchanged, and TD_Para's result is returned.
 * 0, TD_ERR_PATH (the file cannot be read), TD_ERR_MEMORY, TD_ERR_BUFFER (the
 * translation does not fit `textSize`: the text is unchanged),
 * TD_ERR_NO_DICTIONARY (the file cannot be replaced: it is unchanged), or
 * TD_Para's failure. */
TD_API int TD_TranslateAll(TD_HANDLE handle, const char* path, int32_t options, int32_t keepVowels,
                           const char* list1, const char* list2, char* text, int32_t textSize);
/* A block for TD_TranslateAll_Buffer's text: `size` zero bytes, or null. */
TD_API char* TD_AllocText(int32_t size);
/* Frees a block of TD_AllocText (or the one TD_TranslateAll_Buffer left); null is ignored. */
TD_API void TD_FreeText(char* block);
/* As TD_TranslateAll in memory on the text of *text, a block of TD_AllocText,
 * with `theme` for every line. A translation longer than the text is handed back
 * in a new block stored in *text (the old one is freed); free whichever block
 * *text holds with TD_FreeText. 0, TD_ERR_MEMORY, TD_ERR_NO_DICTIONARY (no
 * temporary file, or it cannot be read back: the text is unchanged) or TD_Para's
 * failure. */
TD_API int TD_TranslateAll_Buffer(TD_HANDLE handle, char** text, int32_t options, int32_t keepVowels,
                                  const char* list1, const char* list2, const char* theme);
/* Translates the HTML page at `pagePath` in place: running text, alt texts and
 * submit values are translated, links are rewritten as `linkPrefix`/base/file
 * with the base starting as `basePath` (a <base href> in the head changes it),
 * scripts pass unchanged and the page is declared windows-1256.
 * 1 done; -1 the page cannot be read (a folder included); -2 no temporary file
 * can be made; -3 no temporary folder; -4 the page cannot be replaced;
 * TD_ERR_HANDLE (the handle cannot be locked) or another failure of TD_Para
 * (TD_ERR_NO_DICTIONARY, TD_ERR_MEMORY, TD_ERR_BUFFER) when a text of the page
 * could not be translated. On every failure the page stays as it was. */
TD_API int TransHTML(TD_HANDLE handle, const char* pagePath, const char* linkPrefix, const char* basePath);

/* ---- dictionary ----------------------------------------------------------------- */
/* Looks one headword up in the main dictionary. `word` is matched exactly (ASCII
 * letters without regard to case; an upper-case entry takes only an upper-case
 * word). Found: 0, `result` holds the translation, or the stored headword when
 * `wantHeadword` is nonzero; TD_ERR_BUFFER when translation and code need more
 * than `resultSize` bytes (result holds the headword); TD_NOT_FOUND (result
 * holds the word, or is untouched when the word starts with a non-letter);
 * TD_ERR_NO_DICTIONARY; TD_ERR_HANDLE. Never writes more than `resultSize`
 * bytes. `entryOut` (may be null) gets the entry compared last: its headword,
 * translation and code, each NUL-terminated. Callers outside the engine pass
 * a null `openInstance`. */
TD_API int TD_One(TD_HANDLE handle, const char* word, char* result, int32_t resultSize, int32_t wantHeadword,
                  const char** entryOut, void* openInstance);

/* Checks one English word: 0 when the main dictionary knows it, directly or as
 * a British spelling, with the prefix "un" or "dis", or with a comparative,
 * superlative, -ly or plural ending; with `useOtherSources` nonzero the
 * specialised dictionary and the user word list count too. TD_NOT_FOUND when
 * it is unknown, TD_ERR_NO_DICTIONARY, TD_ERR_HANDLE. `word` may be left
 * rewritten by the spelling rules (its length kept). */
TD_API int TD_CheckSpell(TD_HANDLE handle, char* word, int32_t useOtherSources);
/* Writes into *result (`resultSize` bytes) "," followed by each dictionary word
 * one edit away from `word` (two neighbouring letters exchanged, a letter
 * dropped, a letter A-Z or '-' inserted, a letter replaced) and a "," after it,
 * each once and as the dictionary writes it; "," alone when there is none. A
 * suggestion that does not fit is left out. `word` (shorter than 80 bytes; a
 * longer one gets none) is not changed. 0; TD_ERR_NO_DICTIONARY or TD_ERR_HANDLE
 * (result ","); TD_ERR_BUFFER when result is null or resultSize below 2. */
TD_API int TD_Get_Suggestions(char* word, char** result, TD_HANDLE handle, int32_t resultSize);

/* ---- text helpers -------------------------------------------------------------- */
/* Copies `text` into *output leaving out the Arabic vowel marks F0 F1 F2 F3 F5
 * F6 FA (the shadda F8 stays). Writes at most strlen(text) bytes and no
 * terminator: pass a zero-filled buffer. Always 0. */
TD_API int TD_Convert(const char* text, char** output, int32_t unused);
/* Rewrites the word at *word to its base: "dog's" -> "dog", "dogs'" -> "dogs",
 * "won't" -> "will", "can't" -> "can", "shan't" -> "shall", "isn't" -> "is",
 * otherwise the text before the first apostrophe. Never lengthens it. Always 0. */
TD_API int TD_CheckForComma(char** word);
/* Reads a text file of key=value lines into a new block: its lines without line
 * ends, each NUL-terminated, then one more NUL. 0, TD_ERR_NO_DICTIONARY (file
 * missing or unreadable) or TD_ERR_MEMORY; free the block with TD_FreeBlock. */
TD_API int TD_Load_File(const char* path, TD_HANDLE* block);
/* Frees a block that the engine handed out (TD_Load_File). 0, or TD_ERR_HANDLE
 * (also for an instance, which TD_DeInit releases). */
TD_API int TD_FreeBlock(TD_HANDLE block);
/* Copies *input into *output and applies the lines of a list made by
 * TD_Load_File (pass the list's text, e.g. from TD_ReturnTextFromHandle):
 * every whole-word occurrence of a key becomes its value. With mode 0 only keys
 * that hold a blank or a '.' apply. With parseOnly nothing is replaced. The
 * output holds at most 10 x strlen(*input) bytes with its terminator (at least
 * 1); a replacement that would not fit is left out. Always 0. */
TD_API int TD_Read_File(char** input, int32_t mode, const char* lines, char** output, int32_t unused,
                        int32_t parseOnly);
/* Copies the whole block into *output when it holds at most `capacity` bytes:
 * 1 copied, -1 too large (nothing copied), 0 the block cannot be locked. */
TD_API int TD_ReturnTextFromHandle(TD_HANDLE block, char** output, int32_t capacity);
/* Reads table `tableNumber` of a code-conversion file (tables of 256 records of
 * 16 bytes): output[i] (at least 3 bytes each) gets the first conversion of
 * byte i when `firstHalf` is nonzero, else the second, or "" when it has none.
 * 1 done, 0 when the file cannot be opened (nothing written). */
TD_API int TD_Read_Asmo(const char* path, int32_t firstHalf, int32_t tableNumber, char** output);
/* Leaves the text as it is and returns its length. */
TD_API int TD_ConvertToKitabi(const char* text, int32_t unused);

/* A window whose text TD_GetText reads. */
typedef struct TD_WindowText {
    void* window;
    int32_t (*textLength)(void* window);                           /* characters of its text */
    int32_t (*copyText)(void* window, char* buffer, int32_t size); /* copies at most size-1 bytes and a NUL */
} TD_WindowText;
/* Copies the window's text (up to `capacity` bytes with the NUL) into *output:
 * 0, or -1 when the text is shorter than 2 characters. */
TD_API int TD_GetText(const TD_WindowText* window, char** output, int32_t capacity, int32_t unused);

typedef struct TD_Rect {
    int32_t left, top, right, bottom;
} TD_Rect;
#define TD_DRAW_RTL_READING 0x1
#define TD_DRAW_CLIPPED 0x2
#define TD_DRAW_OPAQUE 0x4
#define TD_ALIGN_RIGHT 0x1
#define TD_ALIGN_UPDATE_POSITION 0x2
/* A drawing surface for TD_Print. */
typedef struct TD_DeviceContext {
    void* device;
    void (*drawText)(void* device, int32_t x, int32_t y, int32_t drawFlags, const TD_Rect* clip, const char* text,
                     int32_t length);
    void (*setTextAlign)(void* device, int32_t align);
} TD_DeviceContext;
/* Draws the text at (x, y) right-to-left, clipped and opaque within `clip`,
 * then leaves the surface right-aligned with position update. Always 0. */
TD_API int TD_Print(const TD_DeviceContext* dc, int32_t x, int32_t y, const TD_Rect* clip, const char* text);

/* The Arabic meanings of the English word for one class: its reading of class
 * `classChar` ('1'-'5' or '7'; '0' for any class above '5' other than '7') as
 * a one-word sentence with its senses as an alternative group, followed by
 * two NULs, in `result` (at most `resultSize` bytes). searchFurther nonzero
 * also searches the specialised dictionary, the user list and the English
 * morphology. TD_NOT_FOUND after a search that reached the listing (whether
 * or not a reading was listed) or found nothing; 0 when a rewritten form of
 * the word is not in the dictionary; TD_ERR_MEMORY; TD_ERR_NO_DICTIONARY;
 * TD_ERR_HANDLE. */
TD_API int TD_Get_Arabic_Repeat_Words(TD_HANDLE handle, const char* word, int32_t searchFurther, char* result,
                                      char classChar, int32_t resultSize);

/* ---- user and specialised dictionaries ---------------------------------------------
 * A user word list and a specialised dictionary are searched beside the main
 * dictionary by TD_Para. */
/* Loads the user word list file at `path` (replacing one loaded before);
 * `value` is kept and not read. 0; TD_ERR_PATH (empty, too long or cannot be
 * opened); TD_ERR_MEMORY (also when its feature strings do not fit the loaded
 * tables); TD_ERR_HANDLE (also for a file of fewer than 15 bytes). After a
 * failure no user list is loaded. */
TD_API int TD_Open_User(TD_HANDLE handle, const char* path, int32_t value);
/* Loads the specialised dictionary file at `path`. 0 (also when the same path,
 * in any letter case, or the main dictionary's path is given again: nothing is
 * read); TD_ERR_PATH (empty, too long, cannot be opened, or its offsets do not
 * lie inside it); TD_ERR_MEMORY; TD_ERR_HANDLE. A load that fails after another
 * specialised dictionary was released leaves none loaded. */
TD_API int TD_Open_Prof(TD_HANDLE handle, const char* path);
/* Releases the user word list (`which` 1) or the specialised dictionary (2);
 * other values do nothing. 0 or TD_ERR_HANDLE. */
TD_API int TD_UnLoad_Dic(TD_HANDLE handle, int32_t which);

/* ---- word meanings ----------------------------------------------------------------- */
/* The English meanings of the Arabic word from the meaning lists "arbeng01.dic"
 * and "arbeng02.dic" (words beginning with meem) in `folder`, written into
 * `result` (at most `resultSize` bytes with the NUL; left as it was when
 * nothing is found). The word (at most 49 bytes) is searched without vowel
 * marks and alef forms folded, then without blanks around it and without its
 * article; it gets back the form last searched. 1 found by the first search,
 * else 2. */
TD_API int TD_Get_English_Repeat_Words(char* word, char* result, const char* folder, int32_t resultSize);

/* (high & 0xFFFF) * 65536 + (low & 0xFFFF). */
TD_API int32_t TD_MAKE_PARAM(int32_t low, int32_t high);
/* No effect; 0. */
TD_API int TD_GetDataInfo(int32_t unused);

#ifdef __cplusplus
}
#endif

#endif /* SORNVAMBER_H */
