#include "data/view.h"

namespace data {

// The stored views of the database, by name.
void registerBuiltinViews()
{
    // The fee rows of the rodeo in xrodnum, by event.
    registerView({QStringLiteral("rodfeeview"), QStringLiteral("rodeofee"), QStringLiteral("rodnum=?"),
                  {QStringLiteral("xrodnum")}, QStringLiteral("event, id")});
    // The statistics rows and financial items of the rodeo in xrodeo, as stored.
    registerView({QStringLiteral("rstatview"), QStringLiteral("rstats"), QStringLiteral("rodnum=?"),
                  {QStringLiteral("xrodeo")}, QStringLiteral("id")});
    registerView({QStringLiteral("ritemview"), QStringLiteral("roditems"), QStringLiteral("rodnum=?"),
                  {QStringLiteral("xrodeo")}, QStringLiteral("id")});
    // The performances of the rodeo in xrodnum, in the order they were stored:
    // perfview for the entries screens and reports, perfview1 for the rodeo editor.
    for (const char* name : {"perfview", "perfview1"})
        registerView({QString::fromLatin1(name), QStringLiteral("rodsess"), QStringLiteral("rodnum=?"),
                      {QStringLiteral("xrodnum")}, QStringLiteral("id")});
}

}  // namespace data
