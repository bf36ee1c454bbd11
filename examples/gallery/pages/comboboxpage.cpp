#include "gallerypage.h"
#include "pagekit.h"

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
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

using Gallery::heading;
using Gallery::noState;

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(16, 11);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Wide enough for the longest item of the states: only the "elided" state's
// own long text is cut.
constexpr int kComboWidth = 150;

VComboBox* makeCombo(QWidget* parent, bool styled)
{
    auto* combo = new VComboBox(parent, true, !styled);
    combo->addItems({QStringLiteral("1920 x 1080"), QStringLiteral("3840 x 2160"), QStringLiteral("1280 x 720")});
    combo->setFixedSize(kComboWidth, 24);
    return combo;
}

// Shows the hover look without a real mouse: once the combo is on screen the
// cursor is put over it, only where no user's cursor can be taken over (the
// offscreen screenshots). When the page goes, the cursor goes back, so that
// the next page shows no hover it did not ask for.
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
        if (event->type() == QEvent::Show && watched == m_widget) {
            QTimer::singleShot(0, this, [this] {
                if (!m_widget || !m_widget->isVisible())
                    return;
                if (!m_moved) {
                    m_restore = QCursor::pos();
                    m_moved = true;
                }
                QCursor::setPos(m_widget->mapToGlobal(m_widget->rect().center()));
                m_widget->setAttribute(Qt::WA_UnderMouse, true);
                m_widget->update();
            });
        } else if (event->type() == QEvent::Hide && m_moved && watched == m_widget) {
            m_moved = false;
            m_widget->setAttribute(Qt::WA_UnderMouse, false);
            QCursor::setPos(m_restore);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_widget;
    QPoint m_restore;
    bool m_moved = false;
};

void showHover(VComboBox* combo)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        new HoverOnShow(combo);
}

// One combo per state, top to bottom, from the grid's row `row` on.
void addStateColumn(QGridLayout* grid, int row, int column, bool styled, QWidget* page)
{
    grid->addWidget(makeCombo(page, styled), row++, column);

    // One cursor: the hover look is shown with the library's sheet only.
    if (styled) {
        VComboBox* hover = makeCombo(page, styled);
        grid->addWidget(hover, row++, column);
        showHover(hover);
    } else {
        grid->addWidget(noState(), row++, column);
    }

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

// A list that places its rows again once it is shown: its rows take their
// height from its sheet only when it is polished, after the rows were
// first placed.
class RowList : public QListView
{
public:
    using QListView::QListView;

protected:
    void showEvent(QShowEvent* event) override
    {
        QListView::showEvent(event);
        doItemsLayout();
    }
};

// The rows of an open popup, drawn by one of the delegates: a list view on
// the combo's own model, with the combo as the delegate's parent.
QListView* delegateList(VComboBox* combo, QAbstractItemDelegate* delegate, int selectedRow, QWidget* page)
{
    auto* list = new RowList(page);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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
    combo->setFixedSize(kComboWidth, 24);
    combo->view()->setItemDelegate(new VComboBoxDelegate(combo));
    return combo;
}

// A delegate's block: its name, the combo it is installed on, and the rows of
// its open popup.
void addDelegateBlock(QVBoxLayout* column, const QString& name, VComboBox* combo, QAbstractItemDelegate* delegate,
                      int selectedRow, QWidget* page)
{
    column->addWidget(heading(name));
    column->addWidget(combo);
    column->addWidget(delegateList(combo, delegate, selectedRow, page));
    column->addSpacing(10);
}

QWidget* createComboBoxPage()
{
    auto* page = new QWidget;
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(10, 10, 10, 10);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    const QStringList states = {QStringLiteral("normal"),    QStringLiteral("hover"),     QStringLiteral("Mixed"),
                                QStringLiteral("placeholder"), QStringLiteral("edit text"), QStringLiteral("elided"),
                                QStringLiteral("abnormal"),  QStringLiteral("disabled")};
    grid->addWidget(heading(QStringLiteral("VComboBox")), 0, 0, 1, 3);
    grid->addWidget(Gallery::note(QStringLiteral("library sheet")), 1, 1);
    grid->addWidget(Gallery::note(QStringLiteral("host look")), 1, 2);
    const int firstStateRow = 2;
    for (int row = 0; row < states.size(); ++row)
        grid->addWidget(Gallery::note(states[row]), firstStateRow + row, 0);
    addStateColumn(grid, firstStateRow, 1, true, page);
    addStateColumn(grid, firstStateRow, 2, false, page);

    auto* movable = new VComboBox(page, true, true);
    movable->addItems({QStringLiteral("1920 x 1080"), QStringLiteral("3840 x 2160")});
    movable->setShowPopupProperty(true);
    movable->setPopupX(40);
    movable->setFixedSize(kComboWidth, 24);
    const int movedRow = firstStateRow + states.size();
    grid->addWidget(Gallery::note(QStringLiteral("list at +40 px")), movedRow, 0);
    grid->addWidget(noState(), movedRow, 1);
    grid->addWidget(movable, movedRow, 2);
    grid->setRowMinimumHeight(movedRow + 1, 16);
    auto* note = Gallery::note(QStringLiteral("The delegates mark the current row with\n"
                                        "the host's \":tessera/image/input_checked.png\"\n"
                                        "when it has one, else with the library's own."));
    grid->addWidget(note, movedRow + 2, 0, 1, 3);
    grid->setRowStretch(movedRow + 3, 1);
    outer->addLayout(grid);
    outer->addSpacing(28);

    // The popup rows of each delegate, under the combo they belong to.
    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    VComboBox* plain = plainDelegateCombo(page);
    addDelegateBlock(rows, QStringLiteral("VComboBoxDelegate"), plain, new VComboBoxDelegate(plain), 0, page);

    auto* backup = new VComboBox(page, true, false);
    backup->addItems({QStringLiteral("Main link"), QStringLiteral("Backup link"), QStringLiteral("Offline port"),
                      QStringLiteral("Loop")});
    backup->setItemData(2, true, 255); // shown as disabled
    backup->setItemData(3, true, Qt::UserRole + 1000);
    backup->setCurrentIndex(0);
    backup->setFixedSize(kComboWidth, 24);
    backup->view()->setItemDelegate(new VComboBoxBackupDelegate(backup));
    addDelegateBlock(rows, QStringLiteral("VComboBoxBackupDelegate"), backup, new VComboBoxBackupDelegate(backup), 1,
                     page);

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
    latency->setFixedSize(kComboWidth, 24);
    latency->view()->setItemDelegate(new ProcessLatencyDelegate(latency));
    addDelegateBlock(rows, QStringLiteral("ProcessLatencyDelegate"), latency, new ProcessLatencyDelegate(latency), 1,
                     page);

    rows->addStretch(1);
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
