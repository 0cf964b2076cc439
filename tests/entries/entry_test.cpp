/*
 * Checks what an entry takes over from a member's record, and which rows the named views pick for
 * the entry screen. The first test feeds padded and overlong names through takeMember and reads
 * them back from the entry and from its partner fields. The second stores rows that should and
 * should not match, sets the variables in an AppState and then opens each view with it.
 */
#include "entries/entry.h"

#include <gtest/gtest.h>

#include "data/appstate.h"
#include "data/appvars.h"
#include "data/names.h"
#include "data/view.h"
#include "support/tempfolder.h"

using entries::Entry;
using testsupport::DataFolder;

TEST(EntryRecord, NamesAndCitiesAsTheEntryStoresThem)
{
    struct Case {
        QString lname, fname, city, st, rider, ridecity;
    } cases[] = {
        {"SMITH   ", "JOHN  ", "  CODY ", "WY", "SMITH, JOHN", "CODY, WY"},
        // 20 + 2 + 15 characters are cut to the field's 36
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNO", "LANDER", "WY", "ABCDEFGHIJKLMNOPQRST, ABCDEFGHIJKLMN",
         "LANDER, WY"},
    };
    for (const Case& c : cases) {
        data::Record r(data::findTable(tbl::rider));
        r.setText(fields::rider::lname, c.lname);
        r.setText(fields::rider::fname, c.fname);
        r.setText(fields::rider::city, c.city);
        r.setText(fields::rider::st, c.st);
        r.setText(fields::rider::natmemnum, "WY0123");
        r.setInteger(fields::rider::bcknum, 21);
        r.setInteger(fields::rider::ridnum, 101);
        r.setLogical(fields::rider::member, true);
        Entry e;
        e.takeMember(r);
        // Names are trimmed before they are joined; otherwise the padding of "SMITH   " would
        // stand before the comma.
        EXPECT_EQ(e.rider(), c.rider);
        EXPECT_EQ(e.record().text(fields::scores::ridecity), c.ridecity);
        // The same member as a partner's entry would hold it: ridnum 101 arrives as ridnumt,
        // bcknum 21 as bknumt.
        const entries::PartnerFields p = e.asPartner();
        EXPECT_EQ(p.ridnumt, 101);
        EXPECT_EQ(p.ridert, c.rider);
        EXPECT_EQ(p.bknumt, 21);
        EXPECT_EQ(p.ridertid, "WY0123");
    }
}

TEST(EntryRecord, ViewsOfTheEntryScreenSelectByTheirVariables)
{
    DataFolder f;
    f.add("ridevent", {{"ridnum", 101}, {"event", "BAREBACK"}, {"eorder", 3}});
    f.add("ridevent", {{"ridnum", 102}, {"event", "BAREBACK"}, {"eorder", 3}});
    f.add("ridevent", {{"ridnum", 101}, {"event", "BARREL RACING"}, {"eorder", 1}});
    // teamview: orphans of the rodeo (by number) and event in the sought position, not the member's own
    auto team = [&](qint64 rodnum, const char* rname, int teampos, qint64 ridnum, qint64 ridnumt, const char* rider) {
        f.add("scores", {{"rodnum", rodnum},
                         {"rname", rname},
                         {"event", "TEAM ROPING"},
                         {"teampos", teampos},
                         {"ridnum", ridnum},
                         {"ridnumt", ridnumt},
                         {"rider", rider}});
    };
    team(12, "SPRING RODEO", 1, 103, 0, "JONES, AMY");
    team(12, "SPRING RODEO", 1, 105, 0, "ADAMS, SUE");
    team(12, "SPRING RODEO", 1, 106, 107, "PAIRED, PAT");  // already has a partner
    team(12, "SPRING RODEO", 2, 108, 0, "HEELER, HAL");    // the same position as the member
    team(14, "SPRING RODEO", 1, 109, 0, "OTHER, RODEO");   // a rodeo of the same name
    team(12, "SPRING RODEO", 1, 104, 0, "OWN, ENTRY");     // the member's own header entry

    data::AppState st;
    st.set(vars::xrider, 101);
    data::View ride(f.db, "rideview");
    ASSERT_TRUE(ride.open(st));
    ASSERT_EQ(ride.size(), 2);
    // Stored last but with eorder 1, so it comes before BAREBACK with 3.
    EXPECT_EQ(ride.row(0).text(fields::ridevent::event), "BARREL RACING");

    st.set(vars::xrodnum, 12);
    // The trailing spaces must not keep the view from matching the stored "TEAM ROPING".
    st.set(vars::xevent, QString("TEAM ROPING   "));
    st.set(vars::xteampos, 1);
    // Member 104 also has an unpaired header entry, which only this variable rules out.
    st.set(vars::xridnum, 104);
    data::View tv(f.db, "teamview");
    ASSERT_TRUE(tv.open(st));
    QStringList names;
    for (const auto& r : tv.records()) names << r.text(fields::scores::rider);
    // Two of the six entries remain, sorted by rider although JONES was stored first.
    EXPECT_EQ(names, QStringList({"ADAMS, SUE", "JONES, AMY"}));

    // With no entry chosen the view must still open, and hold no rows.
    st.set(vars::xscnum, Entry::kNoEntry);
    data::View fees(f.db, "scfeeview");
    ASSERT_TRUE(fees.open(st));
    EXPECT_EQ(fees.size(), 0);
}
