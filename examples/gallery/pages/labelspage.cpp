#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

namespace {

const QString kLongText = QStringLiteral("Processing card 12 of the left cabinet, receiver 3");

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

QWidget* createLabelsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;

    // Eliding labels: each sits in a 180 px cell; hover one to read its tool tip.
    grid->addWidget(caption(QStringLiteral("Tessera::LabelEx: elided to its maximum width (right, right, middle, "
                                           "left, rich text); the full text is the tool tip")),
                    row++, 0, 1, 5);
    const struct {
        Qt::TextElideMode mode;
        QString text;
    } elided[] = {{Qt::ElideRight, QStringLiteral("Fits whole")},
                  {Qt::ElideRight, kLongText},
                  {Qt::ElideMiddle, kLongText},
                  {Qt::ElideLeft, kLongText},
                  {Qt::ElideRight, QStringLiteral("<b>Rich</b> text that is elided as markup")}};
    int column = 0;
    for (const auto& entry : elided) {
        auto* label = new Tessera::LabelEx(page);
        label->setFixedWidth(170);
        label->setTextElideMode(entry.mode);
        label->setText(entry.text);
        grid->addWidget(label, row, column++);
    }

    ++row;
    grid->addWidget(caption(QStringLiteral("LabelEx: elided to its width when set (fits, with tool tip, without)")),
                    row++, 0, 1, 5);
    const struct {
        bool toolTip;
        QString text;
    } plain[] = {{true, QStringLiteral("Fits whole")}, {true, kLongText}, {false, kLongText}};
    column = 0;
    for (const auto& entry : plain) {
        auto* label = new LabelEx(page);
        label->setFixedWidth(170);
        label->setText(entry.text, entry.toolTip);
        grid->addWidget(label, row, column++);
    }

    // Alarm labels in each status; "mixed" is a state of the sheet that the
    // host sets itself.
    ++row;
    grid->addWidget(caption(QStringLiteral("Tessera::AlarmLabel: normal, warning, fault, null, mixed")), row++, 0, 1, 5);
    const struct {
        int status;
        QString value;
    } alarms[] = {{0, QStringLiteral("36.5")}, {1, QStringLiteral("58.0")}, {2, QStringLiteral("81.2")},
                  {5, QStringLiteral("--")}, {-1, QStringLiteral("Mixed")}};
    column = 0;
    for (const auto& entry : alarms) {
        auto* label = new Tessera::AlarmLabel(page);
        label->setUnit(QStringLiteral(" ℃"));
        label->setShowText(entry.value);
        label->setStatus(entry.status);
        if (entry.status == -1) {
            label->setProperty("alarmLabel", QStringLiteral("mixed"));
            label->style()->unpolish(label);
            label->style()->polish(label);
        }
        label->setFixedWidth(150);
        grid->addWidget(label, row, column++);
    }

    ++row;
    grid->addWidget(caption(QStringLiteral("Tessera::PointLabel: null, normal, alarm")), row++, 0, 1, 5);
    const struct {
        int status;
        QString text;
    } points[] = {{0, QStringLiteral("null")}, {1, QStringLiteral("normal")}, {2, QStringLiteral("alarm")}};
    column = 0;
    for (const auto& entry : points) {
        auto* label = new Tessera::PointLabel(page);
        label->setText(QStringLiteral("Point ") + entry.text);
        label->setLableStatus(entry.status);
        label->setFixedWidth(150);
        grid->addWidget(label, row, column++);
    }

    // The plain table widget, its last row hidden: the left line stops at
    // the last visible row.
    ++row;
    grid->addWidget(caption(QStringLiteral("TableWidget: read-only, no selection; its last row is hidden")), row++, 0,
                    1, 5);
    auto* table = new TableWidget(4, 3, page);
    table->setHorizontalHeaderLabels({QStringLiteral("Card"), QStringLiteral("Status"), QStringLiteral("Value")});
    const QStringList statuses = {QStringLiteral("Normal"), QStringLiteral("Warning"), QStringLiteral("Fault"),
                                  QStringLiteral("Hidden")};
    for (int r = 0; r < table->rowCount(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Card %1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(statuses[r]));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(10 * (r + 1))));
    }
    table->setRowHidden(3, true);
    table->setFixedSize(420, 160);
    grid->addWidget(table, row, 0, 1, 3);

    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(5, 1);
    return page;
}

} // namespace

GALLERY_PAGE(15, QStringLiteral("labels"), QStringLiteral("Labels"), createLabelsPage, nullptr);
