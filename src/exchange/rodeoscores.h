#pragma once

#include <QString>

#include "data/outcome.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace exchange {

struct RodeoScoresFile {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    QString fileName;  // RODEO<n>.ROD
    QString path;
    int rows = 0;
    bool ok() const { return outcome.ok(); }
};

// Writes every entry of rodeo `rodnum` as the single-rodeo scores file in the
// data folder's "zips" (replacing one of the same name).
RodeoScoresFile writeRodeoScores(data::Database& db, data::TableUse& use, qint64 rodnum);

struct RodeoScoresImport {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    qint64 rodnum = 0;
    int rows = 0;
    bool ok() const { return outcome.ok(); }
};

// Replaces the entries of the file's rodeo with the file's rows, in one
// transaction under an exclusive hold of `scores`. A file whose rows belong to
// more than one rodeo, that carries an entry or confirmation number outside
// 1..9999998, twice, or held by another rodeo's entry, or money, times, scores,
// points or places below zero, is refused whole. The entry counters rise to the
// highest numbers taken.
RodeoScoresImport importRodeoScores(data::Database& db, data::TableUse& use, const QString& path);

}  // namespace exchange
