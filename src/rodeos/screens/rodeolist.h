// Screen rodeo1 "Rodeo Information": the list of rodeos, the way into the editor and the copies.
#pragma once

#include <QSet>
#include <optional>

#include "ui/listscreen.h"

namespace rodeos {

// The rodeo list `rodeo1`: every rodeo in a read-only grid, the way into the
// rodeo editor (add, change, delete) and the two copy screens.
class RodeoList : public ui::ListScreen {
    Q_OBJECT
public:
    static QString caption() { return QStringLiteral("Rodeo Information"); }
    static QString copyRodeoCaption() { return QStringLiteral("Copy Rodeo"); }
    static QString copyEntriesCaption() { return QStringLiteral("Copy  Entries to Another Rodeo"); }

    RodeoList(const ui::AppContext& ctx, QWidget* parent);

protected:
    void onAdd() override;
    void onEdit(const data::Record& current) override;
    void onDelete(const data::Record& current) override;
    void activated() override;

private:
    void openEditor(const QString& mode, qint64 rodnum);
    void copyRodeo();
    void copyEntries();
    void selectRodeo(const data::Record& r);
    // Opens a child screen and, when it closes, lands on a rodeo it made.
    void openWatching(const QString& screen);

    std::optional<QSet<qint64>> idsBefore_;
};

}  // namespace rodeos
