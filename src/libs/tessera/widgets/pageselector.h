#pragma once

#include <tessera/tessera_global.h>

#include <QFrame>
#include <QStringList>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class VComboBox;

namespace Tessera {

// The paging bar under a paged table: a page-size chooser, the record range
// of the current page, previous and next buttons and a row of at most nine
// page buttons (first page, left ellipsis, a window of five pages, right
// ellipsis, last page). The host owns the data: it tells the selector the
// number of pages and records and follows signal_pageChanged and
// signal_numEachPageValueChanged.
//
// The looks of the page, ellipsis, previous and next buttons come from the
// host's style sheets through the dynamic properties "PageBtn",
// "LeftPageShrinkage", "RightPageShrinkage", "PrevioustPageBtn" and
// "NextPageBtn".
class TESSERA_EXPORT PageSelector : public QFrame
{
    Q_OBJECT
public:
    // itemsPerPage below 1 is taken as 1 (it divides record indexes).
    explicit PageSelector(int maxPage, QWidget* parent = nullptr, int itemsPerPage = 25);
    ~PageSelector() override;

    // Stores the total number of records (negative counts as 0); shown at the
    // next updataFilesGeneralInfo().
    void setCount(int count);
    // Shows the selector when there are records, hides it otherwise, and
    // writes the record range of the current page.
    void updataFilesGeneralInfo();
    // Rebuilds the page buttons for a new page count; page 1 becomes current.
    // Emits nothing. Safe to call from a slot connected to signal_pageChanged.
    void updateMaxPageNum(int maxPage);
    // Moves to the page (clamped to the pages there are) without emitting
    // signal_pageChanged.
    void setCurrentPage(int page);
    int itemCountInEachPage() const;
    void setEnableNumEachPage(bool enable);

signals:
    void signal_pageChanged(int num);
    void signal_numEachPageValueChanged(int num);
    void signal_enableNumEachPage(bool enable);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void slot_pageBtnClicked(int id);
    void slot_jumpPageEditLineEditFinished();
    void slot_PageBtnsClicked();

private:
    void initUI();
    void initLayout();
    void initConnection();
    void updateLanguage();

    void setMaxPageNum();
    void updataWidgetStatus();
    void updataJumpPageBtns();
    void updataMiddleBtns(int direction);
    void upSkip();
    void downSkip();

    // Helpers of the button window.
    int currentPage() const;
    int label(int id) const;
    void setWindow(int first);
    void setWindowAtEnd();
    void checkId(int id);
    void checkWindowButtonShowing(int page);
    bool shownInBar(QWidget* widget) const;
    void goToPage(int n);
    bool hasEllipses() const { return m_maxPage >= 8; }

    QLabel* m_infoLabel = nullptr;
    QLabel* m_jumpLabel = nullptr;
    QLineEdit* m_jumpEdit = nullptr;
    QLabel* m_pageLabel = nullptr;
    QWidget* m_numEachPageWidget = nullptr;
    QLabel* m_numEachPageLabel = nullptr;
    VComboBox* m_numEachPageCombo = nullptr;
    QLabel* m_recordLabel = nullptr;
    QStringList m_numEachPageItems;
    QButtonGroup* m_pageBtnGroup = nullptr;
    QPushButton* m_leftShrinkBtn = nullptr;
    QPushButton* m_rightShrinkBtn = nullptr;
    QPushButton* m_nextBtn = nullptr;
    QPushButton* m_prevBtn = nullptr;
    QHBoxLayout* m_pageBtnLayout = nullptr;
    QHBoxLayout* m_numEachPageLayout = nullptr;
    int m_maxPage = 0;
    int m_itemsPerPage = 1;
    int m_count = 0;
    int m_skipStep = 5;
    int m_windowBound = 6;
};

} // namespace Tessera
