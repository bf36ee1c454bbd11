/*
 * Stacks a title, one or two icons and a text in a box layout, and provides a separate one-label
 * tips widget. The two label stacks are built in two steps: the constructor makes an empty layout,
 * then buildUI() creates the labels, fills the layout and installs it. Texts and icons set before
 * buildUI() are dropped, while the icon size is remembered. The backup variant shares the base's
 * title, text and layout members, but has a pair of icons and paints a frame that is interrupted
 * by title and text. The tips widget builds itself in its constructor.
 */
#include <tessera/widgets/commonlabelwidget.h>

#include <tessera/widgets/nclicklabel.h>

#include "labelbounds_p.h"
#include "tessera/private/tlog.h"

#include <zrwidgets/qssloader.h>

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

// White at about 70 % opacity (178 of 255), shared by the titles and texts of both label stacks.
const QColor kCaptionColor(255, 255, 255, 178);

// The returned layout has no parent, so the caller owns it until setLayout() hands it to a widget.
QBoxLayout* createMainLayout(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return new QHBoxLayout;
    return new QVBoxLayout;
}

} // namespace

// ---------------------------------------------------------------------------
// CommonLabelWidget

CommonLabelWidget::CommonLabelWidget(QWidget* parent, Qt::Orientation orientation)
    : QWidget(parent)
    , m_itemAlignment(orientation == Qt::Horizontal ? Qt::AlignVCenter : Qt::AlignHCenter)
    , m_mainLayout(createMainLayout(orientation))
{
}

// After setLayout() the layout is a child of this widget and is deleted with it, so only an
// uninstalled one is freed here.
CommonLabelWidget::~CommonLabelWidget()
{
    // Until buildUI() installs it, the layout has no owner.
    if (m_mainLayout && !m_mainLayout->parent())
        delete m_mainLayout;
}

void CommonLabelWidget::buildUI()
{
    if (m_built) {
        TLOG_WARN("CommonLabelWidget::buildUI called again; its labels are built already");
        return;
    }
    m_titleLabel = new NClickLabel(this);
    m_titleLabel->setTextSize(8);
    m_titleLabel->setFontColor(kCaptionColor);

    m_iconLabel = new NClickLabel(this);
    m_iconLabel->setScaledContents(true);
    // At 20 x 20 no fixed size is set, and the layout sizes the icon label by its own hints.
    if (m_iconSize != QSize(20, 20))
        m_iconLabel->setFixedSize(m_iconSize);

    m_textLabel = new NClickLabel(this);
    m_textLabel->setTextSize(10);
    m_textLabel->setFontColor(kCaptionColor);

    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    // Replaces any spacing set earlier, so setSpacing() has a lasting effect only after buildUI().
    m_mainLayout->setSpacing(2);
    // Equal stretches at both ends keep the labels together in the middle of the layout's
    // direction.
    m_mainLayout->addStretch();
    m_mainLayout->addWidget(m_titleLabel, 0, m_itemAlignment);
    m_mainLayout->addWidget(m_iconLabel, 0, m_itemAlignment);
    m_mainLayout->addWidget(m_textLabel, 0, m_itemAlignment);
    m_mainLayout->addStretch();
    installMainLayout();
}

// Last step of both buildUI() methods: the widget takes ownership of the layout, and m_built makes
// a further build return early instead of adding a second set of labels.
void CommonLabelWidget::installMainLayout()
{
    setLayout(m_mainLayout);
    m_built = true;
}

void CommonLabelWidget::setTitleText(const QString& text)
{
    // The qualified call goes straight to QLabel's setText, past whatever NClickLabel declares
    // under that name.
    if (m_titleLabel)
        m_titleLabel->QLabel::setText(text);
}

void CommonLabelWidget::setText(const QString& text)
{
    if (m_textLabel)
        m_textLabel->QLabel::setText(text);
}

void CommonLabelWidget::setIcon(const QString& path)
{
    if (m_iconLabel)
        m_iconLabel->iconPath(path);
}

