// Typed text never stores control characters; memos keep line breaks and tabs.
#include <gtest/gtest.h>

#include "data/appstate.h"
#include "data/names.h"
#include "data/outcome.h"
#include "data/settings.h"
#include "data/table.h"
#include "data/view.h"
#include "support/tempfolder.h"

using testsupport::DataFolder;

namespace {

// The character goes in as a QChar, so even NUL stays inside the string instead of ending it:
// "JO", NUL and "HN" make five characters.
QString withChar(const QString& before, QChar c, const QString& after)
{
    return before + c + after;
}

// Reads the database's last error, so it must be called straight after the refused write. The
// blank after %1 makes sure that the whole field name was matched, not the start of a longer one.
void expectRefused(data::Database& db, const char* field)
{
    const data::DbError e = db.lastError();
    EXPECT_EQ(e.kind, data::DbError::Refused);
    EXPECT_TRUE(e.message.contains(QStringLiteral("field %1 ").arg(field))) << e.message.toStdString();
    EXPECT_TRUE(data::Outcome::fromError(e).isRefused());
}

}  // namespace

TEST(TypedText, TextFieldsRefuseEveryControlCharacterOnEveryWrite)
{
    DataFolder f;
    data::Table rider(f.db, tbl::rider);
    data::Record kept = rider.blank();
    kept.setText(fields::rider::fname, "JOHN");
    kept.setText(fields::rider::city, "AMARILLO");
    // kept is reused below as the stored row: its id() picks the row to update.
    ASSERT_TRUE(rider.insert(kept));

    struct Case {
        const char* name;
        QChar c;
    };
    // Covers both ends of the range: NUL and the common breaks below 0x20, DEL at 0x7f, and 0x85
    // from the block above it.
    const Case cases[] = {{"CR", u'\r'},
                          {"LF", u'\n'},
                          {"tab", u'\t'},
                          {"ESC", QChar(0x1b)},
                          {"NUL", QChar(0)},
                          {"DEL", QChar(0x7f)},
                          {"C1 next line", QChar(0x85)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data::Record r = rider.blank();
        r.setText(fields::rider::fname, withChar("JO", c.c, "HN"));
        EXPECT_FALSE(rider.insert(r));
        expectRefused(f.db, "fname");

        data::Record changed = kept;
        changed.setText(fields::rider::city, withChar("AMA", c.c, "RILLO"));
        // Starts from a copy of the good row and writes only city, so the refusal can come from no
        // other field.
        EXPECT_FALSE(rider.updateFields(kept.id(), {"city"}, changed));
        expectRefused(f.db, "city");
    }
    EXPECT_EQ(rider.count(), 1);
    EXPECT_EQ(rider.byId(kept.id())->text(fields::rider::city), "AMARILLO");

    // Through a view: the whole commit is refused, nothing written.
    data::registerView({"typedview", "rider", "", {}, "id"});
    data::View v(f.db, "typedview");
    ASSERT_TRUE(v.open(data::AppState()));
    // A valid edit to the existing row waits in the same commit as the bad appended row.
    v.setValue(0, "lname", "SMITH");
    const int added = v.append(rider.blank());
    v.setValue(added, "school", withChar("TASCOSA", QChar(0x1b), "[2J"));
    EXPECT_FALSE(v.commit());
    expectRefused(f.db, "school");
    EXPECT_EQ(rider.count(), 1);
    // lname is still blank, so the valid edit was held back along with the bad row.
    EXPECT_EQ(rider.byId(kept.id())->text(fields::rider::lname), "");

    // A setting written on its own.
    data::Settings s(f.db);
    EXPECT_FALSE(s.writeField("regname", withChar("SOUTH", u'\n', "PLAINS")));
    expectRefused(f.db, "regname");
    // The text was not cut at the line break and stored as SOUTH either.
    EXPECT_NE(s.read()->text(fields::sysinfo::regname), "SOUTH");
}

TEST(TypedText, MemosKeepLineBreaksAndTabsButNoOtherControlCharacter)
{
    DataFolder f;
    data::Table rider(f.db, tbl::rider);
    data::Record r = rider.blank();
    // Holds a CR LF pair, a tab and a lone LF; the text must come back unchanged, with no line
    // ending converted.
    const QString notes = QStringLiteral("Paid in cash\r\nsee office\tfile 3\nlast line");
    r.setText(fields::rider::notes, notes);
    ASSERT_TRUE(rider.insert(r));
    EXPECT_EQ(rider.byId(r.id())->text(fields::rider::notes), notes);

    r.setText(fields::rider::notes, withChar("Paid", QChar(0x1b), ""));
    EXPECT_FALSE(rider.updateFields(r.id(), {"notes"}, r));
    expectRefused(f.db, "notes");
    EXPECT_TRUE(f.db.lastError().message.contains("other than line breaks and tabs"));
    // The refused update leaves the earlier memo in place.
    EXPECT_EQ(rider.byId(r.id())->text(fields::rider::notes), notes);

    data::Settings s(f.db);
    // offemail follows the memo rule, unlike regname above, which refuses a line feed.
    ASSERT_TRUE(s.writeField("offemail", "office@example.com\r\nsecretary@example.com"));
    EXPECT_EQ(s.read()->text(fields::sysinfo::offemail), "office@example.com\r\nsecretary@example.com");
    EXPECT_FALSE(s.writeField("offemail", withChar("office", QChar(0), "@example.com")));
    expectRefused(f.db, "offemail");
}
