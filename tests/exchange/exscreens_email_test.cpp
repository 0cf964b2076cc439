/*
 * Checks mail from the text builders up to the screens, with delivery going over real SMTP to
 * local Python processes. One global environment starts these sinks before the first test, and
 * each leaves the messages it takes as files that the tests read back. The Mail tests call the
 * builders and checks directly, the MailPeers tests drive the mailer against one sink, and the
 * MailDesk tests work the composer and list screens over a small database. The sinks outlive the
 * single tests, so a test has to empty the one it counts on before it sends.
 */
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include "data/appvars.h"
#include "data/names.h"
#include "data/options.h"
#include "data/settings.h"
#include "data/table.h"
#include "exchange/mailer.h"
#include "exchange/screens/emailcomposer.h"
#include "exchange/screens/emaillist.h"
#include "exchange/screens/register.h"
#include "peers.h"
#include "support/screenfixture.h"
#include "ui/hotkeys.h"
#include "ui/listscreen.h"
#include "ui/picbuttons.h"

using namespace testsupport;

namespace {

// Mail sinks on 127.0.0.1 for the whole test binary: a plain one; a strict one
// that takes at most 20 recipients a message, refuses one address (550) and
// always defers another (452); one that offers STARTTLS with a self-signed
// certificate (when openssl is there).
class MailSink : public ::testing::Environment {
public:
    // Null until SetUp has run, so it may be used inside tests and fixtures but not during static
    // initialisation.
    static MailSink* instance;
    // The values are indexes into sinks, and SetUp walks them as 0 to 2. A new kind needs a larger
    // array, a higher loop bound and its own arguments.
    enum Kind { Plain, Strict, Tls };
    // Starts the sinks one after another and learns each port from a file the process writes. A
    // sink that did not come up keeps port 0, which is what the tests look at before they rely on
    // it.
    void SetUp() override
    {
        instance = this;
        // An empty result means there is no certificate to offer; the reason is then left in
        // whyNoTls for the skipped test to print.
        const QString pem = peers::testCertificate(&whyNoTls);
        for (int i = 0; i < 3; ++i) {
            Sink& s = sinks[i];
            s.root = std::make_unique<QTemporaryDir>();
            const QString portFile = s.root->filePath("port");
            QStringList args = {QStringLiteral(RD_SMTPSINK), s.root->filePath("mail"), portFile};
            if (i == Strict)
                args << "--max-rcpt"
                     << "20"
                     << "--refuse"
                     << "gone@x.test"
                     << "--defer"
                     << "later@x.test";
            if (i == Tls) {
                // The directory already exists here but the process stays null and the port 0, so
                // clear() and messages() still work on this sink and TearDown passes over it.
                if (pem.isEmpty()) continue;
                args << "--tls" << pem << pem;
            }
            s.process = std::make_unique<QProcess>();
            s.process->start("/usr/bin/python3", args);
            // The port is known only once the file is there. The wait is bounded at 400 turns of
            // 25 ms, 10 seconds for each sink.
            for (int t = 0; t < 400 && !QFile::exists(portFile) && s.process->state() != QProcess::NotRunning; ++t)
                QThread::msleep(25);
            QFile f(portFile);
            // toInt gives 0 for text that is no number, so an unusable port file looks the same as
            // a sink that never started.
            if (f.open(QIODevice::ReadOnly)) s.port = f.readAll().toInt();
            // Only the TLS sink gets a stored reason, because its test is skipped when the sink is
            // absent; the tests that check the plain or strict sink's port fail instead.
            if (i == Tls && s.port == 0)
                whyNoTls =
                    "the mail sink with TLS did not start: " + QString::fromUtf8(s.process->readAllStandardError());
        }
    }
    void TearDown() override
    {
        for (auto& s : sinks)
            if (s.process) {
                // The sinks do not end by themselves. Waiting after the kill lets the process
                // finish before its QProcess object and its directory are destroyed.
                s.process->kill();
                s.process->waitForFinished(3000);
            }
    }
    // One server process with its directory and port. Members are destroyed in reverse order, so
    // the process goes before the directory it writes into; keep root declared first.
    struct Sink {
        std::unique_ptr<QTemporaryDir> root;
        std::unique_ptr<QProcess> process;
        int port = 0;
        QString server() const { return QString("127.0.0.1:%1").arg(port); }
        // The messages received, as received, oldest first.
        QList<QByteArray> messages() const
        {
            QList<QByteArray> out;
            if (!root) return out;
            QDir d(root->filePath("mail/new"));
            // The order of arrival comes from sorting by file name alone, so it holds as long as
            // the sink's names sort by time.
            for (const QFileInfo& fi : d.entryInfoList(QDir::Files, QDir::Name)) {
                QFile f(fi.filePath());
                if (f.open(QIODevice::ReadOnly)) out << f.readAll();
            }
            return out;
        }
        // Const because only files on disk change, which lets tests empty a sink through a const
        // reference. The server keeps running and its port stays the same.
        void clear() const
        {
            if (!root) return;
            QDir d(root->filePath("mail/new"));
            for (const QString& f : d.entryList(QDir::Files)) d.remove(f);
        }
    };
    // Shortcuts for the plain sink, the one MailDesk enters as the mail server by default.
    QList<QByteArray> messages() const { return sinks[Plain].messages(); }
    int port() const { return sinks[Plain].port; }
    Sink sinks[3];
    QString whyNoTls;
};
MailSink* MailSink::instance = nullptr;
// The call runs during static initialisation, which registers the environment before the tests
// start. GoogleTest takes ownership of the object, so nothing here deletes it; the constant exists
// only to have the call made.
const auto* const kSink = ::testing::AddGlobalTestEnvironment(new MailSink);

// The body of a received message, decoded.
QString bodyOf(const QByteArray& message)
{
    // Handles both line endings: a CRLF message holds no two adjacent LF characters, so the first
    // search fails and the second one, four characters long, finds the blank line. The line breaks
    // inside the base64 text are taken out before decoding.
    const qsizetype at = message.indexOf("\n\n") >= 0 ? message.indexOf("\n\n") + 2 : message.indexOf("\r\n\r\n") + 4;
    return QString::fromUtf8(QByteArray::fromBase64(message.mid(at).replace("\r", "").replace("\n", "")));
}

// The header lines of a received message as sent (folded), the sink's own X- lines left out.
QList<QByteArray> headerLines(const QByteArray& message)
{
    QList<QByteArray> out;
    for (const QByteArray& line : message.left(message.indexOf("\r\n\r\n")).split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        // The sink's lines were never sent by the mailer, and a recipient line naming 20 addresses
        // would break the 78 character limit that the callers check.
        if (!l.startsWith("X-MailFrom:") && !l.startsWith("X-RcptTo:")) out << l;
    }
    return out;
}

// A header's value, unfolded.
QByteArray header(const QByteArray& message, const QByteArray& name)
{
    // Returns the first header whose name matches, case included, or an empty value if there is
    // none. For "Subject: a" followed by a line " b" the result is "a b": the CRLF goes, the blank
    // that marks the continuation stays.
    QByteArray value;
    bool in = false;
    for (const QByteArray& raw : message.left(message.indexOf("\r\n\r\n")).split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        // Continuation lines must be tested before the break below, since the first line that does
        // not start with a blank or tab ends the value.
        if (in && (line.startsWith(' ') || line.startsWith('\t'))) {
            value += line;
            continue;
        }
        if (in) break;
        if (line.startsWith(name + ":")) {
            in = true;
            value = line.mid(name.size() + 1);
        }
    }
    return value.trimmed();
}

// The recipients of a received message, from the sink's X-RcptTo.
QStringList recipientsOf(const QByteArray& message)
{
    // A message without the header gives an empty list rather than a list with one empty entry.
    return QString::fromLatin1(header(message, "X-RcptTo")).split(", ", Qt::SkipEmptyParts);
}

// Python's e-mail parser on a received message: its subject, sender and Message-ID decoded.
QJsonObject parsed(const QByteArray& message)
{
    // A second, independent decoder, so a mistake in the encoding cannot be hidden by the same
    // mistake in the decoding. If Python fails or prints nothing, the object is empty and the
    // callers' comparisons fail.
    QProcess p;
    p.start("/usr/bin/python3", {"-c",
                                 "import sys, json, email, email.policy\n"
                                 "m = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.default)\n"
                                 "print(json.dumps({'subject': str(m['Subject']), 'from': str(m['From']),\n"
                                 "                  'id': str(m['Message-ID'])}))\n"});
    p.write(message);
    // The script reads standard input to its end, so without this it would never finish and the
    // wait below would run its full 20 seconds.
    p.closeWriteChannel();
    p.waitForFinished(20000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Desk for the screen tests: the office's settings point at the plain sink, there are three riders
// of whom the second has no address, and the clock stands still. Tests that need another server
// overwrite smtpname before they open the composer.
struct MailDesk : ::testing::Test, ScreenDesk {
    MailDesk() : keys(ctx)
    {
        exchange::registerScreens(registry);
        keys.install();
        ctx.hotKeys = &keys;
        // Mail left by an earlier test would otherwise be counted in this one. This works for the
        // TLS sink as well when it never started.
        for (const auto& sink : MailSink::instance->sinks) sink.clear();
        data::Settings s(db);
        s.writeField("emname", "RODEO OFFICE");
        s.writeField("offemail", "office@x.test");
        s.writeField("smtpname", QString("127.0.0.1:%1").arg(MailSink::instance->port()));
        add("rider", {{"ridnum", 1}, {"fullname", "ADAMS, AL"}, {"email", "a@x.test"}});
        add("rider", {{"ridnum", 2}, {"fullname", "BAKER, BO"}, {"email", ""}});
        add("rider", {{"ridnum", 3}, {"fullname", "COLE, CY"}, {"email", "c@x.test"}});
        // The fixed time is what the tests later expect in sdate, as 2027-05-02 08:15:00.
        clock.setNow(QDateTime(QDate(2027, 5, 2), QTime(8, 15, 0)));
    }
    // The body runs before keys and the base classes are destroyed, so the keys are uninstalled
    // while the context they were built on still exists.
    ~MailDesk() override { keys.uninstall(); }
    ui::HotKeys keys;
};

}  // namespace

TEST(Mail, BodiesAndHeadersAreBuiltSafely)
{
    // CRLF and a lone LF both become one break, and the markup characters are escaped, so typed
    // text cannot turn into HTML.
    EXPECT_EQ(exchange::plainToHtml("Line 1\r\nLine 2\nA < B & C"), "Line 1<br>Line 2<br>A &lt; B &amp; C");
    exchange::MailMessage m{"Jos\u00e9 Office", "office@x.test", {"rider@y.test"}, "Caf\u00e9 night", "<p>x</p>"};
    // Given in UTC so that the Date header ends in +0000 whatever time zone the machine has.
    const QDateTime when(QDate(2027, 5, 2), QTime(8, 15), Qt::UTC);
    const QByteArray id = exchange::makeMessageId(m.fromAddress, when);
    // The identifier is the time as 14 digits, a dot, 12 hexadecimal digits and the domain of the
    // sender's address.
    EXPECT_TRUE(
        QRegularExpression("^<20270502081500\\.[0-9a-f]{12}@x\\.test>$").match(QString::fromLatin1(id)).hasMatch())
        << id.toStdString();
    // Same sender and same second, yet another identifier: the hexadecimal part has to differ from
    // call to call.
    EXPECT_NE(exchange::makeMessageId(m.fromAddress, when), id);
    const QByteArray built = exchange::buildMessage(m, when, id);
    EXPECT_TRUE(built.contains("Subject: =?UTF-8?B?"));
    EXPECT_TRUE(built.contains("Message-ID: " + id + "\r\n"));
    EXPECT_TRUE(built.contains("Content-Type: text/html; charset=UTF-8\r\n"));
    EXPECT_TRUE(built.contains("Date: Sun, 02 May 2027 08:15:00 +0000\r\n"));
    EXPECT_FALSE(built.contains("rider@y.test"));  // recipients go in the envelope only
    // Only the sender and the subject refuse a whole send; a bad recipient is left out at the send.
    for (const auto& bad : {exchange::MailMessage{"A\r\nBcc: z@z.test", "o@x.test", {"a@x.test"}, "S", ""},
                            exchange::MailMessage{"A", "o@x.test", {"a@x.test"}, "S\r\nBcc: z@z.test", ""},
                            exchange::MailMessage{"A", "o@x", {"a@x.test"}, "S", ""},
                            exchange::MailMessage{"A", "o@x.test", {}, "S", ""}})
        EXPECT_FALSE(exchange::checkMessage(bad).isEmpty()) << bad.fromAddress.toStdString();
    // A malformed recipient passes this check on purpose; refusing here would keep the mail from
    // all the other recipients too.
    EXPECT_TRUE(exchange::checkMessage({"A", "o@x.test", {"john@@example.org"}, "S", ""}).isEmpty());
}

TEST(Mail, TheAddressCheckRefusesWhatARelayWouldMisread)
{
    // An empty string means the address is usable, any other text says what is wrong with it.
    for (const char* good : {"a@x.test", "first.last+tag@mail.example.org", "O'Neil@ranch.example.com"})
        EXPECT_EQ(exchange::addressProblem(QString::fromLatin1(good)), "") << good;
    // The line break would start a second SMTP command and the closing bracket would end the
    // address early, so both must be refused. The last entry is written as UTF-8 bytes, hence
    // fromUtf8 below where the good ones use fromLatin1.
    for (const char* bad : {"", "   ", "john.example.org", "john@@example.org", "@example.org", "john@localhost",
                            "john@example.", "john@.example.org", "john@example..org", "a@x.test\r\nRCPT TO:<z@z.test>",
                            "a b@x.test", "<a@x.test>", "a@x.test>, b@y.test", "jos\xc3\xa9@x.test"})
        EXPECT_NE(exchange::addressProblem(QString::fromUtf8(bad)), "") << bad;
}

TEST(Mail, LongHeadersFoldAt78AndEncodedWordsStayWithin75)
{
    const QDateTime when(QDate(2027, 5, 2), QTime(8, 15), Qt::UTC);
    // Letters of two and three bytes and one of four make sure that splitting into encoded words
    // never cuts a character in half.
    const QString accented = QString(
                                 "R\u00c9UNION DES PARENTS \u2014 caf\u00e9, g\u00e2teaux et \u00e9l\u00e8ves "
                                 "\u00e0 l'ar\u00e8ne de LAND\u00c9R \U0001F40E le samedi apr\u00e8s la finale \u20ac5")
                                 .left(100);
    // The double blank after "posted" has to survive folding and unfolding.
    const QString words = QString(
                              "Results of the spring rodeo at the county fairgrounds are posted  on the web site now, "
                              "see you there")
                              .left(100);
    // 100 characters without a blank offer no place to fold, so plain folding alone cannot keep
    // the line within the limit.
    const QString unbroken = QString(100, 'X');
    for (const QString& subject : {accented, words, unbroken}) {
        SCOPED_TRACE(subject.toStdString());
        const exchange::MailMessage m{"Asociaci\u00f3n de Rodeo Escolar \u00d1and\u00fa y \u00c9l",
                                      "office@rodeo.example.org",
                                      {"a@x.test"},
                                      subject,
                                      "x"};
        const QByteArray built = exchange::buildMessage(m, when, exchange::makeMessageId(m.fromAddress, when));
        // The sink line put in front is dropped again by headerLines, so only the built lines are
        // measured.
        for (const QByteArray& line : headerLines("X-RcptTo: a\r\n" + built)) {
            EXPECT_LE(line.size(), 78) << line.toStdString();
            for (const auto& w :
                 QRegularExpression("=\\?[^?]+\\?[BQ]\\?[^?]*\\?=").globalMatch(QString::fromLatin1(line)))
                EXPECT_LE(w.capturedLength(), 75) << line.toStdString();
        }
        // Short lines alone prove little; the subject and the sender's name must also come back
        // unchanged.
        const QJsonObject back = parsed(built);
        EXPECT_EQ(back.value("subject").toString(), subject);
        EXPECT_EQ(back.value("from").toString(), m.fromName + " <office@rodeo.example.org>");
    }
}

TEST(MailPeers, RecipientsGoInMessagesOfFiftyEachOnce)
{
    // These tests do not use MailDesk, so they check the port and empty the sink themselves.
    const auto& sink = MailSink::instance->sinks[MailSink::Plain];
    ASSERT_GT(sink.port, 0) << "the mail sink did not start";
    sink.clear();
    exchange::MailMessage m{"OFFICE", "office@x.test", {}, "Season", "x"};
    for (int i = 1; i <= 120; ++i) m.recipients << QString("member%1@x.test").arg(i);
    // Differs from the seventh address only in case, so 121 entries make 120 recipients.
    m.recipients << "MEMBER7@x.test";  // the same address again goes once
    exchange::Mailer mailer;
    mailer.setTimeouts(10, 10);
    const exchange::MailReport r = mailer.send(sink.server(), m, QDateTime(QDate(2027, 5, 2), QTime(8, 15)));
    EXPECT_TRUE(r.failure.ok()) << r.failure.message.toStdString();
    EXPECT_EQ(r.messages, 3);
    EXPECT_EQ(r.reached.size(), 120);
    EXPECT_TRUE(r.notReached.isEmpty());
    const auto got = sink.messages();
    ASSERT_EQ(got.size(), 3);
    QList<qsizetype> sizes;
    QStringList all;
    QSet<QByteArray> ids;
    for (const QByteArray& msg : got) {
        sizes << recipientsOf(msg).size();
        all << recipientsOf(msg);
        ids.insert(header(msg, "Message-ID"));
    }
    // 120 recipients at 50 a message make two full messages and one of 20.
    EXPECT_EQ(sizes, (QList<qsizetype>{50, 50, 20}));
    // The three sizes add up to 120, so 120 distinct addresses mean that nobody was mailed twice.
    all.removeDuplicates();
    EXPECT_EQ(all.size(), 120);
    EXPECT_EQ(ids.size(), 3);
}

TEST(MailPeers, ARecipientDeferredInAMessageThatTookNobodyIsNamedNotRetried)
{
    const auto& sink = MailSink::instance->sinks[MailSink::Strict];
    ASSERT_GT(sink.port, 0) << "the mail sink did not start";
    sink.clear();
    exchange::Mailer mailer;
    mailer.setTimeouts(10, 10);
    const QDateTime when(QDate(2027, 5, 2), QTime(8, 15));
    // One recipient of each sort in a single message: the server defers the first, takes the
    // second and refuses the third. One message goes out, to the one address taken.
    exchange::MailReport r = mailer.send(
        sink.server(), {"OFFICE", "office@x.test", {"later@x.test", "a@x.test", "gone@x.test"}, "S", "x"}, when);
    EXPECT_EQ(r.messages, 1);
    EXPECT_EQ(r.reached, QStringList{"a@x.test"});
    QStringList missed;
    // Keeps the first word of each reason, so the comparison does not depend on the server's
    // wording. The expected order puts the refused address before the deferred one, though it was
    // given last.
    for (const auto& miss : r.notReached) missed << miss.address + " " + miss.why.section(' ', 0, 0);
    EXPECT_EQ(missed, (QStringList{"gone@x.test refused", "later@x.test deferred"}));
    EXPECT_TRUE(r.notReached[0].why.contains("550")) << r.notReached[0].why.toStdString();

    // Nobody taken: nothing went out, every address is named.
    r = mailer.send(sink.server(), {"OFFICE", "office@x.test", {"later@x.test", "gone@x.test"}, "S", "x"}, when);
    EXPECT_FALSE(r.anySent());
    EXPECT_EQ(r.notReached.size(), 2);
    // A report in which nobody was reached has to become a failed outcome whose text names both
    // addresses, as the user sees no other trace of them.
    const data::Outcome told = exchange::mailOutcome(r, "Generate/Send Email");
    EXPECT_TRUE(told.isFailed());
    EXPECT_TRUE(told.message.contains("later@x.test") && told.message.contains("gone@x.test"))
        << told.message.toStdString();
    // The sink was not emptied in between, so the one message is that of the first send and the
    // second added none.
    EXPECT_EQ(sink.messages().size(), 1);
}

TEST_F(MailDesk, MarksBuildTheListAndSaveAndSendMailsTheMarkedMembers)
{
    state.set(vars::add_upd, "A");
    // The function passed to run plays the user while the screen is open; what the screen left
    // behind is checked after run returns.
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        EXPECT_EQ(s.windowTitle(), "Generate/Send Email");
        EXPECT_FALSE(s.windowLook().closeButton);
        EXPECT_EQ(state.str(vars::xcid), "email");
        EXPECT_EQ(child<QLineEdit>(s, "sendname")->text(), "RODEO OFFICE");
        EXPECT_FALSE(c.button("Delete")->isVisible());
        // Row 2 is marked before row 0, but the list comes out in row order, not in the order of
        // marking.
        c.toggleMark(2);  // COLE
        c.toggleMark(0);  // ADAMS
        EXPECT_EQ(c.recipientList(), "a@x.test, c@x.test");
        // A member without an address cannot be marked: the user gets a short notice and the list
        // stays as it was.
        c.toggleMark(1);  // BAKER: no address
        EXPECT_EQ(ia.callsOf("timed").last().text, "Contestant DOES NOT have an Email Address!");
        EXPECT_EQ(c.recipientList(), "a@x.test, c@x.test");
        // A second toggle on the same row takes the mark off again.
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
    // The header is addressed to the office itself, so recipients do not see each other; the real
    // recipient appears only in the envelope, which the sink records in X-RcptTo.
    EXPECT_EQ(header(got[0], "To"), "\"RODEO OFFICE\" <office@x.test>");
    EXPECT_EQ(header(got[0], "Message-ID").right(8), "@x.test>");
    EXPECT_TRUE(header(got[0], "Content-Type").startsWith("text/html"));
    EXPECT_EQ(bodyOf(got[0]), "Line 1<br>Line 2");
    const auto log = rows("i_email");
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].text(fields::i_email::sdate), "2027-05-02 08:15:00");
    EXPECT_EQ(log[0].text(fields::i_email::recipemail), "c@x.test");
    // The log row holds the text as typed, while the message sent carries its HTML form.
    EXPECT_EQ(log[0].text(fields::i_email::msg), "Line 1\r\nLine 2");
    EXPECT_TRUE(ia.timedTexts().contains("Email(s) have been sent..."));
    // No rider may be left flagged after the send.
    EXPECT_EQ(count("rider", "sndmail=1"), 0);
}

