/*
 * Two top-level windows, a calculator and a calendar, share a base that places them and brings
 * them to the front. Calculator turns clicks and typed keys into one-character codes for
 * CalcEngine, then copies the engine's display() to its read-only line. The engine holds the
 * number being typed as text in entry_, the running total in acc_ and the waiting operator in op_;
 * an operator takes effect only when the next operator or = arrives. Calendar overrides
 * comingToFront() to select the current date before it is shown.
 */
#include "ui/deskaccessories.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "data/clock.h"

namespace ui {

// Folds the typed number, or the shown one if nothing was typed, into the total with the operator
// pressed earlier. For 2 + 3 =, the + stores 2 and the = adds 3 to give 5; 2 + = adds the shown 2
// again and gives 4.
void CalcEngine::apply()
{
    const double v = entry_.isEmpty() ? shown_ : entry_.toDouble();
    if (!haveAcc_ || op_.isNull()) {
        acc_ = v;
    } else if (op_ == QLatin1Char('+')) {
        acc_ += v;
    } else if (op_ == QLatin1Char('-')) {
        acc_ -= v;
    } else if (op_ == QLatin1Char('*')) {
        acc_ *= v;
    } else if (op_ == QLatin1Char('/')) {
        // The total is left alone here; error_ then blocks every key but C.
        if (v == 0)
            error_ = true;
        else
            acc_ /= v;
    }
    haveAcc_ = true;
    shown_ = acc_;
    entry_.clear();
    if (!std::isfinite(acc_)) error_ = true;
}

void CalcEngine::press(QChar key)
{
    const char k = key.toLatin1();
    if (k == 'C' || k == 'c') {
        *this = CalcEngine();
        return;
    }
    if (error_) return;
    if (key.isDigit()) {
        // A lone zero is replaced, so 0 then 5 reads 5. The limit of 15 characters counts the
        // point and the sign; further digits are dropped.
        if (entry_ == QLatin1String("0")) entry_.clear();
        if (entry_.size() < 15) entry_ += key;
    } else if (k == '.') {
        if (!entry_.contains(QLatin1Char('.'))) entry_ += entry_.isEmpty() ? QStringLiteral("0.") : QStringLiteral(".");
    } else if (k == '<') {
        entry_.chop(1);
    } else if (k == 'E') {
        // The total and the waiting operator stay, so 8 + 3 E 2 = gives 10.
        entry_.clear();
        shown_ = 0;
    } else if (k == '~') {
        if (entry_.isEmpty()) {
            // The shown number becomes an entry, so that the next operator or = takes it as typed.
            shown_ = -shown_;
            entry_ = QString::number(shown_, 'g', 15);
        } else if (entry_.startsWith(QLatin1Char('-'))) {
            entry_.remove(0, 1);
        } else {
            entry_.prepend(QLatin1Char('-'));
        }
    } else if (k == '%') {
        // With a total waiting, the entry becomes a share of it: in 200 + 10 % the 10 turns into
        // 20, and = gives 220. Without one, 10 % becomes 0.1.
        const double v = entry_.isEmpty() ? shown_ : entry_.toDouble();
        entry_ = QString::number(haveAcc_ ? acc_ * v / 100.0 : v / 100.0, 'g', 15);
    } else if (k == '+' || k == '-' || k == '*' || k == '/') {
        // Straight after an operator there is nothing to apply, so 2 + * 3 = only swaps the
        // operator and gives 6. After =, haveAcc_ is false and the shown result starts the new
        // chain.
        if (!entry_.isEmpty() || !haveAcc_) apply();
        op_ = key;
    } else if (k == '=') {
        apply();
        op_ = QChar();
        haveAcc_ = false;
    }
}

QString CalcEngine::display() const
{
    if (error_) return QStringLiteral("Error");
    if (!entry_.isEmpty()) return entry_;
    // Twelve significant digits hide binary rounding: 0.1 + 0.2 shows 0.3.
    return QString::number(shown_, 'g', 12);
}

// ---------------------------------------------------------------------------

DeskAccessory::DeskAccessory(const QString& title, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(title);
    // Closing only hides the window, so its contents are still there when it is brought back.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void DeskAccessory::place(const QWidget* over, Side side)
{
    constexpr int kGap = 8;
    const QScreen* screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    const QRect area = over && over->isVisible() ? over->frameGeometry() : avail;
    if (area.isEmpty()) return;
    adjustSize();
    const QSize size = frameGeometry().size();
    // The gap is split around the centre: with the centre at 500 and a width of 200, the left
    // window starts at 296 and the right one at 504.
    int x = side == Side::Left ? area.center().x() - kGap / 2 - size.width() : area.center().x() + kGap / 2;
    int y = area.center().y() - size.height() / 2;
    if (!avail.isEmpty()) {
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires; a window larger than the screen is pinned to the left or top edge.
        x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width()));
        y = std::clamp(y, avail.top(), std::max(avail.top(), avail.bottom() + 1 - size.height()));
    }
    move(x, y);
}

