/* vynLiveUpdate: the update-check library.
 * Plain C exports; text arguments are single-byte strings (paths in the file
 * system's encoding). Nothing is raised across this boundary: every failure is
 * a result code. The library keeps no state between calls; calls must not
 * overlap, because the progress callback runs on the caller's thread. */
#ifndef VYNLIVEUPDATE_H
#define VYNLIVEUPDATE_H

#if defined(__GNUC__)
#define VYNLIVEUPDATE_API __attribute__((visibility("default")))
#else
#define VYNLIVEUPDATE_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Progress -------------------------------------------------------------
 * Called once for each piece of the reply before the piece is stored, and
 * again at least once a second while the transfer waits (for the server, or
 * for the rest of a piece), with the same done:
 * done = 1023 for every piece read so far (whatever its real length),
 * total = the length the reply announces, 0 while it is not known.
 * Return -1 to cancel the download, any other value to go on. */
typedef int (*UpdateProgressCallback)(int done, int total);

/* ---- Results of vynCheckUpdate ------------------------------------------- */
#define VYN_UPDATE_RECEIVED 0        /* a file reply arrived; check that targetPath exists */
#define VYN_UPDATE_UP_TO_DATE (-3)   /* the server's code: the file is up to date */
#define VYN_UPDATE_NO_CODE (-6)      /* a short reply that is empty, 0 or not a number */
#define VYN_UPDATE_NOT_READ (-100)   /* the raw reply could not be stored or read back */
#define VYN_UPDATE_SHORT (-101)      /* a reply of 4 to 999 bytes */
#define VYN_UPDATE_NO_MEMORY (-102)  /* no memory for the reply */
#define VYN_UPDATE_FAILED (-103)     /* transfer failed, was cancelled, was too slow, or the reply is not
                                        whole (shorter than the length it announces) */
/* Any other value is a code of the server. */

/* ---- Update check ---------------------------------------------------------
 * vynCheckUpdate sends one GET request (request = the full http or https
 * address with its query) and returns one of the results above.
 * tempPath receives the raw reply while it arrives and is removed before the
 * call returns. targetPath is removed first; it exists afterwards only when a
 * whole file reply was decoded into it (result 0). progress may be NULL.
 * The caller owns all three strings; the library allocates nothing that the
 * caller must free. */
VYNLIVEUPDATE_API int vynCheckUpdate(const char* request, const char* tempPath, const char* targetPath,
                                     UpdateProgressCallback progress);

/* ---- File version ---------------------------------------------------------
 * vynGetAppVer writes the file version of fileName as "major.minor" into the
 * caller's buffer *pBuffer (at least 12 bytes: first four bytes zeroed, then
 * the text with its NUL). When the file carries no version, cannot be read,
 * or pBuffer or *pBuffer is NULL, nothing is written. Always returns 1. */
VYNLIVEUPDATE_API int vynGetAppVer(const char* fileName, char** pBuffer);

#ifdef __cplusplus
}
#endif

#endif /* VYNLIVEUPDATE_H */
