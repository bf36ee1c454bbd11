/*
 * Keeps a row of page buttons in step with a page count and turns clicks, previous and next steps
 * and jumps into a page-changed signal. The current page is not stored: it is the number on the
 * group's checked button, so a move relabels the five window buttons first and checks one of them
 * afterwards. Up to seven pages get a button each; from eight on, a sliding window and two
 * ellipses sit between the first and last page. Receivers of the signal may delete the selector,
 * so code that goes on after the emit checks a QPointer first.
 */
#include "pageselector.h"

#include <tessera/brindleunits/vcombobox.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include <algorithm>
#include <limits>

namespace Tessera {

namespace {

// Ids of the page buttons while there are enough pages for the ellipses.
constexpr int kFirstId = 0;
constexpr int kLeftShrinkId = 1;
// The window's ids must stay consecutive, because setWindow reaches its buttons as this id plus 0
// to 4.
constexpr int kWindowFirstId = 2;
constexpr int kWindowCentreId = 4;
constexpr int kWindowLastId = 6;
constexpr int kRightShrinkId = 7;
constexpr int kLastId = 8;
constexpr int kWindowSize = 5;
// At most this many plain page buttons; one more page brings the ellipses.
constexpr int kMaxPlainButtons = 7;

constexpr int kButtonSize = 30;

// The property is set before the button is first shown, so style sheet rules that select on it
// apply without a re-polish. The parent owns the button.
QPushButton* makeBarButton(QWidget* parent, const char* property)
{
    auto* button = new QPushButton(parent);
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setProperty(property, true);
    return button;
}

// 3000000000 becomes 2147483647, which goToPage then takes to the last page; a plain cast would
// give an unrelated, negative number.
int clampToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

} // namespace

// The steps build on each other: setMaxPageNum needs the group and row layout from initUI, and
// updataWidgetStatus needs the buttons from setMaxPageNum. updateMaxPageNum cannot stand in here,
// since m_maxPage already holds the count and it would return at once. The record range stays
// empty until updataFilesGeneralInfo runs.
PageSelector::PageSelector(int maxPage, QWidget* parent, int itemsPerPage)
    : QFrame(parent)
    , m_numEachPageItems{QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200")}
    , m_maxPage(maxPage)
    // Record indexes are divided by the page size, so it is never below 1.
    , m_itemsPerPage(std::max(1, itemsPerPage))
{
    initUI();
    setMaxPageNum();
    initLayout();
    initConnection();
    updataWidgetStatus();
}

PageSelector::~PageSelector() = default;

void PageSelector::initUI()
{
    m_numEachPageWidget = new QWidget(this);
    m_numEachPageWidget->setFixedWidth(160);
    m_numEachPageLayout = new QHBoxLayout(m_numEachPageWidget);
    m_numEachPageLayout->setSpacing(5);
    m_numEachPageLayout->setContentsMargins(0, 0, 0, 0);

    const QString grayWhenDisabled = QStringLiteral(":disabled{color:gray}");
    m_numEachPageLabel = new QLabel(tr("每页显示"), m_numEachPageWidget);
    m_numEachPageLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_numEachPageLabel->setStyleSheet(grayWhenDisabled);

    m_numEachPageCombo = new VComboBox(m_numEachPageWidget, true, true);
    m_numEachPageCombo->addItems(m_numEachPageItems);
    m_numEachPageCombo->setIsShowCustomText(false);
    m_numEachPageCombo->setFixedWidth(54);
    m_numEachPageCombo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A size that is not offered leaves the first item current.
    m_numEachPageCombo->setCurrentText(QString::number(m_itemsPerPage));

    m_recordLabel = new QLabel(tr("条记录"), m_numEachPageWidget);
    m_recordLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_recordLabel->setStyleSheet(grayWhenDisabled);

    m_numEachPageLayout->addStretch();
    m_numEachPageLayout->addWidget(m_numEachPageLabel);
    m_numEachPageLayout->addWidget(m_numEachPageCombo);
    m_numEachPageLayout->addWidget(m_recordLabel);

    m_infoLabel = new QLabel(this);

    // Jumping is reached through setCurrentPage; the edit stays hidden.
    m_jumpLabel = new QLabel(tr("跳至第"), this);
    m_jumpLabel->setFixedSize(70, kButtonSize);
    m_jumpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_jumpLabel->hide();

    m_jumpEdit = new QLineEdit(this);
    m_jumpEdit->setFixedSize(40, kButtonSize);
    m_jumpEdit->setModified(true);
    m_jumpEdit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_jumpEdit->hide();

    m_pageLabel = new QLabel(tr("页"), this);
    m_pageLabel->setFixedSize(kButtonSize, kButtonSize);
    m_pageLabel->hide();

    m_nextBtn = makeBarButton(this, "NextPageBtn");
    m_prevBtn = makeBarButton(this, "PrevioustPageBtn");
    // The two ellipsis buttons are made once and reused by each rebuild. They are not checkable,
    // so a click on one leaves the current page's button checked, and upSkip and downSkip can
    // still read the page they start from.
    m_leftShrinkBtn = makeBarButton(this, "LeftPageShrinkage");
    m_leftShrinkBtn->setToolTip(tr("5 Pages Forward"));
    m_rightShrinkBtn = makeBarButton(this, "RightPageShrinkage");
    m_rightShrinkBtn->setToolTip(tr("5 Pages Back"));

    m_pageBtnGroup = new QButtonGroup(this);
    m_pageBtnGroup->setExclusive(true);

    // Has no parent yet; initLayout hands it to the bar's main layout.
    m_pageBtnLayout = new QHBoxLayout;
    m_pageBtnLayout->setSpacing(16);
    m_pageBtnLayout->setContentsMargins(0, 0, 0, 0);
}

void PageSelector::initLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(16);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_numEachPageWidget);
    layout->addSpacerItem(new QSpacerItem(30, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    layout->addWidget(m_infoLabel);
    layout->addWidget(m_prevBtn);
    layout->addLayout(m_pageBtnLayout);
    layout->addWidget(m_nextBtn);
    layout->addWidget(m_jumpLabel);
    layout->addWidget(m_jumpEdit);
    layout->addWidget(m_pageLabel);
}

void PageSelector::initConnection()
{
    connect(m_pageBtnGroup, &QButtonGroup::idClicked, this, &PageSelector::slot_pageBtnClicked);
    connect(m_jumpEdit, &QLineEdit::returnPressed, this, &PageSelector::slot_jumpPageEditLineEditFinished);
    connect(m_nextBtn, &QPushButton::clicked, this, &PageSelector::slot_PageBtnsClicked);
    connect(m_prevBtn, &QPushButton::clicked, this, &PageSelector::slot_PageBtnsClicked);
    // Made after the combo is filled, so construction reports no page size.
    connect(m_numEachPageCombo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1)
            return; // an emptied combo keeps the last valid size
        // Stored before the signal, so a receiver that asks itemCountInEachPage gets the new size.
        // Page count and record range are not recalculated here; the host has to answer with
        // updateMaxPageNum and updataFilesGeneralInfo.
        m_itemsPerPage = size;
        emit signal_numEachPageValueChanged(m_itemsPerPage);
    });
}

