#pragma once

#include <QStringList>
#include <vector>

#include "data/tableuse.h"

namespace data {

// A hold on one or more tables for as long as it lives: shared (a screen has
// them open) or exclusive (an operation needs them to itself). Over several
// tables it is all or none: when any is refused, none is held. Released on
// destruction or release(); movable, not copyable. A hold that a close-all
// already ended releases nothing, so it never takes from a later hold.
class TableHold {
public:
    enum class Mode { Shared, Exclusive };

    TableHold() = default;
    TableHold(TableUse& use, const QStringList& tables, Mode mode);
    TableHold(TableUse& use, const QString& table, Mode mode) : TableHold(use, QStringList{table}, mode) {}
    static TableHold shared(TableUse& use, const QStringList& tables) { return {use, tables, Mode::Shared}; }
    static TableHold exclusive(TableUse& use, const QStringList& tables) { return {use, tables, Mode::Exclusive}; }
    ~TableHold() { release(); }

    TableHold(TableHold&& o) noexcept;
    TableHold& operator=(TableHold&& o) noexcept;
    TableHold(const TableHold&) = delete;
    TableHold& operator=(const TableHold&) = delete;

    // True while the tables are held. A refused hold holds nothing.
    bool ok() const { return use_ != nullptr; }
    explicit operator bool() const { return ok(); }
    Mode mode() const { return mode_; }
    const QStringList& tables() const { return tables_; }
    // The tables asked for that another station held (empty when ok()).
    const QStringList& refusedTables() const { return refused_; }
    // What to tell the user about a refusal: the data-in-use message while
    // another station holds a table, else why the hold could not be taken.
    const QString& refusalMessage() const { return refusalMessage_; }
    // Why a hold was refused (None while held).
    TableUse::Refusal refusal() const { return refusal_; }
    bool refusedInUse() const { return refusal_ == TableUse::Refusal::InUse; }
    // No lock file could be opened at all on a folder this user cannot write:
    // a screen that only reads goes on without the hold.
    bool readsWithoutHold() const { return refusal_ == TableUse::Refusal::NoLockFile; }

    void release();
    // Gives up the hold without releasing it (the tables stay held by `use`).
    void keep();

private:
    TableUse* use_ = nullptr;
    quint64 closings_ = 0;  // use_->closings() when taken
    QStringList tables_;
    QStringList refused_;
    QString refusalMessage_;
    TableUse::Refusal refusal_ = TableUse::Refusal::None;
    Mode mode_ = Mode::Shared;
};

// Each table held on its own: a refused one is left out, the others stay held.
std::vector<TableHold> holdEach(TableUse& use, const QStringList& tables,
                                TableHold::Mode mode = TableHold::Mode::Shared);

}  // namespace data
