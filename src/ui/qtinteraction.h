/*
 * Declares the Qt side of the interaction interface, which holds the host, the reusable message
 * window and the filter of a message that doesn't wait.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/interaction.h"

class QLabel;
class QFrame;

namespace ui {

class PrinterService;

// The interaction seam on real Qt dialogs and windows.
class QtInteraction : public Interaction {
public:
    explicit QtInteraction(QWidget* host = nullptr);
    ~QtInteraction() override;
    // The host isn't owned and may be changed between dialogs.
    void setHost(QWidget* host) { host_ = host; }
    // The session's printer, for "Print" in the preview window.
    void setPrinters(PrinterService* printers) { printers_ = printers; }

    Button message(const MessageBox& box) override;
    void timedMessage(const TimedMessage& msg) override;
    void bell() override;
    FileAnswer openFile(const FileDialog& d) override;
    QString saveFile(const FileDialog& d) override;
    QString pickPicture(const QString& title) override;
    QString pickFolder(const QString& title) override;
    bool choosePrinter(QPrinter& printer) override;
    void preview(std::shared_ptr<const PrintDocument> document) override;
    void runScreen(Screen& screen) override;
    void clearMessages() override;

private:
    QWidget* parentForDialog() const;
    void showMessageWindow(const QString& text);

    QPointer<QWidget> host_;
    // Null until the first message text is shown, then kept hidden between messages.
    QPointer<QFrame> window_;
    QPointer<QLabel> label_;
    // Owned; set only while a `noWait` message stands, and deleted by clearMessages().
    QObject* dismisser_ = nullptr;
    // Not owned; preview() passes it on as it is, null included.
    PrinterService* printers_ = nullptr;
};

}  // namespace ui
