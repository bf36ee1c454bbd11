/*
 * Lays out rows of sample labels and one small table in a single column. Each label block keeps
 * its samples in a local list of settings and loops over it, creating a label, configuring it and
 * passing it with its caption to a row object, which tracks the next free column. A further sample
 * is thus one more list entry. The order of the setters inside a loop matters where a label
 * shortens its text or is restyled.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>
#include <QStyle>

namespace {

using Gallery::heading;

const QString kLongText = QStringLiteral("Processing card 12 of the left cabinet, receiver 3");

// One row of samples, each with its caption under it, in equal columns.
class SampleRow
{
public:
    // Captions follow the samples' own alignment.
    SampleRow(QVBoxLayout* column, Qt::Alignment alignment = Qt::AlignLeft)
        : m_grid(new QGridLayout)
        , m_alignment(alignment)
    {
        m_grid->setHorizontalSpacing(14);
        m_grid->setVerticalSpacing(2);
        // addLayout gives the grid to the column, so the samples stay on the page after this
        // object goes out of scope. The class keeps only a plain pointer and deletes nothing.
        column->addLayout(m_grid);
    }
    void add(QWidget* sample, const QString& caption)
    {
        // m_count is the next free column; it moves on only after both the sample in row 0 and its
        // caption in row 1 have used it.
        m_grid->addWidget(sample, 0, m_count);
        m_grid->addWidget(Gallery::note(caption, m_alignment | Qt::AlignTop), 1, m_count);
        ++m_count;
        m_grid->setColumnStretch(m_count, 1);
    }

private:
    QGridLayout* m_grid;
    Qt::Alignment m_alignment;
    int m_count = 0;
};

QWidget* createLabelsPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    const int kLabelWidth = 128;

    // Eliding labels; hover one to read its tool tip.
    column->addWidget(heading(QStringLiteral("Tessera::LabelEx: elided to its maximum width, the full text is the "
                                             "tool tip")));
    const struct {
        Qt::TextElideMode mode;
        QString text;
        QString caption;
    } elided[] = {{Qt::ElideRight, QStringLiteral("Fits whole"), QStringLiteral("fits")},
                  {Qt::ElideRight, kLongText, QStringLiteral("elided right")},
                  {Qt::ElideMiddle, kLongText, QStringLiteral("elided middle")},
                  {Qt::ElideLeft, kLongText, QStringLiteral("elided left")},
                  {Qt::ElideRight, QStringLiteral("<b>Rich</b> text that is elided as markup"),
                   QStringLiteral("rich (tags count)")}};
    SampleRow elidedRow(column);
    for (const auto& entry : elided) {
        auto* label = new Tessera::LabelEx(page);
        // A fixed width sets the minimum and the maximum together, and the maximum is the limit
        // this class elides to, here 128 pixels.
        label->setFixedWidth(kLabelWidth);
        label->setTextElideMode(entry.mode);
        label->setText(entry.text);
        elidedRow.add(label, entry.caption);
    }
    column->addSpacing(8);

    column->addWidget(heading(QStringLiteral("LabelEx: elided to its width when the text is set")));
    const struct {
        bool toolTip;
        bool enabled;
        QString text;
        QString caption;
    } plain[] = {{true, true, QStringLiteral("Fits whole"), QStringLiteral("fits")},
                 {true, true, kLongText, QStringLiteral("with a tool tip")},
                 {false, true, kLongText, QStringLiteral("without a tool tip")},
                 {true, false, QStringLiteral("Fits whole"), QStringLiteral("disabled")}};
    SampleRow plainRow(column);
    for (const auto& entry : plain) {
        // Without the namespace this is a different class from the Tessera::LabelEx in the row
        // above.
        auto* label = new LabelEx(page);
        // Has to come before setText: the text is shortened at that moment, to the width the label
        // has by then.
        label->setFixedWidth(kLabelWidth);
        label->setText(entry.text, entry.toolTip);
        label->setEnabled(entry.enabled);
        plainRow.add(label, entry.caption);
    }
    column->addSpacing(8);

    // Alarm labels in each status; "mixed" is a state of the sheet that the
    // host sets itself.
    column->addWidget(heading(QStringLiteral("Tessera::AlarmLabel: a value with its unit, coloured by status")));
    const struct {
        int status;
        QString value;
        QString caption;
    } alarms[] = {{0, QStringLiteral("36.5"), QStringLiteral("0: normal")},
                  {1, QStringLiteral("58.0"), QStringLiteral("1: warning")},
                  {2, QStringLiteral("81.2"), QStringLiteral("2: fault")},
                  {5, QStringLiteral("--"), QStringLiteral("other: null")},
                  {-1, QStringLiteral("36.5 / 58.0"), QStringLiteral("mixed (host)")}};
    SampleRow alarmRow(column, Qt::AlignRight);
    for (const auto& entry : alarms) {
        auto* label = new Tessera::AlarmLabel(page);
        // The unit contains a character outside ASCII, so the compiler has to read this file as
        // UTF-8.
        label->setUnit(QStringLiteral(" ℃"));
        label->setShowText(entry.value);
        label->setStatus(entry.status);
        // The status -1 serves as a marker for the host's own state. The property is set after
        // setStatus, so mixed has the last word. Style sheet rules that test a property are not
        // evaluated again when it changes; unpolish and polish make the label pick up the matching
        // rule.
        if (entry.status == -1) {
            label->setProperty("alarmLabel", QStringLiteral("mixed"));
            label->style()->unpolish(label);
            label->style()->polish(label);
        }
        label->setFixedWidth(kLabelWidth);
        alarmRow.add(label, entry.caption);
    }
    column->addSpacing(8);

    column->addWidget(heading(QStringLiteral("Tessera::PointLabel: a point's status")));
    // The numbers differ in meaning from those of the alarm labels: 0 is null here but normal
    // there, and 1 is normal here but a warning there.
    const struct {
        int status;
        QString text;
        QString caption;
    } points[] = {{0, QStringLiteral("Point 1"), QStringLiteral("0: null")},
                  {1, QStringLiteral("Point 2"), QStringLiteral("1: normal")},
                  {2, QStringLiteral("Point 3"), QStringLiteral("2: alarm")}};
    SampleRow pointRow(column, Qt::AlignRight);
    for (const auto& entry : points) {
        auto* label = new Tessera::PointLabel(page);
        label->setText(entry.text);
        label->setLableStatus(entry.status);
        label->setFixedWidth(kLabelWidth);
        pointRow.add(label, entry.caption);
    }
    column->addSpacing(8);

    // The plain table widget, its last row hidden: the left line stops at
    // the last visible row.
    column->addWidget(heading(QStringLiteral("TableWidget: read-only, no selection; its fourth row is hidden")));
    auto* table = new TableWidget(4, 3, page);
    table->setHorizontalHeaderLabels({QStringLiteral("Card"), QStringLiteral("Status"), QStringLiteral("Value")});
    // Needs an entry for every table row, hidden one included, because the loop below uses the row
    // number as index.
    const QStringList statuses = {QStringLiteral("Normal"), QStringLiteral("Warning"), QStringLiteral("Fault"),
                                  QStringLiteral("Hidden")};
    // Row 2, for example, becomes Card 3, Fault, 30.
    for (int r = 0; r < table->rowCount(); ++r) {
        table->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Card %1").arg(r + 1)));
        table->setItem(r, 1, new QTableWidgetItem(statuses[r]));
        table->setItem(r, 2, new QTableWidgetItem(QString::number(10 * (r + 1))));
    }
    // Rows count from 0, so 3 is the fourth one. It stays in the table with its items and still
    // counts in rowCount.
    table->setRowHidden(3, true);
    table->setFixedSize(420, 148);
    column->addWidget(table);

    column->addStretch(1);
    return page;
}

} // namespace

// createLabelsPage sits in an unnamed namespace and cannot be named from another source file, so
// this line has to stay in the same one.
GALLERY_PAGE(15, QStringLiteral("labels"), QStringLiteral("Labels"), createLabelsPage, nullptr);
