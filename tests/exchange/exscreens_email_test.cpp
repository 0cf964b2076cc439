#include "data/settings.h"
#include "data/table.h"
#include "exchange/mailer.h"
#include "exchange/screens/email.h"
#include "exchange/screens/register.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

using namespace testsupport;

namespace {

// One mail sink on 127.0.0.1 for the whole test binary.
class MailSink : public ::testing::Environment {
public:
    static MailSink* instance;
    void SetUp() override
    {
        instance = this;
        root = std::make_unique<QTemporaryDir>();
        const QString portFile = root->filePath("port");
        process = std::make_unique<QProcess>();
        process->start("/usr/bin/python3", {QStringLiteral(RD_SMTPSINK), root->filePath("mail"), portFile});
        for (int t = 0; t < 400 && !QFile::exists(portFile); ++t) QThread::msleep(25);
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly)) port = f.readAll().toInt();
    }
    void TearDown() override
    {
        if (process) {
            process->kill();
            process->waitForFinished(3000);
        }
    }
    // The messages received, oldest first.
    QList<QByteArray> messages() const
    {
        QList<QByteArray> out;
        QDir d(root->filePath("mail/new"));
        for (const QFileInfo& fi : d.entryInfoList(QDir::Files, QDir::Time | QDir::Reversed)) {
            QFile f(fi.filePath());
            if (f.open(QIODevice::ReadOnly)) out << f.readAll();
        }
        return out;
    }
    void clear() const
    {
        QDir d(root->filePath("mail/new"));
        for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
    }
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<QProcess> process;
    int port = 0;
};
MailSink* MailSink::instance = nullptr;
const auto* const kSink = ::testing::AddGlobalTestEnvironment(new MailSink);

// The body of a received message, decoded.
QString bodyOf(const QByteArray& message)
{
    const qsizetype at = message.indexOf("\n\n") >= 0 ? message.indexOf("\n\n") + 2 : message.indexOf("\r\n\r\n") + 4;
    return QString::fromUtf8(QByteArray::fromBase64(message.mid(at).replace("\r", "").replace("\n", "")));
}

QByteArray header(const QByteArray& message, const QByteArray& name)
{
    for (const QByteArray& line : message.split('\n'))
        if (line.startsWith(name + ": ")) return line.mid(name.size() + 2).trimmed();
    return {};
}

struct MailDesk : ::testing::Test, ScreenDesk {
    MailDesk() : keys(ctx)
    {
        exchange::registerScreens(registry);
        keys.install();
        ctx.hotKeys = &keys;
        MailSink::instance->clear();
        data::Settings s(db);
        s.writeField("emname", "RODEO OFFICE");
        s.writeField("offemail", "office@x.test");
        s.writeField("smtpname", QString("127.0.0.1:%1").arg(MailSink::instance->port));
        add("rider", {{"ridnum", 1}, {"fullname", "ADAMS, AL"}, {"email", "a@x.test"}});
        add("rider", {{"ridnum", 2}, {"fullname", "BAKER, BO"}, {"email", ""}});
        add("rider", {{"ridnum", 3}, {"fullname", "COLE, CY"}, {"email", "c@x.test"}});
        clock.setNow(QDateTime(QDate(2027, 5, 2), QTime(8, 15, 0)));
    }
    ~MailDesk() override { keys.uninstall(); }
    ui::HotKeys keys;
};

}  // namespace

TEST(Mail, BodiesAndHeadersAreBuiltSafely)
{
    EXPECT_EQ(exchange::plainToHtml("Line 1\r\nLine 2\nA < B & C"), "Line 1<br>Line 2<br>A &lt; B &amp; C");
    exchange::MailMessage m{"Jos\u00e9 Office", "office@x.test", {"a@x.test"}, "Caf\u00e9 night", "<p>x</p>"};
    const QByteArray built = exchange::buildMessage(m, QDateTime(QDate(2027, 5, 2), QTime(8, 15), Qt::UTC));
    EXPECT_TRUE(built.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(built.contains("Content-Type: text/html; charset=UTF-8\r\n"));
    EXPECT_TRUE(built.contains("Date: Sun, 02 May 2027 08:15:00 +0000\r\n"));
    EXPECT_FALSE(built.contains("a@x.test"));  // recipients go in the envelope only
    for (const auto& bad : {exchange::MailMessage{"A\r\nBcc: z@z", "o@x", {"a@x"}, "S", ""},
                            exchange::MailMessage{"A", "o@x", {"a@x"}, "S\r\nBcc: z@z", ""},
                            exchange::MailMessage{"A", "o@x", {"a@x\r\nRCPT"}, "S", ""}})
        EXPECT_FALSE(exchange::checkMessage(bad).isEmpty());
}

TEST_F(MailDesk, MarksBuildTheListAndSaveAndSendMailsTheMarkedMembers)
{
    state.set("add_upd", "A");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        EXPECT_EQ(s.windowTitle(), "Generate/Send Email");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str("xcid"), "email");
        EXPECT_EQ(child<QLineEdit>(s, "sendname")->text(), "RODEO OFFICE");
        EXPECT_FALSE(c.button("Delete")->isVisible());
        c.toggleMark(2);  // COLE
        c.toggleMark(0);  // ADAMS
        EXPECT_EQ(c.recipientList(), "a@x.test, c@x.test");
        c.toggleMark(1);  // BAKER: no address
        EXPECT_EQ(ia.callsOf("timed").last().text, "Contestant DOES NOT have an Email Address!");
        EXPECT_EQ(c.recipientList(), "a@x.test, c@x.test");
        c.toggleMark(0);
        EXPECT_EQ(c.recipientList(), "c@x.test");
        child<QLineEdit>(s, "subject")->setText("Meeting");
        child<QPlainTextEdit>(s, "msg")->setPlainText("Line 1\r\nLine 2");
        press(c, "Save & Send");
    });
    const auto got = MailSink::instance->messages();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(header(got[0], "X-MailFrom"), "office@x.test");
    EXPECT_EQ(header(got[0], "X-RcptTo"), "c@x.test");
    EXPECT_EQ(header(got[0], "To"), "\"RODEO OFFICE\" <office@x.test>");
    EXPECT_TRUE(header(got[0], "Content-Type").startsWith("text/html"));
    EXPECT_EQ(bodyOf(got[0]), "Line 1<br>Line 2");
    const auto log = rows("i_email");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].text("sdate"), "2027-05-02 08:15:00");
    EXPECT_EQ(log[0].text("recipemail"), "c@x.test");
    EXPECT_EQ(log[0].text("msg"), "Line 1\r\nLine 2");
    EXPECT_TRUE(ia.timedTexts().contains("Email(s) have been sent..."));
    EXPECT_EQ(count("rider", "sndmail=1"), 0);
}

