#pragma once

#include <QStringList>

namespace data {
class TableUse;
}

namespace finals {

// Table holds taken for one run and given back however it ends.
class RunHolds {
public:
    explicit RunHolds(data::TableUse& use) : use_(use) {}
    ~RunHolds();
    RunHolds(const RunHolds&) = delete;
    RunHolds& operator=(const RunHolds&) = delete;

    bool shared(const QString& table);
    bool exclusive(const QString& table);

private:
    data::TableUse& use_;
    QStringList shared_, exclusive_;
};

}  // namespace finals
