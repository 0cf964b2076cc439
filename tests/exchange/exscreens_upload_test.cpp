/*
 * Sends the generated web pages to real FTP servers on the local machine and compares what arrives
 * with what was made. The servers start once for the whole run and are shared, so each UploadDesk
 * empties their folders and rename logs when it is destroyed. A test picks a server, generates
 * pages, presses the send button and then looks at the message boxes, the remote folder and the
 * order of renames. Failure cases cover a wrong password, a cancelled transfer, a list entry
 * outside the data folder and the choice of encryption.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "data/options.h"
#include "data/settings.h"
#include "data/table.h"
#include "exchange/ftpupload.h"
#include "exchange/screens/register.h"
#include "exchange/screens/webgenscreen.h"
#include "peers.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Three FTP servers on 127.0.0.1 for the whole test binary: a plain one, one
// that takes uploads slowly, and one that offers TLS with a self-signed
// certificate (when openssl and python3-openssl are there).
class FtpServers : public ::testing::Environment {
public:
    // Set in SetUp, so it can be used from tests and fixtures but not during static
    // initialization.
    static FtpServers* instance;
    // Starts each server with its own temporary root and learns its port from a file the server
    // writes. A server that fails to start keeps port 0, which the tests check before using it.
    void SetUp() override
    {
        instance = this;
        const QString pem = peers::testCertificate(&whyNoTls);
        for (int i = 0; i < 3; ++i) {
            Server& s = servers[i];
            s.root = std::make_unique<QTemporaryDir>();
            const QString portFile = s.root->filePath("port");
            // The port file and rename log lie beside site, not in it, so they do not turn up
            // among the uploaded files.
            QDir(s.root->path()).mkpath("site/results");
            // Only server 1 gets a non-zero fourth argument, which makes it the slow one; server 2
            // alone gets a certificate path added at the end.
            QStringList args = {QStringLiteral(RD_FTPSERVER), s.root->filePath("site"), portFile,
                                i == 1 ? "262144" : "0", s.renamedLog()};
            if (i == 2) {
                // Without a certificate server 2 has a root but no process, so TearDown has to
                // test process and the UploadDesk destructor tests root.
                if (pem.isEmpty()) continue;
                args << pem;
            }
            s.process = std::make_unique<QProcess>();
            s.process->start("/usr/bin/python3", args);
            // Waits at most 200 times 25 ms, about 5 seconds, and gives up sooner if the process
            // has already ended.
            for (int t = 0; t < 200 && !QFile::exists(portFile) && s.process->state() != QProcess::NotRunning; ++t)
                QThread::msleep(25);
            QFile f(portFile);
            if (f.open(QIODevice::ReadOnly)) s.port = f.readAll().toInt();
            // Keeps the server's own error output, so that the skipped TLS test can say why.
            if (i == 2 && s.port == 0)
                whyNoTls = "the FTP server with TLS did not start (python3-openssl missing?): " +
                           QString::fromUtf8(s.process->readAllStandardError());
        }
    }
    void TearDown() override
    {
        for (auto& s : servers)
            if (s.process) {
                s.process->kill();
                // Waits for the process to end before the temporary folders it works in are
                // removed.
                s.process->waitForFinished(3000);
            }
    }
    // Members are destroyed in reverse order, so process goes before root and the folder outlives
    // the server using it.
    struct Server {
        std::unique_ptr<QTemporaryDir> root;
        std::unique_ptr<QProcess> process;
        int port = 0;
        QString results() const { return root->filePath("site/results"); }
        QString renamedLog() const { return root->filePath("renamed.log"); }
        // The files renamed into place, in the order it happened.
        QStringList renamed() const
        {
            // No log means nothing has been renamed yet, which reads as an empty list.
            QFile f(renamedLog());
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
        }
    };
    Server servers[3];
    QString whyNoTls;  // why server 2 is not there
};
FtpServers* FtpServers::instance = nullptr;
// Registered during static initialization, before the tests run. GoogleTest takes ownership of the
// object, so nothing here deletes it.
const auto* const kServers = ::testing::AddGlobalTestEnvironment(new FtpServers);

// A fresh data folder with three rodeos, a score for each, FTP settings and installed hot keys.
// The keys member needs ctx, which comes from a base class and so exists before it.
struct UploadDesk : ::testing::Test, ScreenDesk {
    UploadDesk() : keys(ctx)
    {
        exchange::registerScreens(registry);
        keys.install();
        ctx.hotKeys = &keys;
        data::Settings s(db);
        // The region number shows up in the page names: 3 gives rgn3.htm, rgn3rod1.htm and so on.
        s.writeField("regnum", 3);
        s.writeField("ftpuser", "office");
        EXPECT_TRUE(s.writeFtpPassword("s3cret"));
        add("rodeo", {{"rodnum", 1}, {"rname", "ONE"}, {"rdate", "2027-05-01"}});
        add("rodeo", {{"rodnum", 4}, {"rname", "FOUR"}, {"rdate", "2027-06-01"}});
        // Number 10 makes the order visible: by number the pages run 1, 4, 10, but sorted as text
        // 10 would come before 4.
        add("rodeo", {{"rodnum", 10}, {"rname", "TEN"}, {"rdate", "2027-07-01"}});
        add("scores", {{"rodnum", 1}, {"event", "BULL RIDING"}, {"rider", "A"}, {"posdraw", 1}});
        add("scores", {{"rodnum", 4}, {"event", "BULL RIDING"}, {"rider", "B"}, {"aapts", "2.00"}});
        add("scores", {{"rodnum", 10}, {"event", "BULL RIDING"}, {"rider", "C"}, {"posdraw", 2}});
        for (const char* pdf : {"satperfjh.pdf", "sunperfjh.pdf"}) {
            QFile f(QDir(path()).filePath(pdf));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            // Each PDF contains its own name, so a mix-up between the two would show when contents
            // are compared.
            f.write(QByteArray("%PDF-1.4 ") + pdf);
        }
    }
    // Takes the hot keys out while the desk still exists, then clears what the test left on the
    // shared servers. Without that, the checks for an empty folder or an exact rename log would
    // fail in the next test.
    ~UploadDesk() override
    {
        keys.uninstall();
        for (auto& s : FtpServers::instance->servers) {
            if (!s.root) continue;
            for (const QString& f : QDir(s.results()).entryList(QDir::Files))
                QFile::remove(QDir(s.results()).filePath(f));
            QFile::remove(s.renamedLog());
        }
    }
    // Writes the host with its port, which is known only once the server runs. The ftphost setting
    // therefore has to be made in each test, before sending.
    void useServer(int i)
    {
        ASSERT_GT(FtpServers::instance->servers[i].port, 0) << "the FTP server did not start";
        data::Settings(db).writeField("ftphost", QString("127.0.0.1:%1").arg(FtpServers::instance->servers[i].port));
    }
    QString results(int i) const { return FtpServers::instance->servers[i].results(); }
    // The marker keeps a file that is not there apart from one that is empty.
    QByteArray local(const QString& name)
    {
        QFile f(QDir(path()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QByteArray remote(int i, const QString& name)
    {
        QFile f(QDir(results(i)).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Joins title and text with a bar, so one comparison covers both, as in "Problem!|CONNECT
    // ERROR".
    QStringList boxes() const
    {
        QStringList out;
        for (const auto& c : ia.callsOf("message")) out << c.title + "|" + c.text;
        return out;
    }
    ui::HotKeys keys;
};

// The files in the order they must go up: the workbook, the two PDFs, the region page, the rodeo
// pages by number, then the remaining pages. Tests compare it with the rename log, and the cancel
// test takes its first five entries.
const QStringList kSite = {"trope.xls",    "satperfjh.pdf", "sunperfjh.pdf", "rgn3.htm",   "rgn3rod1.htm",
                           "rgn3rod4.htm", "rgn3rod10.htm", "rgn3aa.htm",    "rgn3ev.htm", "rgn3rs.htm"};

}  // namespace

// The second argument selects the text: 3 with 2048 bytes shows the running count, -1 shows the
// end message for 2 seconds, and 0 with no bytes shows nothing.
TEST(FtpProgress, TheProgressTexts)
{
    auto m = exchange::ftpProgressMessage(2048, 3);
    EXPECT_TRUE(m.show && m.noWait);
    EXPECT_EQ(m.text, "Downloaded: 2048 bytes (Alt-X to cancel)");
    m = exchange::ftpProgressMessage(2048, -1);
    EXPECT_EQ(m.text, "Download finished...");
    EXPECT_EQ(m.seconds, 2);
    EXPECT_FALSE(exchange::ftpProgressMessage(0, 0).show);
}

TEST_F(UploadDesk, SendToInternetUploadsTheListAndErasesTheWorkbook)
{
    useServer(0);
    QByteArray sent;
    runInFront("webgen", [&](ui::Screen& s) {
        auto& w = dynamic_cast<exchange::WebGenScreen&>(s);
        press(w, "Generate Pages");
        // Read before sending, so the uploaded page is also compared with what was generated and
        // not only with the local file afterwards.
        sent = local("rgn3rod4.htm");
        press(w, "Send to Internet");
    });
    EXPECT_TRUE(boxes().isEmpty()) << boxes().join("\n").toStdString();
    for (const QString& f : kSite) {
        // The workbook is erased locally after the upload, so there is nothing to compare it with;
        // the checks below only ask that the remote copy has content and the local one is gone.
        if (f == "trope.xls") continue;
        EXPECT_EQ(remote(0, f), local(f)) << f.toStdString();
    }
    EXPECT_EQ(remote(0, "rgn3rod4.htm"), sent);
    EXPECT_FALSE(remote(0, "trope.xls").isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(path()).filePath("trope.xls")));
    EXPECT_TRUE(QDir(results(0)).entryList({"*.part"}, QDir::Files).isEmpty());
    EXPECT_EQ(FtpServers::instance->servers[0].renamed(), kSite);  // stored in list order
    QStringList transfers;
    // Cuts the bare file name out of the message: the prefix is 17 characters long and the ending,
    // three dots and two spaces, is 5.
    for (const QString& t : ia.timedTexts())
        if (t.startsWith("TRANSFER OF FILE ")) transfers << t.mid(17).chopped(5);
    EXPECT_EQ(transfers, kSite);
    const QStringList texts = ia.timedTexts();
    EXPECT_TRUE(texts.contains("Alt-x to abort transfer..."));
    EXPECT_LT(texts.indexOf("Connecting to Marrowen Website...please wait!"),
              texts.indexOf("Beginning process to update Website data..."));
    EXPECT_EQ(texts.mid(texts.size() - 2),
              (QStringList{"Marrowen Website Closed", "Marrowen DATA HAS BEEN UPDATED..."}));
    // Alt+X is taken only for the length of the transfer and must be free again afterwards.
    EXPECT_FALSE(keys.isBound(QKeySequence(Qt::ALT | Qt::Key_X)));

    // Again without a new generation: the workbook is gone, nothing new goes up.
    ia.clearCalls();
    // The workbook is first in the list, so its absence stops the second attempt before any other
    // file is sent. The remote folder keeps the files of the first upload, which is why their
    // number is unchanged.
    ia.answerMessage(ui::Button::Ok, "FILE TRANSFER (SEND) ERROR ");
    run("webgen", [&](ui::Screen& s) { press(dynamic_cast<exchange::WebGenScreen&>(s), "Send to Internet"); });
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].startsWith("Problem!|FILE TRANSFER (SEND) ERROR 37...  \r"));
    EXPECT_TRUE(boxes()[0].contains("trope.xls"));
    EXPECT_EQ(ia.callsOf("message")[0].icon, ui::Icon::None);
    EXPECT_EQ(FtpServers::instance->servers[0].renamed(), kSite);  // nothing new
    EXPECT_EQ(QDir(results(0)).entryList(QDir::Files).size(), kSite.size());
}

TEST_F(UploadDesk, AWrongPasswordIsAConnectErrorAndSendsNothing)
{
    useServer(0);
    ASSERT_TRUE(data::Settings(db).writeFtpPassword("wrong-pass"));
    ia.answerMessage(ui::Button::Ok, "CONNECT ERROR 67... \r");
    run("webgen", [&](ui::Screen& s) {
        auto& w = dynamic_cast<exchange::WebGenScreen&>(s);
        press(w, "Generate Pages");
        press(w, "Send to Internet");
        EXPECT_TRUE(s.isVisible());
        EXPECT_FALSE(keys.isBound(QKeySequence(Qt::ALT | Qt::Key_X)));
    });
    EXPECT_TRUE(QDir(results(0)).entryList(QDir::Files).isEmpty());
    // The workbook is erased only after a successful upload, so it must still be there for another
    // try.
    EXPECT_TRUE(QFile::exists(QDir(path()).filePath("trope.xls")));
    // Neither the password in use nor the earlier one may appear in any text shown to the user.
    for (const auto& c : ia.calls()) {
        EXPECT_FALSE(c.text.contains("wrong-pass")) << c.text.toStdString();
        EXPECT_FALSE(c.text.contains("s3cret")) << c.text.toStdString();
    }
}

TEST_F(UploadDesk, AltXDuringATransferStopsItAndLeavesNoPart)
{
    useServer(1);
    // The timer fires while the send button's click is still being handled, which is how the test
    // can press keys in the middle of a transfer. The two flags make sure each key is sent once.
    QTimer watch;
    bool pressed = false, triedF4 = false;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QStringList t = ia.timedTexts();
        if (!triedF4 && !t.isEmpty() && t.last().startsWith("Downloaded: ")) {
            // While a file moves only Alt+X is served: F4 opens nothing.
            triedF4 = true;
            // There may be no active window, in which case the first top-level widget receives the
            // key.
            QWidget* w =
                QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::topLevelWidgets().value(0);
            QTest::keyClick(w, Qt::Key_F4);
        }
        if (pressed || !t.contains("TRANSFER OF FILE rgn3rod1.htm...  ")) return;
        // A text starting with "Downloaded: " as the latest one means that bytes are moving, so
        // the key arrives during a transfer and not between two files.
        if (!t.last().startsWith("Downloaded: ")) return;
        pressed = true;
        QWidget* w =
            QApplication::activeWindow() ? QApplication::activeWindow() : QApplication::topLevelWidgets().value(0);
        QTest::keyClick(w, Qt::Key_X, Qt::AltModifier);
    });
    ia.answerMessage(ui::Button::Ok, "FILE TRANSFER (SEND) ERROR ");
    run("webgen", [&](ui::Screen& s) {
        auto& w = dynamic_cast<exchange::WebGenScreen&>(s);
        press(w, "Generate Pages");
        // Replaces the sixth file of the list after generation, which would otherwise overwrite
        // it. Two megabytes on the slow server take long enough for the 5 ms timer to catch the
        // transfer.
        QFile big(QDir(path()).filePath("rgn3rod4.htm"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        big.write(QByteArray(2 * 1024 * 1024, 'x'));
        // Closing writes out the buffered bytes before the upload reads the file.
        big.close();
        watch.start(5);
        press(w, "Send to Internet");
        watch.stop();
    });
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(triedF4);
    // F4 was pressed during a transfer, so the screen email1 must not have been opened.
    EXPECT_FALSE(ia.screensRun().contains("email1"));
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_TRUE(boxes()[0].startsWith("Problem!|FILE TRANSFER (SEND) ERROR ")) << boxes()[0].toStdString();
    // The comparison is exact, so neither the interrupted rgn3rod4.htm nor a partial copy of it
    // may remain. The five files completed before it stay on the server.
    const QStringList there = QDir(results(1)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(there, (QStringList{"rgn3.htm", "rgn3rod1.htm", "satperfjh.pdf", "sunperfjh.pdf", "trope.xls"}));
    EXPECT_EQ(FtpServers::instance->servers[1].renamed(), kSite.mid(0, 5));
    EXPECT_TRUE(QFile::exists(QDir(path()).filePath("trope.xls")));
}

TEST_F(UploadDesk, AListEntryOutsideTheDataFolderFailsBeforeAnyByteMoves)
{
    useServer(0);
    // Added straight to the list table without generating pages, so this entry is what the send
    // button finds. Its path climbs out of the data folder.
    add("namefile", {{"fname", "../qv.db"}});
    ia.answerMessage(ui::Button::Ok, "FILE TRANSFER (SEND) ERROR 37...  \r");
    run("webgen", [&](ui::Screen& s) { press(dynamic_cast<exchange::WebGenScreen&>(s), "Send to Internet"); });
    EXPECT_TRUE(boxes().value(0).contains("../qv.db"));
    EXPECT_TRUE(QDir(results(0)).entryList(QDir::Files).isEmpty());
}

TEST_F(UploadDesk, TheEncryptionChoiceDecidesAndACertificateThatFailsIsNamed)
{
    if (FtpServers::instance->servers[2].port == 0) GTEST_SKIP() << FtpServers::instance->whyNoTls.toStdString();
    // Pairs a server with an encryption choice. An empty told means success is expected; otherwise
    // told is how the box must begin and says is a phrase it must contain.
    struct Case {
        int server;
        data::Encryption choice;
        const char* told;  // the start of the box, empty when every file goes up
        const char* says;
    } const cases[] = {
        {2, data::Encryption::Offered, "Problem!|CONNECT ERROR 60... \r",
         "The server's certificate could not be verified (SSL certificate problem: self-signed certificate)"},
        {2, data::Encryption::Required, "Problem!|CONNECT ERROR 60... \r", "set \"FTP Encryption\" to \"Off\""},
        {0, data::Encryption::Required, "Problem!|CONNECT ERROR 64... \r",
         "The server offers no encryption, and \"FTP Encryption\" is set to \"Required\""},
        {2, data::Encryption::Off, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(data::encryptionText(c.choice).toStdString() + " on server " + std::to_string(c.server));
        // Each case counts its own boxes, so those of the case before must go.
        ia.clearCalls();
        useServer(c.server);
        ASSERT_TRUE(data::setEncryptionOption(db, data::kFtpEncryption, c.choice));
        if (*c.told) ia.answerMessage(ui::Button::Ok, "CONNECT ERROR");
        QMap<QString, QByteArray> sent;
        run("webgen", [&](ui::Screen& s) {
            auto& w = dynamic_cast<exchange::WebGenScreen&>(s);
            press(w, "Generate Pages");
            // The contents are kept before sending because a successful upload erases trope.xls
            // locally.
            for (const QString& f : kSite) sent.insert(f, local(f));
            press(w, "Send to Internet");
        });
        if (*c.told) {
            ASSERT_EQ(boxes().size(), 1);
            EXPECT_TRUE(boxes()[0].startsWith(c.told)) << boxes()[0].toStdString();
            EXPECT_TRUE(boxes()[0].contains(c.says)) << boxes()[0].toStdString();
            EXPECT_TRUE(boxes()[0].contains("Association Info.")) << "where the choice is";
            // A failed connection must leave nothing behind, not even with encryption merely
            // offered: there is no silent change to a plain transfer. The one successful case
            // stands last, since its files would stay on server 2 and break this check for a later
            // case there.
            EXPECT_TRUE(QDir(results(c.server)).entryList(QDir::Files).isEmpty());
        } else {
            EXPECT_TRUE(boxes().isEmpty()) << boxes().join("\n").toStdString();
            for (const QString& f : kSite) EXPECT_EQ(remote(c.server, f), sent.value(f)) << f.toStdString();
            EXPECT_EQ(FtpServers::instance->servers[c.server].renamed(), kSite);
        }
    }
}
