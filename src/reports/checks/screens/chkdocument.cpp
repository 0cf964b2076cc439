#include "reports/checks/screens/chkdocument.h"

#include "data/appstate.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/settings.h"
#include "reports/paginate.h"
#include "reports/render.h"

#include <QDate>

namespace reports {

void ChecksDocument::paintPage(int index, QPainter& painter, double pointsToDevice) const
{
    if (index >= 0 && index < model_.pages.size()) reports::paintPage(painter, model_.pages.at(index), pointsToDevice, pictures_);
}

CheckPages checkPages(data::Database& db, const data::AppState& state, const data::Clock* clock, const QString& layout,
                      const QList<data::Record>& rows)
{
    CheckPages out;
    const LayoutLoad l = loadLayout(db.folder(), layout);
    if (!l.layout) {
        out.error = l.error;
        return out;
    }
    const std::optional<data::Record> sysinfo = data::Settings(db).read();
    Environment env;
    env.sysinfo = sysinfo ? &*sysinfo : nullptr;
    env.state = &state;
    env.today = clock ? clock->today() : QDate::currentDate();
    Paginated p = paginate(*l.layout, rows, env);
    if (!p.ok()) {
        out.error = p.error;
        return out;
    }
    out.model = std::move(p.model);
    return out;
}

}  // namespace reports