void PageSelector::setCount(int count)
{
    m_count = std::max(0, count);
}

void PageSelector::updataFilesGeneralInfo()
{
    setVisible(m_count != 0);

    // Every page holds m_itemsPerPage records except the last, which holds
    // the rest; pages past the records hold none. Computed in 64 bits so that
    // huge page numbers cannot overflow.
    const qint64 firstIndex = qint64(currentPage() - 1) * m_itemsPerPage;
    // Page 3 of 60 records at 25 a page: the first index is 50, 60 - 50 = 10 records are left, and
    // the label reads 51-60 of 60. On page 1 the 60 are clamped to 25, giving 1-25.
    const qint64 onPage = std::clamp<qint64>(m_count - firstIndex, 0, m_itemsPerPage);
    m_infoLabel->setText(tr("第 %1-%2 条/共 %3 条").arg(firstIndex + 1).arg(firstIndex + onPage).arg(m_count));
}

// An unchanged count keeps the buttons and the current page. The record range is not rewritten
// here, so the caller follows up with updataFilesGeneralInfo, after setCount if the total changed
// too.
void PageSelector::updateMaxPageNum(int maxPage)
{
    if (maxPage == m_maxPage)
        return;
    m_maxPage = maxPage;

    // This list is a copy, so removing buttons from the group inside the loop does not disturb the
    // iteration.
    const QList<QAbstractButton*> buttons = m_pageBtnGroup->buttons();
    for (QAbstractButton* button : buttons) {
        m_pageBtnGroup->removeButton(button);
        m_pageBtnLayout->removeWidget(button);
        if (button == m_leftShrinkBtn || button == m_rightShrinkBtn)
            continue;
        // Hidden at once, because the deletion waits for the event loop and the old button would
        // stay on screen beside the new row until then.
        button->hide();
        // The host may rebuild from a slot reached through this very button's
        // click; it is still inside its own signal then.
        button->deleteLater();
    }
    m_leftShrinkBtn->hide();
    m_rightShrinkBtn->hide();

    setMaxPageNum();
    updataWidgetStatus();
}

