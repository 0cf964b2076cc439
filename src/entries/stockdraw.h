#pragma once

#include <QStringList>

#include "entries/draw.h"

namespace entries {

// Whether an event shares one goat among consecutive entries: `rotgoat` above 1
// and "GOAT" in the event's name, in any case.
bool goatRule(int rotgoat, const QString& event);

// The stock draw: one animal name per entry, in the entries' order. Every
// animal is given once before any is given again; each pick is the pick's
// index among the animals still free in the pass, in their listed order.
// Names given after every animal was used are trimmed and marked " (RR)";
// every name is cut to 25 characters. Under the goat rule entries go in
// groups of `rotgoat` (the last group holding what remains), one pick each.
QStringList drawStock(int entries, const QStringList& animals, int rotgoat, const QString& event, const Pick& pick);

}  // namespace entries
