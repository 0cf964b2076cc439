// libgsf's functions (and GObject's, which only it brings) as the program calls
// them, opening libgsf-1.so.114 at the first call instead of at start; without it
// they fail as for a bad call.
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include "data/lazylibrary.h"

namespace {

// GObject comes with libgsf and is looked up through it.
data::LazyLibrary& gsfLibrary()
{
    static data::LazyLibrary lib("libgsf-1.so.114");
    return lib;
}

}  // namespace

extern "C" {

void gsf_init(void)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_init);
    if (real) real();
}

GsfOutput* gsf_output_stdio_new(const char* filename, GError** err)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_output_stdio_new);
    if (real) return real(filename, err);
    g_set_error_literal(err, g_quark_from_static_string("rd-lazy-library"), 0, "libgsf-1.so.114 could not be loaded");
    return nullptr;
}

GsfOutfile* gsf_outfile_msole_new(GsfOutput* sink)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_outfile_msole_new);
    return real ? real(sink) : nullptr;
}

GsfOutput* gsf_outfile_new_child(GsfOutfile* outfile, const char* name, gboolean is_dir)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_outfile_new_child);
    return real ? real(outfile, name, is_dir) : nullptr;
}

gboolean gsf_output_write(GsfOutput* output, size_t num_bytes, const guint8* data)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_output_write);
    return real ? real(output, num_bytes, data) : FALSE;
}

gboolean gsf_output_close(GsfOutput* output)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_output_close);
    return real ? real(output) : FALSE;
}

const GError* gsf_output_error(const GsfOutput* output)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_output_error);
    return real ? real(output) : nullptr;
}

GType gsf_output_get_type(void)
{
    RD_LAZY_REAL(gsfLibrary(), gsf_output_get_type);
    return real ? real() : G_TYPE_INVALID;
}

GTypeInstance* g_type_check_instance_cast(GTypeInstance* instance, GType iface_type)
{
    RD_LAZY_REAL(gsfLibrary(), g_type_check_instance_cast);
    return real ? real(instance, iface_type) : instance;
}

void g_object_unref(gpointer object)
{
    RD_LAZY_REAL(gsfLibrary(), g_object_unref);
    if (real) real(object);
}

}  // extern "C"
