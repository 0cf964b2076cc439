/*
 * Takes tables through a TableUse on construction and gives them back on release, move-assignment
 * or destruction. use_ marks ownership: it is set only after no table was refused, and while it is
 * null release() does nothing. The TableUse must outlive the hold.
 */
#include "data/tablehold.h"

#include <utility>

namespace data {

TableHold::TableHold(TableUse& use, const QStringList& tables, Mode mode) : tables_(tables), mode_(mode)
{
    QStringList got;
    for (const auto& t : tables) {
        const bool held = mode == Mode::Exclusive ? use.useExclusive(t) : use.useShared(t);
        if (!held) {
            refused_ << t;
            refusalMessage_ = use.lastRefusalMessage();
            refusal_ = use.lastRefusal();
            // Stops at the first refusal: with A granted and B refused, C is never asked for and A
            // is given back below.
            break;
        }
        got << t;
    }
    // An empty table list also gets here, so such a hold counts as ok() with nothing in it.
    if (refused_.isEmpty()) {
        use_ = &use;
        closings_ = use.closings();
        return;
    }
    for (const auto& g : got) mode == Mode::Exclusive ? use.releaseExclusive(g) : use.release(g);
}

// Emptying the source's use_ leaves one owner, so the tables are released once.
TableHold::TableHold(TableHold&& o) noexcept
    : use_(std::exchange(o.use_, nullptr)),
      closings_(o.closings_),
      tables_(std::move(o.tables_)),
      refused_(std::move(o.refused_)),
      refusalMessage_(std::move(o.refusalMessage_)),
      refusal_(o.refusal_),
      mode_(o.mode_)
{
}

TableHold& TableHold::operator=(TableHold&& o) noexcept
{
    if (this != &o) {
        // Must come first: the lines below overwrite the names needed to release the old tables.
        release();
        use_ = std::exchange(o.use_, nullptr);
        closings_ = o.closings_;
        tables_ = std::move(o.tables_);
        refused_ = std::move(o.refused_);
        refusalMessage_ = std::move(o.refusalMessage_);
        refusal_ = o.refusal_;
        mode_ = o.mode_;
    }
    return *this;
}

void TableHold::release()
{
    if (!use_) return;
    if (use_->closings() != closings_) {  // a close-all ended it already
        use_ = nullptr;
        return;
    }
    for (auto it = tables_.crbegin(); it != tables_.crend(); ++it)
        mode_ == Mode::Exclusive ? use_->releaseExclusive(*it) : use_->release(*it);
    use_ = nullptr;
}

void TableHold::keep()
{
    use_ = nullptr;
}

std::vector<TableHold> holdEach(TableUse& use, const QStringList& tables, TableHold::Mode mode)
{
    std::vector<TableHold> held;
    for (const QString& t : tables) {
        TableHold h(use, t, mode);
        if (h) held.push_back(std::move(h));
    }
    return held;
}

}  // namespace data
