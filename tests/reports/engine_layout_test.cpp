/*
 * Parses small JSON layouts, lays handmade records out with them, and checks the refusals, the
 * printed lines and the page breaks. parseLayout checks the names in a layout against a table
 * definition, and paginate then joins the Layout with rows, an Environment and PaginateOptions
 * into a PageModel. Its pages are compared as lines of text, where items standing side by side are
 * joined by a blank. The layout tests use fixedTextMeasure, so that results do not hang on the
 * fonts of the machine.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "reports/layout.h"
#include "reports/paginate.h"
#include "support/qtprint.h"

using namespace reports;

namespace {

// The fields of the test's own rows.
namespace col {
constexpr data::Name event{u"event"}, rider{u"rider"}, amt{u"amt"}, rdate{u"rdate"}, tyme{u"tyme"};
}

// amt has two decimals and is set as an integer in hundredths, so 10 means 0.10. A test that needs
// another column adds it to its own copy.
data::TableDef rowsDef()
{
    data::TableDef d;
    d.name = QStringLiteral("tmp99");
    d.fields = {data::text("event", 20), data::text("rider", 36), data::num("amt", 9, 2), data::date("rdate")};
    return d;
}

// An empty result means the layout was accepted. Only the message leaves the function, so the
// definition can be local.
QString loadError(const QByteArray& json)
{
    const data::TableDef def = rowsDef();
    return parseLayout(json, QStringLiteral("t"), &def).message();
}

}  // namespace

TEST(LayoutLoad, RefusesUnknownNamesAndBadText)
{
    struct Case {
        const char* json;
        // A part of the message only, so the wording around it may change without breaking the
        // test.
        const char* mustSay;
    };
    // The cases run from unknown names through malformed expressions to bands that cannot be laid
    // out. The last text breaks off in the middle and is not valid JSON at all.
    const Case cases[] = {
        {R"J({"detail": {"height": 12, "items": [{"text": "ridnmu"}]}})J", "unknown field \"ridnmu\""},
        {R"J({"detail": {"height": 12, "items": [{"text": "system('rm')"}]}})J", "unknown function \"system\""},
        {R"J({"detail": {"height": 12, "items": [{"text": "sysinfo.nosuch"}]}})J", "unknown field \"sysinfo.nosuch\""},
        {R"J({"detail": {"height": 12, "items": [{"text": "xnotaglobal"}]}})J", "unknown field \"xnotaglobal\""},
        {R"J({"detail": {"height": 12, "items": [{"text": "trim(rider"}]}})J", "missing \")\""},
        {R"J({"detail": {"height": 12, "items": [{"text": "left(rider)"}]}})J", "left takes 2"},
        {R"J({"groups": [{"by": "evnt"}], "detail": {"height": 12}})J", "unknown field \"evnt\""},
        {R"J({"kind": "labels", "labels": {"columns": 0}, "detail": {"height": 12}})J", "label sheet"},
        {R"J({"detail": {"height": 2000}})J", "does not fit"},
        {R"J({"title": {"height": 10}})J", "no detail band"},
        {R"J({"detail": )J", "cannot be used"},
    };
    for (const Case& c : cases) {
        const QString err = loadError(c.json);
        // The loop shares one check, so the layout is printed with the message to show which case
        // failed.
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.mustSay))) << c.json << " -> " << err.toStdString();
    }
    // The counterpart to the refusals: nested functions, a sysinfo field and a shared variable are
    // all accepted in one layout.
    EXPECT_TRUE(loadError(R"J({"detail": {"height": 12, "items": [{"text": "trim(rider) + ' ' + str(amt, 1)"},
        {"text": "iif(empty(rdate), 'none', mdy(rdate))"}, {"text": "sysinfo.regname + xchoice4"}]}})J")
                    .isEmpty());

    data::TableDef def = rowsDef();
    // No definition is passed here, so the table named in the layout has to be looked up, and that
    // fails.
    EXPECT_TRUE(parseLayout(R"J({"table": "nosuch", "detail": {"height": 1}})J", "t")
                    .message()
                    .contains("unknown table \"nosuch\""));
    EXPECT_TRUE(loadLayout(QDir::tempPath() + "/no-such-folder", "gone", &def).message().contains("missing"));
}

TEST(LayoutEval, ValuesPrintAsStoredAndTotalsStayExact)
{
    const data::TableDef def = rowsDef();
    const data::Result<Layout> load = parseLayout(R"J({
        "groups": [{"by": "event",
                    "header": {"height": 12, "items": [{"text": "'EVENT ' + trim(event)", "w": 300}]},
                    "footer": {"height": 12, "items": [{"text": "'TOTAL ' + str(sum(amt)) + ' / ' + str(count())", "w": 300}]}}],
        "detail": {"height": 12, "items": [{"text": "rider", "w": 200}, {"text": "amt", "x": 200, "w": 100, "format": "money"},
                                           {"text": "rdate", "x": 300, "w": 100, "blankZero": true}]},
        "summary": {"height": 12, "items": [{"text": "'GRAND ' + money(sum(amt))", "w": 300}]}
    })J",
                                                  "t", &def);
    ASSERT_TRUE(load) << load.message().toStdString();

    QList<data::Record> rows;
    auto add = [&](const char* ev, const char* rider, qint64 cents, const char* date) {
        data::Record r(&def);
        r.setText(col::event, ev);
        r.setText(col::rider, rider);
        r.setInteger(col::amt, cents);
        r.setText(col::rdate, date);
        rows << r;
    };
    // 0.10 and 0.20 are chosen because binary floating point does not add them to exactly 0.30,
    // while sums of hundredths do.
    add("BARREL RACING", "ABLE, AL", 10, "2011-06-14");
    add("BARREL RACING", "BOND, BO", 20, "");
    add("POLE BENDING", "CRUZ, CY", 123456, "");

    PaginateOptions o;
    o.measure = fixedTextMeasure();
    const data::Result<PageModel> full = paginate(load.value, rows, {}, o);
    ASSERT_TRUE(full.ok());
    // The money format puts in a comma, 1,234.56, and str does not, 1234.56. BOND has no date, and
    // the empty item leaves nothing in the line.
    EXPECT_EQ(full.value.lines(),
              (QStringList{"EVENT BARREL RACING", "ABLE, AL 0.10 06/14/2011", "BOND, BO 0.20", "TOTAL 0.30 / 2",
                           "EVENT POLE BENDING", "CRUZ, CY 1,234.56", "TOTAL 1234.56 / 1", "GRAND 1,234.86"}));

    // The detail lines go, but their rows still count: the first group keeps 0.30 / 2.
    o.summaryOnly = true;
    EXPECT_EQ(paginate(load.value, rows, {}, o).value.lines(),
              (QStringList{"EVENT BARREL RACING", "TOTAL 0.30 / 2", "EVENT POLE BENDING", "TOTAL 1234.56 / 1",
                           "GRAND 1,234.86"}));

    // The options are used again, so the earlier setting has to be taken back first.
    o.summaryOnly = false;
    // Only BOND passes. POLE BENDING has no row left and prints neither header nor footer, and the
    // grand total falls to 0.20.
    o.condition = [](const data::Record& r) { return r.text(col::rider).startsWith("B"); };
    EXPECT_EQ(paginate(load.value, rows, {}, o).value.lines(),
              (QStringList{"EVENT BARREL RACING", "BOND, BO 0.20", "TOTAL 0.20 / 1", "GRAND 0.20"}));
}

TEST(LayoutPages, RowsFlowOntoPagesWithHeadersAndFooters)
{
    const data::TableDef def = rowsDef();
    // 792 high, margins 36: 720 usable; header 60, footer 60 leave 600 = 30 rows of 20
    const data::Result<Layout> load = parseLayout(R"J({
        "title": {"height": 0},
        "pageHeader": {"height": 60, "items": [{"text": "sysinfo.regname", "w": 300}, {"text": "xchoice4", "x": 300, "w": 200}]},
        "detail": {"height": 20, "items": [{"text": "rider", "w": 200}]},
        "pageFooter": {"height": 60, "items": [{"text": "'Page ' + str(pageno())", "w": 100}]}
    })J",
                                                  "t", &def);
    ASSERT_TRUE(load) << load.message().toStdString();
    QList<data::Record> rows;
    // 61 is two full pages of 30 and one row more, which puts a single rider on page 3.
    for (int i = 1; i <= 61; ++i) {
        data::Record r(&def);
        r.setText(col::rider, QStringLiteral("RIDER %1").arg(i));
        rows << r;
    }
    const data::TableDef* sysDef = data::findTable(tbl::sysinfo);
    data::Record sys(sysDef);
    sys.setText(fields::sysinfo::regname, "STATE HS RODEO ASSN");
    data::AppState state;
    state.set(vars::xchoice4, "** ALL Rodeos **");
    // The Environment is given the addresses of sys and state, so both must live until the last
    // paginate call below.
    Environment env{&sys, &state, QDate(2026, 12, 29)};
    PaginateOptions o;
    o.measure = fixedTextMeasure();
    const PageModel m = paginate(load.value, rows, env, o).value;
    ASSERT_EQ(m.pages.size(), 3);
    EXPECT_EQ(m.pages[0].lines().size(), 32);
    EXPECT_EQ(m.pages[0].lines().first(), "STATE HS RODEO ASSN ** ALL Rodeos **");
    EXPECT_EQ(m.pages[0].lines().at(30), "RIDER 30");
    EXPECT_EQ(m.pages[0].lines().last(), "Page 1");
    EXPECT_EQ(m.pages[2].lines(), (QStringList{"STATE HS RODEO ASSN ** ALL Rodeos **", "RIDER 61", "Page 3"}));

    // no rows: still one page with its headings
    EXPECT_EQ(paginate(load.value, {}, env, o).value.pages.size(), 1);
}

TEST(LayoutPages, AGroupRunningOntoANewPageRepeatsItsHeaderPlacesAndNoTimes)
{
    data::TableDef def = rowsDef();
    // Added before the layout is parsed and the records are made, since both use the field.
    def.fields << data::num("tyme", 7, 3);
    // 720 usable: the group header (20) and 35 rows of 20 fill the first page.
    const data::Result<Layout> load = parseLayout(R"J({
        "groups": [{"by": "event", "header": {"height": 20, "items": [{"text": "event", "w": 200}]}},
                   {"by": "rider", "repeatHeader": false, "header": {"height": 0}}],
        "detail": {"height": 20, "items": [{"text": "place(amt)", "w": 30}, {"text": "rider", "x": 40, "w": 200},
                   {"text": "tyme", "x": 250, "w": 60, "format": "time"},
                   {"label": "SLOW", "x": 320, "w": 60, "when": "tyme > 50"}]}
    })J",
                                                  "t", &def);
    ASSERT_TRUE(load) << load.message().toStdString();
    QList<data::Record> rows;
    for (int i = 1; i <= 40; ++i) {
        data::Record r(&def);
        r.setText(col::event, "BARREL RACING");
        r.setText(col::rider, QStringLiteral("R%1").arg(i));
        // R1 and R2 have 10.00, R3 has 9.97, and each later row is 0.01 lower. So two rows share
        // place 1, place 2 is left out, and from R3 on the place equals the row number.
        r.setFixed(col::amt, data::Fixed(i <= 2 ? 1000 : 1000 - i, 2));  // the first two tie
        // Row 1 gets 15.001. Row 40 gets 100.000, which prints as NT and, being over 50, also
        // brings out the SLOW label.
        r.setFixed(col::tyme, data::Fixed(i == 40 ? 100000 : 15000 + i, 3));
        rows << r;
    }
    data::AppState state;
    Environment env{nullptr, &state, QDate(2026, 12, 29)};
    PaginateOptions o;
    o.measure = fixedTextMeasure();
    const PageModel m = paginate(load.value, rows, env, o).value;
    ASSERT_EQ(m.pages.size(), 2);
    EXPECT_EQ(m.pages[0].lines().first(), "BARREL RACING");
    EXPECT_EQ(m.pages[0].lines().at(1), "1 R1 15.001");
    EXPECT_EQ(m.pages[0].lines().at(2), "1 R2 15.002") << "equal values share a place";
    EXPECT_EQ(m.pages[0].lines().at(3), "3 R3 15.003");
    EXPECT_EQ(m.pages[1].lines().first(), "BARREL RACING") << "the group's header again on its next page";
    // The first page took 35 rows; the place goes on at 36 after the page break.
    EXPECT_EQ(m.pages[1].lines().at(1), "36 R36 15.036");
    EXPECT_EQ(m.pages[1].lines().last(), "40 R40 NT SLOW");
}

TEST(LayoutPages, TextsAreCutToTheirWidth)
{
    const data::TableDef def = rowsDef();
    const data::Result<Layout> load = parseLayout(R"J({"font": {"size": 10},
        "detail": {"height": 40, "items": [{"text": "rider", "w": 25}, {"text": "event", "x": 100, "w": 26, "h": 40, "wrap": true}]}
    })J",
                                                  "t", &def);
    ASSERT_TRUE(load) << load.message().toStdString();
    data::Record r(&def);
    r.setText(col::rider, "O'NEIL, PAT");
    r.setText(col::event, "TEAM ROPING HEADS");
    PaginateOptions o;
    o.measure = fixedTextMeasure();  // 5 points a character at size 10
    const Page p = paginate(load.value, {r}, {}, o).value.pages.first();
    QStringList texts;
    // The items are read one by one, since lines() would join texts that stand at the same height.
    for (const PageItem& it : p.items) texts << it.text;
    // Five characters take 25 points, so both widths hold five and a sixth would need 30. The
    // rider is simply cut. The event wraps: TEAM, then ROPING broken into ROPIN and G, and HEADS
    // would be a fourth line, for which the height of 40 has no room.
    EXPECT_EQ(texts, (QStringList{"O'NEI", "TEAM", "ROPIN", "G"}));
}
