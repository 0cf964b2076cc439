#pragma once

#include "data/appstate.h"
#include "data/clock.h"
#include "data/tableuse.h"
#include "support/tempfolder.h"
#include "ui/appcontext.h"
#include "ui/interaction.h"
#include "ui/registry.h"
#include "ui/screen.h"

#include <QList>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// An Interaction for pattern tests: records every call, answers message boxes
// from a queue and fails the test on any message nobody queued an answer for.
class FakeInteraction : public ui::Interaction {
public:
    QList<ui::MessageBox> boxes;
    QList<ui::TimedMessage> timedMessages;
    QList<ui::Button> answers;
    int bells = 0;
    std::function<void(ui::Screen&)> drive;  // runs a screen opened through the registry

    ui::Button message(const ui::MessageBox& b) override
    {
        boxes << b;
        if (b.bellFirst) ++bells;
        if (answers.isEmpty()) {
            ADD_FAILURE() << "unexpected message box: " << b.title.toStdString() << " / " << b.text.toStdString();
            return b.defaultButton;
        }
        return answers.takeFirst();
    }
    void timedMessage(const ui::TimedMessage& m) override
    {
        timedMessages << m;
        if (m.bellFirst) ++bells;
    }
    void bell() override { ++bells; }
    ui::FileAnswer openFile(const ui::FileDialog&) override
    {
        ADD_FAILURE() << "unexpected file dialog";
        return {};
    }
    QString saveFile(const ui::FileDialog&) override
    {
        ADD_FAILURE() << "unexpected save dialog";
        return {};
    }
    QString pickPicture(const QString&) override
    {
        ADD_FAILURE() << "unexpected picture dialog";
        return {};
    }
    QString pickFolder(const QString&) override
    {
        ADD_FAILURE() << "unexpected folder dialog";
        return {};
    }
    bool choosePrinter(QPrinter&) override
    {
        ADD_FAILURE() << "unexpected printer dialog";
        return false;
    }
    void runScreen(ui::Screen& s) override
    {
        s.aboutToRun();
        s.show();
        if (drive) drive(s);
        s.hide();
    }
    void clear()
    {
        boxes.clear();
        timedMessages.clear();
        bells = 0;
    }
};

// A data folder with everything a screen's context needs.
struct ScreenEnv {
    DataFolder folder;
    data::AppState state;
    data::TableUse tables{folder.path()};
    FakeInteraction ui;
    ui::ScreenRegistry registry;
    data::ManualClock clock;

    ui::AppContext ctx()
    {
        ui::AppContext c;
        c.db = &folder.db;
        c.state = &state;
        c.tables = &tables;
        c.interaction = &ui;
        c.registry = &registry;
        c.clock = &clock;
        return c;
    }
};

// Shows a screen as the seam would, without a modal loop.
inline void showScreen(ui::Screen& s)
{
    s.aboutToRun();
    s.show();
}

}  // namespace testsupport
