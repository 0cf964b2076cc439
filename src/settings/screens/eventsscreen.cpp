/*
 * Sets up the grid editor for events: the list's columns, the editor's behaviour and the entry
 * page for a single event. Six inputs are bound to their fields and left to the base class to load
 * and store. The two option groups stand for one-letter codes, which loadEntry and storeEntry
 * translate after calling the base. A payout level typed out of range comes back through a signal,
 * which shows a message and returns the focus.
 */
#include "settings/screens/eventsscreen.h"

#include <QCheckBox>

#include "data/names.h"
#include "data/outcome.h"
#include "ui/interaction.h"
#include "ui/maskededit.h"
#include "ui/optiongroup.h"
#include "ui/registry.h"
#include "ui/spinners.h"

namespace settings {

namespace {

using Show = ui::ColumnSpec::Show;

QList<ui::ColumnSpec> columns()
{
    QList<ui::ColumnSpec> c;
    c << ui::ColumnSpec{"*Event", fields::events::event, 170, "ev"};
    // Built step by step because it alone has its editable flag switched on, which lets the order
    // be typed into the list.
    ui::ColumnSpec order{"*Order", fields::events::porder, 60, "porder"};
    order.show = Show::Number;
    order.editable = true;
    c << order;
    c << ui::ColumnSpec{"Stock?", fields::events::roughstock, 60, {}, false, Show::Check};
    c << ui::ColumnSpec{"Time -or- Score", fields::events::t_or_s, 100, {}, false, Show::Text};
    c << ui::ColumnSpec{"Team Event?", fields::events::tevent, 85, {}, false, Show::Check};
    c << ui::ColumnSpec{"Payout Level", fields::events::lev, 85, {}, false, Show::Number};
    c << ui::ColumnSpec{"Calc AA?", fields::events::countaa, 70, {}, false, Show::Check};
    return c;
}

ui::GridEditor::Settings editorSettings()
{
    ui::GridEditor::Settings s;
    ui::GridEditor::DeleteQuestion q;
    q.text = EventsScreen::deleteText();
    s.deleteQuestion = q;
    s.askOnEmptyDelete = true;
    // Edit on an empty list opens nothing, so nothing can be written.
    s.editOnEmptyOpensBlank = false;
    // The list is sorted by the order number, so saving may move the event to another place;
    // landing on the saved row follows it there.
    s.afterSave = ui::GridEditor::Landing::SavedRow;
    return s;
}

// The widget is named after its field, the same name that bindEntry gets in its BoundField, so the
// two must change together.
QCheckBox* checkBox(const QString& caption, const QString& field, QWidget* parent)
{
    auto* b = new QCheckBox(caption, parent);
    b->setObjectName(field);
    return b;
}

}  // namespace

EventsScreen::EventsScreen(const ui::AppContext& ctx, QWidget* parent)
    : ui::GridEditor(ctx, QStringLiteral("evnt1"), QStringLiteral("Events"),
                     std::make_unique<ui::TableSource>(*ctx.db, tbl::events, QStringLiteral("porder")), columns(),
                     editorSettings(), parent)
{
    setHelpId(QStringLiteral("eentry"), ui::HelpPolicy::OnActivate);
    setClosesAllTablesOnExit(true);

    QWidget* page = entryPage();
    // Twenty "X" places take any character, so the mask limits only the length.
    name_ = new ui::MaskedEdit(QString(20, QLatin1Char('X')), page);
    name_->setObjectName(fields::events::event);
    name_->setMaximumWidth(name_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))));
    addEntryField(QStringLiteral("Event Name"), name_);

    order_ = new ui::RangeSpinner(page);
    order_->setObjectName(fields::events::porder);
    // The arrows stop at 1 and 100, so an order such as 0 or 500 can only be typed.
    order_->setArrowRange(1, 100);
    // Typed: any whole number the field holds.
    order_->setTypedRange(-99, 999);
    order_->setMaximumWidth(90);
    addEntryField(QStringLiteral("Order"), order_);

    stock_ = checkBox(QStringLiteral("Stock Required?"), fields::events::roughstock, page);
    addEntryField(QString(), stock_);

    timeOrScore_ = new ui::OptionGroup({QStringLiteral("Time"), QStringLiteral("Score")}, Qt::Horizontal, page);
    timeOrScore_->setObjectName(fields::events::t_or_s);
    // loadEntry leaves this group alone on an add, so the starting choice has to be set here.
    timeOrScore_->setChoice(0);
    timeOrScore_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    addEntryField(QString(), timeOrScore_);

    team_ = checkBox(QStringLiteral("Team Event?"), fields::events::tevent, page);
    addEntryField(QString(), team_);

    level_ = new ui::RangeSpinner(page);
    level_->setObjectName(fields::events::lev);
    level_->setRanges(1, 2);
    level_->setMaximumWidth(90);
    connect(level_, &ui::RangeSpinner::typedOutOfRange, this, &EventsScreen::payoutLevelRefused);
    addEntryField(QStringLiteral("Payout Level"), level_);

    category_ = new ui::OptionGroup({QStringLiteral("High School"), QStringLiteral("Wrangler")}, Qt::Horizontal, page);
    category_->setObjectName(fields::events::etype);
    category_->setChoice(0);
    category_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    addEntryField(QString(), category_);

    countAa_ = checkBox(QStringLiteral("Calculate AA?"), fields::events::countaa, page);
    addEntryField(QString(), countAa_);

    // The two option groups are coded by hand (see loadEntry).
    bindEntry({ui::BoundField(fields::events::event).masked(name_->mask()), ui::BoundField(fields::events::porder),
               ui::BoundField(fields::events::roughstock), ui::BoundField(fields::events::tevent),
               ui::BoundField(fields::events::lev), ui::BoundField(fields::events::countaa)});
    name_->setMaximumWidth(name_->fontMetrics().horizontalAdvance(QString(24, QLatin1Char('M'))));
}

