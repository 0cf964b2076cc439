/*
 * Keeps the payout bands and percentage splits of a rodeo record consistent with each other and
 * with the number of places paid. The free functions each apply one rule to the record and return
 * the names of the fields that changed. PlacesToPay holds the spinner value and the enabled rows,
 * and runs those rules when the screen is activated or an arrow is clicked. The record is changed
 * in memory only.
 */
#include "rodeos/payout.h"

#include <QRegularExpression>

#include "data/names.h"

namespace rodeos {

using data::Fixed;

namespace {

// Records which fields a rule really changed.
class Changes {
public:
    explicit Changes(data::Record& r) : r_(r) {}
    void setInt(const QString& f, qint64 v)
    {
        if (r_.integer(f) != v) list_ << f;
        r_.setInteger(f, v);
    }
    void setFixed(const QString& f, const Fixed& v)
    {
        // Compares the raw value before and after storing, so a field counts as changed only if
        // what the record holds differs.
        const QVariant before = r_.raw(f);
        r_.setFixed(f, v);
        if (r_.raw(f) != before) list_ << f;
    }
    QStringList list() const { return list_; }

private:
    data::Record& r_;
    QStringList list_;
};

const Fixed kHundred(10000, 2);
constexpr qint64 kOpenBound = 999;

}  // namespace

QString bandField(bool level1, int k)
{
    return (level1 ? QStringLiteral("lev") : QStringLiteral("rlev")) + QString::number(k);
}
QString splitField(int n, int k)
{
    return QStringLiteral("pay%1_%2").arg(n).arg(k);
}
QString splitControl(int n, int k)
{
    return splitField(n, k) + QLatin1Char('1');
}

QStringList bandRule(data::Record& rodeo, const QString& field)
{
    static const QRegularExpression re(QStringLiteral("^(r?)lev(\\d+)$"));
    const auto m = re.match(field);
    if (!m.hasMatch()) return {};
    const bool level1 = m.captured(1).isEmpty();
    const int n = m.captured(2).toInt();
    if (n < 2 || n > 18 || n % 2 != 0) return {};  // only the typed upper bounds
    const qint64 value = rodeo.integer(field);
    if (value == 0) return {};
    Changes ch(rodeo);
    if (n == 2) ch.setFixed(fields::rodeo::pay1_1, kHundred);
    // An even field closes a band and the next odd one starts the following band: `lev2` = 10 sets
    // `lev3` to 11. At 999 or above the next start is left alone.
    if (value < kOpenBound) ch.setInt(bandField(level1, n + 1), value + 1);
    return ch.list();
}

QStringList splitRule(data::Record& rodeo, const QString& field)
{
    static const QRegularExpression re(QStringLiteral("^pay(\\d+)_(\\d+)$"));
    const auto m = re.match(field);
    if (!m.hasMatch()) return {};
    const int n = m.captured(1).toInt();
    const int k = m.captured(2).toInt();
    // The last split of a row is the computed one, so it does not trigger the rule itself.
    if (n < 2 || n > 10 || k < 1 || k >= n) return {};
    if (rodeo.fixed(field).isZero()) return {};
    Fixed sum(0, 2);
    for (int j = 1; j < n; ++j) sum += rodeo.fixed(splitField(n, j));
    Changes ch(rodeo);
    // The last split takes the remainder: `pay3_1` = 50 and `pay3_2` = 30 give `pay3_3` = 20.
    ch.setFixed(splitField(n, n), kHundred - sum);
    return ch.list();
}

QStringList placesRule(data::Record& rodeo, int p, bool openLevel1, bool openLevel2, std::array<bool, 10>* enabled)
{
    // Outside 1 to 10 the record and the `enabled` table both stay as they were.
    if (p < 1 || p > 10) return {};
    Changes ch(rodeo);
    if (p <= 9) {
        for (bool level1 : {true, false}) {
            if (level1 ? !openLevel1 : !openLevel2) continue;
            // Starts at the upper bound of band p, making it the open one: p = 3 sets fields 6 to
            // 19 to 999 and keeps 1 to 5. With p = 10 no bound is touched.
            for (int f = 2 * p; f <= 19; ++f) ch.setInt(bandField(level1, f), kOpenBound);
        }
    }
    for (int n = p + 1; n <= 10; ++n)
        for (int k = 1; k <= n; ++k) ch.setFixed(splitField(n, k), Fixed(0, 2));
    if (enabled)
        for (int n = 1; n <= 10; ++n) (*enabled)[n - 1] = n <= p;
    return ch.list();
}

QStringList resetBands(data::Record& rodeo)
{
    Changes ch(rodeo);
    for (bool level1 : {true, false})
        for (int f = 1; f <= 19; ++f) ch.setInt(bandField(level1, f), f == 1 ? 1 : 0);
    return ch.list();
}

bool PlacesToPay::controlEnabled(const QString& control) const
{
    static const QRegularExpression re(QStringLiteral("^pay(\\d+)_\\d+1$"));
    const auto m = re.match(control);
    // Plain field names such as `pay2_1` do not match either, because a digit is needed before the
    // final 1.
    if (!m.hasMatch()) return true;
    // pay10_101 and pay1_11: the row is the number before the underscore.
    return rowEnabled(m.captured(1).toInt());
}

QStringList PlacesToPay::activate(data::Record& copy)
{
    spinner_ = static_cast<int>(copy.integer(fields::rodeo::payplace));
    if (mode_ == data::EditMode::Add) return {};
    // Opens the bounds of the `lev` fields only; the `rlev` bounds stay as stored.
    return placesRule(copy, spinner_, true, false, &enabled_);
}

QStringList PlacesToPay::arrow(data::Record& copy, int places, bool up)
{
    if (places == spinner_) return {};
    spinner_ = places;
    // Both rules may touch the same field, say 999 to 0 and back to 999, so changes are judged
    // against this snapshot instead of their returned lists.
    const data::Record before = copy;
    // Must run before placesRule, or it would wipe the open bounds just set. On a down click the
    // bounds stay at their reset values.
    if (mode_ == data::EditMode::Add && places > 0) resetBands(copy);
    placesRule(copy, places, up, up, &enabled_);
    QStringList changed;
    for (const auto& f : copy.def()->fields)
        if (copy.raw(f.name) != before.raw(f.name)) changed << f.name;
    return changed;
}

QStringList PlacesToPay::upClick(data::Record& copy, int places)
{
    return arrow(copy, places, true);
}
QStringList PlacesToPay::downClick(data::Record& copy, int places)
{
    return arrow(copy, places, false);
}

void PlacesToPay::typed(int places)
{
    // Only remembers the number and runs no rule; an arrow call with the same number then returns
    // early.
    if (places >= 1 && places <= 10) spinner_ = places;
}

void PlacesToPay::storeInto(data::Record& copy) const
{
    copy.setInteger(fields::rodeo::payplace, spinner_);
}

}  // namespace rodeos
