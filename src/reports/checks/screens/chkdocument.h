#pragma once

#include "reports/layout.h"
#include "reports/pagemodel.h"
#include "ui/interaction.h"

#include <QString>
#include <memory>

namespace data {
class AppState;
class Clock;
class Database;
}  // namespace data

namespace reports {

// A page model as the preview window shows it.
class ChecksDocument : public ui::PrintDocument {
public:
    ChecksDocument(PageModel model, QString pictureFolder) : model_(std::move(model)), pictures_(std::move(pictureFolder)) {}
    QString title() const override { return model_.title; }
    int pageCount() const override { return static_cast<int>(model_.pages.size()); }
    QSizeF pageSizePoints() const override { return model_.size; }
    void paintPage(int index, QPainter& painter, double pointsToDevice) const override;
    const PageModel& model() const { return model_; }

private:
    PageModel model_;
    QString pictures_;
};

// The pages of a check layout over rows of the register; empty `error` when fine.
struct CheckPages {
    PageModel model;
    QString error;
};
CheckPages checkPages(data::Database& db, const data::AppState& state, const data::Clock* clock, const QString& layout,
                      const QList<data::Record>& rows);

}  // namespace reports
