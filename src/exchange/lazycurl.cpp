// libcurl's functions as the program calls them, opening libcurl.so.4 at the first
// call instead of at start; without it they fail as for a bad call.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <cstdarg>

#include "data/lazylibrary.h"

namespace {

data::LazyLibrary& curlLibrary()
{
    static data::LazyLibrary lib("libcurl.so.4");
    return lib;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags)
{
    RD_LAZY_REAL(curlLibrary(), curl_global_init);
    return real ? real(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init(void)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_init);
    return real ? real() : nullptr;
}

// The one value after the option is read with the type its number range stands for.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_setopt);
    if (!real) return CURLE_FAILED_INIT;
    using Callback = void (*)(void);
    va_list ap;
    va_start(ap, option);
    CURLcode rc;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        rc = real(handle, option, va_arg(ap, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        rc = real(handle, option, va_arg(ap, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        rc = real(handle, option, va_arg(ap, Callback));
    else if (option < CURLOPTTYPE_BLOB)
        rc = real(handle, option, va_arg(ap, curl_off_t));
    else if (option < CURLOPTTYPE_BLOB + 10000)
        rc = real(handle, option, va_arg(ap, struct curl_blob*));
    else
        rc = CURLE_UNKNOWN_OPTION;
    va_end(ap);
    return rc;
}

CURLcode curl_easy_perform(CURL* handle)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_perform);
    return real ? real(handle) : CURLE_FAILED_INIT;
}

void curl_easy_reset(CURL* handle)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_reset);
    if (real) real(handle);
}

void curl_easy_cleanup(CURL* handle)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_cleanup);
    if (real) real(handle);
}

const char* curl_easy_strerror(CURLcode code)
{
    RD_LAZY_REAL(curlLibrary(), curl_easy_strerror);
    return real ? real(code) : "libcurl.so.4 could not be loaded";
}

struct curl_slist* curl_slist_append(struct curl_slist* list, const char* text)
{
    RD_LAZY_REAL(curlLibrary(), curl_slist_append);
    return real ? real(list, text) : nullptr;
}

void curl_slist_free_all(struct curl_slist* list)
{
    RD_LAZY_REAL(curlLibrary(), curl_slist_free_all);
    if (real) real(list);
}

}  // extern "C"
