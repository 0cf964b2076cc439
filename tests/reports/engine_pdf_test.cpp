/*
 * Lays out 80 rows, writes them to a PDF in a temporary folder and reads the text back with
 * pdftotext, which must be installed. The checks thus cover the written file as well as the page
 * model. Writing into a folder that does not exist must give a failed Outcome with a message.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/names.h"
#include "readback.h"
#include "reports/layout.h"
#include "reports/paginate.h"
#include "reports/render.h"
#include "support/qtprint.h"

using namespace reports;

namespace {
// The fields of the test's own rows.
namespace col {
constexpr data::Name rider{u"rider"}, amt{u"amt"};
}
}  // namespace

TEST(PdfRender, EveryRowAndHeadingReadsBackFromTheFile)
{
    data::TableDef def;
    def.name = "t";
    def.fields = {data::text("rider", 36), data::num("amt", 9, 2)};
    const data::Result<Layout> load = parseLayout(R"J({
        "caption": "Test Report",
        "pageHeader": {"height": 30, "items": [{"text": "sysinfo.regname", "w": 300, "font": {"size": 14, "bold": true}},
                                                {"line": [0, 24, 540, 24]}]},
        "detail": {"height": 14, "items": [{"text": "rider", "w": 200}, {"text": "amt", "x": 200, "w": 80, "align": "right"}]},
        "summary": {"height": 14, "items": [{"box": [0, 0, 280, 14]}, {"text": "'Total ' + money(sum(amt))", "x": 2, "w": 270}]}
    })J",
                                                  "t", &def);
    ASSERT_TRUE(load) << load.message().toStdString();
    QList<data::Record> rows;
    for (int i = 1; i <= 80; ++i) {
        data::Record r(&def);
        r.setText(col::rider, QStringLiteral("RIDER NUMBER %1").arg(i));
        // The amounts run from 10.01 to 10.80; their sum is 80 times 10.00 plus 32.40, which is
        // 832.40.
        r.setInteger(col::amt, 1000 + i);
        rows << r;
    }
    data::Record sys(data::findTable(tbl::sysinfo));
    sys.setText(fields::sysinfo::regname, "STATE HS RODEO ASSN");
    const data::Result<PageModel> p = paginate(load.value, rows, Environment{&sys, nullptr, {}});
    ASSERT_TRUE(p.ok());
    // Of 720 usable points the header takes 30, and 690 hold 49 rows of 14. The other 31 rows and
    // the summary go on page 2.
    ASSERT_EQ(p.value.pages.size(), 2);

    QTemporaryDir dir;
    const data::Outcome written = writePdf(dir.filePath("r.pdf"), p.value);
    ASSERT_TRUE(written.ok()) << written.message.toStdString();
    const QString text = reportstest::pdfText(dir.filePath("r.pdf"));
    EXPECT_EQ(text.count("STATE HS RODEO ASSN"), 2);
    // The blank after the number keeps RIDER NUMBER 1 from being found in RIDER NUMBER 10.
    for (int i = 1; i <= 80; ++i) EXPECT_TRUE(text.contains(QStringLiteral("RIDER NUMBER %1 ").arg(i))) << i;
    EXPECT_TRUE(text.contains("10.80"));
    EXPECT_TRUE(text.contains("Total 832.40"));
    // pdftotext ends each page with a form feed, so two of them mean two pages.
    EXPECT_EQ(text.count('\f'), 2);

    const data::Outcome refused = writePdf(dir.filePath("no/such/folder/r.pdf"), p.value);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.message.isEmpty());
}