void CommonLabelWidget::setIcon(const QVector<QString>& paths)
{
    if (m_iconLabel)
        m_iconLabel->iconPath(paths);
}

void CommonLabelWidget::setBackUp(bool backUp)
{
    if (m_iconLabel)
        m_iconLabel->setRightCornerLabels(backUp);
}

// The flag lives in the icon label alone, so this is false before buildUI() even if
// setBackUp(true) was called.
bool CommonLabelWidget::isBackUp() const
{
    return m_iconLabel && m_iconLabel->rightCornerLabels();
}

void CommonLabelWidget::setIconSize(const QSize& given)
{
    // Bounded before the comparison, so m_iconSize holds the size really applied and buildUI() can
    // use it unchecked.
    const QSize size = tessera::bounds::pictureSize(given);
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    if (m_iconLabel)
        m_iconLabel->setFixedSize(size);
}

void CommonLabelWidget::setSpacing(int spacing)
{
    // Bounded so that the layout's sums stay within int.
    m_mainLayout->setSpacing(tessera::bounds::layoutSpacing(spacing));
}

// Qt tracks the mouse per widget: without the flag on the labels too, moves over them with no
// button pressed would not be reported. Labels built later do not inherit the setting.
void CommonLabelWidget::setLabelMouseTracking(bool enable)
{
    setAttribute(Qt::WA_MouseTracking, enable);
    for (NClickLabel* label : {m_titleLabel, m_iconLabel, m_textLabel}) {
        if (label)
            label->setAttribute(Qt::WA_MouseTracking, enable);
    }
}

void CommonLabelWidget::setTitleVisible(bool visible)
{
    if (m_titleLabel)
        m_titleLabel->setVisible(visible);
}

void CommonLabelWidget::setTextVisible(bool visible)
{
    if (m_textLabel)
        m_textLabel->setVisible(visible);
}

NClickLabel* CommonLabelWidget::titleLabel()
{
    return m_titleLabel;
}

NClickLabel* CommonLabelWidget::textLabel()
{
    return m_textLabel;
}

// ---------------------------------------------------------------------------
// CommonBackUpLabelWidget

CommonBackUpLabelWidget::CommonBackUpLabelWidget(QWidget* parent, Qt::Orientation orientation)
    : CommonLabelWidget(parent, orientation)
{
}

CommonBackUpLabelWidget::~CommonBackUpLabelWidget() = default;

// Builds its own set of labels rather than extending the base's. It creates no m_iconLabel, so the
// base's setIcon() and setBackUp() have nothing to act on here; setGroupIcon() fills the pair
// instead.
void CommonBackUpLabelWidget::buildUI()
{
    if (m_built) {
        TLOG_WARN("CommonBackUpLabelWidget::buildUI called again; its labels are built already");
        return;
    }
    m_titleLabel = new NClickLabel(this);
    m_titleLabel->setTextSize(8);
    m_titleLabel->setFontColor(kCaptionColor);

    // The two empty frames keep the title row as high as the frame's corners.
    auto* leftFrame = new QFrame(this);
    leftFrame->setFixedHeight(10);
    auto* rightFrame = new QFrame(this);
    rightFrame->setFixedHeight(10);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(leftFrame, 0, m_itemAlignment);
    titleRow->addWidget(m_titleLabel, 0, m_itemAlignment);
    titleRow->addWidget(rightFrame, 0, m_itemAlignment);
    // The side margins of 10 keep the title clear of the frame's 8-pixel corners.
    titleRow->setContentsMargins(10, 0, 10, 0);

    m_firstGroupIconLabel = new NClickLabel(this);
    m_firstGroupIconLabel->setScaledContents(true);
    m_secondGroupIconLabel = new NClickLabel(this);
    m_secondGroupIconLabel->setScaledContents(true);
    m_secondGroupIconLabel->setRightCornerLabels(true);
    if (m_iconSize != QSize(20, 20)) {
        m_firstGroupIconLabel->setFixedSize(m_iconSize);
        m_secondGroupIconLabel->setFixedSize(m_iconSize);
    }
    // The two icons sit side by side whatever orientation the main layout has.
    m_iconRowLayout = new QHBoxLayout;
    m_iconRowLayout->addWidget(m_firstGroupIconLabel, 0, m_itemAlignment);
    m_iconRowLayout->addWidget(m_secondGroupIconLabel, 0, m_itemAlignment);
    m_iconRowLayout->setContentsMargins(10, 0, 10, 0);

    m_textLabel = new NClickLabel(this);
    m_textLabel->setTextSize(10);
    m_textLabel->setFontColor(kCaptionColor);

    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->setSpacing(2);
    m_mainLayout->addStretch();
    m_mainLayout->addLayout(titleRow);
    m_mainLayout->addLayout(m_iconRowLayout);
    m_mainLayout->addWidget(m_textLabel, 0, m_itemAlignment);
    m_mainLayout->addStretch();
    installMainLayout();

    // cancleTitleLabel() may have run before the label existed; the flag carries that request
    // over.
    if (!m_titleShown)
        m_titleLabel->hide();
}

