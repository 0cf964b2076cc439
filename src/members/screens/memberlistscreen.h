// Screen rider1 "Contestants": the member list, the way into the membership entry screen.
#pragma once

#include "ui/listscreen.h"

namespace members {

// `rider1`, the member list "Contestants": every `rider` row in a read-only
// grid, adding and changing through `rider4`, deleting with the member's
// entries and fee lines.
class MemberListScreen : public ui::ListScreen {
    Q_OBJECT
public:
    MemberListScreen(const ui::AppContext& ctx, QWidget* parent = nullptr);

    // Makes the member with this number current; false when no row holds it.
    bool goToMember(qint64 ridnum);

protected:
    void onAdd() override;
    void onEdit(const data::Record& current) override;
    void onDelete(const data::Record& current) override;

private:
    void openEntry();
};

}  // namespace members
