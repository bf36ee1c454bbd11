#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The host's looks for the paging bar, matched through the bar's dynamic
// properties the way a host's own style sheet does.
const char* const kHostSheet = R"(
QPushButton[PageBtn="true"], QPushButton[LeftPageShrinkage="true"], QPushButton[RightPageShrinkage="true"],
QPushButton[NextPageBtn="true"], QPushButton[PrevioustPageBtn="true"] {
    color: #d0d0d0; background: #2b2b2b; border: 1px solid #3c3c3c; border-radius: 4px;
}
QPushButton[PageBtn="true"]:hover, QPushButton[LeftPageShrinkage="true"]:hover,
QPushButton[RightPageShrinkage="true"]:hover { border-color: #2f54eb; }
QPushButton[PageBtn="true"]:checked { color: #ffffff; background: #2f54eb; border-color: #2f54eb; }
QPushButton[NextPageBtn="true"]:disabled, QPushButton[PrevioustPageBtn="true"]:disabled { color: #5a5a5a; }
Tessera--PageSelector QLabel { font-size: 12px; color: #c8c8c8; }
Tessera--PageSelector QLabel:disabled { color: gray; }
)";

// The host's marks on the arrow and ellipsis buttons (a real host uses images).
void markButtons(Tessera::PageSelector* selector)
{
    const auto buttons = selector->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->property("NextPageBtn").toBool())
            button->setText(QStringLiteral("›"));
        else if (button->property("PrevioustPageBtn").toBool())
            button->setText(QStringLiteral("‹"));
        else if (button->property("LeftPageShrinkage").toBool() || button->property("RightPageShrinkage").toBool())
            button->setText(QStringLiteral("…"));
    }
    // The chooser is 160 px wide with a 54 px combo: a host gives it a compact
    // font, so that its two texts fit beside the combo.
    if (auto* chooser = selector->findChild<VComboBox*>()) {
        QFont font = chooser->font();
        font.setPixelSize(11);
        chooser->setFont(font);
    }
}

Tessera::PageSelector* addSelector(QVBoxLayout* layout, QWidget* page, const QString& caption, int pages,
                                   int perPage, int count, int current)
{
    layout->addWidget(Gallery::note(caption));
    auto* selector = new Tessera::PageSelector(pages, page, perPage);
    markButtons(selector);
    selector->setCount(count);
    if (current > 1)
        selector->setCurrentPage(current);
    selector->updataFilesGeneralInfo();
    layout->addWidget(selector);
    return selector;
}

QWidget* createPagingPage()
{
    auto* page = new QWidget;
    page->setStyleSheet(QString::fromUtf8(kHostSheet));
    auto* layout = new QVBoxLayout(page);
    layout->setSpacing(10);

    addSelector(layout, page, QStringLiteral("5 pages, page 4"), 5, 25, 120, 4);
    addSelector(layout, page, QStringLiteral("20 pages, first page"), 20, 50, 1000, 1);
    addSelector(layout, page, QStringLiteral("20 pages, page 10 (both ellipses)"), 20, 50, 1000, 10);
    addSelector(layout, page, QStringLiteral("20 pages, last page"), 20, 50, 990, 20);
    auto* locked = addSelector(layout, page, QStringLiteral("page size chooser disabled"), 8, 100, 777, 3);
    locked->setEnableNumEachPage(false);
    addSelector(layout, page, QStringLiteral("one page"), 1, 200, 12, 1);

    // A selector whose host follows the page size: the page count is
    // recomputed from the records whenever the size changes.
    auto* live = addSelector(layout, page, QStringLiteral("live: 537 records, page count follows the page size"), 22,
                             25, 537, 1);
    QObject::connect(live, &Tessera::PageSelector::signal_numEachPageValueChanged, live, [live](int size) {
        live->updateMaxPageNum((537 + size - 1) / size);
        live->updataFilesGeneralInfo();
    });

    layout->addWidget(Gallery::note(QStringLiteral("no records: the selector hides itself")));
    auto* empty = new Tessera::PageSelector(3, page, 25);
    empty->setCount(0);
    empty->updataFilesGeneralInfo();
    layout->addWidget(empty);
    layout->addStretch();
    return page;
}

} // namespace

GALLERY_PAGE(420, QStringLiteral("paging"), QStringLiteral("Paging"), createPagingPage, {});