TEST_F(MailDesk, AFailedSendKeepsTheRowWithoutADateAndSaveOnlyNeverDates)
{
    // No mail server is expected on port 1, so the connection fails and the send with it.
    data::Settings(db).writeField("smtpname", "127.0.0.1:1");
    state.set(vars::add_upd, "A");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        c.toggleMark(0);
        child<QLineEdit>(s, "subject")->setText("Closed port");
        press(c, "Save & Send");
    });
    auto log = rows("i_email");
    ASSERT_EQ(log.size(), 1);
    // An empty sdate is how a row shows that its mail has not gone out; the text is kept all the
    // same.
    EXPECT_EQ(log[0].text(fields::i_email::sdate), "");
    const auto shown = ia.callsOf("timed").last();
    EXPECT_TRUE(shown.text.startsWith("The e-mail could not be sent")) << shown.text.toStdString();
    EXPECT_EQ(shown.seconds, 0);
    EXPECT_FALSE(shown.noWait);

    state.set(vars::add_upd, "A");
    run("email", [](ui::Screen& s) { press(dynamic_cast<exchange::EmailComposer&>(s), "Save Only"); });
    EXPECT_EQ(rows("i_email").size(), 2);
    EXPECT_EQ(rows("i_email")[1].text(fields::i_email::sdate), "");
}