TEST_F(MailDesk, AFailedSendKeepsTheRowWithoutADateAndSaveOnlyNeverDates)
{
    data::Settings(db).writeField("smtpname", "127.0.0.1:1");
    state.set("add_upd", "A");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        c.toggleMark(0);
        child<QLineEdit>(s, "subject")->setText("Closed port");
        press(c, "Save & Send");
    });
    auto log = rows("i_email");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].text("sdate"), "");
    const auto shown = ia.callsOf("timed").last();
    EXPECT_TRUE(shown.text.startsWith("The e-mail could not be sent")) << shown.text.toStdString();
    EXPECT_EQ(shown.seconds, 0);
    EXPECT_FALSE(shown.noWait);

    state.set("add_upd", "A");
    run("email", [](ui::Screen& s) { press(dynamic_cast<exchange::EmailComposer&>(s), "Save Only"); });
    EXPECT_EQ(rows("i_email").size(), 2);
    EXPECT_EQ(rows("i_email")[1].text("sdate"), "");
}

TEST_F(MailDesk, ALineBreakInTheSubjectSendsNothingAndF4StaysQuiet)
{
    state.set("add_upd", "A");
    ia.answerMessage(ui::Button::Ok, "line break");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        c.toggleMark(0);
        child<QLineEdit>(s, "subject")->setText(QString("Hi\r\nBcc: z@z.test"));
        press(c, "Save & Send");
        EXPECT_TRUE(s.isVisible());
        QTest::keyClick(&s, Qt::Key_F4);
        settle();
        EXPECT_EQ(registry.current(), &s);
        press(c, "Cancel");
    });
    EXPECT_TRUE(MailSink::instance->messages().isEmpty());
    EXPECT_EQ(count("i_email"), 0);
    EXPECT_FALSE(ia.screensRun().contains("email1"));
}

TEST_F(MailDesk, F4OverAScreenOpensTheListAndExitKeepsThatScreensTables)
{
    add("i_email", {{"sendname", "RODEO OFFICE"}, {"recipemail", "a@x.test"}, {"msg", "Hello"}, {"sdate", "2027-05-01 07:00:00"}});
    stub("scores1");
    ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this Email entry?");
    ia.onScreen("email", [](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        EXPECT_FALSE(c.button("Save & Send")->isVisible());
        EXPECT_TRUE(c.button("Delete")->isVisible());
        press(c, "Delete");
    });
    ia.onScreen("email1", [this](ui::Screen& s) {
        auto& l = dynamic_cast<exchange::EmailList&>(s);
        EXPECT_EQ(s.windowTitle(), "Email Listing");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str("xcid"), "email");
        EXPECT_EQ(l.grid()->recordModel()->index(0, 1).data().toString(), "05/01/2027 07:00:00");
        EXPECT_EQ(l.messageBox()->toPlainText(), "Hello");
        QTest::keyClick(&s, Qt::Key_F4);  // the list is in front: nothing more opens
        press(l, "Delete");
        EXPECT_EQ(l.grid()->recordModel()->rowCount(), 0);
        press(l, "Edit");  // nothing to edit
        press(l, "Delete");
        press(l, "Exit");
    });
    run("scores1", [this](ui::Screen& s) {
        ASSERT_TRUE(tables.useShared("rider"));
        ASSERT_TRUE(tables.useShared("i_email"));
        QTest::keyClick(&s, Qt::Key_F4);
        settle();
        EXPECT_TRUE(tables.holdsShared("rider"));
        EXPECT_TRUE(tables.holdsShared("i_email"));
        EXPECT_EQ(registry.current(), &s);
    });
    EXPECT_EQ(count("i_email"), 0);
    EXPECT_EQ(ia.screensRun(), (QStringList{"scores1", "email1", "email"}));
}
