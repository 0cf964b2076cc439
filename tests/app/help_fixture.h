#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

#include "app/screens/helpregister.h"
#include "app/screens/helpscreen.h"
#include "data/names.h"
#include "data/table.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/picbuttons.h"

namespace helptest {

using testsupport::click;

// One station on a data folder (its own connection) with the help screens.
struct Station : testsupport::Station {
    explicit Station(data::Database& db) : testsupport::Station(db) { app::registerHelpScreens(registry); }
};

class HelpTest : public ::testing::Test {
protected:
    testsupport::DataFolder folder;
    Station st{folder.db};

    // Puts a topic in the help table, replacing the delivered one.
    void setTopic(const QString& topic, const QString& hdr, const QString& details)
    {
        data::Table t(folder.db, tbl::volqhelp);
        ASSERT_TRUE(t.removeWhere("trim(topic)=?", {topic.trimmed()}));
        data::Record r = t.blank();
        r.setText(fields::volqhelp::topic, topic);
        r.setText(fields::volqhelp::hdr, hdr);
        r.setText(fields::volqhelp::details, details);
        ASSERT_TRUE(t.insert(r));
    }
    static QList<data::Record> topicRows(data::Database& db, const QString& topic)
    {
        return data::Table(db, tbl::volqhelp).select("trim(topic)=?", {topic});
    }
    static int topicCount(data::Database& db) { return data::Table(db, tbl::volqhelp).count(); }
};

// What the help screen showed when it opened.
struct Shown {
    QString caption;
    QString text;
    bool readOnly = false;
    bool opened = false;
};

inline QPlainTextEdit* helpText(ui::Screen& s)
{
    return s.findChild<QPlainTextEdit*>("details");
}

// A handler for hlpform that records what it shows and leaves with "Exit Help".
inline testsupport::ScriptedInteraction::ScreenHandler recordAndExit(Shown& into)
{
    return [&into](ui::Screen& s) {
        into.opened = true;
        into.caption = s.windowTitle();
        if (QPlainTextEdit* e = helpText(s)) {
            into.text = e->toPlainText();
            into.readOnly = e->isReadOnly();
        }
        click(s.findChild<QWidget*>("exitHelp"));
    };
}

// A handler for hlpform that adds `typed` with "Add Your Own Help Text" and
// leaves with "Exit Help".
inline testsupport::ScriptedInteraction::ScreenHandler addText(const QString& typed, Shown* before = nullptr)
{
    return [typed, before](ui::Screen& s) {
        QPlainTextEdit* e = helpText(s);
        ASSERT_NE(e, nullptr);
        if (before) {
            before->opened = true;
            before->caption = s.windowTitle();
            before->text = e->toPlainText();
        }
        click(s.findChild<QWidget*>("addHelpText"));
        EXPECT_FALSE(e->isReadOnly());
        EXPECT_TRUE(e->hasFocus());
        if (!typed.isEmpty()) QTest::keyClicks(e, typed);
        click(s.findChild<QWidget*>("exitHelp"));
    };
}

}  // namespace helptest