TEST_F(MailDesk, ALineBreakInTheSubjectSendsNothingAndF4StaysQuiet)
{
    state.set(vars::add_upd, "A");
    // Answers are queued before run, because the box opens while the button press is still being
    // handled.
    ia.answerMessage(ui::Button::Ok, "line break");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        c.toggleMark(0);
        child<QLineEdit>(s, "subject")->setText(QString("Hi\r\nBcc: z@z.test"));
        press(c, "Save & Send");
        // The composer stays open after the refusal, so the subject can be corrected instead of
        // typed again.
        EXPECT_TRUE(s.isVisible());
        // With the composer in front, F4 must not open the list over it; the list of screens run
        // is checked at the end as well.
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
    add("i_email",
        {{"sendname", "RODEO OFFICE"}, {"recipemail", "a@x.test"}, {"msg", "Hello"}, {"sdate", "2027-05-01 07:00:00"}});
    stub("scores1");
    ia.answerMessage(ui::Button::Yes, "Are you sure you want to DELETE this Email entry?");
    // These handlers are set before the first screen runs, since the list opens from within it and
    // the composer from within the list. Opened by the list's Delete, the composer offers Delete
    // but no sending.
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
        EXPECT_EQ(state.str(vars::xcid), "email");
        EXPECT_EQ(l.grid()->recordModel()->index(0, 1).data().toString(), "05/01/2027 07:00:00");
        EXPECT_EQ(l.messageBox()->toPlainText(), "Hello");
        QTest::keyClick(&s, Qt::Key_F4);  // the list is in front: nothing more opens
        press(l, "Delete");
        EXPECT_EQ(l.grid()->recordModel()->rowCount(), 0);
        // With the grid empty, Edit and Delete must do nothing. The screens run at the end prove
        // it: the composer appears there once, for the first Delete.
        press(l, "Edit");  // nothing to edit
        press(l, "Delete");
        press(l, "Exit");
    });
    run("scores1", [this](ui::Screen& s) {
        // The screen underneath holds the two tables the mail screens work with. Closing the list
        // must not release them, or that screen would go on without its data.
        ASSERT_TRUE(tables.useShared(tbl::rider));
        ASSERT_TRUE(tables.useShared(tbl::i_email));
        QTest::keyClick(&s, Qt::Key_F4);
        settle();
        EXPECT_TRUE(tables.holdsShared(tbl::rider));
        EXPECT_TRUE(tables.holdsShared(tbl::i_email));
        EXPECT_EQ(registry.current(), &s);
    });
    EXPECT_EQ(count("i_email"), 0);
    EXPECT_EQ(ia.screensRun(), (QStringList{"scores1", "email1", "email"}));
}

