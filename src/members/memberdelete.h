#pragma once

#include <QList>
#include <QString>

#include "data/database.h"
#include "data/outcome.h"
#include "data/tableuse.h"

namespace members {

// The question asked before a member is deleted: Yes and No, stop icon, No as default.
QString deleteQuestionTitle();  // "Warning...."
QString deleteQuestionText();   // "Are you sure you want to DELETE this Contestant entry?"

struct DeleteResult {
    bool deleted = false;
    // Not deleted: refused while another station holds feescore or scores (the
    // data-in-use message), failed with a sentence naming the table otherwise.
    data::Outcome outcome;
    int feeLines = 0;
    int entries = 0;
    QList<data::Outcome> notices;  // the timed messages of the steps, in order, once the delete ran
};

// Deletes a member with every fee line and entry of the member, whatever the
// rodeo, in one transaction, after taking feescore and scores for exclusive
// use. Partners' entries are left without a partner. Nothing is deleted when
// either table is in use at another station.
DeleteResult deleteMember(data::Database& db, data::TableUse& use, qint64 ridnum);

}  // namespace members
