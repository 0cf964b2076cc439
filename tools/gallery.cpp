// Renders screens to PNG files without a display, to look at their layout:
//   rd_gallery OUTDIR [SCREEN[:MODE]...]   (default: every registered screen, mode C)
//   rd_gallery --list                      (the registered screens, one a line)
// A relative OUTDIR is taken from the folder the tool is called in.
// Each screen opens over a fresh data folder with a few sample rows; message
// boxes are answered No and written to OUTDIR/messages.txt.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include "app/allscreens.h"
#include "app/startup.h"
#include "data/appstate.h"
#include "data/appvars.h"
#include "data/clock.h"
#include "data/database.h"
#include "data/tableuse.h"
#include "ui/appcontext.h"
#include "ui/interaction.h"
#include "ui/registry.h"
#include "ui/screen.h"

namespace {

// Stands in for the user: each request is answered at once, so no dialog can hold up a run without
// a display.
class GalleryInteraction : public ui::Interaction {
public:
    explicit GalleryInteraction(const QString& out) : out_(out), log_(QDir(out).filePath("messages.txt")) {}
    ui::Button message(const ui::MessageBox& b) override
    {
        note("message", b.title + " | " + b.text);
        // No is chosen wherever the box offers it, so a question such as a delete is turned down;
        // other boxes get Ok.
        return b.buttons & static_cast<int>(ui::Button::No) ? ui::Button::No : ui::Button::Ok;
    }
    void timedMessage(const ui::TimedMessage& m) override { note("timed", m.text); }
    void bell() override {}
    ui::FileAnswer openFile(const ui::FileDialog&) override { return {}; }
    QString saveFile(const ui::FileDialog&) override { return {}; }
    QString pickPicture(const QString&) override { return {}; }
    QString pickFolder(const QString&) override { return {}; }
    bool choosePrinter(QPrinter&) override { return false; }
    void runScreen(ui::Screen& s) override
    {
        // Counts the screens being shown. While events run below, a screen may ask for another;
        // that one is only noted in the log.
        if (depth_ > 0) {  // children are not opened: the gallery shows one screen at a time
            note("child", s.screenName());
            return;
        }
        ++depth_;
        s.start();
        // Several rounds, because handling one event can queue more, such as layout and paint work
        // that must be done before the picture is taken.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        s.grab().save(QDir(out_).filePath(s.screenName() + ".png"));
        s.hide();
        --depth_;
    }
    void note(const QString& kind, const QString& text)
    {
        // Opened on the first note and added to, so the lines of earlier runs into the same folder
        // remain.
        if (!log_.isOpen()) log_.open(QIODevice::Append | QIODevice::Text);
        QTextStream(&log_) << kind << ": " << text << "\n";
    }

private:
    QString out_;
    QFile log_;
    int depth_ = 0;
};

void sampleRows(data::Database& db)
{
    // A failed statement ends the program with the database's message, since pictures of
    // half-filled screens would mislead.
    const auto must = [&db](bool ok) {
        if (!ok) qFatal("gallery: sample rows: %s", qPrintable(db.lastError().userMessage()));
    };
    must(
        db.exec("INSERT INTO events (event, porder, t_or_s, lev, etype) VALUES ('BAREBACK RIDING', 1, 'S', 1, 'S'), "
                "('BARREL RACING', 2, 'T', 1, 'S'), ('TEAM ROPING', 3, 'T', 2, 'S')"));
    must(db.exec("UPDATE events SET tevent=1 WHERE event='TEAM ROPING'"));
    must(db.exec(
        "INSERT INTO rider (ridnum, fname, lname, fullname, clss, member, city, st, phone, email, natmemnum) VALUES "
        "(1, 'JOHN', 'SMITH', 'SMITH, JOHN', 'HS', 1, 'AMARILLO', 'TX', '806-555-1234', 'js@example.com', 'TX0001'), "
        "(2, 'AMY', 'ADAMS', 'ADAMS, AMY', 'JH', 1, 'LUBBOCK', 'TX', '806-555-9876', '', 'JTX0002')"));
    must(
        db.exec("INSERT INTO rodeo (rodnum, rname, rcity, rdate, fstgo, fstpcent, assocfee, payplace) VALUES "
                "(1, 'SPRING ROUNDUP', 'AMARILLO', '2027-03-20', 1, 10000, 100, 4)"));
    // Matches the highest rider and rodeo numbers inserted above.
    must(db.exec("UPDATE sysinfo SET ridnum=2, rodnum=1"));
    must(db.exec("INSERT INTO titles (position) VALUES ('PRESIDENT'), ('SECRETARY')"));
    must(db.exec("INSERT INTO ridclass (ridclss) VALUES ('HIGH SCHOOL'), ('JUNIOR HIGH')"));
    must(db.exec("INSERT INTO pnames (perfn) VALUES ('SATURDAY AM'), ('SUNDAY PM')"));
}

}  // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is built, which picks its platform at that point.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    const QStringList args = qapp.arguments();
    if (args.size() < 2) return 64;
    // Answered before any folder or database is made, so listing needs no OUTDIR.
    if (args[1] == QLatin1String("--list")) {
        ui::ScreenRegistry registry;
        app::registerAllScreens(registry, nullptr);
        QTextStream(stdout) << registry.names().join(QLatin1Char('\n')) << Qt::endl;
        return 0;
    }
    // Taken before the data folder becomes the current folder.
    const QString out = QDir(args[1]).absolutePath();
    if (!QDir().mkpath(out)) return 73;
    // Declared before the database, so the database is destroyed first and the folder is removed
    // after it.
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    data::Database db;
    data::AppState state;
    if (!app::startUp(dir.path(), db, state).ok()) return 2;
    sampleRows(db);

    data::Clock clock;
    // A fixed seed gives the same random values on each run, so pictures can be compared.
    data::Random random(1);
    data::TableUse tables(dir.path());
    ui::ScreenRegistry registry;
    GalleryInteraction interaction(out);
    QMainWindow host;
    host.resize(1024, 768);
    ui::AppContext ctx;
    ctx.db = &db;
    ctx.state = &state;
    ctx.tables = &tables;
    ctx.interaction = &interaction;
    ctx.registry = &registry;
    ctx.clock = &clock;
    ctx.random = &random;
    ctx.host = &host;

    app::registerAllScreens(registry, nullptr);

    QStringList names = args.mid(2);
    if (names.isEmpty()) names = registry.names();
    for (const QString& n : names) {
        QString mode = "C";
        QString name = n;
        if (n.contains(':')) {  // e.g. rodeo4:A
            // "rodeo4:A" gives the name rodeo4 and the mode A; without a colon the mode stays C.
            name = n.section(':', 0, 0);
            mode = n.section(':', 1);
        }
        // Set again for each screen, because the one before may have changed them. Rodeo 1 and
        // rider 1 are among the sample rows.
        state.set(vars::add_upd, mode);
        state.set(vars::xrodnum, 1);
        state.set(vars::xrodeo, 1);
        state.set(vars::xrider, 1);
        state.set(vars::xcid, "qvmain");
        interaction.note("screen", n);
        registry.open(name, ctx, &host);
        // Frees what the screen still holds, so the next one starts with no tables in use.
        tables.closeAll();
    }
    return 0;
}