void CommonBackUpLabelWidget::setGroupIcon(const QString& first, const QString& second)
{
    if (m_firstGroupIconLabel)
        m_firstGroupIconLabel->iconPath(first);
    if (m_secondGroupIconLabel)
        m_secondGroupIconLabel->iconPath(second);
}

// Works as in the base, but applies the remembered size to both icons.
void CommonBackUpLabelWidget::setIconSize(const QSize& given)
{
    const QSize size = tessera::bounds::pictureSize(given);
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    if (m_firstGroupIconLabel)
        m_firstGroupIconLabel->setFixedSize(size);
    if (m_secondGroupIconLabel)
        m_secondGroupIconLabel->setFixedSize(size);
}

void CommonBackUpLabelWidget::setSpacing(int spacing)
{
    // Bounded so that the layout's sums, and the frame painted around the
    // labels, stay within int.
    m_mainLayout->setSpacing(tessera::bounds::layoutSpacing(spacing));
}

void CommonBackUpLabelWidget::setPortSpacing(int spacing)
{
    // The row exists only after buildUI(); a spacing given earlier is dropped.
    if (m_iconRowLayout)
        m_iconRowLayout->setSpacing(tessera::bounds::layoutSpacing(spacing));
}

void CommonBackUpLabelWidget::setLabelMouseTracking(bool enable)
{
    setAttribute(Qt::WA_MouseTracking, enable);
    for (NClickLabel* label : {m_titleLabel, m_firstGroupIconLabel, m_secondGroupIconLabel, m_textLabel}) {
        if (label)
            label->setAttribute(Qt::WA_MouseTracking, enable);
    }
}

// Unlike setTitleVisible(), this also clears m_titleShown, so paintEvent() closes the frame's top
// edge where the title was.
void CommonBackUpLabelWidget::cancleTitleLabel()
{
    m_titleShown = false;
    if (m_titleLabel)
        m_titleLabel->hide();
    update();
}