TEST_F(MailDesk, FortyTwoMarkedMembersReachEveryoneTheServerTakesAndTheMissedAreNamed)
{
    ASSERT_GT(MailSink::instance->sinks[MailSink::Strict].port, 0) << "the strict mail sink did not start";
    ASSERT_TRUE(db.exec("DELETE FROM rider"));
    QStringList good;
    for (int i = 1; i <= 42; ++i) {
        // The number is padded to two digits, so 7 gives member07. Sorted text order then equals
        // numeric order, which the comparison of received.keys() with good needs.
        QString address = QString("member%1@x.test").arg(i, 2, 10, QChar('0'));
        // Member 5 has an address that fails the mailer's own check, member 9 one that the server
        // refuses. That leaves 42 - 2 = 40 reached, and shows that both kinds of failure are
        // reported together.
        if (i == 5) address = "john@@example.org";
        if (i == 9) address = "gone@x.test";
        if (i != 5 && i != 9) good << address;
        add("rider", {{"ridnum", i}, {"fullname", QString("MEMBER %1").arg(i, 2, 10, QChar('0'))}, {"email", address}});
    }
    data::Settings(db).writeField("smtpname", MailSink::instance->sinks[MailSink::Strict].server());
    data::Settings(db).writeField("emname", QString("Asociaci\u00f3n de Rodeo Escolar \u00d1and\u00fa y \u00c9l"));
    const QString subject = QString(
        "R\u00e9sultats du rod\u00e9o de printemps \u00e0 LAND\u00c9R: tous les "
        "\u00e9l\u00e8ves et leurs parents sont invit\u00e9s \u00e0 la f\u00eate");
    state.set(vars::add_upd, "A");
    ia.answerMessage(ui::Button::Ok, "Not reached");
    run("email", [&](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        for (int row = 0; row < 42; ++row) c.toggleMark(row);
        child<QLineEdit>(s, "subject")->setText(subject);
        child<QPlainTextEdit>(s, "msg")->setPlainText("See you there");
        press(c, "Save & Send");
    });
    // The user is told how many got it and both addresses that did not.
    ASSERT_EQ(ia.callsOf("message").size(), 1);
    const QString told = ia.callsOf("message")[0].text;
    EXPECT_TRUE(told.startsWith("The e-mail went to 40 of 42 recipients.")) << told.toStdString();
    EXPECT_TRUE(told.contains("john@@example.org: not a usable address")) << told.toStdString();
    EXPECT_TRUE(told.contains("gone@x.test: refused by the mail server (550")) << told.toStdString();

    const auto got = MailSink::instance->sinks[MailSink::Strict].messages();
    // The mailer fills messages up to 50, but this server stops at 20, so 40 accepted recipients
    // need at least two messages. The exact number is left open.
    ASSERT_GE(got.size(), 2) << "the server takes 20 a message";
    QMap<QString, int> received;
    QSet<QByteArray> ids;
    for (const QByteArray& msg : got) {
        // Counts deliveries per address over all messages, so a recipient repeated when the mail
        // is split shows up as 2.
        for (const QString& a : recipientsOf(msg)) ++received[a];
        ids.insert(header(msg, "Message-ID"));
        for (const QByteArray& line : headerLines(msg)) {
            EXPECT_LE(line.size(), 78) << line.toStdString();
            for (const auto& w :
                 QRegularExpression("=\\?[^?]+\\?[BQ]\\?[^?]*\\?=").globalMatch(QString::fromLatin1(line)))
                EXPECT_LE(w.capturedLength(), 75) << line.toStdString();
        }
        EXPECT_EQ(parsed(msg).value("subject").toString(), subject);
    }
    EXPECT_EQ(received.keys(), good);
    for (auto it = received.begin(); it != received.end(); ++it) EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    EXPECT_EQ(ids.size(), got.size()) << "each message has its own Message-ID";
    // A send that missed some recipients still counts as sent and gets its date.
    EXPECT_EQ(rows("i_email").value(0).text(fields::i_email::sdate), "2027-05-02 08:15:00");
}

