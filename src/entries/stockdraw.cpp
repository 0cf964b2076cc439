/*
 * Deals animals to entries in passes: a list of free indexes shrinks with each pick and is
 * refilled once it runs out, and goatRule decides whether one pick serves several consecutive
 * entries.
 */
#include "entries/stockdraw.h"

namespace entries {

bool goatRule(int rotgoat, const QString& event)
{
    return rotgoat > 1 && event.trimmed().toUpper().contains(QStringLiteral("GOAT"));
}

QStringList drawStock(int entries, const QStringList& animals, int rotgoat, const QString& event, const Pick& pick)
{
    QStringList out;
    const int n = static_cast<int>(animals.size());
    if (n == 0 || entries <= 0) return out;
    const int group = goatRule(rotgoat, event) ? rotgoat : 1;
    QList<int> free;
    bool repeat = false;
    auto refill = [&] {
        free.clear();
        for (int k = 0; k < n; ++k) free << k;
    };
    refill();
    while (out.size() < entries) {
        if (free.isEmpty()) {
            refill();
            repeat = true;
        }
        const int count = static_cast<int>(free.size());
        const int at = qBound(0, pick(count), count - 1);
        const QString& animal = animals[free.takeAt(at)];
        const QString name = (repeat ? animal.trimmed() + QStringLiteral(" (RR)") : animal).left(25);
        // With 5 entries and a group of 2, three picks cover 2, 2 and 1 entries; the size test
        // cuts the last group short.
        for (int k = 0; k < group && out.size() < entries; ++k) out << name;
    }
    return out;
}

}  // namespace entries
