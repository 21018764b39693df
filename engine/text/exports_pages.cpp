// The export a caller asks for pages.
#include "sornvamber.h"
#include "text/html_page.h"

extern "C" {

TD_API int TransHTML(TD_HANDLE handle, const char* pagePath, const char* linkPrefix, const char* basePath) {
    return engine::TranslatePage(handle, pagePath, linkPrefix, basePath);
}

}  // extern "C"