void PageSelector::setCurrentPage(int page)
{
    // Blocks what the selector itself emits. The edit only carries the number: setText does not
    // raise returnPressed, so the handler is called directly, and it clears the edit again.
    const QSignalBlocker blocker(this);
    m_jumpEdit->setText(QString::number(page));
    slot_jumpPageEditLineEditFinished();
}

int PageSelector::itemCountInEachPage() const
{
    return m_itemsPerPage;
}

void PageSelector::setEnableNumEachPage(bool enable)
{
    m_numEachPageWidget->setEnabled(enable);
}

void PageSelector::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguage();
    QFrame::changeEvent(event);
}

// tr() translates at the moment of the call, so the texts have to be set again. The last call also
// sets the selector's visibility from the record count.
void PageSelector::updateLanguage()
{
    m_jumpLabel->setText(tr("跳至第"));
    m_pageLabel->setText(tr("页"));
    m_numEachPageLabel->setText(tr("每页显示"));
    m_recordLabel->setText(tr("条记录"));
    m_leftShrinkBtn->setToolTip(tr("5 Pages Forward"));
    m_rightShrinkBtn->setToolTip(tr("5 Pages Back"));
    updataFilesGeneralInfo();
}

// ---------------------------------------------------------------------------
// The button window

void PageSelector::setMaxPageNum()
{
    // A count below 1 leaves the group empty; currentPage then answers 1.
    if (m_maxPage < 1)
        return;
    const int plain = std::min(m_maxPage, kMaxPlainButtons);
    QList<QPushButton*> row;
    for (int page = 1; page <= plain; ++page) {
        auto* button = makeBarButton(this, "PageBtn");
        button->setCheckable(true);
        button->setText(QString::number(page));
        row.append(button);
    }
    // Twenty pages start as buttons 1 to 7. With the ellipses put in second and second to last,
    // the ids run from 0 to 8 as the constants expect, and updataWidgetStatus later renames the
    // last button from 7 to 20. Without ellipses, page n has id n - 1.
    if (hasEllipses()) {
        row.insert(1, m_leftShrinkBtn);
        row.insert(row.size() - 1, m_rightShrinkBtn);
    }
    for (int id = 0; id < row.size(); ++id) {
        m_pageBtnGroup->addButton(row.at(id), id);
        m_pageBtnLayout->addWidget(row.at(id));
        // Creating a button under a visible parent does not show it. The ellipses are left out,
        // since their visibility depends on where the window stands.
        if (row.at(id) != m_leftShrinkBtn && row.at(id) != m_rightShrinkBtn)
            row.at(id)->show();
    }
    checkId(0);
    m_leftShrinkBtn->hide();
}

// Sets the bar to its page 1 state and so must follow setMaxPageNum, which has labelled the window
// 2 to 6 and hidden the left ellipsis.
void PageSelector::updataWidgetStatus()
{
    m_prevBtn->setEnabled(false);
    if (m_maxPage < 2) {
        m_nextBtn->setEnabled(false);
        m_leftShrinkBtn->hide();
        m_rightShrinkBtn->hide();
        return;
    }
    m_nextBtn->setEnabled(true);
    if (hasEllipses()) {
        m_rightShrinkBtn->show();
        if (QAbstractButton* last = m_pageBtnGroup->button(kLastId))
            last->setText(QString::number(m_maxPage));
    } else {
        m_leftShrinkBtn->hide();
        m_rightShrinkBtn->hide();
    }
    checkId(0);
}

void PageSelector::updataJumpPageBtns()
{
    const int current = currentPage();
    m_nextBtn->setEnabled(current != m_maxPage);
    m_prevBtn->setEnabled(current != 1);
    if (!hasEllipses())
        return;

    // An ellipsis shows where page numbers are left out. With 20 pages, window 15-19 touches page
    // 20 (19 + 1), so the right one hides; window 2-6 touches page 1 (2 - 1), so the left one
    // hides; window 8-12 shows both.
    m_rightShrinkBtn->setVisible(label(kWindowLastId) + 1 != m_maxPage);
    m_leftShrinkBtn->setVisible(label(kWindowFirstId) - 1 != 1);
    // With both ellipses the window shows four pages, so that the bar keeps
    // eight buttons.
    if (QAbstractButton* first = m_pageBtnGroup->button(kWindowFirstId))
        first->setVisible(!(shownInBar(m_leftShrinkBtn) && shownInBar(m_rightShrinkBtn)));
}