TEST_F(MailDesk, ASendTimeThatCannotBeStoredIsTold)
{
    // The trigger stops only updates of sdate; inserting the row still works. The failure
    // therefore strikes after the mail has gone, when the send time is written.
    ASSERT_TRUE(
        db.exec("CREATE TRIGGER keep_sdate BEFORE UPDATE OF sdate ON i_email "
                "BEGIN SELECT RAISE(ABORT, 'the disk refused the write'); END"));
    state.set(vars::add_upd, "A");
    ia.answerMessage(ui::Button::Ok, "its send time could not be stored");
    run("email", [this](ui::Screen& s) {
        auto& c = dynamic_cast<exchange::EmailComposer&>(s);
        c.toggleMark(0);
        child<QLineEdit>(s, "subject")->setText("Meeting");
        press(c, "Save & Send");
    });
    // The queued answer was used, so the warning really came up. The mail is still reported as
    // sent, and the row keeps an empty date.
    EXPECT_TRUE(ia.allUsed());
    EXPECT_EQ(MailSink::instance->messages().size(), 1);
    EXPECT_TRUE(ia.timedTexts().contains("Email(s) have been sent..."));
    EXPECT_EQ(rows("i_email").value(0).text(fields::i_email::sdate), "");
}

TEST_F(MailDesk, TheMailEncryptionChoiceDecidesAndACertificateThatFailsIsNamed)
{
    const auto& sink = MailSink::instance->sinks[MailSink::Tls];
    if (sink.port == 0) GTEST_SKIP() << MailSink::instance->whyNoTls.toStdString();
    data::Settings(db).writeField("smtpname", sink.server());
    // The order matters: the sink is not emptied between the turns, so the two choices that must
    // deliver nothing come before Off, which delivers one message.
    for (const data::Encryption choice :
         {data::Encryption::Offered, data::Encryption::Required, data::Encryption::Off}) {
        SCOPED_TRACE(data::encryptionText(choice).toStdString());
        // Forgets the notices of the previous turn, so the last one read below belongs to this
        // choice.
        ia.clearCalls();
        ASSERT_TRUE(data::setEncryptionOption(db, data::kSmtpEncryption, choice));
        state.set(vars::add_upd, "A");
        run("email", [this](ui::Screen& s) {
            auto& c = dynamic_cast<exchange::EmailComposer&>(s);
            c.toggleMark(0);
            press(c, "Save & Send");
        });
        // With no notice at all the index is -1, for which value() returns an empty entry, so the
        // checks fail in the normal way instead of reading outside the list.
        const QString told = ia.callsOf("timed").value(ia.callsOf("timed").size() - 1).text;
        if (choice == data::Encryption::Off) {
            EXPECT_EQ(told, "Email(s) have been sent...");
            EXPECT_EQ(sink.messages().size(), 1);
        } else {
            // The certificate is self-signed, so Offered fails just like Required: it does not
            // fall back to sending without encryption.
            EXPECT_TRUE(told.startsWith("The e-mail could not be sent: The server's certificate could not be verified"))
                << told.toStdString();
            EXPECT_TRUE(told.contains("set \"Mail Encryption\" to \"Off\"")) << told.toStdString();
            EXPECT_TRUE(sink.messages().isEmpty());
        }
    }
}

