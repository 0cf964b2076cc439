/*
 * Shows a three-way menu and opens the matching child screen at once. Each run first blanks the
 * rodeo, performance and event in the application state, and a choice stores its caption there
 * before it acts. Exit closes the menu, while the other two blank the rodeo and event again and
 * open a draw screen by its id.
 */
#include "entries/screens/drawchoice.h"

#include <QVBoxLayout>

#include "data/appstate.h"
#include "data/appvars.h"
#include "ui/optiongroup.h"

namespace entries {

DrawChoice::DrawChoice(const ui::AppContext& ctx, QWidget* parent) : ui::Screen(ctx, QStringLiteral("drchoice"), parent)
{
    setWindowTitle(QStringLiteral("Make A Choice"));
    setHelpId(QStringLiteral("notfound"), ui::HelpPolicy::OnActivate);
    auto* layout = new QVBoxLayout(this);
    options_ = new ui::OptionGroup({QStringLiteral("Event Draw"), QStringLiteral("Stock Draw"), QStringLiteral("Exit")},
                                   Qt::Vertical, this);
    options_->setObjectName(QStringLiteral("xchoice"));
    layout->addWidget(options_);
    connect(options_, &ui::OptionGroup::chosen, this, &DrawChoice::choose);
    resize(220, 130);
}

// Stale values from an earlier run are cleared before the base class continues with the start of
// the screen.
void DrawChoice::aboutToRun()
{
    data::AppState& s = *ctx().state;
    s.set(vars::xchoice, QStringLiteral(" "));
    s.set(vars::xrodnum, 0);
    s.set(vars::xperfname, QStringLiteral(" "));
    s.set(vars::xevent, QStringLiteral(" "));
    ui::Screen::aboutToRun();
}

void DrawChoice::choose(int i)
{
    // The order must match the captions given to the option group, since the index alone picks the
    // word. An index off the list, such as -1, yields an empty string.
    static const QStringList words = {QStringLiteral("Event Draw"), QStringLiteral("Stock Draw"),
                                      QStringLiteral("Exit")};
    ctx().state->set(vars::xchoice, words.value(i));
    // Exit leaves before the rodeo and event are blanked and before a child is opened.
    if (i == 2) {
        closeScreen();
        return;
    }
    const QString blanks(20, QLatin1Char(' '));
    ctx().state->set(vars::xrodeo, blanks);
    ctx().state->set(vars::xevent, blanks);
    openChild(i == 0 ? QStringLiteral("draw1") : QStringLiteral("draw2"));
    // The menu is in front again with nothing chosen, so the same choice acts again.
    options_->setChoice(-1);
}

}  // namespace entries
