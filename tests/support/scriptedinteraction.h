#pragma once

#include <QHash>
#include <QList>
#include <QQueue>
#include <QSet>
#include <QStringList>
#include <functional>

#include "ui/interaction.h"

namespace ui {
class Screen;
}

namespace testsupport {

// The interaction seam of tests: records every call, answers prompts from
// queues the test fills, and fails the test on a prompt nobody expected (or an
// expected one that never came).
class ScriptedInteraction : public ui::Interaction {
public:
    struct Call {
        QString kind;  // message, timed, bell, openFile, saveFile, picture, folder, printer, screen, clear
        QString title;
        QString text;  // message text, timed text, or the screen's name
        ui::Icon icon = ui::Icon::None;
        ui::Buttons buttons = 0;
        ui::Button defaultButton = ui::Button::Ok;
        bool bellFirst = false;
        double seconds = 0;
        bool noWait = false;
        ui::FileDialog file;
    };
    using ScreenHandler = std::function<void(ui::Screen&)>;

    ScriptedInteraction() = default;
    ~ScriptedInteraction() override;

    // The next message box is answered with `answer`; when `textContains` is
    // given the box's title or text must contain it.
    void answerMessage(ui::Button answer, const QString& textContains = {});
    void answerOpenFile(const ui::FileAnswer& a);
    void answerSaveFile(const QString& path);  // empty = cancelled
    void answerPicture(const QString& path);
    void answerFolder(const QString& path);
    void answerPrinter(bool ok);
    // The next printer dialog is accepted with the printer writing a PDF to `path`.
    void answerPrinterToPdf(const QString& path);

    // The next run of screen `name` is driven by `h` (with QTest); a screen
    // still open when the handler returns is waited for until it closes.
    void onScreen(const QString& name, ScreenHandler h);
    // Screen `name` may open any number of times; with no handler it is closed
    // at once, as if its user left it straight away.
    void allowScreen(const QString& name, ScreenHandler h = {});
    void setScreenTimeoutMs(int ms) { timeoutMs_ = ms; }

    ui::Button message(const ui::MessageBox& box) override;
    void timedMessage(const ui::TimedMessage& msg) override;
    void bell() override;
    ui::FileAnswer openFile(const ui::FileDialog& d) override;
    QString saveFile(const ui::FileDialog& d) override;
    QString pickPicture(const QString& title) override;
    QString pickFolder(const QString& title) override;
    bool choosePrinter(QPrinter& printer) override;
    void preview(std::shared_ptr<const ui::PrintDocument> document) override;
    // Every document shown in the preview window, in order.
    const QList<std::shared_ptr<const ui::PrintDocument>>& previews() const { return previews_; }
    void runScreen(ui::Screen& screen) override;
    void clearMessages() override;

    const QList<Call>& calls() const { return calls_; }
    QList<Call> callsOf(const QString& kind) const;
    QStringList screensRun() const;
    QStringList timedTexts() const;
    QStringList messageTexts() const;
    int bells() const;  // bell() calls and bells before messages
    void clearCalls() { calls_.clear(); }
    // True when every queued answer and handler was used.
    bool allUsed() const;

private:
    struct MessageAnswer {
        ui::Button answer;
        QString contains;
    };
    QList<Call> calls_;
    QQueue<MessageAnswer> messages_;
    QQueue<ui::FileAnswer> openFiles_;
    QQueue<QString> saveFiles_;
    QQueue<QString> pictures_;
    QQueue<QString> folders_;
    QQueue<bool> printers_;
    QQueue<QString> printerFiles_;
    QList<std::shared_ptr<const ui::PrintDocument>> previews_;
    QHash<QString, QQueue<ScreenHandler>> once_;
    QHash<QString, ScreenHandler> allowed_;
    QSet<QString> allowedNames_;
    int timeoutMs_ = 10000;
};

}  // namespace testsupport