void DeskAccessory::bringToFront(const QWidget* over, Side side)
{
    // A window already open keeps the position and contents the user left it with.
    if (!isVisible()) {
        comingToFront();
        place(over, side);
    }
    show();
    if (isMinimized()) showNormal();
    raise();
    activateWindow();
}

// ---------------------------------------------------------------------------

Calculator::Calculator(QWidget* parent) : DeskAccessory(QStringLiteral("Calculator"), parent)
{
    setObjectName(QStringLiteral("calculator"));
    auto* v = new QVBoxLayout(this);
    screen_ = new QLineEdit(this);
    screen_->setObjectName(QStringLiteral("display"));
    screen_->setReadOnly(true);
    screen_->setAlignment(Qt::AlignRight);
    screen_->setFocusPolicy(Qt::NoFocus);
    QFont f = screen_->font();
    f.setPointSize(14);
    screen_->setFont(f);
    screen_->setText(engine_.display());
    v->addWidget(screen_);
    auto* g = new QGridLayout;
    struct Key {
        const char* text;
        char key;
    };
    static const Key keys[5][4] = {
        {{"C", 'C'}, {"CE", 'E'}, {"<-", '<'}, {"/", '/'}}, {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"*", '*'}},
        {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"-", '-'}},   {{"1", '1'}, {"2", '2'}, {"3", '3'}, {"+", '+'}},
        {{"+/-", '~'}, {"0", '0'}, {".", '.'}, {"=", '='}},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 4; ++c) {
            auto* b = new QPushButton(QString::fromLatin1(keys[r][c].text), this);
            b->setObjectName(QStringLiteral("key_") + QString::fromLatin1(keys[r][c].text));
            // The buttons never take the focus, so typed keys keep reaching keyPressEvent().
            b->setFocusPolicy(Qt::NoFocus);
            b->setMinimumSize(44, 34);
            const QChar k = QLatin1Char(keys[r][c].key);
            connect(b, &QPushButton::clicked, this, [this, k] { press(k); });
            g->addWidget(b, r, c);
        }
    }
    auto* pct = new QPushButton(QStringLiteral("%"), this);
    pct->setObjectName(QStringLiteral("key_%"));
    pct->setFocusPolicy(Qt::NoFocus);
    connect(pct, &QPushButton::clicked, this, [this] { press(QLatin1Char('%')); });
    g->addWidget(pct, 5, 0, 1, 4);
    v->addLayout(g);
    v->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);
}

void Calculator::press(QChar key)
{
    engine_.press(key);
    screen_->setText(engine_.display());
}

// Enter, Backspace, Escape and Delete are matched by key code before the text is looked at; keys
// with no use here go on to the base class.
void Calculator::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        press(QLatin1Char('='));
    } else if (e->key() == Qt::Key_Backspace) {
        press(QLatin1Char('<'));
    } else if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Delete) {
        press(QLatin1Char('C'));
    } else if (t.size() == 1 && QStringLiteral("0123456789.+-*/=%").contains(t[0])) {
        press(t[0]);
    } else if (t == QLatin1String(",")) {
        press(QLatin1Char('.'));
    } else {
        DeskAccessory::keyPressEvent(e);
        return;
    }
    e->accept();
}

// ---------------------------------------------------------------------------

Calendar::Calendar(const data::Clock* clock, QWidget* parent)
    : DeskAccessory(QStringLiteral("Calendar"), parent), clock_(clock)
{
    setObjectName(QStringLiteral("calendar"));
    auto* v = new QVBoxLayout(this);
    cal_ = new QCalendarWidget(this);
    cal_->setGridVisible(true);
    cal_->setFirstDayOfWeek(Qt::Sunday);
    v->addWidget(cal_);
    auto* today = new QPushButton(QStringLiteral("Today"), this);
    today->setObjectName(QStringLiteral("today"));
    connect(today, &QPushButton::clicked, this, [this] { comingToFront(); });
    v->addWidget(today);
}

void Calendar::comingToFront()
{
    // Without a clock the system date is used.
    const QDate d = clock_ ? clock_->today() : QDate::currentDate();
    cal_->setSelectedDate(d);
    cal_->showSelectedDate();
}

}  // namespace ui
