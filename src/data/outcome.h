#pragma once

#include <QString>
#include <utility>

namespace data {

struct DbError;

// The icon of a message box.
enum class Icon { None, Information, Question, Warning, Stop };

// The mode of the record in hand, kept in add_upd (and add_upd1 for a sub-list):
// "A" add, "C" change, "D" delete, blank while the list is shown.
enum class EditMode { List, Add, Change, Delete };
// Trimmed "A", "C", "D"; anything else (blank) reads as `otherwise`: List for
// lists, Change for an editor that has no list mode.
EditMode editModeFrom(const QString& text, EditMode otherwise = EditMode::List);
QString editModeText(EditMode mode);  // "A", "C", "D" or " "

// What an action did and what the screen tells the user (ui::present shows it).
// An empty message tells nothing (the bell still rings when set). With a title
// it is a message box with that title and icon; without, a timed message:
// `seconds` > 0 closes after that time or at a key, `noWait` shows the text and
// goes on at once, neither stays until a key.
struct Outcome {
    enum class Kind { Ok, Refused, Failed };
    Kind kind = Kind::Ok;
    QString message;
    QString title;
    Icon icon = Icon::None;
    double seconds = 0;
    bool bell = false;
    bool noWait = false;

    bool ok() const { return kind == Kind::Ok; }
    explicit operator bool() const { return ok(); }
    bool isRefused() const { return kind == Kind::Refused; }
    bool isFailed() const { return kind == Kind::Failed; }

    static Outcome done(const QString& message = {}, double seconds = 0);
    // Nothing was stored: the rules or another station said no.
    static Outcome refused(const QString& message);
    // Nothing was stored: something went wrong.
    static Outcome failed(const QString& message);
    // Refused for data in use at another station, a read-only folder or a value a
    // field does not take, else failed;
    // the message is the error's user sentence.
    static Outcome fromError(const DbError& e);

    Outcome& inBox(const QString& boxTitle, Icon boxIcon = Icon::Stop)
    {
        title = boxTitle;
        icon = boxIcon;
        return *this;
    }
    Outcome& timed(double s)
    {
        seconds = s;
        noWait = false;
        return *this;
    }
    Outcome& withoutWaiting()
    {
        noWait = true;
        return *this;
    }
    Outcome& withBell(bool on = true)
    {
        bell = on;
        return *this;
    }
};

// What an action hands back with the Outcome of making it; the value is
// meaningful only when the outcome is ok.
template <typename T>
struct Result {
    T value{};
    Outcome outcome;

    Result() = default;
    Result(T v, Outcome o = {}) : value(std::move(v)), outcome(std::move(o)) {}  // NOLINT: implicit by design
    Result(Outcome o) : outcome(std::move(o)) {}                                 // NOLINT: implicit by design

    bool ok() const { return outcome.ok(); }
    explicit operator bool() const { return ok(); }
    const QString& message() const { return outcome.message; }
};

}  // namespace data
