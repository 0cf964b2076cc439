/*
 * Checks address labels, the member list report and the delivered layout files. The member tests
 * seed rider rows, run the screen and judge the result by preview text, by the position of items
 * on the page or by the exported workbook. Members get the same first name, which lets labelCount
 * count labels by that word. The last test stands apart from the fixture and loads each delivered
 * layout from a folder of its own.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QJsonArray>
#include <QRadioButton>
#include <QSpinBox>

#include "data/delivered.h"
#include "readback.h"
#include "reports/layout.h"
#include "reports/scoresbyrodeo.h"
#include "reports/screens/labelsscreen.h"
#include "reports/screens/memberlistreportscreen.h"
#include "reports/screens/output.h"
#include "reports/screens/register.h"
#include "support/screenfixture.h"
#include "ui/outputrow.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

class MemberReports : public ::testing::Test, public ScreenDesk {
protected:
    MemberReports()
    {
        reports::registerScreens(registry);
        data::deliverFiles(path());
    }
    void member(const QString& last, const QString& grade)
    {
        add("rider", {{"lname", last},
                      {"fname", "PAT"},
                      {"fullname", last + ", PAT"},
                      {"grade", grade},
                      {"city", "AMES"},
                      {"st", "IA"}});
    }
    // The texts of the last preview, page by page.
    QList<QStringList> previewPages()
    {
        QList<QStringList> out;
        auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last());
        if (!doc) return out;
        for (const auto& p : doc->model().pages) out << p.lines();
        return out;
    }
    // Labels side by side may share a text line, so occurrences of PAT are counted instead of
    // lines. A last name holding PAT would add to the count.
    static int labelCount(const QList<QStringList>& pages)
    {
        int n = 0;
        for (const auto& p : pages)
            for (const QString& l : p) n += l.count("PAT");
        return n;
    }
};

}  // namespace

TEST_F(MemberReports, LabelsForEveryMemberOrOneGrade)
{
    for (const auto& [name, grade] : QList<QPair<QString, QString>>{
             {"ALPHA", "9"}, {"BRAVO", "10"}, {"CHARLIE", "11"}, {"DELTA", "12"}, {"ECHO", "6"}, {"FOXTROT", ""}})
        member(name, grade);
    runAs<reports::LabelsScreen>("labrpt1", [&](reports::LabelsScreen& s) {
        EXPECT_EQ(s.windowTitle(), "5160 (5960) Labels");
        EXPECT_FALSE(s.grade()->isEnabled());
        EXPECT_EQ(s.grade()->value(), 9);
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(labelCount(previewPages()), 6);

        click(s.byGrade());
        EXPECT_TRUE(s.grade()->isEnabled());
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(labelCount(previewPages()), 1);
        EXPECT_TRUE(previewPages().first().first().contains("ALPHA"));

        // The value 1 picks the grades that begin with that digit: BRAVO, CHARLIE and DELTA go in,
        // while 9, 6 and the blank grade stay out.
        s.grade()->setValue(1);
        click(s.outputs()->button(ui::OutScreen));
        EXPECT_EQ(labelCount(previewPages()), 3) << "grade 1 takes 10, 11 and 12";

        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/labels.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonArray rows =
        reportstest::readWorkbook(path() + "/labels.xls")["sheets"].toArray().at(0).toObject()["rows"].toArray();
    // A header and BRAVO, CHARLIE and DELTA: the workbook follows the grade choice still set on
    // the screen.
    ASSERT_EQ(rows.size(), 4);
    QStringList header;
    for (const auto& c : rows.at(0).toArray()) header << c.toObject()["v"].toString();
    EXPECT_EQ(header, (QStringList{"fname", "lname", "addr1", "city", "st", "zip"}));
    EXPECT_EQ(rows.at(1).toArray().at(1).toObject()["v"].toString(), "BRAVO");
    EXPECT_TRUE(tables.held().isEmpty());
}

TEST_F(MemberReports, ThirtyLabelsAPageAcrossThenDown)
{
    // Padding to two digits keeps the names distinct under a contains search; unpadded, M1 would
    // also be found in M10. The 31 members are one more than a page of 30 holds.
    for (int i = 1; i <= 31; ++i) member(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), "9");
    runAs<reports::LabelsScreen>("labrpt1", [&](reports::LabelsScreen& s) {
        click(s.outputs()->button(ui::OutScreen));
        click(s.outputs()->button(ui::OutExit));
    });
    auto doc = std::dynamic_pointer_cast<const reports::PageDocument>(ia.previews().last());
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->model().pages.size(), 2);
    const auto& first = doc->model().pages[0].items;
    // Returns the top left corner of the first item holding the text, or (-1, -1) if there is
    // none, which the M31 check uses to show absence from page 1.
    auto at = [](const QList<reports::PageItem>& items, const QString& text) {
        for (const auto& it : items)
            if (it.text.contains(text)) return it.rect.topLeft();
        return QPointF(-1, -1);
    };
    EXPECT_LT(at(first, "M01").x(), at(first, "M02").x()) << "across first";
    EXPECT_EQ(at(first, "M01").y(), at(first, "M03").y());
    // M03 shares the row of M01 and M04 starts a new one, so a row has three labels and a full
    // page ten rows.
    EXPECT_GT(at(first, "M04").y(), at(first, "M01").y()) << "then down";
    EXPECT_EQ(at(first, "M31"), QPointF(-1, -1));
    EXPECT_EQ(at(doc->model().pages[1].items, "M31"), at(first, "M01")) << "the 31st starts page 2 top left";
}

TEST_F(MemberReports, MemberListByGradeThenByName)
{
    // As text, 10 would sort before 6 and 9; the expected order is 6, 9, 10 with the blank grade
    // last.
    for (const auto& [name, grade] :
         QList<QPair<QString, QString>>{{"ADAMS", "10"}, {"BAKER", "6"}, {"CLARK", "9"}, {"DAVIS", ""}})
        member(name, grade);
    // Held on purpose, so that the first check in the callback can see the hold dropped.
    tables.useShared("sysinfo");
    runAs<reports::MemberListReportScreen>("memlist", [&](reports::MemberListReportScreen& s) {
        EXPECT_FALSE(tables.holdsShared("sysinfo")) << "the list closes every table on opening";
        EXPECT_EQ(s.windowTitle(), "Member List");
        EXPECT_FALSE(s.closable());
        click(s.outputs()->button(ui::OutScreen));
        QStringList order;
        const QStringList lines = previewPages().first();
        for (const QString& l : lines)
            for (const char* n : {"ADAMS", "BAKER", "CLARK", "DAVIS"})
                if (l.startsWith(n)) order << n;
        EXPECT_EQ(order, (QStringList{"BAKER", "CLARK", "ADAMS", "DAVIS"})) << lines.join("\n").toStdString();

        // Picks the second radio button, which sorts by last name; the workbook then starts with
        // ADAMS where grade order would start with BAKER.
        click(child<QWidget>(s, "sortChoice")->findChildren<QRadioButton*>().at(1));
        ia.answerOpenFile({ui::FileAnswer::Chosen, path() + "/members.xls"});
        click(s.outputs()->button(ui::OutSpreadsheet));
        click(s.outputs()->button(ui::OutExit));
    });
    const QJsonArray rows =
        reportstest::readWorkbook(path() + "/members.xls")["sheets"].toArray().at(0).toObject()["rows"].toArray();
    ASSERT_EQ(rows.size(), 5);
    QStringList header;
    for (const auto& c : rows.at(0).toArray()) header << c.toObject()["v"].toString();
    EXPECT_EQ(header, (QStringList{"fname", "lname", "addr1", "city", "st", "zip", "school", "grade", "phone"}));
    EXPECT_EQ(rows.at(1).toArray().at(1).toObject()["v"].toString(), "ADAMS") << "by last name now";
}

TEST(DeliveredLayouts, EveryLayoutLoads)
{
    DataFolder folder;
    EXPECT_TRUE(data::deliverFiles(folder.path()).isEmpty());
    const QStringList files = QDir(reports::layoutFolder(folder.path())).entryList({"*.json"}, QDir::Files);
    // Guards the loop: with no files found it would run zero times and pass.
    EXPECT_GE(files.size(), 2);
    for (const QString& f : files) {
        // Drops the five characters of ".json", as loadLayout takes the bare name.
        const QString name = f.chopped(5);
        const data::Result<reports::Layout> load = reports::loadLayout(folder.path(), name, reports::layoutRows(name));
        EXPECT_TRUE(load.ok()) << load.message().toStdString();
    }
}
