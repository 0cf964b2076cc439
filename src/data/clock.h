#pragma once

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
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

private:
    QDateTime now_{QDate(2027, 1, 15), QTime(9, 0)};
    qint64 mono_ = 1000000;
};

// The one random generator of a run, seeded once.
class Random {
public:
    explicit Random(std::uint64_t seed) : gen_(seed) {}
    void seed(std::uint64_t s) { gen_.seed(s); }
    // Uniform in [lo, hi].
    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(gen_); }
    int range(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen_); }
    std::mt19937_64& engine() { return gen_; }

private:
    std::mt19937_64 gen_;
};

}  // namespace data
