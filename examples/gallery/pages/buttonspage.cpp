#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Puts a button into the look of one state without a real mouse.
void showState(NStyleButton* button, const QString& state)
{
    if (state == QLatin1String("hover") || state == QLatin1String("pressed")) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
    }
    if (state == QLatin1String("pressed")) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &press);
    }
    if (state == QLatin1String("checked")) {
        button->setCheckable(true);
        button->setChecked(true);
    }
    if (state == QLatin1String("disabled"))
        button->setEnabled(false);
}

QWidget* createButtonsPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const QStringList states = {QStringLiteral("normal"), QStringLiteral("hover"), QStringLiteral("pressed"),
                                QStringLiteral("checked"), QStringLiteral("disabled")};
    for (int column = 0; column < states.size(); ++column)
        grid->addWidget(new QLabel(states[column]), 0, column + 1);

    const QStringList presets = {QStringLiteral("preset 0"), QStringLiteral("preset 1"), QStringLiteral("preset 2"),
                                 QStringLiteral("preset 3"), QStringLiteral("preset 4")};
    for (int preset = 0; preset < presets.size(); ++preset) {
        grid->addWidget(new QLabel(presets[preset]), preset + 1, 0);
        for (int column = 0; column < states.size(); ++column) {
            auto* button = new NStyleButton(QStringLiteral("Button"), page);
            button->setClassicStyle(NStyleButton::ClassicStyle(preset));
            button->setFixedSize(110, 30);
            grid->addWidget(button, preset + 1, column + 1);
            showState(button, states[column]);
        }
    }

    int row = presets.size() + 1;
    grid->addWidget(new QLabel(QStringLiteral("icon")), row, 0);
    auto* iconButton = new NStyleButton(QStringLiteral("Information"), page);
    iconButton->setClassicStyle(NStyleButton::Style_Primary);
    iconButton->setStyleIconPath(QStringLiteral(":/image/messagebox/icon_info_14.png"), NStyleButton::Status_Normal);
    iconButton->setStyleButtonIconSize(QSize(14, 14));
    iconButton->setFixedSize(140, 30);
    grid->addWidget(iconButton, row, 1, 1, 2);
    auto* iconOnly = new NStyleButton(page);
    iconOnly->setStyleIconPath(QStringLiteral(":/image/messagebox/icon_warning_14.png"), NStyleButton::Status_Normal);
    iconOnly->setFixedSize(30, 30);
    grid->addWidget(iconOnly, row, 3);

    ++row;
    grid->addWidget(new QLabel(QStringLiteral("PushButtonEx")), row, 0);
    auto* fits = new PushButtonEx(page);
    fits->setFixedWidth(110);
    fits->setText(QStringLiteral("Short"));
    grid->addWidget(fits, row, 1);
    auto* elided = new PushButtonEx(page);
    elided->setFixedWidth(110);
    elided->setText(QStringLiteral("A text far too long for the button"));
    grid->addWidget(elided, row, 2);

    ++row;
    grid->addWidget(new QLabel(QStringLiteral("SynButton\noff, on, mixed, disabled")), row, 0);
    const Qt::CheckState checks[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
    for (int i = 0; i < 3; ++i) {
        auto* syn = new SynButton(page);
        syn->setTristate(true);
        syn->setCheckState(checks[i]);
        grid->addWidget(syn, row, i + 1);
    }
    auto* disabledSyn = new SynButton(page);
    disabledSyn->setEnabled(false);
    grid->addWidget(disabledSyn, row, 4);

    grid->setRowStretch(row + 1, 1);
    grid->setColumnStretch(states.size() + 1, 1);
    return page;
}

void baseDialogShot(const QString& dir)
{
    BaseDialog dialog;
    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("BaseDialog: frameless, with a drop shadow")));
    dialog.setMainLayout(layout);
    dialog.resize(360, 140);
    dialog.show();
    QApplication::processEvents();
    Gallery::saveShot(&dialog, dir, QStringLiteral("buttons-basedialog.png"));
}

} // namespace

GALLERY_PAGE(10, QStringLiteral("buttons"), QStringLiteral("Buttons"), createButtonsPage, baseDialogShot);