// Label positions are read at each paint because the layout may have moved them. The frame's top
// edge runs through the middle of the title and its bottom edge through the middle of the text.
void CommonBackUpLabelWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // Nothing to frame before the labels exist.
    if (!m_titleLabel || !m_textLabel)
        return;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(119, 120, 125), 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);

    // Used as the x of the right edge, with the left edge at x = 1: a width of 100 gives w = 98
    // and right corners from 90 to 98.
    const int w = rect().marginsRemoved(QMargins(1, 0, 1, 0)).width();

    // Without a title the top edge lies at y = 2 + 5 = 7; tx and tw are then not used.
    int tx = 40;
    int ty = 2;
    int tw = 0;
    int hy = 5;
    if (m_titleShown) {
        const QPoint topLeft = m_titleLabel->mapTo(this, QPoint(0, 0));
        tx = topLeft.x();
        ty = topLeft.y();
        tw = m_titleLabel->width();
        hy = m_titleLabel->height() / 2;
    }
    const int yT = ty + hy;

    const QPoint textTopLeft = m_textLabel->mapTo(this, QPoint(0, 0));
    const int xx = textTopLeft.x();
    const int xy = textTopLeft.y();
    const int xw = m_textLabel->width();
    const int xh = m_textLabel->height();
    // Matches the bottom of the lower corner boxes: xy = 60 and xh = 16 give yB = 69, and the
    // boxes run from 61 to 69.
    const int yB = xy + 1 + xh / 2;

    const QRectF cornerA(1, yT, 8, 8);
    const QRectF cornerB(w - 8, yT, 8, 8);
    const QRectF cornerC(1, xy - 7 + xh / 2, 8, 8);
    const QRectF cornerD(w - 8, xy + xh / 2 - 7, 8, 8);

    // From the text's right end round the right corners to the top edge.
    const auto rightSide = [&](QPainterPath& path) {
        path.moveTo(xx + xw + 2, yB);
        path.lineTo(w - 5, yB);
        // Path angles also run counter-clockwise from three o'clock: this arc goes from the bottom
        // of its box to the right, and the next from the right to the top.
        path.arcTo(cornerD, 270, 90);
        path.lineTo(w, yT + 5);
        path.arcTo(cornerB, 0, 90);
    };
    // From the top edge round the left corners to the text's left end.
    const auto leftSide = [&](QPainterPath& path) {
        // Begins with a line, not a move, so the path must already have a current point: the
        // caller's moveTo or the end of rightSide.
        path.lineTo(6, yT);
        path.arcTo(cornerA, 90, 90);
        path.lineTo(1, xy - 5 + xh / 2);
        path.arcTo(cornerC, 180, 90);
        path.lineTo(xx - 2, yB);
    };

    // Two open paths leave a gap for the title: at tx = 40 and tw = 30 the top edge is missing
    // from x = 39 to 71.
    if (m_titleShown) {
        QPainterPath left;
        left.moveTo(tx - 1, yT);
        leftSide(left);
        QPainterPath right;
        rightSide(right);
        right.lineTo(tx + tw + 1, yT);
        painter.drawPath(left);
        painter.drawPath(right);
    } else {
        QPainterPath path;
        // rightSide ends on the top edge and leftSide goes on from there, so the order matters:
        // one line spans the top and only the text's gap stays open.
        rightSide(path);
        leftSide(path);
        painter.drawPath(path);
    }
}

// ---------------------------------------------------------------------------
// CommonTipsWidget

CommonTipsWidget::CommonTipsWidget(QWidget* parent)
    : QFrame(parent)
{
    buildUI();
    setStyleSheet(QssLoader::load(QStringLiteral(":/style/global_style.css")));
    setObjectName(QStringLiteral("CommonTipsWidget"));
}

CommonTipsWidget::~CommonTipsWidget() = default;

void CommonTipsWidget::buildUI()
{
    // The constructor has built the label already, so later calls do nothing.
    if (m_tipsLabel)
        return;
    m_tipsLabel = new NClickLabel(this);
    tessera::bounds::boundTextLabel(m_tipsLabel);
    m_tipsLabel->setTextSize(12);
    m_tipsLabel->setFontWeight(75);
    m_tipsLabel->setFontColor(QColor(16, 16, 16, 255));

    m_layout = new QVBoxLayout;
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_layout->addStretch();
    m_layout->addWidget(m_tipsLabel, 0, Qt::AlignVCenter);
    m_layout->addStretch();
    setLayout(m_layout);
}

void CommonTipsWidget::setTipsText(const QString& text)
{
    // The label exists from construction on, so a text can be set at any time.
    if (m_tipsLabel)
        m_tipsLabel->QLabel::setText(text);
}
