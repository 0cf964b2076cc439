#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "data/outcome.h"

namespace data {
class Database;
class TableUse;
}  // namespace data

namespace exchange {

// A text from the settings or the data made fit for a file name: letters,
// digits, "-" and "." stay, anything else becomes "_".
QString safeNamePart(const QString& text);
// Trimmed association name + whole seconds since midnight + ".TXT".
QString magazineFileName(const QString& regname, const QTime& at);
// State code + association number without leading zeros + the rodeo's MMDD +
// ".TXT"; refused when the state code is not letters and digits.
data::Result<QString> olderMagazineFileName(const QString& rstate, qint64 regnum, const QDate& rodeoDate);

// "DOE, JANE ANN" as "Jane Ann Doe", and as stored, "JANE ANN DOE".
QString magazineName(const QString& rider);
QString storedName(const QString& rider);
// A first-go result: the time (thousandths) in six characters when the score
// (tenths) is 0, else the score with one decimal.
QString resultText(qint64 scoreTenths, qint64 tymeThousandths);
// Hundredths with two decimals.
QString pointsText(qint64 hundredths);

QString magazineStatusText(const QString& fileName);
QString magazineDoneText(const QString& fileName);
inline const QString kRodeoBanner = QStringLiteral("********************  Rodeo Standings  *********************");
inline const QString kEventBanner = QStringLiteral("********************  Event Standings  *********************");
inline const QString kBoysBanner =
    QStringLiteral("********************  All Around Standings (Boys) *********************");
inline const QString kGirlsBanner =
    QStringLiteral("********************  All Around Standings (Girls) *********************");

struct MagazineRun {
    data::Outcome outcome = data::Outcome::failed({});
    bool inUse = false;
    QString fileName;
    QString path;
    bool ok() const { return outcome.ok(); }
};

// The magazine file of rodeo `rodnum` in the data folder, its work tables
// (tstscore, sctemp, sctemp1, sctemp2) rebuilt on the way. The file is
// written under a temporary name and renamed into place, so a failure keeps
// the file there was.
MagazineRun writeMagazineFile(data::Database& db, data::TableUse& use, qint64 rodnum, const QTime& now);
// The older layout: one line per event, high-school standings, all-around.
MagazineRun writeOlderMagazineFile(data::Database& db, data::TableUse& use, qint64 rodnum);

// Writes `bytes` to `path` by way of a locked temporary file and a rename.
data::Outcome writeFileInPlace(const QString& path, const QByteArray& bytes);

}  // namespace exchange
