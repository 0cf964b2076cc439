#pragma once

#include <QString>
#include <QStringView>

namespace data {

// A table, field or variable name known when the program is built (the
// constants of data/names.h and data/appvars.h). It is a constant with no
// start-up cost and stands wherever a QString is taken; the QString it gives
// points at the name's own characters.
class Name {
public:
    template <qsizetype N>
    consteval Name(const char16_t (&s)[N]) : s_(s), n_(N - 1)
    {
    }

    operator QString() const { return str(); }
    QString str() const { return QString::fromRawData(reinterpret_cast<const QChar*>(s_), n_); }
    constexpr QStringView view() const { return QStringView(s_, n_); }

private:
    const char16_t* s_;
    qsizetype n_;
};

}  // namespace data
