/*
 * Converts edit modes to and from their one-letter codes and builds the outcomes that actions
 * return, including those made from database errors.
 */
#include "data/outcome.h"

#include "data/database.h"

namespace data {

EditMode editModeFrom(const QString& text, EditMode otherwise)
{
    // " c " reads as Change, while "X" or a blank gives `otherwise`.
    const QString m = text.trimmed().toUpper();
    if (m == QLatin1String("A")) return EditMode::Add;
    if (m == QLatin1String("C")) return EditMode::Change;
    if (m == QLatin1String("D")) return EditMode::Delete;
    return otherwise;
}

QString editModeText(EditMode mode)
{
    switch (mode) {
        case EditMode::Add:
            return QStringLiteral("A");
        case EditMode::Change:
            return QStringLiteral("C");
        case EditMode::Delete:
            return QStringLiteral("D");
        case EditMode::List:
            break;
    }
    // List is written as a blank, which editModeFrom() reads back as its `otherwise`.
    return QStringLiteral(" ");
}

Outcome Outcome::done(const QString& message, double seconds)
{
    Outcome o;
    o.message = message;
    o.seconds = seconds;
    return o;
}

Outcome Outcome::refused(const QString& message)
{
    Outcome o;
    o.kind = Kind::Refused;
    o.message = message;
    return o;
}

Outcome Outcome::failed(const QString& message)
{
    Outcome o;
    o.kind = Kind::Failed;
    o.message = message;
    return o;
}

Outcome Outcome::fromError(const DbError& e)
{
    // These four kinds mean the data or the folder did not permit the action; other kinds count as
    // failures. Both carry the same user message.
    const bool refusal = e.kind == DbError::InUse || e.kind == DbError::ReadOnly || e.kind == DbError::Limit ||
                         e.kind == DbError::Refused;
    return refusal ? refused(e.userMessage()) : failed(e.userMessage());
}

}  // namespace data
