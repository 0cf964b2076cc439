#pragma once

#include <QDate>
#include <functional>

#include "reports/layout.h"
#include "reports/pagemodel.h"

namespace data {
class AppState;
}

namespace reports {

// What a layout reads besides its rows.
struct Environment {
    const data::Record* sysinfo = nullptr;
    const data::AppState* state = nullptr;
    QDate today;
};

using RowCondition = std::function<bool(const data::Record&)>;

struct PaginateOptions {
    RowCondition condition;    // rows for which it is false are left out
    bool summaryOnly = false;  // group headers, footers and totals without the detail lines
    TextMeasure measure;       // default: qtTextMeasure()
};

// Lays the rows, in the order given, into pages. A computation that fails (an
// overflow) fails the whole report, with nothing to print.
data::Result<PageModel> paginate(const Layout& layout, const QList<data::Record>& rows, const Environment& env,
                                 const PaginateOptions& options = {});

}  // namespace reports