void PageSelector::updataMiddleBtns(int direction)
{
    if (direction > 0)
        upSkip();
    else
        downSkip();
}

// With 20 pages and a step of 5, page 10 gives 15: window 13-17 with 15 in the centre. Page 12
// gives 17, too near the end to centre, so the window becomes 15-19 with 17 checked. Page 16 gives
// 21 and lands on page 20. The sum is taken in 64 bits because it could pass the int range.
void PageSelector::upSkip()
{
    const qint64 target = qint64(currentPage()) + m_skipStep;
    if (target >= m_maxPage) {
        setWindowAtEnd();
        checkId(kLastId);
    } else if (target > qint64(m_maxPage) - m_skipStep) {
        setWindowAtEnd();
        checkWindowButtonShowing(int(target));
    } else {
        setWindow(int(target) - 2);
        checkId(kWindowCentreId);
    }
}

// The mirror of upSkip: page 12 gives 7 and window 5-9; page 10 gives 5, below m_windowBound, so
// the window becomes 2-6 with 5 checked; page 5 gives 0 and lands on page 1.
void PageSelector::downSkip()
{
    const int target = currentPage() - m_skipStep;
    if (target < 2) {
        setWindow(2);
        checkId(kFirstId);
    } else if (target < m_windowBound) {
        setWindow(2);
        checkWindowButtonShowing(target);
    } else {
        setWindow(target - 2);
        checkId(kWindowCentreId);
    }
}

// Serves real clicks as well as calls from goToPage and slot_PageBtnsClicked. A real click has
// already checked its page button, but a previous or next step has not, hence the checkId even
// where the window stays put.
void PageSelector::slot_pageBtnClicked(int id)
{
    if (!m_pageBtnGroup->button(id))
        return;

    if (!hasEllipses()) {
        checkId(id);
    } else {
        // Read before the window moves, so both flags describe the row as it was clicked;
        // updataJumpPageBtns brings the ellipses up to date afterwards.
        const bool leftShown = shownInBar(m_leftShrinkBtn);
        const bool rightShown = shownInBar(m_rightShrinkBtn);
        if (id == kLeftShrinkId && leftShown) {
            downSkip();
        } else if (id == kRightShrinkId && rightShown) {
            upSkip();
        } else if (id == kFirstId && leftShown) {
            setWindow(2);
            checkId(kFirstId);
        } else if (id == kLastId && rightShown) {
            setWindowAtEnd();
            checkId(kLastId);
        } else if (((id == 2 || id == 3) && leftShown) || ((id == 5 || id == 6) && rightShown)) {
            // Recentre the window on the clicked page where the ends allow.
            const int page = label(id);
            // With 20 pages and window 2-6, a click on 6 moves the window to 4-8. The clicked
            // button then reads 8, so page 6 must be checked again, now in the centre. Page 17
            // meets 17 + 2 >= 19 and gets window 15-19.
            if (page <= 3)
                setWindow(2);
            else if (qint64(page) + 2 >= qint64(m_maxPage) - 1)
                setWindowAtEnd();
            else
                setWindow(page - 2);
            checkWindowButtonShowing(page);
        } else {
            checkId(id);
        }
    }

    updataJumpPageBtns();
    const QPointer<PageSelector> self(this);
    emit signal_pageChanged(currentPage());
    if (!self)
        return; // a receiver deleted the selector
    // Written after the signal, so a total the receiver passed to setCount shows at once.
    updataFilesGeneralInfo();
}

// Steps by button id, not by page number. A hidden ellipsis is stepped over: from page 1 (id 0),
// next skips id 1 and reaches page 2 at id 2.
void PageSelector::slot_PageBtnsClicked()
{
    const int direction = sender() == m_nextBtn ? 1 : -1;
    const int checked = m_pageBtnGroup->checkedId();
    if (checked < 0)
        return;
    int n = checked + direction;
    if (!m_pageBtnGroup->button(n))
        return; // already on the first or last page

    const QPointer<PageSelector> self(this);
    // With 20 pages, window 15-19 and page 15 checked at id 2, previous meets the shown left
    // ellipsis at id 1; goToPage(14) then moves the window to 12-16.
    if (hasEllipses() && (n == kLeftShrinkId || n == kRightShrinkId)) {
        QAbstractButton* ellipsis = m_pageBtnGroup->button(n);
        if (shownInBar(ellipsis)) {
            // The current page sits next to a shown ellipsis: still move
            // exactly one page, as previous and next do everywhere else.
            goToPage(currentPage() + direction);
        } else {
            slot_pageBtnClicked(n + direction);
        }
    } else {
        slot_pageBtnClicked(n);
    }
    if (!self)
        return;
    updataJumpPageBtns();
    updataFilesGeneralInfo();
}

