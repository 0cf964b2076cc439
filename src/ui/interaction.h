#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>

#include "data/outcome.h"

class QWidget;
class QPrinter;
class QPainter;

namespace ui {

class Screen;

using Icon = data::Icon;

// Buttons a message box offers; the answer is one of them.
enum class Button { Ok = 1, Cancel = 2, Yes = 4, No = 8 };
using Buttons = int;  // or-ed Button values
inline Buttons operator|(Button a, Button b)
{
    return static_cast<int>(a) | static_cast<int>(b);
}

struct MessageBox {
    QString title;
    QString text;
    Icon icon = Icon::None;
    Buttons buttons = static_cast<int>(Button::Ok);
    Button defaultButton = Button::Ok;
    bool bellFirst = false;
};

// A self-closing message window. seconds > 0 closes after that time or at a key
// press; noWait shows the text and returns at once, replacing the previous text;
// seconds == 0 without noWait stays until the next message or a key press.
struct TimedMessage {
    QString text;
    double seconds = 0;
    bool bellFirst = false;
    bool noWait = false;
};

struct FileDialog {
    QString title;
    QString caption;        // the file-type caption, e.g. "Excel Files"
    QString extension;      // e.g. "XLS"
    QString okText;         // e.g. "Select"
    bool offerNew = false;  // an extra "New" button, which writes nothing
    QString directory;
};

struct FileAnswer {
    enum Kind { Cancelled, Chosen, New };
    Kind kind = Cancelled;
    QString path;
};

// A paged document the preview window shows (a report's pages).
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    virtual QString title() const = 0;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSizePoints() const = 0;
    // Paints page `index` at `pointsToDevice` device units per point.
    virtual void paintPage(int index, QPainter& painter, double pointsToDevice) const = 0;
    // Prints every page on a printer the user has chosen; a failure says what stopped it
    // (its message may be empty when the printer gave no reason).
    virtual data::Outcome print(QPrinter& printer) const;
};

// The one seam for every prompt, message window, dialog and child screen.
// Screens never call QMessageBox, QFileDialog or exec() themselves.
class Interaction {
public:
    virtual ~Interaction() = default;

    virtual Button message(const MessageBox& box) = 0;
    virtual void timedMessage(const TimedMessage& msg) = 0;
    virtual void bell() = 0;

    virtual FileAnswer openFile(const FileDialog& d) = 0;
    virtual QString saveFile(const FileDialog& d) = 0;      // empty = cancelled
    virtual QString pickPicture(const QString& title) = 0;  // bmp, jpg, gif; empty = cancelled
    virtual QString pickFolder(const QString& title) = 0;
    virtual bool choosePrinter(QPrinter& printer) = 0;  // false = cancelled
    // The preview window over the screen in front; returns when the user has closed it.
    virtual void preview(std::shared_ptr<const PrintDocument> document) { (void)document; }

    // Runs a screen modally over its parent and returns when it has closed.
    virtual void runScreen(Screen& screen) = 0;

    // Convenience forms of message() for the kinds the screens use.
    Button ask(const QString& title, const QString& text, Icon icon, Button defaultButton);
    void tell(const QString& title, const QString& text, Icon icon = Icon::Information, bool bellFirst = false);
    void timed(const QString& text, double seconds, bool bellFirst = false);
    // Shows the text and goes on at once; the next message or a key replaces it.
    void timedNoWait(const QString& text, bool bellFirst = false);
    // Stays until a key press (or a click on it).
    void untilKey(const QString& text, bool bellFirst = false);

    // Takes down a message window still showing (the exit routine).
    virtual void clearMessages() {}
};

// Shows what an action did: a box when the outcome has a title, else a timed
// message (seconds, no-wait or until a key), with the bell when it asks for it.
// An outcome with no message only rings the bell, if at all.
void present(Interaction& ia, const data::Outcome& o);

}  // namespace ui
