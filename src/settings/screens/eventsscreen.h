// Screen evnt1 "Events": the events the association offers, in running order.
#pragma once

#include "ui/grideditor.h"

class QCheckBox;

namespace ui {
class MaskedEdit;
class OptionGroup;
class RangeSpinner;
class ScreenRegistry;
}  // namespace ui

namespace settings {

// The events list `evnt1`: the grid editor of the events the association
// offers, in running order, with the order typed straight into the list.
class EventsScreen : public ui::GridEditor {
    Q_OBJECT
public:
    EventsScreen(const ui::AppContext& ctx, QWidget* parent);

    static QString deleteText() { return QStringLiteral("Are you sure you want to DELETE this EVENT entry?"); }

protected:
    void loadEntry(const data::Record& copy) override;
    void storeEntry(data::Record& copy) override;

private:
    void payoutLevelRefused(int value);

    ui::MaskedEdit* name_;
    ui::RangeSpinner* order_;
    QCheckBox* stock_;
    ui::OptionGroup* timeOrScore_;
    QCheckBox* team_;
    ui::RangeSpinner* level_;
    ui::OptionGroup* category_;
    QCheckBox* countAa_;
};

void registerEventsScreen(ui::ScreenRegistry& registry);

}  // namespace settings
