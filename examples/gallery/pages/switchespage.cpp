#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

QLabel* stateName(const QString& text)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Places the thumb or highlight where the state's slide ends, so the page
// shows the resting look at once.
void rest(SwitchButton* button, Qt::CheckState state, int endOffset)
{
    button->setCheckState(state);
    button->setProperty("offset", state == Qt::Unchecked ? 0 : endOffset);
}

QWidget* createSwitchesPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setHorizontalSpacing(18);
    int row = 0;

    // NToolButton
    grid->addWidget(caption(QStringLiteral("NToolButton: still pixmap, spinning pixmap, spinning with caption, "
                                           "stopped")),
                    row++, 0, 1, 6);
    const QString loading = QStringLiteral(":/image/messagebox/loading.png");
    auto* still = new NToolButton(page);
    still->setPixmap(loading, false);
    still->setFixedSize(20, 20);
    grid->addWidget(still, row, 0);
    auto* spinning = new NToolButton(page);
    spinning->setPixmap(loading, true);
    spinning->setFixedSize(20, 20);
    grid->addWidget(spinning, row, 1);
    auto* captioned = new NToolButton(QStringLiteral("Loading"), page);
    captioned->setPixmap(loading, true);
    captioned->setFixedHeight(24);
    grid->addWidget(captioned, row, 2);
    auto* stopped = new NToolButton(page);
    stopped->setPixmap(loading, true);
    stopped->setFixedSize(20, 20);
    stopped->setTimerStop();
    grid->addWidget(stopped, row, 3);
    ++row;

    // SwitchButton
    grid->addWidget(caption(QStringLiteral("SwitchButton: off, partially checked, on; margin 4; own colours")),
                    row++, 0, 1, 6);
    const struct {
        QString name;
        Qt::CheckState state;
    } states[] = {{QStringLiteral("off"), Qt::Unchecked},
                  {QStringLiteral("partial"), Qt::PartiallyChecked},
                  {QStringLiteral("on"), Qt::Checked}};
    for (int enabled = 1; enabled >= 0; --enabled) {
        int column = 0;
        for (const auto& entry : states) {
            auto* button = new SwitchButton(page);
            rest(button, entry.state, 12);
            button->setEnabled(enabled == 1);
            auto* cell = new QWidget(page);
            auto* cellLayout = new QVBoxLayout(cell);
            cellLayout->addWidget(button, 0, Qt::AlignHCenter);
            cellLayout->addWidget(stateName(entry.name + (enabled ? QString() : QStringLiteral(", disabled"))));
            grid->addWidget(cell, row, column++);
        }
        if (enabled) {
            auto* wide = new SwitchButton(page);
            wide->setMargin(4.0);
            rest(wide, Qt::Checked, 12);
            grid->addWidget(wide, row, column++);
            auto* coloured = new SwitchButton(page);
            coloured->setCheckedBackground(QColor(82, 196, 26));
            coloured->setNocheckedBackground(QColor(120, 60, 60));
            rest(coloured, Qt::Checked, 12);
            grid->addWidget(coloured, row, column++);
        }
        ++row;
    }

    // LoadingSwitchBtn
    grid->addWidget(caption(QStringLiteral("LoadingSwitchBtn: idle off, loading, on")), row++, 0, 1, 6);
    auto* idle = new LoadingSwitchBtn(page);
    grid->addWidget(idle, row, 0);
    auto* busy = new LoadingSwitchBtn(page);
    busy->setLoadingStart(true);
    grid->addWidget(busy, row, 1);
    auto* on = new LoadingSwitchBtn(page);
    on->setCheckState(Qt::Checked);
    grid->addWidget(on, row, 2);
    ++row;

    // Two-segment switches; the slide ends one segment further.
    const int kTwoWayWidth = 150;
    grid->addWidget(caption(QStringLiteral("CinemaTitleSwitchButton and ItemSwitchButton: left, right, disabled")),
                    row++, 0, 1, 6);
    for (int i = 0; i < 3; ++i) {
        auto* cinema = new CinemaTitleSwitchButton(kTwoWayWidth, page);
        cinema->setFixedSize(kTwoWayWidth, 30);
        cinema->setText(QStringLiteral("2D"), QStringLiteral("3D"));
        rest(cinema, i == 1 ? Qt::Checked : Qt::Unchecked, (kTwoWayWidth - 6) / 2);
        cinema->setEnabled(i != 2);
        grid->addWidget(cinema, row, i);
        auto* item = new ItemSwitchButton(page);
        item->setFixedSize(kTwoWayWidth, 30);
        item->setText(QStringLiteral("Input"), QStringLiteral("Output"));
        rest(item, i == 1 ? Qt::Checked : Qt::Unchecked, (kTwoWayWidth - 6) / 2);
        item->setEnabled(i != 2);
        grid->addWidget(item, row + 1, i);
    }
    row += 2;

    // N-segment switches
    grid->addWidget(caption(QStringLiteral("Tessera::CustomSwitchButton, then CustomSwitchButton: index 0, 1, 2, disabled; "
                                           "own colour, by text")),
                    row++, 0, 1, 6);
    const QVector<QString> texts = {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month")};
    for (int i = 0; i < 4; ++i) {
        auto* custom = new Tessera::CustomSwitchButton(page);
        custom->setFixedSize(180, 26);
        custom->setText(texts);
        custom->setIndex(qMin(i, 2));
        custom->setEnabled(i != 3);
        grid->addWidget(custom, row, i);
        auto* frame = new CustomSwitchButton(page);
        frame->setFixedSize(180, 26);
        frame->setText(texts);
        frame->setIndex(qMin(i, 2));
        frame->setEnabled(i != 3);
        grid->addWidget(frame, row + 1, i);
    }
    auto* byText = new CustomSwitchButton(page);
    byText->setText({QStringLiteral("Automatic"), QStringLiteral("Manual")});
    byText->setBackgroudColor(QColor(40, 60, 110));
    byText->setIndex(QStringLiteral("Manual"));
    // Segments are equal, so the longer text sets the width both need.
    byText->setFixedSize(2 * (byText->fontMetrics().horizontalAdvance(QStringLiteral("Automatic")) + 16), 22);
    grid->addWidget(byText, row + 2, 0, 1, 2, Qt::AlignLeft);
    row += 3;

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(6, 1);
    return page;
}

} // namespace

GALLERY_PAGE(17, QStringLiteral("switches"), QStringLiteral("Switches"), createSwitchesPage, nullptr);
