#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace {

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 11);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

VComboBox* makeCombo(QWidget* parent, bool styled)
{
    auto* combo = new VComboBox(parent, true, !styled);
    combo->addItems({QStringLiteral("1920 x 1080"), QStringLiteral("3840 x 2160"), QStringLiteral("1280 x 720")});
    combo->setFixedSize(130, 24);
    return combo;
}

// Shows the hover look without a real mouse: once the combo is on screen the
// cursor is put over it, only where no user's cursor can be taken over (the
// offscreen screenshots).
class HoverOnShow : public QObject
{
public:
    explicit HoverOnShow(QWidget* widget)
        : QObject(widget)
        , m_widget(widget)
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_widget && event->type() == QEvent::Show) {
            QTimer::singleShot(0, this, [this] {
                if (!m_widget || !m_widget->isVisible())
                    return;
                QCursor::setPos(m_widget->mapToGlobal(m_widget->rect().center()));
                m_widget->setAttribute(Qt::WA_UnderMouse, true);
                m_widget->update();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_widget;
};

void showHover(VComboBox* combo)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        new HoverOnShow(combo);
}

// One combo per state, top to bottom.
void addStateColumn(QGridLayout* grid, int column, bool styled, QWidget* page)
{
    int row = 1;
    grid->addWidget(makeCombo(page, styled), row++, column);

    VComboBox* hover = makeCombo(page, styled);
    grid->addWidget(hover, row++, column);
    // One cursor: the hover look is shown with the library's sheet only.
    if (styled)
        showHover(hover);

    VComboBox* mixed = makeCombo(page, styled);
    mixed->setIsShowCustomText(true);
    grid->addWidget(mixed, row++, column);

    VComboBox* placeholder = makeCombo(page, styled);
    placeholder->setPlaceholderText(QStringLiteral("Choose a size"));
    placeholder->setCurrentIndex(-1);
    grid->addWidget(placeholder, row++, column);

    VComboBox* edited = makeCombo(page, styled);
    edited->setCustomEditText(QStringLiteral("Custom"));
    grid->addWidget(edited, row++, column);

    VComboBox* longText = makeCombo(page, styled);
    longText->addItem(QStringLiteral("A resolution name far too long\nfor the box"));
    longText->setCurrentIndex(longText->count() - 1);
    grid->addWidget(longText, row++, column);

    VComboBox* abnormal = makeCombo(page, styled);
    abnormal->setAbnormal(true);
    grid->addWidget(abnormal, row++, column);

    VComboBox* disabled = makeCombo(page, styled);
    disabled->setEnabled(false);
    grid->addWidget(disabled, row++, column);
}

// The rows of an open popup, drawn by one of the delegates: a list view on
// the combo's own model, with the combo as the delegate's parent.
QListView* delegateList(VComboBox* combo, QAbstractItemDelegate* delegate, int selectedRow, QWidget* page)
{
    auto* list = new QListView(page);
    list->setModel(combo->model());
    list->setItemDelegate(delegate);
    list->setFixedSize(200, 4 * 22 + 2);
    list->setStyleSheet(QStringLiteral("QListView { background: rgb(31, 31, 31); border: 1px solid rgb(47, 84, 235); }"
                                       "QListView::item { height: 22px; }"));
    list->setCurrentIndex(combo->model()->index(selectedRow, 0));
    return list;
}

VComboBox* plainDelegateCombo(QWidget* parent)
{
    auto* combo = new VComboBox(parent, true, false);
    combo->addItem(swatch(QColor(235, 87, 87)), QStringLiteral("Red"));
    combo->addItem(swatch(QColor(87, 200, 120)), QStringLiteral("Green"));
    combo->addItem(swatch(QColor(87, 140, 235)), QStringLiteral("Blue"));
    combo->setItemData(2, true, Qt::UserRole + 1000); // stands for differing values
    combo->addItem(QStringLiteral("No colour"));
    combo->setCurrentIndex(1);
    combo->setFixedSize(130, 24);
    combo->view()->setItemDelegate(new VComboBoxDelegate(combo));
    return combo;
}

QWidget* createComboBoxPage()
{
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);

    auto* grid = new QGridLayout;
    const QStringList states = {QStringLiteral("normal"),    QStringLiteral("hover"),     QStringLiteral("Mixed"),
                                QStringLiteral("placeholder"), QStringLiteral("edit text"), QStringLiteral("elided"),
                                QStringLiteral("abnormal"),  QStringLiteral("disabled")};
    grid->addWidget(new QLabel(QStringLiteral("library sheet")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("host look")), 0, 2);
    for (int row = 0; row < states.size(); ++row)
        grid->addWidget(new QLabel(states[row]), row + 1, 0);
    addStateColumn(grid, 1, true, page);
    addStateColumn(grid, 2, false, page);

    auto* movable = new VComboBox(page, true, true);
    movable->addItems({QStringLiteral("opens 40 px right"), QStringLiteral("second")});
    movable->setShowPopupProperty(true);
    movable->setPopupX(40);
    movable->setFixedSize(130, 24);
    grid->addWidget(new QLabel(QStringLiteral("moved popup")), states.size() + 1, 0);
    grid->addWidget(movable, states.size() + 1, 2);
    grid->setRowStretch(states.size() + 2, 1);
    outer->addLayout(grid);
    outer->addSpacing(24);

    // The popup rows of each delegate, beside the combo they belong to.
    auto* rows = new QGridLayout;
    VComboBox* plain = plainDelegateCombo(page);
    rows->addWidget(new QLabel(QStringLiteral("VComboBoxDelegate")), 0, 0);
    rows->addWidget(plain, 1, 0);
    rows->addWidget(delegateList(plain, new VComboBoxDelegate(plain), 0, page), 2, 0);

    auto* backup = new VComboBox(page, true, false);
    backup->addItems({QStringLiteral("Main link"), QStringLiteral("Backup link"), QStringLiteral("Offline port"),
                      QStringLiteral("Loop")});
    backup->setItemData(2, true, 255); // shown as disabled
    backup->setItemData(3, true, Qt::UserRole + 1000);
    backup->setCurrentIndex(0);
    backup->setFixedSize(130, 24);
    backup->view()->setItemDelegate(new VComboBoxBackupDelegate(backup));
    rows->addWidget(new QLabel(QStringLiteral("VComboBoxBackupDelegate")), 0, 1);
    rows->addWidget(backup, 1, 1);
    rows->addWidget(delegateList(backup, new VComboBoxBackupDelegate(backup), 1, page), 2, 1);

    auto* latency = new VComboBox(page, true, false);
    const QStringList names = {QStringLiteral("Capture"), QStringLiteral("Scaling and colour"), QStringLiteral("Output"),
                               QStringLiteral("Idle")};
    const QStringList latencies = {QStringLiteral("2 ms"), QStringLiteral("8 ms"), QStringLiteral("1 ms"), QString()};
    for (int i = 0; i < names.size(); ++i) {
        latency->addItem(names[i]);
        latency->setItemData(i, names[i], Qt::UserRole + 1);
        latency->setItemData(i, latencies[i], Qt::UserRole + 2);
    }
    latency->setItemData(2, true, 255);
    latency->setFixedSize(130, 24);
    latency->view()->setItemDelegate(new ProcessLatencyDelegate(latency));
    rows->addWidget(new QLabel(QStringLiteral("ProcessLatencyDelegate")), 3, 0);
    rows->addWidget(latency, 4, 0);
    rows->addWidget(delegateList(latency, new ProcessLatencyDelegate(latency), 1, page), 5, 0);

    auto* note = new QLabel(QStringLiteral("The current row's check mark is the host's image\n"
                                           "\":tessera/image/input_checked.png\" when the host\n"
                                           "supplies one, else the library's own."));
    rows->addWidget(note, 6, 0, 1, 2);
    rows->setRowStretch(7, 1);
    outer->addLayout(rows);
    outer->addStretch(1);
    return page;
}

// The real popup, open, with the dark delegate.
void openPopupShot(const QString& dir)
{
    QWidget host;
    host.setStyleSheet(QStringLiteral("background: rgb(30, 30, 34);"));
    host.setGeometry(100, 200, 200, 60);
    VComboBox* combo = plainDelegateCombo(&host);
    combo->setFixedSize(180, 24);
    combo->move(10, 16);
    combo->setCurrentIndex(0);
    host.show();
    QApplication::processEvents();
    combo->showPopup();
    QApplication::processEvents();
    Gallery::saveShot(combo->view()->window(), dir, QStringLiteral("combobox-popup.png"));
    combo->hidePopup();
}

} // namespace

GALLERY_PAGE(22, QStringLiteral("combobox"), QStringLiteral("Combo boxes"), createComboBoxPage, openPopupShot);
