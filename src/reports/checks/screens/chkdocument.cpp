/*
 * Loads a check layout from the database folder and paginates the given rows with the settings,
 * state and date it needs.
 */
#include "reports/checks/screens/chkdocument.h"

#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/settings.h"
#include "reports/paginate.h"

#include <QDate>

namespace reports {

data::Result<PageModel> checkPages(data::Database& db, const data::AppState& state, const data::Clock* clock, const QString& layout,
                      const QList<data::Record>& rows)
{
    const data::Result<Layout> l = loadLayout(db.folder(), layout);
    if (!l) return l.outcome;
    const std::optional<data::Record> sysinfo = data::Settings(db).read();
    Environment env;
    // env only points at sysinfo, so the local record must outlive the paginate() call; without a
    // settings record the pointer is null.
    env.sysinfo = sysinfo ? &*sysinfo : nullptr;
    env.state = &state;
    env.today = clock ? clock->today() : QDate::currentDate();
    return paginate(l.value, rows, env);
}

}  // namespace reports
