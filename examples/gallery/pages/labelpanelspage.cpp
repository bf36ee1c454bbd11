/*
 * Builds a dense page of label widgets in horizontal rows, grouped under headings by class.
 * Pictures come from two helpers: one paints a gradient pixmap, the other writes small vector
 * files on demand and returns their paths. Samples are created and configured first, then wrapped
 * with a caption and, where wanted, an outline, before they join a row. The rows share only the
 * page's column layout and these helpers, so one row can be changed without touching the next.
 */
#include "gallerypage.h"
#include "pagekit.h"

#include <tessera/tessera.h>

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// A picture that stretches well behind a label's text: a small icon blown up
// to a label's size only shows its blur.
QPixmap backdrop()
{
    // A new QPixmap holds undefined pixels; the fill below covers the whole rectangle, so none of
    // them remain. At 208 by 80 it is exactly twice the 104 by 40 of the rounded ULabel, so the
    // proportions match there, while the 80 by 40 NClickLabel has a different shape.
    QPixmap picture(208, 80);
    QPainter painter(&picture);
    // Runs from corner to corner, so the colour changes along both axes.
    QLinearGradient gradient(0, 0, picture.width(), picture.height());
    gradient.setColorAt(0, QColor(31, 58, 147));
    gradient.setColorAt(1, QColor(20, 140, 150));
    painter.fillRect(picture.rect(), gradient);
    return picture;
}

using Gallery::cellRow;
using Gallery::heading;

// Vector images for the labels, written once into a folder that lives as
// long as the gallery: the labels take file paths.
QString svgPath(const QString& name)
{
    // Both statics are created on the first call and last until the program ends, when
    // QTemporaryDir removes its folder. A returned path is therefore of no use to a later run.
    static QTemporaryDir dir;
    // Shapes are drawn on a 100 by 100 square that the svg element below scales to 48 by 48, so
    // the port's centre at 50, 50 ends up at 24, 24.
    static const QHash<QString, QString> shapes = {
        {QStringLiteral("card"),
         QStringLiteral("<rect x='10' y='20' width='80' height='60' rx='6' fill='none' stroke='#8C8C91' "
                        "stroke-width='6'/><rect x='24' y='34' width='20' height='14' fill='#2F54EB'/>")},
        {QStringLiteral("port"),
         QStringLiteral("<circle cx='50' cy='50' r='36' fill='none' stroke='#31C27C' stroke-width='8'/>"
                        "<circle cx='50' cy='50' r='12' fill='#31C27C'/>")},
        {QStringLiteral("left"), QStringLiteral("<polygon points='80,10 20,50 80,90' fill='#D89614'/>")},
        {QStringLiteral("middle"),
         QStringLiteral("<rect x='0' y='40' width='100' height='20' rx='10' fill='#64646B'/>")},
        {QStringLiteral("right"), QStringLiteral("<polygon points='20,10 80,50 20,90' fill='#E23838'/>")},
    };
    const QString path = dir.filePath(name + QStringLiteral(".svg"));
    // An existing file marks a shape as written, so the repeated uses of port cause a single
    // write, and a changed shape is picked up by the next run. A name without an entry in shapes
    // gives a drawing with nothing in it. If the file cannot be opened, the path is returned all
    // the same.
    if (!QFile::exists(path)) {
        // The file object ends with this block, which flushes and closes it before the path is
        // returned. A label can thus read the complete drawing at once.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write((QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' "
                                       "viewBox='0 0 100 100'>")
                        + shapes.value(name) + QStringLiteral("</svg>"))
                           .toUtf8());
    }
    return path;
}

QWidget* framed(QWidget* widget)
{
    // A faint outline, hugging the widget, shows how far each self-painted
    // widget reaches.
    auto* frame = new QFrame;
    // The selector limits the border to the frame with this object name. A bare QFrame rule would
    // also match the labels inside, since QLabel inherits QFrame, and would draw a second border
    // around them.
    frame->setStyleSheet(QStringLiteral("QFrame#cell { border: 1px solid rgb(60, 60, 66); }"));
    frame->setObjectName(QStringLiteral("cell"));
    // Fixed in both directions, the frame stays at the size its layout asks for. Otherwise it
    // could grow with the row, and the outline would no longer show the widget's own extent.
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    // Adding the widget makes the frame its parent, in place of the page it was created with.
    layout->addWidget(widget);
    return frame;
}

// A widget with the name of what it shows underneath.
QWidget* cell(QWidget* widget, const QString& state, bool outline = true)
{
    return Gallery::stateCell(outline ? framed(widget) : widget, state, Qt::AlignHCenter | Qt::AlignBottom);
}

// Far longer than the 200-pixel labels can hold, so each elide mode has something to cut.
const QString kLong = QStringLiteral("Receiver card 3 of the left cabinet has lost its link");