TEST_F(MailDesk, ASaveWritesOnlyWhatItChangedAndNeverOverAnotherStationsChange)
{
    data::Table log(db, tbl::i_email);
    data::Record r = log.blank();
    r.setText(fields::i_email::sendname, "OFFICE");
    r.setText(fields::i_email::sendemail, "office@x.test");
    r.setText(fields::i_email::subject, "Old subject");
    r.setText(fields::i_email::msg, "Old text");
    ASSERT_TRUE(log.insert(r));
    // Plays a second station: it starts from the row as first inserted but writes the subject
    // field alone, so it never puts back the old text.
    auto otherStation = [&](const char* subject) {
        data::Record o = r;
        o.setText(fields::i_email::subject, subject);
        ASSERT_TRUE(log.updateFields(r.id(), {fields::i_email::subject}, o));
    };

    // another station retitles the message while this one changes its text: both stay
    state.set(vars::add_upd, "C");
    state.set(vars::xemail, r.id());
    run("email", [&](ui::Screen& s) {
        // Runs after the screen has opened and before its save, so the composer is working from a
        // row that has changed meanwhile.
        otherStation("Their subject");
        child<QPlainTextEdit>(s, "msg")->setPlainText("New text");
        press(dynamic_cast<exchange::EmailComposer&>(s), "Save Only");
    });
    auto stored = log.byId(r.id());
    ASSERT_TRUE(stored);
    // Had the save written the whole record, the old subject would have come back here.
    EXPECT_EQ(stored->text(fields::i_email::subject), "Their subject");
    EXPECT_EQ(stored->text(fields::i_email::msg), "New text");

    // both change the subject: nothing of this save is written and the user is told
    state.set(vars::add_upd, "C");
    run("email", [&](ui::Screen& s) {
        otherStation("Second subject");
        ia.answerMessage(ui::Button::Ok, "This record was changed at another station.");
        child<QLineEdit>(s, "subject")->setText("Mine");
        child<QPlainTextEdit>(s, "msg")->setPlainText("Other text");
        press(dynamic_cast<exchange::EmailComposer&>(s), "Save Only");
        // The refused save may leave the composer open; it has to be closed for run to return.
        if (s.isVisible()) press(dynamic_cast<exchange::EmailComposer&>(s), "Cancel");
    });
    stored = log.byId(r.id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->text(fields::i_email::subject), "Second subject");
    // The text did not collide with anything, yet it is not written either: one conflicting field
    // holds back the whole save, and the row keeps the text from the first run.
    EXPECT_EQ(stored->text(fields::i_email::msg), "New text");
    EXPECT_TRUE(ia.messageTexts().contains("This record was changed at another station."));
}