// Because an add returns early, it starts with the choices shown last: after editing a Wrangler
// event, the next new event begins as Wrangler.
void EventsScreen::loadEntry(const data::Record& copy)
{
    ui::GridEditor::loadEntry(copy);
    // The two option groups belong to no field: an add keeps whatever they
    // show, an edit shows the event's own coding.
    if (data::editModeFrom(mode()) != data::EditMode::Change) return;
    // Only "T" shows Time; any other code, a blank one included, shows Score.
    const QString ts = copy.text(fields::events::t_or_s).trimmed();
    timeOrScore_->setChoice(ts == QLatin1String("T") ? 0 : 1);
    const QString et = copy.text(fields::events::etype).trimmed();
    // "S" picks High School and "W" Wrangler; any other code gives -1, which is neither of the two
    // choices.
    category_->setChoice(et == QLatin1String("S") ? 0 : et == QLatin1String("W") ? 1 : -1);
}

// The letter S is written to both fields with different meanings: Score in t_or_s, High School in
// etype.
void EventsScreen::storeEntry(data::Record& copy)
{
    ui::GridEditor::storeEntry(copy);
    copy.setText(fields::events::t_or_s, timeOrScore_->choice() == 0 ? QStringLiteral("T") : QStringLiteral("S"));
    copy.setText(fields::events::etype, category_->choice() == 0 ? QStringLiteral("S") : QStringLiteral("W"));
}

// The message is the same for every refused number, so the value goes unused. Without an
// interaction object the message is skipped, but the focus still returns to the field.
void EventsScreen::payoutLevelRefused(int value)
{
    Q_UNUSED(value);
    if (ctx().interaction) ctx().interaction->timed(QStringLiteral("Payout Level must be 1 or 2"), 2, true);
    level_->setFocus(Qt::OtherFocusReason);
}

// The id matches the one the constructor hands to its base class, so a change must be made in both
// places.
void registerEventsScreen(ui::ScreenRegistry& registry)
{
    registry.add<EventsScreen>(QStringLiteral("evnt1"));
}

}  // namespace settings
