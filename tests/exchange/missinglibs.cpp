// Calls libcurl's, libzip's and libgsf's functions as the program does and
// prints what each gave; run with the libraries unloadable, each must fail as
// for a bad call instead of crashing.
#include <curl/curl.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>
#include <zip.h>

#include <cstdio>

int main(int argc, char** argv)
{
    const char* path = argc > 1 ? argv[1] : "missing.bin";
    std::printf("curl_global_init %d\n", curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_FAILED_INIT);
    CURL* c = curl_easy_init();
    std::printf("curl_easy_init %d\n", c == nullptr);
    std::printf("curl_easy_setopt %d\n", curl_easy_setopt(c, CURLOPT_URL, "ftp://127.0.0.1/") == CURLE_FAILED_INIT);
    std::printf("curl_easy_perform %d\n", curl_easy_perform(c) == CURLE_FAILED_INIT);
    std::printf("curl_slist_append %d\n", curl_slist_append(nullptr, "NOOP") == nullptr);
    std::printf("curl_easy_strerror %s\n", curl_easy_strerror(CURLE_FAILED_INIT));

    int code = 0;
    std::printf("zip_open %d\n", zip_open(path, ZIP_CREATE, &code) == nullptr && code != ZIP_ER_OK);
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::printf("zip_error_strerror %s\n", zip_error_strerror(&e));
    zip_error_fini(&e);

    gsf_init();
    GError* err = nullptr;
    GsfOutput* out = gsf_output_stdio_new(path, &err);
    std::printf("gsf_output_stdio_new %d %s\n", out == nullptr, err ? err->message : "(no error)");
    if (err) g_error_free(err);
    return 0;
}