void PageSelector::slot_jumpPageEditLineEditFinished()
{
    if (m_maxPage < 1) {
        m_jumpEdit->clear();
        return;
    }
    // Text that does not parse becomes 0, which goToPage takes to page 1 like other numbers below
    // 1.
    bool ok = false;
    const qlonglong typed = m_jumpEdit->text().trimmed().toLongLong(&ok);
    // A number too large for an int still means "the last page".
    const int n = ok ? clampToInt(typed) : 0;

    const QPointer<PageSelector> self(this);
    goToPage(n);
    if (!self)
        return;
    updataJumpPageBtns();
    m_jumpEdit->clear();
    updataFilesGeneralInfo();
}

// Shows page n (clamped to the pages there are) and reports it once.
void PageSelector::goToPage(int n)
{
    if (m_maxPage < 1)
        return;
    if (!hasEllipses()) {
        n = std::clamp(n, 1, m_maxPage);
        checkId(n - 1);
        slot_pageBtnClicked(n - 1);
        return;
    }
    // For the two end pages the slot slides the window and emits the signal; the cases further
    // down emit it themselves.
    if (n < 2) {
        checkId(kFirstId);
        slot_pageBtnClicked(kFirstId);
        return;
    }
    if (n >= m_maxPage) {
        checkId(kLastId);
        slot_pageBtnClicked(kLastId);
        return;
    }
    // Pages near an end keep the window against that end: of 20 pages, 2 and 3 get window 2-6, and
    // 18 and 19 get 15-19. Centring page 2 would start the window at 0. Page 10 is centred in
    // 8-12.
    if (n == 2) {
        setWindow(2);
        checkId(2);
    } else if (n == m_maxPage - 1) {
        setWindowAtEnd();
        checkId(kWindowLastId);
    } else if (n == 3) {
        setWindow(2);
        checkId(3);
    } else if (n == m_maxPage - 2) {
        setWindowAtEnd();
        checkId(5);
    } else {
        setWindow(n - 2);
        checkId(kWindowCentreId);
    }
    updataJumpPageBtns();
    emit signal_pageChanged(n);
}

int PageSelector::currentPage() const
{
    QAbstractButton* checked = m_pageBtnGroup->checkedButton();
    if (!checked)
        return 1;
    bool ok = false;
    const int page = checked->text().toInt(&ok);
    return ok ? page : 1;
}

// An ellipsis has no text and an unknown id has no button; both give 0, which is no page's number.
int PageSelector::label(int id) const
{
    QAbstractButton* button = m_pageBtnGroup->button(id);
    return button ? button->text().toInt() : 0;
}

// Changes the texts but not which button is checked, so the current page changes along with the
// label; callers check the right id afterwards. setWindow(8) puts 8 to 12 on ids 2 to 6.
void PageSelector::setWindow(int first)
{
    for (int i = 0; i < kWindowSize; ++i) {
        if (QAbstractButton* button = m_pageBtnGroup->button(kWindowFirstId + i))
            button->setText(QString::number(first + i));
    }
}

// The window stops just before the last page's own button: 20 pages give 15-19.
void PageSelector::setWindowAtEnd()
{
    setWindow(m_maxPage - kWindowSize);
}

// setChecked does not raise idClicked, so this cannot re-enter slot_pageBtnClicked. The exclusive
// group unchecks the previous page by itself.
void PageSelector::checkId(int id)
{
    if (QAbstractButton* button = m_pageBtnGroup->button(id))
        button->setChecked(true);
}

// Has to follow setWindow, since it searches the new labels.
void PageSelector::checkWindowButtonShowing(int page)
{
    for (int id = kWindowFirstId; id <= kWindowLastId; ++id) {
        if (label(id) == page) {
            checkId(id);
            return;
        }
    }
    checkId(kWindowCentreId);
}

// Whether the button is shown within the bar. Judged against the selector
// rather than the screen, so that page changes made while the selector is
// hidden (no records yet, or not shown yet) leave the same window as when it
// is on screen.
bool PageSelector::shownInBar(QWidget* widget) const
{
    return widget && widget->isVisibleTo(this);
}

} // namespace Tessera
