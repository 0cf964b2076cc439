// Screen tpos1 "Please Select the Other Team Member": the team partner, picked by a double-click.
#pragma once

#include <memory>

#include "entries/draft.h"
#include "ui/screen.h"

class QTableWidget;

namespace data {
class View;
}

namespace entries {

// A double-click puts the partner into the draft; nothing is written.
class TeamPartner : public ui::Screen {
    Q_OBJECT
public:
    TeamPartner(const ui::AppContext& ctx, QWidget* parent = nullptr);
    ~TeamPartner() override;
    QTableWidget* list() const { return list_; }

protected:
    void activated() override;

private:
    void pick(int row);
    DraftPtr draft_;
    std::unique_ptr<data::View> view_;
    QTableWidget* list_ = nullptr;
};

}  // namespace entries
