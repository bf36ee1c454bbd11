#include "gallerypage.h"

#include <tessera/tessera.h>

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Vector images for the labels, written once into a folder that lives as
// long as the gallery: the labels take file paths.
QString svgPath(const QString& name)
{
    static QTemporaryDir dir;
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
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write((QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48' "
                                       "viewBox='0 0 100 100'>")
                        + shapes.value(name) + QStringLiteral("</svg>"))
                           .toUtf8());
    }
    return path;
}

QLabel* caption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setStyleSheet(QStringLiteral("color: rgb(150, 150, 150);"));
    return label;
}

QWidget* framed(QWidget* widget)
{
    // A faint outline shows how far each self-painted widget reaches.
    auto* frame = new QFrame;
    frame->setStyleSheet(QStringLiteral("QFrame#cell { border: 1px solid rgb(60, 60, 66); }"));
    frame->setObjectName(QStringLiteral("cell"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(widget);
    return frame;
}

const QString kLong = QStringLiteral("Receiver card 3 of the left cabinet has lost its link");

QWidget* createLabelPanelsPage()
{
    auto* page = new QWidget;
    // The host's look for the expand label: no button panel behind it.
    page->setStyleSheet(QStringLiteral("QToolButton#RightShrinkBtn { border: none; background: transparent; }"));
    auto* grid = new QGridLayout(page);
    int row = 0;

    // NClickLabel
    grid->addWidget(caption(QStringLiteral("NClickLabel: text, colour, pixmap, one and three vector images, corner; "
                                           "disabled: faded, take effect off")),
                    row++, 0, 1, 6);
    {
        QList<NClickLabel*> labels;
        labels << new NClickLabel(QStringLiteral("Click me"), page);
        auto* coloured = new NClickLabel(QStringLiteral("Warning"), page);
        coloured->setFontColor(QColor(QStringLiteral("#D89614")));
        coloured->setTextSize(16);
        coloured->setFontWeight(75);
        labels << coloured;
        auto* pixmap = new NClickLabel(QStringLiteral("on pixmap"), page);
        pixmap->setLabelPixmap(QPixmap(QStringLiteral(":/image/img-backup.png")));
        labels << pixmap;
        auto* single = new NClickLabel(page);
        single->iconPath(svgPath(QStringLiteral("card")));
        labels << single;
        auto* three = new NClickLabel(page);
        three->iconPath(QVector<QString>{svgPath(QStringLiteral("left")), svgPath(QStringLiteral("middle")),
                                         svgPath(QStringLiteral("right"))});
        labels << three;
        auto* corner = new NClickLabel(QStringLiteral("backup"), page);
        corner->setRightCornerLabels(true);
        labels << corner;
        int column = 0;
        for (NClickLabel* label : labels) {
            label->setFixedSize(86, 50);
            grid->addWidget(framed(label), row, column++);
        }
        ++row;
        auto* faded = new NClickLabel(coloured, QStringLiteral("Disabled"), page);
        faded->iconPath(svgPath(QStringLiteral("port")));
        faded->setEnabled(false);
        auto* full = new NClickLabel(coloured, QStringLiteral("Take effect off"), page);
        full->iconPath(svgPath(QStringLiteral("port")));
        full->setEnabelTakeEffect(false);
        full->setEnabled(false);
        faded->setFixedSize(130, 50);
        full->setFixedSize(130, 50);
        grid->addWidget(framed(faded), row, 0, 1, 2);
        grid->addWidget(framed(full), row++, 2, 1, 2);
    }

    // ULabel
    grid->addWidget(caption(QStringLiteral("ULabel: elided middle (default), right, left; rich text; rounded pixmap, "
                                           "icon, vector picture under text; disabled")),
                    row++, 0, 1, 6);
    {
        const Qt::TextElideMode modes[] = {Qt::ElideMiddle, Qt::ElideRight, Qt::ElideLeft};
        int column = 0;
        for (Qt::TextElideMode mode : modes) {
            auto* label = new ULabel(kLong, page);
            label->setElideMode(mode);
            label->setFixedSize(140, 24);
            grid->addWidget(framed(label), row, column, 1, 2);
            column += 2;
        }
        ++row;
        auto* rich = new ULabel(QStringLiteral("<b>Rich</b> <i>text</i> by QLabel"), page);
        auto* rounded = new ULabel(QStringLiteral("rounded"), page);
        rounded->setLabelPixmap(QPixmap(QStringLiteral(":/image/img-backup.png")));
        rounded->setRadius(10);
        rounded->setFontColor(Qt::white);
        auto* icon = new ULabel(page);
        icon->setIcon(QIcon(QStringLiteral(":/image/messagebox/information.png")));
        icon->setRadius(6);
        auto* svg = new ULabel(QStringLiteral("clipped to the picture"), page);
        svg->setSvgPicture(svgPath(QStringLiteral("port")));
        svg->setRadius(8);
        svg->setFontColor(QColor(QStringLiteral("#EBC232")));
        svg->setAlignment(Qt::AlignCenter);
        auto* disabled = new ULabel(QStringLiteral("Disabled label"), page);
        disabled->setSvgPicture(svgPath(QStringLiteral("card")));
        disabled->setEnabled(false);
        int c = 0;
        for (ULabel* label : {rich, rounded, icon, svg, disabled}) {
            label->setFixedSize(86, 50);
            grid->addWidget(framed(label), row, c++);
        }
        ++row;
    }

    // ProgressBarEx
    grid->addWidget(caption(QStringLiteral("Tessera::ProgressBarEx: 0, 25, 50, 100 %, own colours at 70 %")), row++, 0,
                    1, 6);
    {
        int column = 0;
        for (int value : {0, 25, 50, 100}) {
            auto* bar = new Tessera::ProgressBarEx(page);
            bar->setValue(value);
            bar->setFixedWidth(120);
            grid->addWidget(bar, row, column++);
        }
        auto* coloured = new Tessera::ProgressBarEx(page);
        coloured->setBackgroundColor(QColor(60, 60, 66));
        coloured->setForegroundColor(QColor(47, 84, 235));
        coloured->setValue(70);
        coloured->setFixedWidth(120);
        grid->addWidget(coloured, row++, column);
    }

    // Label panels
    grid->addWidget(caption(QStringLiteral("CommonLabelWidget vertical, horizontal; CommonBackUpLabelWidget, title "
                                           "cancelled; CommonTipsWidget")),
                    row++, 0, 1, 6);
    {
        auto* vertical = new CommonLabelWidget(page);
        vertical->buildUI();
        vertical->setTitleText(QStringLiteral("Sending card"));
        vertical->setIcon(svgPath(QStringLiteral("card")));
        vertical->setIconSize(QSize(36, 36));
        vertical->setText(QStringLiteral("Online"));
        vertical->setBackUp(true);
        auto* horizontal = new CommonLabelWidget(page, Qt::Horizontal);
        horizontal->buildUI();
        horizontal->setTitleText(QStringLiteral("Port 1"));
        horizontal->setIcon(svgPath(QStringLiteral("port")));
        horizontal->setIconSize(QSize(24, 24));
        horizontal->setText(QStringLiteral("Linked"));
        horizontal->setSpacing(6);

        auto* pair = new CommonBackUpLabelWidget(page);
        pair->buildUI();
        pair->setTitleText(QStringLiteral("Ports"));
        pair->setGroupIcon(svgPath(QStringLiteral("port")), svgPath(QStringLiteral("port")));
        pair->setIconSize(QSize(30, 30));
        pair->setPortSpacing(8);
        pair->setText(QStringLiteral("Main / Backup"));
        auto* untitled = new CommonBackUpLabelWidget(page);
        untitled->buildUI();
        untitled->setGroupIcon(svgPath(QStringLiteral("card")), svgPath(QStringLiteral("card")));
        untitled->setIconSize(QSize(30, 30));
        untitled->setText(QStringLiteral("No title"));
        untitled->cancleTitleLabel();

        auto* tips = new CommonTipsWidget(page);
        tips->setTipsText(QStringLiteral("Check the cable"));

        int column = 0;
        for (QWidget* panel : std::initializer_list<QWidget*>{vertical, horizontal, pair, untitled, tips}) {
            panel->setFixedSize(column == 1 ? 170 : 120, 90);
            grid->addWidget(panel, row, column, 1, column == 1 ? 2 : 1);
            column += column == 1 ? 2 : 1;
        }
        tips->setFixedSize(150, 36);
        ++row;
    }

    // ExpandLabel and ExpandWidget
    grid->addWidget(caption(QStringLiteral("ExpandLabel in each status, Mixed, collapsed, disabled; ExpandWidget; "
                                           "Tessera::BaseScrollArea")),
                    row++, 0, 1, 6);
    {
        auto* statusRow = new QWidget(page);
        auto* statusLayout = new QHBoxLayout(statusRow);
        statusLayout->setContentsMargins(0, 0, 0, 0);
        const struct {
            int status;
            bool mixed;
            bool expanded;
            bool enabled;
        } looks[] = {{0, false, true, true},  {1, false, true, true},  {2, false, true, true},
                     {3, false, true, true},  {4, false, true, true},  {1, true, true, true},
                     {0, false, false, true}, {2, false, true, false}};
        for (const auto& look : looks) {
            auto* label = new ExpandLabel(statusRow);
            label->setText(QStringLiteral("12 cards"));
            label->setExpandStatus(ExpandLabel::ExpandStatus(look.status));
            label->setMixed(look.mixed);
            label->setExpanded(look.expanded);
            label->setEnabled(look.enabled);
            statusLayout->addWidget(label);
            statusLayout->addSpacing(10);
        }
        statusLayout->addStretch();
        grid->addWidget(statusRow, row++, 0, 1, 6);

        const auto section = [page](const QString& title, bool expanded) {
            auto* widget = new ExpandWidget(page);
            widget->setTitleText(title);
            widget->setExpandText(QStringLiteral("3 cards"));
            for (int i = 1; i <= 3; ++i) {
                auto* item = new NClickLabel(QStringLiteral("Receiver card %1").arg(i), widget);
                item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                widget->addItem(item);
            }
            widget->setExpanded(expanded);
            widget->setFixedWidth(200);
            return widget;
        };
        auto* expanded = section(QStringLiteral("Left cabinet"), true);
        auto* collapsed = section(QStringLiteral("Right cabinet"), false);
        collapsed->setExpandStatus(ExpandLabel::Error);

        auto* area = new Tessera::BaseScrollArea(page);
        auto* content = new QWidget;
        auto* contentLayout = new QVBoxLayout(content);
        for (int i = 1; i <= 8; ++i)
            contentLayout->addWidget(new QLabel(QStringLiteral("Scrolled row %1, wider than the area").arg(i)));
        area->setWidget(content);
        area->setFixedSize(170, 100);

        grid->addWidget(expanded, row, 0, 1, 2, Qt::AlignTop);
        grid->addWidget(collapsed, row, 2, 1, 2, Qt::AlignTop);
        grid->addWidget(area, row++, 4, 1, 2, Qt::AlignTop);
    }

    grid->setRowStretch(row, 1);
    grid->setColumnStretch(6, 1);
    return page;
}

} // namespace

GALLERY_PAGE(16, QStringLiteral("labelpanels"), QStringLiteral("Label panels"), createLabelPanelsPage, nullptr);
