/*
 * Describes the rider table, one row per member, with the tags its rows can be searched and sorted
 * by. Other tables refer to a member through ridnum, which they declare as a number of 7 digits
 * too, so a change of its width here has to be made there as well.
 */
#include "data/tables/tables.h"

namespace data::tables {

TableDef rider()
{
    TableDef t;
    t.name = "rider";
    // The width of fullname follows from its parts: 20 for lname, 2 for the comma and space, and
    // 15 for fname make 37. Widening either name means widening fullname too, or long names are
    // cut.
    t.fields = {
        // identity and contact
        num("ridnum", 7),
        text("fname", 15),
        text("lname", 20),
        text("fullname", 37),
        text("morf", 1),
        date("bday"),
        num("age", 2),
        text("ssn", 11),
        text("addr1", 40),
        text("addr2", 40),
        text("city", 25),
        text("st", 2),
        text("zip", 7),
        text("phone", 12),
        text("cphone", 12),
        text("email", 50),
        // membership
        logical("member"),
        logical("rookie"),
        num("memyear", 4),
        date("membdate"),
        text("clss", 20),
        text("natmemnum", 7),
        text("ropinst", 2),
        num("region", 2),
        text("rnumber", 2),
        num("plenz_yrs", 1),
        num("jhyrs", 1),
        num("bcknum", 5),
        num("fbacknum", 6),
        text("title", 35),
        logical("natsend"),
        // school and family
        text("school", 40),
        text("schtype", 7),
        text("grade", 2),
        text("moth_f", 20),
        text("moth_l", 20),
        text("fath_f", 20),
        text("fath_l", 20),
        text("coname", 40),
        // event interests, then the sponsor teams
        logical("bcalf"),
        logical("bsteer"),
        logical("bbare"),
        logical("bsaddle"),
        logical("bbull"),
        logical("gteam"),
        logical("gbarrel"),
        logical("gpole"),
        logical("gqueen"),
        logical("ggoat"),
        logical("gbreak"),
        logical("gcut"),
        logical("bchute"),
        logical("ribbon"),
        logical("bacsaddle"),
        logical("bacbare"),
        logical("rifle"),
        logical("trap"),
        logical("quirnt"),
        logical("quirnet"),
        logical("quirnat"),
        logical("quirncapt"),
        // clothing sizes
        text("shirt", 10),
        text("jeans", 10),
        text("boots", 10),
        text("hat", 10),
        text("jacket", 10),
        // status
        date("inssent"),
        date("stateinfo"),
        date("natinfo"),
        logical("sndmail"),
        num("aapts", 9, 2),
        memo("notes"),
    };
    // An IndexTag holds just a name and key columns, with no mark for uniqueness, so nothing in
    // this definition bars two rows with the same ridnum or email. rname and fullname are two tags
    // over the same column and give the same order. aapts is the one descending tag, so the
    // highest points come first: 250.00 before 90.50.
    t.tags = {
        tag("ridnum", {"ridnum"}),
        // trimmed last name + ", " + trimmed first name: exactly what fullname holds
        tag("rname", {"fullname"}),
        tag("lname", {"lname"}),
        tag("fullname", {"fullname"}),
        tag("email", {"email"}),
        tag("phone", {"phone"}),
        tag("natmemnum", {"natmemnum"}),
        tag("school", {"school"}),
        tag("bday", {"bday"}),
        tag("ssn", {"ssn"}),
        tag("clss", {"clss"}),
        tagDesc("aapts", "aapts"),
        tag("grade", {"grade"}),
    };
    return t;
}

}  // namespace data::tables
