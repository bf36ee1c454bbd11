/*
 * Fills one gallery page with sliding and segmented switches, each section showing the same
 * control in several states. createSwitchesPage() goes from top to bottom: it adds a heading,
 * opens a SampleGrid on the page's column, builds the samples, and hands them over as rows
 * followed by captions. The grid keeps a running row number, so its calls must come in the order
 * in which the rows should appear. rest() gives the sliding switches their final position, while
 * the segmented ones are set by index or by text.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using Gallery::heading;
using Gallery::note;

// A grid of samples: an optional name per row at the left, one caption
// per column under the last row.
class SampleGrid
{
public:
    explicit SampleGrid(QVBoxLayout* column)
        : m_grid(new QGridLayout)
    {
        m_grid->setHorizontalSpacing(16);
        m_grid->setVerticalSpacing(6);
        // The column's layout takes ownership of the grid here. A SampleGrid can therefore be a
        // short-lived local in createSwitchesPage() while the grid it filled lives on with the
        // page.
        column->addLayout(m_grid);
    }
    void addRow(const QString& name, const QVector<QWidget*>& samples)
    {
        // Without a name, column 0 of the row stays empty, but the samples still start at column
        // 1. Named and unnamed rows therefore line up and can share one row of captions.
        if (!name.isEmpty())
            m_grid->addWidget(note(name), m_row, 0);
        for (int i = 0; i < samples.size(); ++i)
            m_grid->addWidget(samples[i], m_row, i + 1, Qt::AlignCenter);
        ++m_row;
    }
    // A name over the next row, across the grid.
    void addTitle(const QString& name)
    {
        // The column span of -1 reaches to the grid's right edge, so a long title does not widen
        // the name column. The row number moves on after use, which puts the next addRow()
        // directly below the title.
        m_grid->addWidget(note(name, Qt::AlignLeft | Qt::AlignBottom), m_row++, 0, 1, -1);
    }
    void addCaptions(const QStringList& captions)
    {
        // Captions use the same shift by one as the samples: caption 0 goes to column 1, under
        // sample 0. An empty cell at the left is therefore not passed as a caption.
        for (int i = 0; i < captions.size(); ++i)
            m_grid->addWidget(note(captions[i], Qt::AlignHCenter | Qt::AlignTop), m_row, i + 1);
        ++m_row;
    }
    // Gives the spare width to the first column after the samples, which keeps the samples
    // together at the left. Pass the sample count of the widest row: with 7 samples in columns 1
    // to 7, column 8 stretches.
    void finish(int columns) { m_grid->setColumnStretch(columns + 1, 1); }

private:
    QGridLayout* m_grid;
    // The next free row; titles, sample rows and captions each use one and move it on.
    int m_row = 0;
};

// Places the thumb or highlight where the state's slide ends, so the page
// shows the resting look at once.
void rest(SwitchButton* button, Qt::CheckState state, int endOffset)
{
    button->setCheckState(state);
    // Written after the check state, so this offset is the last one set here. A partially checked
    // switch gets the end offset just like a checked one; only unchecked rests at 0.
    button->setProperty("offset", state == Qt::Unchecked ? 0 : endOffset);
}

QWidget* createSwitchesPage()
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    column->addWidget(heading(QStringLiteral("NToolButton, the turning spinner, and LoadingSwitchBtn, a switch beside one")));
    const QString loading = QStringLiteral(":/image/messagebox/loading.png");
    auto* still = new NToolButton(page);
    still->setPixmap(loading, false);
    still->setFixedSize(20, 20);
    auto* spinning = new NToolButton(page);
    spinning->setPixmap(loading, true);
    spinning->setFixedSize(20, 20);
    auto* captioned = new NToolButton(QStringLiteral("Loading"), page);
    captioned->setPixmap(loading, true);
    captioned->setFixedHeight(24);
    // Set up like the spinning sample and halted afterwards, so the stop has to follow
    // setPixmap().
    auto* stopped = new NToolButton(page);
    stopped->setPixmap(loading, true);
    stopped->setFixedSize(20, 20);
    stopped->setTimerStop();
    auto* idle = new LoadingSwitchBtn(page);
    auto* busy = new LoadingSwitchBtn(page);
    busy->setLoadingStart(true);
    auto* on = new LoadingSwitchBtn(page);
    on->setCheckState(Qt::Checked);
    SampleGrid tools(column);
    tools.addRow(QString(), {still, spinning, captioned, stopped, idle, busy, on});
    tools.addCaptions({QStringLiteral("still"), QStringLiteral("spinning"), QStringLiteral("with a caption"),
                       QStringLiteral("stopped"), QStringLiteral("switch, idle"), QStringLiteral("loading"),
                       QStringLiteral("on")});
    tools.finish(7);

    column->addWidget(heading(QStringLiteral("SwitchButton: a thumb that slides between off and on")));
    SampleGrid switches(column);
    const Qt::CheckState states[] = {Qt::Unchecked, Qt::PartiallyChecked, Qt::Checked};
    // Runs twice, first for the enabled row and then for the disabled one. The margin and colour
    // samples join the first row only, so the rows hold 5 and 3 samples, and the captions and
    // finish() go by the longer one.
    for (int enabled = 1; enabled >= 0; --enabled) {
        QVector<QWidget*> row;
        for (Qt::CheckState state : states) {
            auto* button = new SwitchButton(page);
            rest(button, state, 12);
            button->setEnabled(enabled == 1);
            row.append(button);
        }
        if (enabled) {
            auto* wide = new SwitchButton(page);
            wide->setMargin(4.0);
            rest(wide, Qt::Checked, 12);
            row.append(wide);
            auto* coloured = new SwitchButton(page);
            coloured->setCheckedBackground(QColor(82, 196, 26));
            coloured->setNocheckedBackground(QColor(120, 60, 60));
            rest(coloured, Qt::Checked, 12);
            row.append(coloured);
        }
        switches.addRow(enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"), row);
    }
    switches.addCaptions({QStringLiteral("off"), QStringLiteral("partial"), QStringLiteral("on"),
                          QStringLiteral("margin 4"), QStringLiteral("own colours")});
    switches.finish(5);

    // Two-segment switches; the slide ends one segment further.
    const int kTwoWayWidth = 150;
    column->addWidget(heading(QStringLiteral("Two segments: the highlight slides to the other side")));
    SampleGrid twoWay(column);
    QVector<QWidget*> cinemas;
    QVector<QWidget*> items;
    for (int i = 0; i < 3; ++i) {
        auto* cinema = new CinemaTitleSwitchButton(kTwoWayWidth, page);
        cinema->setFixedSize(kTwoWayWidth, 30);
        cinema->setText(QStringLiteral("2D"), QStringLiteral("3D"));
        // The highlight travels half of what is left after 6 px: (150 - 6) / 2 = 72. Only the
        // middle sample is checked and rests at 72; the first and the disabled third stay at 0.
        rest(cinema, i == 1 ? Qt::Checked : Qt::Unchecked, (kTwoWayWidth - 6) / 2);
        cinema->setEnabled(i != 2);
        cinemas.append(cinema);
        auto* item = new ItemSwitchButton(page);
        item->setFixedSize(kTwoWayWidth, 30);
        item->setText(QStringLiteral("Input"), QStringLiteral("Output"));
        rest(item, i == 1 ? Qt::Checked : Qt::Unchecked, (kTwoWayWidth - 6) / 2);
        item->setEnabled(i != 2);
        items.append(item);
    }
    twoWay.addRow(QStringLiteral("CinemaTitleSwitchButton"), cinemas);
    twoWay.addRow(QStringLiteral("ItemSwitchButton"), items);
    twoWay.addCaptions({QStringLiteral("left"), QStringLiteral("right"), QStringLiteral("disabled")});
    twoWay.finish(3);

    // N-segment switches
    column->addWidget(heading(QStringLiteral("N segments: the highlight jumps to the chosen text")));
    const QVector<QString> texts = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    SampleGrid segments(column);
    QVector<QWidget*> namespaced;
    QVector<QWidget*> framed;
    for (int i = 0; i < 4; ++i) {
        // Two classes share this name, one in Tessera and one in the global namespace. A using
        // directive for Tessera in this scope would make the unqualified name below ambiguous.
        auto* custom = new Tessera::CustomSwitchButton(page);
        custom->setFixedSize(170, 26);
        custom->setText(texts);
        // Three texts give the indexes 0 to 2, so the fourth, disabled sample repeats index 2
        // instead of running past the end.
        custom->setIndex(qMin(i, 2));
        custom->setEnabled(i != 3);
        namespaced.append(custom);
        auto* frame = new CustomSwitchButton(page);
        frame->setFixedSize(170, 26);
        frame->setText(texts);
        frame->setIndex(qMin(i, 2));
        frame->setEnabled(i != 3);
        framed.append(frame);
    }
    segments.addTitle(QStringLiteral("Tessera::CustomSwitchButton, a SwitchButton"));
    segments.addRow(QString(), namespaced);
    segments.addTitle(QStringLiteral("CustomSwitchButton, a frame"));
    segments.addRow(QString(), framed);
    segments.addCaptions({QStringLiteral("index 0"), QStringLiteral("index 1"), QStringLiteral("index 2"),
                          QStringLiteral("disabled")});
    auto* byText = new CustomSwitchButton(page);
    byText->setText({QStringLiteral("Automatic"), QStringLiteral("Manual")});
    byText->setBackgroudColor(QColor(40, 60, 110));
    // The choice is made by text, so the texts have to be set before it.
    byText->setIndex(QStringLiteral("Manual"));
    // Segments are equal, so the longer text sets the width both need.
    byText->setFixedSize(2 * (byText->fontMetrics().horizontalAdvance(QStringLiteral("Automatic")) + 16), 22);
    segments.addTitle(QStringLiteral("CustomSwitchButton with its own colour, chosen by text"));
    segments.addRow(QString(), {byText});
    segments.finish(4);

    column->addStretch(1);
    return page;
}

} // namespace

GALLERY_PAGE(17, QStringLiteral("switches"), QStringLiteral("Switches"), createSwitchesPage, nullptr);
