#pragma once

#include <QString>
#include <QWidget>

class QCalendarWidget;
class QLineEdit;

namespace data {
class Clock;
}

namespace ui {

// The arithmetic of the calculator, one key at a time: digits and "." build a
// number, + - * / chain left to right, "=" ends, "C" clears all, "E" clears the
// number being typed, "<" drops its last digit, "~" changes its sign, "%" takes
// that percent of the first number.
class CalcEngine {
public:
    void press(QChar key);
    QString display() const;

private:
    void apply();
    double acc_ = 0;
    QChar op_;
    QString entry_;
    bool error_ = false;
    bool haveAcc_ = false;
    double shown_ = 0;
};

// Both desk accessories are top-level windows of their own, one instance each,
// staying on top and taking input while a modal screen is in front.
class DeskAccessory : public QWidget {
    Q_OBJECT
public:
    enum class Side { Left, Right };
    // Shows the window in front of everything. Not showing yet, it is placed
    // over `over` (the window in front), left or right of its centre, so the
    // calculator and the calendar stand beside each other.
    void bringToFront(const QWidget* over = nullptr, Side side = Side::Left);

protected:
    explicit DeskAccessory(const QString& title, QWidget* parent = nullptr);
    virtual void comingToFront() {}

private:
    void place(const QWidget* over, Side side);
};

class Calculator : public DeskAccessory {
    Q_OBJECT
public:
    explicit Calculator(QWidget* parent = nullptr);
    QString display() const { return engine_.display(); }
    void press(QChar key);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    CalcEngine engine_;
    QLineEdit* screen_;
};

class Calendar : public DeskAccessory {
    Q_OBJECT
public:
    explicit Calendar(const data::Clock* clock, QWidget* parent = nullptr);
    QCalendarWidget* calendar() const { return cal_; }

protected:
    void comingToFront() override;

private:
    const data::Clock* clock_;
    QCalendarWidget* cal_;
};

}  // namespace ui
