/*
 * Reads and writes options as text rows of one table, and maps the encryption choices to and from
 * that text. The encryption functions go through Options, so names and values are trimmed in one
 * place.
 */
#include "data/options.h"

#include "data/names.h"
#include "data/table.h"

namespace data {

namespace {
const QString kTable = tbl::rdoption;
}

QString Options::value(const QString& name, const QString& fallback)
{
    // Ordering by id makes the answer definite if a name has several rows. A row with a blank
    // value gives the blank, not the fallback.
    const auto row = Table(db_, kTable).first(QStringLiteral("name=?"), {name.trimmed()}, QStringLiteral("id"));
    return row ? row->text(fields::rdoption::value).trimmed() : fallback;
}

bool Options::setValue(const QString& name, const QString& value)
{
    Table t(db_, kTable);
    Transaction tx(db_);
    // Removes every row of the name, so one row is left after the insert.
    if (!tx.ok() || !t.removeWhere(QStringLiteral("name=?"), {name.trimmed()})) return false;
    Record r = t.blank();
    r.setText(fields::rdoption::name, name.trimmed());
    r.setText(fields::rdoption::value, value.trimmed());
    return t.insert(r) && tx.commit();
}

QString encryptionText(Encryption e)
{
    switch (e) {
        case Encryption::Required:
            return QStringLiteral("required");
        case Encryption::Off:
            return QStringLiteral("off");
        case Encryption::Offered:
            break;
    }
    // Offered leaves the switch and ends here.
    return QStringLiteral("offered");
}

QString encryptionCaption(Encryption e)
{
    switch (e) {
        case Encryption::Required:
            return QStringLiteral("Required");
        case Encryption::Off:
            return QStringLiteral("Off");
        case Encryption::Offered:
            break;
    }
    return QStringLiteral("When offered");
}

QString encryptionChoiceName(const QString& option)
{
    return option == kSmtpEncryption ? QStringLiteral("Mail Encryption") : QStringLiteral("FTP Encryption");
}

Encryption encryptionOption(Database& db, const QString& option)
{
    // Lower case is compared, so a stored "Required" also reads as Required.
    const QString v = Options(db).value(option).toLower();
    if (v == QLatin1String("required")) return Encryption::Required;
    if (v == QLatin1String("off")) return Encryption::Off;
    return Encryption::Offered;
}

bool setEncryptionOption(Database& db, const QString& option, Encryption e)
{
    return Options(db).setValue(option, encryptionText(e));
}

}  // namespace data