QWidget* createLabelPanelsPage()
{
    auto* page = new QWidget;
    // The host's look for the expand label: no button panel behind it.
    page->setStyleSheet(QStringLiteral("QToolButton#RightShrinkBtn { border: none; background: transparent; }"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(3);
    // Adds to the layout's regular spacing, so the blocks stand further apart than the rows within
    // them.
    const auto gap = [layout] { layout->addSpacing(3); };

    // NClickLabel
    layout->addWidget(heading(QStringLiteral("NClickLabel: text, colour, pictures, corner mark; disabled, faded "
                                             "or not"), false));
    {
        QHBoxLayout* row = cellRow(layout, 8, Qt::AlignBottom);
        auto* plain = new NClickLabel(QStringLiteral("Click me"), page);
        auto* coloured = new NClickLabel(QStringLiteral("Warning"), page);
        coloured->setFontColor(QColor(QStringLiteral("#D89614")));
        coloured->setTextSize(16);
        coloured->setFontWeight(75);
        auto* pixmap = new NClickLabel(QStringLiteral("pixmap"), page);
        pixmap->setLabelPixmap(backdrop());
        auto* single = new NClickLabel(page);
        single->iconPath(svgPath(QStringLiteral("card")));
        auto* three = new NClickLabel(page);
        // The paths are listed from left to right: an arrowhead, a bar and an arrowhead pointing
        // the other way.
        three->iconPath(QVector<QString>{svgPath(QStringLiteral("left")), svgPath(QStringLiteral("middle")),
                                         svgPath(QStringLiteral("right"))});
        auto* corner = new NClickLabel(QStringLiteral("backup"), page);
        corner->setRightCornerLabels(true);
        auto* faded = new NClickLabel(coloured, QStringLiteral("Faded"), page);
        faded->iconPath(svgPath(QStringLiteral("port")));
        faded->setEnabled(false);
        auto* full = new NClickLabel(coloured, QStringLiteral("Full"), page);
        full->iconPath(svgPath(QStringLiteral("port")));
        // Apart from the text, this call is the only difference from the label before it, and it
        // comes ahead of setEnabled. Both labels end up disabled, side by side, so the fading can
        // be compared.
        full->setEnabelTakeEffect(false);
        full->setEnabled(false);
        const std::pair<NClickLabel*, QString> labels[] = {
            {plain, QStringLiteral("text")},      {coloured, QStringLiteral("colour")},
            {pixmap, QStringLiteral("pixmap")},   {single, QStringLiteral("vector")},
            {three, QStringLiteral("3 vectors")}, {corner, QStringLiteral("corner")},
            {faded, QStringLiteral("disabled")},  {full, QStringLiteral("no fade")}};
        for (const auto& label : labels) {
            // The common size is applied here, after the individual settings, so a new entry in
            // the list needs no size of its own.
            label.first->setFixedSize(80, 40);
            row->addWidget(cell(label.first, label.second));
        }
    }
    gap();

    // ULabel
    layout->addWidget(heading(QStringLiteral("ULabel: elided in the middle (default), right, left; rich text, "
                                             "pictures, disabled"), false));
    {
        QHBoxLayout* row = cellRow(layout, 8, Qt::AlignBottom);
        const std::pair<Qt::TextElideMode, QString> modes[] = {{Qt::ElideMiddle, QStringLiteral("middle")},
                                                               {Qt::ElideRight, QStringLiteral("right")},
                                                               {Qt::ElideLeft, QStringLiteral("left")}};
        for (const auto& mode : modes) {
            // All three labels get the same text and size; only the elide mode differs. The mode
            // is set on the middle one too, although the heading calls it the default, so the
            // sample does not depend on that.
            auto* label = new ULabel(kLong, page);
            label->setElideMode(mode.first);
            label->setFixedSize(200, 24);
            row->addWidget(cell(label, mode.second));
        }
    }
    {
        QHBoxLayout* row = cellRow(layout, 8, Qt::AlignBottom);
        auto* rich = new ULabel(QStringLiteral("<b>Rich</b> <i>text</i>"), page);
        rich->setFixedSize(104, 40);
        auto* rounded = new ULabel(QStringLiteral("rounded"), page);
        rounded->setLabelPixmap(backdrop());
        rounded->setRadius(10);
        rounded->setFontColor(Qt::white);
        rounded->setAlignment(Qt::AlignCenter);
        rounded->setFixedSize(104, 40);
        auto* icon = new ULabel(page);
        // A path that starts with a colon is looked up in the resources built into the program,
        // not on disk like the files from svgPath.
        icon->setIcon(QIcon(QStringLiteral(":/image/messagebox/information.png")));
        icon->setRadius(6);
        icon->setFixedSize(40, 40);
        auto* svg = new ULabel(QStringLiteral("port"), page);
        svg->setSvgPicture(svgPath(QStringLiteral("port")));
        svg->setRadius(8);
        svg->setFontColor(QColor(QStringLiteral("#EBC232")));
        svg->setAlignment(Qt::AlignCenter);
        svg->setFixedSize(104, 40);
        auto* disabled = new ULabel(QStringLiteral("Disabled"), page);
        disabled->setAlignment(Qt::AlignCenter);
        disabled->setEnabled(false);
        disabled->setFixedSize(104, 40);
        row->addWidget(cell(rich, QStringLiteral("rich text")));
        row->addWidget(cell(rounded, QStringLiteral("rounded pixmap")));
        row->addWidget(cell(icon, QStringLiteral("icon")));
        row->addWidget(cell(svg, QStringLiteral("vector picture")));
        row->addWidget(cell(disabled, QStringLiteral("disabled")));
    }
    gap();

    // Label panels
    layout->addWidget(heading(QStringLiteral("CommonLabelWidget, CommonBackUpLabelWidget, CommonTipsWidget"), false));
    {
        QHBoxLayout* row = cellRow(layout, 8, Qt::AlignBottom);
        auto* vertical = new CommonLabelWidget(page);
        // buildUI runs before the title, icon and text are set, here and on the three panels after
        // it. A new sample should keep that order.
        vertical->buildUI();
        vertical->setTitleText(QStringLiteral("Sending card"));
        vertical->setIcon(svgPath(QStringLiteral("card")));
        vertical->setIconSize(QSize(36, 36));
        vertical->setText(QStringLiteral("Online"));
        vertical->setBackUp(true);
        vertical->setFixedSize(110, 72);
        auto* horizontal = new CommonLabelWidget(page, Qt::Horizontal);
        horizontal->buildUI();
        horizontal->setTitleText(QStringLiteral("Port 1"));
        horizontal->setIcon(svgPath(QStringLiteral("port")));
        horizontal->setIconSize(QSize(24, 24));
        horizontal->setText(QStringLiteral("Linked"));
        horizontal->setSpacing(6);
        horizontal->setFixedSize(130, 72);

        auto* pair = new CommonBackUpLabelWidget(page);
        pair->buildUI();
        pair->setTitleText(QStringLiteral("Ports"));
        // The same drawing is passed for both pictures of the group, so any difference between the
        // two on screen comes from the widget.
        pair->setGroupIcon(svgPath(QStringLiteral("port")), svgPath(QStringLiteral("port")));
        pair->setIconSize(QSize(30, 30));
        pair->setPortSpacing(8);
        pair->setText(QStringLiteral("Main / Backup"));
        pair->setFixedSize(120, 72);
        auto* untitled = new CommonBackUpLabelWidget(page);
        untitled->buildUI();
        untitled->setGroupIcon(svgPath(QStringLiteral("card")), svgPath(QStringLiteral("card")));
        untitled->setIconSize(QSize(30, 30));
        untitled->setText(QStringLiteral("No title"));
        // This panel is given no title text at all, unlike the pair before it, which is otherwise
        // built in the same way.
        untitled->cancleTitleLabel();
        untitled->setFixedSize(120, 72);

        auto* tips = new CommonTipsWidget(page);
        tips->setTipsText(QStringLiteral("Check the cable"));
        tips->setFixedSize(150, 36);

        row->addWidget(cell(vertical, QStringLiteral("vertical")));
        row->addWidget(cell(horizontal, QStringLiteral("horizontal")));
        row->addWidget(cell(pair, QStringLiteral("backup pair")));
        row->addWidget(cell(untitled, QStringLiteral("title cancelled")));
        row->addWidget(cell(tips, QStringLiteral("tips"), false));
    }
    gap();

    // ExpandLabel and ExpandWidget
    layout->addWidget(heading(QStringLiteral("ExpandLabel: each status, mixed, collapsed, disabled"), false));
    {
        QHBoxLayout* row = cellRow(layout, 8, Qt::AlignBottom);
        // One entry for each sample: status, mixed, expanded, enabled, caption. The last one, with
        // 2, false, true, false, is a label of status 2 that is not mixed, is expanded and is
        // disabled.
        const struct {
            int status;
            bool mixed;
            bool expanded;
            bool enabled;
            const char* state;
        } looks[] = {{0, false, true, true, "status 0"},  {1, false, true, true, "status 1"},
                     {2, false, true, true, "status 2"},  {3, false, true, true, "status 3"},
                     {4, false, true, true, "own text"},  {1, true, true, true, "mixed"},
                     {0, false, false, true, "collapsed"}, {2, false, true, false, "disabled"}};
        for (const auto& look : looks) {
            auto* label = new ExpandLabel(page);
            label->setText(QStringLiteral("12 cards"));
            // The entries hold plain numbers, so the cast is needed. It accepts whatever int it is
            // given, which means the compiler does not catch a wrong status in the list.
            label->setExpandStatus(ExpandLabel::ExpandStatus(look.status));
            label->setMixed(look.mixed);
            label->setExpanded(look.expanded);
            label->setEnabled(look.enabled);
            row->addWidget(cell(label, QString::fromLatin1(look.state), false));
        }
    }
    {
        QHBoxLayout* row = cellRow(layout, 16);
        // Expects a layout without a parent, since addLayout makes it a child of box. The stretch
        // under the content keeps a short group at the top while a taller one sets the height of
        // the row.
        const auto group = [row](const QString& title, QLayout* content) {
            auto* box = new QVBoxLayout;
            box->setSpacing(4);
            box->addWidget(heading(title, false));
            box->addLayout(content);
            box->addStretch(1);
            row->addLayout(box);
        };

        // The three items are added before setExpanded, so opening or closing acts on a filled
        // section. The widget is returned so that a caller can adjust it further, as is done with
        // the status of the right one.
        const auto expandSection = [page](const QString& title, bool expanded) {
            auto* widget = new ExpandWidget(page);
            widget->setTitleText(title);
            widget->setExpandText(QStringLiteral("3 cards"));
            for (int i = 1; i <= 3; ++i) {
                auto* item = new NClickLabel(QStringLiteral("Receiver %1").arg(i), widget);
                item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                widget->addItem(item);
            }
            widget->setExpanded(expanded);
            widget->setFixedWidth(150);
            return widget;
        };
        // Side by side, so that opening the closed one does not grow the page.
        auto* sections = new QHBoxLayout;
        sections->setSpacing(24);
        // Without the top alignment, the closed section would be given the height of the open one
        // beside it.
        sections->addWidget(expandSection(QStringLiteral("Left"), true), 0, Qt::AlignTop);
        ExpandWidget* collapsed = expandSection(QStringLiteral("Right"), false);
        collapsed->setExpandStatus(ExpandLabel::Error);
        sections->addWidget(collapsed, 0, Qt::AlignTop);
        group(QStringLiteral("ExpandWidget: open, closed"), sections);

        auto* area = new Tessera::BaseScrollArea(page);
        // Starts without a parent and is handed to setWidget once it is filled. Eight rows of text
        // need more than the area's 100 pixels of height, and each row is wider than its 160
        // pixels, so the content overflows in both directions.
        auto* content = new QWidget;
        auto* contentLayout = new QVBoxLayout(content);
        for (int i = 1; i <= 8; ++i)
            contentLayout->addWidget(new QLabel(QStringLiteral("Scrolled row %1, wider than the area").arg(i)));
        area->setWidget(content);
        area->setFixedSize(160, 100);
        auto* areaBox = new QVBoxLayout;
        areaBox->addWidget(area);
        group(QStringLiteral("BaseScrollArea"), areaBox);

        auto* bars = new QGridLayout;
        bars->setHorizontalSpacing(8);
        bars->setVerticalSpacing(4);
        // Counts grid rows and also picks the bar with its own colours, the one in row 4. The
        // values 0, 25, 50 and 100 take rows 0 to 3 with their percentage as caption; 70 takes row
        // 4. A value inserted ahead of it would move the colours and their caption to another bar.
        int barRow = 0;
        for (int value : {0, 25, 50, 100, 70}) {
            auto* bar = new Tessera::ProgressBarEx(page);
            if (barRow == 4) {
                bar->setBackgroundColor(QColor(60, 60, 66));
                bar->setForegroundColor(QColor(47, 84, 235));
            }
            bar->setValue(value);
            bar->setFixedWidth(120);
            // arg replaces %1 and leaves the single percent sign at the end alone, so 25 is shown
            // as 25 %.
            auto* label = new QLabel(barRow == 4 ? QStringLiteral("own colours") : QStringLiteral("%1 %").arg(value));
            label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 156);"));
            bars->addWidget(label, barRow, 0, Qt::AlignRight | Qt::AlignVCenter);
            // The increment sits in the second call, so the caption and its bar share a row;
            // swapping the two calls would put the caption one row too low.
            bars->addWidget(bar, barRow++, 1, Qt::AlignVCenter);
        }
        group(QStringLiteral("ProgressBarEx"), bars);
        row->addStretch(1);
    }

    layout->addStretch(1);
    return page;
}

} // namespace

GALLERY_PAGE(16, QStringLiteral("labelpanels"), QStringLiteral("Label panels"), createLabelPanelsPage, nullptr);
