// libzip's functions as the program calls them, opening libzip.so.4 at the first
// call instead of at start; without it they fail as for a bad call.
#include <zip.h>

#include "data/lazylibrary.h"

namespace {

// The static local is made at the first call and shared by all wrappers below. In each of them
// `real` is the library's own function, or null when it could not be had.
data::LazyLibrary& zipLibrary()
{
    static data::LazyLibrary lib("libzip.so.4");
    return lib;
}

// Static text, like libzip's own messages: callers must not free it.
const char* const kNotLoaded = "libzip.so.4 could not be loaded";

}  // namespace

extern "C" {

zip_t* zip_open(const char* path, int flags, int* errorp)
{
    RD_LAZY_REAL(zipLibrary(), zip_open);
    if (real) return real(path, flags, errorp);
    // Gives the caller a code to turn into a message; `errorp` may be null.
    if (errorp) *errorp = ZIP_ER_INTERNAL;
    return nullptr;
}

int zip_close(zip_t* archive)
{
    RD_LAZY_REAL(zipLibrary(), zip_close);
    // As with a real failed close, the archive counts as not written.
    return real ? real(archive) : -1;
}

void zip_discard(zip_t* archive)
{
    RD_LAZY_REAL(zipLibrary(), zip_discard);
    if (real) real(archive);
}

const char* zip_strerror(zip_t* archive)
{
    RD_LAZY_REAL(zipLibrary(), zip_strerror);
    return real ? real(archive) : kNotLoaded;
}

void zip_error_init_with_code(zip_error_t* error, int code)
{
    RD_LAZY_REAL(zipLibrary(), zip_error_init_with_code);
    if (real) return real(error, code);
    // Filled by hand so the struct is defined for the two calls that follow it; a null `str`
    // leaves nothing to free.
    error->zip_err = code;
    error->sys_err = 0;
    error->str = nullptr;
}

const char* zip_error_strerror(zip_error_t* error)
{
    RD_LAZY_REAL(zipLibrary(), zip_error_strerror);
    return real ? real(error) : kNotLoaded;
}

void zip_error_fini(zip_error_t* error)
{
    RD_LAZY_REAL(zipLibrary(), zip_error_fini);
    if (real) real(error);
}

zip_source_t* zip_source_buffer(zip_t* archive, const void* data, zip_uint64_t length, int freep)
{
    RD_LAZY_REAL(zipLibrary(), zip_source_buffer);
    // A null source is libzip's sign of failure, so callers test it before adding an entry.
    return real ? real(archive, data, length, freep) : nullptr;
}

zip_source_t* zip_source_file(zip_t* archive, const char* path, zip_uint64_t start, zip_int64_t length)
{
    RD_LAZY_REAL(zipLibrary(), zip_source_file);
    return real ? real(archive, path, start, length) : nullptr;
}

// For a source that no archive took over: a successful zip_file_add() passes ownership to the
// archive, a failed one leaves it with the caller.
void zip_source_free(zip_source_t* source)
{
    RD_LAZY_REAL(zipLibrary(), zip_source_free);
    if (real) real(source);
}

zip_int64_t zip_file_add(zip_t* archive, const char* name, zip_source_t* source, zip_flags_t flags)
{
    RD_LAZY_REAL(zipLibrary(), zip_file_add);
    // 0 is a valid index, that of the first entry, so failure has to be negative.
    return real ? real(archive, name, source, flags) : -1;
}

zip_int64_t zip_get_num_entries(zip_t* archive, zip_flags_t flags)
{
    RD_LAZY_REAL(zipLibrary(), zip_get_num_entries);
    // 0 would read as an empty archive.
    return real ? real(archive, flags) : -1;
}

const char* zip_get_name(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    RD_LAZY_REAL(zipLibrary(), zip_get_name);
    return real ? real(archive, index, flags) : nullptr;
}

void zip_stat_init(zip_stat_t* st)
{
    RD_LAZY_REAL(zipLibrary(), zip_stat_init);
    // The fallback below zeroes the struct, so its `valid` mask marks no field as filled.
    if (real) return real(st);
    *st = zip_stat_t{};
}

int zip_stat_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* st)
{
    RD_LAZY_REAL(zipLibrary(), zip_stat_index);
    return real ? real(archive, index, flags, st) : -1;
}

zip_file_t* zip_fopen_index(zip_t* archive, zip_uint64_t index, zip_flags_t flags)
{
    RD_LAZY_REAL(zipLibrary(), zip_fopen_index);
    return real ? real(archive, index, flags) : nullptr;
}

zip_int64_t zip_fread(zip_file_t* file, void* buf, zip_uint64_t length)
{
    RD_LAZY_REAL(zipLibrary(), zip_fread);
    // 0 would mean the end of the entry and pass for a complete read.
    return real ? real(file, buf, length) : -1;
}

const char* zip_file_strerror(zip_file_t* file)
{
    RD_LAZY_REAL(zipLibrary(), zip_file_strerror);
    return real ? real(file) : kNotLoaded;
}

int zip_fclose(zip_file_t* file)
{
    RD_LAZY_REAL(zipLibrary(), zip_fclose);
    // libzip returns 0 for success, so -1 reads as an error.
    return real ? real(file) : -1;
}

}  // extern "C"
