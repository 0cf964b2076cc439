#include "data/tables/tables.h"

namespace data::tables {

namespace {

// Every entry field, then the member's name, city and grade as printed, the
// event order, the place and the total points.
TableDef finalsWork(const char* name)
{
    TableDef t = scores();
    t.name = QString::fromLatin1(name);
    t.kind = TableKind::Work;
    t.tags.clear();
    t.fields += {text("finname", 26), text("city", 25), text("ridgrade", 12),
                 num("ord", 2),       num("rank", 2),   num("totpts", 7, 2)};
    return t;
}

}  // namespace

// The finals entries of the nationals report, and the same ranked.
TableDef natdata()
{
    return finalsWork("natdata");
}
TableDef natdata1()
{
    return finalsWork("natdata1");
}

// The ranked rows of one nationals page.
TableDef natpage(int page, bool b)
{
    const QByteArray name = "page" + QByteArray::number(page) + (b ? "b" : "");
    return finalsWork(name.constData());
}

// One record of 24 numbered slots, each a ranked row of a nationals page; a
// table of the database made with the others, not rebuilt by a run.
TableDef freport()
{
    TableDef t;
    t.name = "freport";
    for (int slot = 1; slot <= 24; ++slot) {
        const QByteArray n = QByteArray::number(slot);
        auto field = [&](const char* stem) { return QByteArray(stem) + n; };
        t.fields += {text(field("name").constData(), 26),  text(field("city").constData(), 25),
                     text(field("grade").constData(), 12), num(field("spts").constData(), 6, 2),
                     num(field("go1").constData(), 6, 2),  num(field("go2").constData(), 6, 2),
                     num(field("sgo").constData(), 6, 2),  num(field("avg").constData(), 6, 2),
                     num(field("bon").constData(), 6, 2),  num(field("tot").constData(), 7, 2)};
    }
    return t;
}

}  // namespace data::tables
