#pragma once

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <deque>
#include <functional>
#include <random>

namespace data {

// Wall clock and monotonic clock, injectable so tests can drive time.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
    virtual QDateTime now() const { return QDateTime::currentDateTime(); }
    virtual qint64 monotonicMs() const
    {
        static QElapsedTimer t = [] {
            QElapsedTimer e;
            e.start();
            return e;
        }();
        return t.elapsed();
    }
    // Calls `f` once `ms` have passed, the event loop running meanwhile; never
    // once `context` is gone. Screens pause through this, never a timer of their own.
    virtual void after(qint64 ms, QObject* context, std::function<void()> f)
    {
        QTimer::singleShot(static_cast<int>(ms), context, std::move(f));
    }
};

class ManualClock : public Clock {
public:
    QDate today() const override { return now_.date(); }
    QDateTime now() const override { return now_; }
    qint64 monotonicMs() const override { return mono_; }
    void setNow(const QDateTime& t) { now_ = t; }
    void setToday(const QDate& d) { now_ = QDateTime(d, now_.time()); }
    void advanceMs(qint64 ms)
    {
        mono_ += ms;
        now_ = now_.addMSecs(ms);
    }
    // A pause passes at the next turn of the event loop, moving this clock on by it.
    void after(qint64 ms, QObject* context, std::function<void()> f) override
    {
        pauses_ << ms;
        QTimer::singleShot(0, context, [this, ms, f = std::move(f)] {
            advanceMs(ms);
            f();
        });
    }
    // Every pause asked for, in order.
    const QList<qint64>& pauses() const { return pauses_; }

private:
    QList<qint64> pauses_;
    QDateTime now_{QDate(2027, 1, 15), QTime(9, 0)};
    qint64 mono_ = 1000000;
};

// The one random generator of a run, seeded once.
class Random {
public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    virtual ~Random() = default;
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform in [lo, hi].
    virtual double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    virtual int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    std::mt19937_64& engine() { return gen_; }

private:
    std::mt19937_64 gen_;
};

// A generator whose next draws a test gives: queued values come first, in the
// order pushed; an empty queue falls back to the seeded engine.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 7) : Random(seed) {}
    void pushUniform(double v) { uniforms_.push_back(v); }
    void pushRange(int v) { ranges_.push_back(v); }
    double uniform(double lo, double hi) override
    {
        if (uniforms_.empty()) return Random::uniform(lo, hi);
        const double v = uniforms_.front();
        uniforms_.pop_front();
        return v;
    }
    int range(int lo, int hi) override
    {
        if (ranges_.empty()) return Random::range(lo, hi);
        const int v = ranges_.front();
        ranges_.pop_front();
        return v;
    }

private:
    std::deque<double> uniforms_;
    std::deque<int> ranges_;
};

}  // namespace data
