#include <tessera/modeldialog.h>

#include <tessera/pushbuttonex.h>
#include <tessera/watermarkwidget.h>

#include <zrwidgets/qssloader.h>

#include "dialogplacement_p.h"
#include "dialogshadow_p.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char kTransparentFrame[] = "QFrame{background: transparent;}";
const char kTipLabelSheet[] = "QLabel#ModelDialogUITipLabel{color: rgba(255, 255, 255, 0.65); background:transparent; }";

// Widest a button grows for a long text; beyond it the text is elided and
// offered as tool tip.
constexpr int kMaxButtonWidth = 240;
// The dialog never grows taller than this (plus 2); a longer text scrolls.
constexpr int kMaxContentHeight = 500;
constexpr int kMinAvailableWidth = 337;

// The advance of `text`, exact while it is at most `cap`; a wider text gives
// some value above `cap`. The sizes taken from it stop at `cap`, so a long
// text is first measured by a prefix a little longer than `cap` characters:
// when that prefix is already wider, the rest is never shaped.
int advanceUpTo(const QFontMetrics& metrics, const QString& text, int cap)
{
    const int probe = std::max(cap, 0) + 1;
    if (text.size() > probe) {
        const int prefix = metrics.horizontalAdvance(text.left(probe));
        if (prefix > cap)
            return prefix;
    }
    return metrics.horizontalAdvance(text);
}

void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

ModelDialogUI::ModelDialogUI(QWidget* parent, bool deleteOnClose)
    : BaseDialog(parent, true)
    , m_parent(parent)
{
    setMinimumWidth(m_dialogMinWidth);
    if (deleteOnClose)
        setAttribute(Qt::WA_DeleteOnClose);

    // A parent brings the host's look; a lone box brings its own. The sheet
    // goes on before the content is built: set afterwards, it would re-style
    // every widget built so far, and each widget is styled once this way,
    // when the box is first polished.
    if (!parent) {
        setStyleSheet(QssLoader::load(QStringLiteral(":/kestrel/resource/style/global/global_style.css"))
                      + QssLoader::load(QStringLiteral(":/brindle/resource/style/global_style.css"))
                      + QssLoader::load(QStringLiteral(":/style/hintwidget.css")));
    }

    buildUI();
    connectSignal();
    moveWindow(parent);
}

ModelDialogUI::~ModelDialogUI() = default;

// Every widget is made in its final place. Moving a widget that carries its
// own sheet into another parent re-styles it and all of its children, so
// nothing is built apart and moved in afterwards.

void ModelDialogUI::buildLeftUI()
{
    m_leftFrame = new QFrame(m_innerFrame);
    m_leftFrame->setFrameShape(QFrame::NoFrame);
    m_leftFrame->setFixedWidth(84);
    m_leftFrame->setStyleSheet(QString::fromLatin1(kTransparentFrame));

    // Its image comes only from the style sheet, through the icon property.
    m_iconLabel = new QLabel(m_leftFrame);
    auto* layout = new QVBoxLayout(m_leftFrame);
    layout->setContentsMargins(m_iconLeftMargin, m_iconTopMargin, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_iconLabel, 0, Qt::AlignRight | Qt::AlignTop);
}

void ModelDialogUI::buildRightUI()
{
    m_rightFrame = new QFrame(m_innerFrame);
    m_rightFrame->setFrameShape(QFrame::NoFrame);
    m_rightFrame->setStyleSheet(QString::fromLatin1(kTransparentFrame));

    m_titleLabel = new QLabel(m_rightFrame);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_scrollArea = new QScrollArea(m_rightFrame);
    // No frame of its own, so the text label's height is the area's height.
    m_scrollArea->setFrameShape(QFrame::NoFrame);
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->horizontalScrollBar()->setEnabled(false);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_scrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_scrollArea->setProperty("TabScrollArea", true);

    m_textLabel = new QLabel(m_scrollArea->viewport());
    m_textLabel->setObjectName(QStringLiteral("ModelDialogUITipLabel"));
    m_textLabel->setWordWrap(true);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_textLabel->setStyleSheet(QString::fromLatin1(kTipLabelSheet));
    m_scrollArea->setWidget(m_textLabel);

    auto* layout = new QVBoxLayout(m_rightFrame);
    layout->setContentsMargins(0, 48, m_rightMargin, 0);
    layout->setSpacing(13);
    layout->addWidget(m_titleLabel, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_scrollArea, 0, Qt::AlignLeft | Qt::AlignTop);
}

void ModelDialogUI::buildBottomUI()
{
    m_bottomFrame = new QFrame(m_innerFrame);
    m_bottomFrame->setFrameShape(QFrame::NoFrame);
    m_bottomFrame->setStyleSheet(QString::fromLatin1(kTransparentFrame));

    m_checkBox = new QCheckBox(m_bottomFrame);
    m_checkBox->setChecked(false);
    m_checkBox->hide();

    auto makeButton = [this](const char* cls) {
        auto* button = new PushButtonEx(m_bottomFrame);
        button->setProperty("class", QString::fromLatin1(cls));
        // Return belongs to the dialog (it always means OK), not to the
        // button that happens to have the focus.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    };
    m_applyBtn = makeButton("Active");
    m_okBtn = makeButton("Active");
    m_cancelBtn = makeButton("NoActive");
    m_customBtn = makeButton("NoActive");

    auto* layout = new QHBoxLayout(m_bottomFrame);
    layout->setContentsMargins(0, 0, m_rightMargin, m_bottomMargin);
    layout->setSpacing(10);
    layout->addWidget(m_checkBox);
    layout->addStretch();
    layout->addWidget(m_applyBtn);
    layout->addWidget(m_okBtn);
    layout->addWidget(m_customBtn);
    layout->addWidget(m_cancelBtn);
}

void ModelDialogUI::buildUI()
{
    m_innerFrame = new QFrame(m_mainFrame);
    buildLeftUI();
    buildRightUI();
    buildBottomUI();

    auto* rows = new QVBoxLayout(m_innerFrame);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(m_extraHeight);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(15);
    rows->addLayout(columns);
    columns->addWidget(m_leftFrame);
    columns->addWidget(m_rightFrame);
    rows->addWidget(m_bottomFrame, 0, Qt::AlignBottom);

    m_watermark = new WatermarkWidget(m_mainFrame);
    m_watermark->setFixedSize(350, 150);
    m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(m_innerFrame, 0, 0);
    grid->addWidget(m_watermark, 0, 0, Qt::AlignVCenter);
    setMainLayout(grid);
    // Added last, but make sure it stays over the content.
    m_watermark->raise();
    m_watermark->setWatermarkText(WatermarkWidgetInstance::Instance()->getWatermakText());
}

void ModelDialogUI::connectSignal()
{
    connect(m_applyBtn, &QPushButton::clicked, this, &ModelDialogUI::slot_applyBtnClicked);
    connect(m_okBtn, &QPushButton::clicked, this, &ModelDialogUI::slot_okBtnClicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &ModelDialogUI::slot_cancelBtnClicked);
    connect(m_customBtn, &QPushButton::clicked, this, &ModelDialogUI::slot_CustomFucBtnClicked);
    connect(m_checkBox, &QCheckBox::clicked, m_okBtn, &QWidget::setEnabled);
}

void ModelDialogUI::initCheckBoxInfo(const QString& text)
{
    m_checkBox->setText(text);
    m_checkBox->show();
    m_okBtn->setEnabled(false);
}

void ModelDialogUI::setInfoToolTips(const QString& toolTip)
{
    m_textLabel->setToolTip(toolTip);
}

void ModelDialogUI::setDialogInformation(const QString& title, const QString& text, const QString& iconName,
                                         bool keepOpenOnApply, bool okVisible, bool cancelVisible,
                                         bool applyVisible, bool customVisible, const QString& applyText,
                                         const QString& okText, const QString& cancelText,
                                         const QString& customText)
{
    m_keepOpenOnApply = keepOpenOnApply;
    // Style-sheet fonts must be in place before anything is measured.
    ensurePolished();

    const bool hasText = !text.isEmpty();
    if (!iconName.isEmpty()) {
        const QByteArray name = iconName.toUtf8();
        const QVariant value(!hasText);
        if (m_iconLabel->property(name.constData()) != value) {
            m_iconLabel->setProperty(name.constData(), value);
            repolish(m_iconLabel);
        }
    }

    auto* rightLayout = m_rightFrame->layout();
    if (hasText) {
        m_leftFrame->setFixedWidth(54);
        m_iconLabel->setFixedSize(20, 20);
        rightLayout->setContentsMargins(0, 32, m_rightMargin, 0);
        m_scrollArea->show();
    } else {
        m_leftFrame->setFixedWidth(84);
        m_iconLabel->setFixedSize(50, 50);
        rightLayout->setContentsMargins(0, 48, m_rightMargin, 0);
        m_scrollArea->hide();
    }

    QFont titleFont = m_titleLabel->font();
    titleFont.setPixelSize(14);
    titleFont.setWeight(75);
    titleFont.setFamily(QStringLiteral("Lexend Deca,Microsoft YaHei"));
    m_titleLabel->setFont(titleFont);
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
    m_textLabel->setVisible(hasText);

    updateBtn(okVisible, cancelVisible, applyVisible, customVisible, applyText, okText, cancelText, customText);

    m_checkBox->setFixedWidth(std::min(tessera::bounds::kMaxPictureEdge,
                                       m_checkBox->fontMetrics().horizontalAdvance(m_checkBox->text()) + 26));

    const int avail = std::max(kMinAvailableWidth, m_okBtn->width() + m_cancelBtn->width() + m_checkBox->width());

    contentsResize(m_titleLabel, avail);
    int contentWidth = 0;
    int contentHeight = 0;
    if (hasText) {
        contentsResize(m_textLabel, avail);
        contentWidth = m_textLabel->width();
        contentHeight = m_textLabel->height() + m_titleLabel->height();
    } else {
        contentWidth = m_titleLabel->width();
        contentHeight = std::max(0, m_iconLabel->height() / 2 + m_titleLabel->height() - m_iconLabel->height());
    }

    // The row is as high as its buttons; any shown button will do, they all
    // share one height.
    int buttonHeight = 0;
    for (PushButtonEx* button : {m_okBtn, m_cancelBtn, m_applyBtn, m_customBtn}) {
        if (!button->isHidden()) {
            buttonHeight = button->height();
            break;
        }
    }

    const int iconWidth = m_iconLabel->width();
    const int iconHeight = m_iconLabel->height();
    const int margin = TesseraPrivate::frameMargin(m_margin);
    int width = std::max(m_dialogMinWidth, iconWidth + 2 * margin + m_rightMargin + m_iconLeftMargin
                                               + m_extraWidth + contentWidth);
    // The bottom row (check box and buttons) must not be pushed out of the
    // dialog, whatever border the host's sheet gives the main frame.
    const int frameExtra = m_mainFrame->width() - m_mainFrame->contentsRect().width();
    width = std::max(width, m_bottomFrame->layout()->minimumSize().width() + frameExtra + 2 * margin);
    const int height = (hasText ? 2 * margin + 45 : iconHeight + 2 * margin + m_iconTopMargin)
        + m_bottomMargin + m_extraHeight + buttonHeight + contentHeight;

    int scrollHeight = m_textLabel->height();
    if (hasText && height > kMaxContentHeight) {
        // Capped: the text scrolls in the height that is left, and the
        // scroll bar gets its own room beside the text.
        scrollHeight = std::max(0, scrollHeight - (height - kMaxContentHeight));
        const int barWidth = m_scrollArea->verticalScrollBar()->sizeHint().width();
        m_scrollArea->setFixedWidth(m_textLabel->width() + barWidth);
        width += barWidth;
    } else if (hasText) {
        m_scrollArea->setFixedWidth(m_textLabel->width());
    }
    // The shadow draws the frame into a picture of its size: a box never
    // grows beyond that, whatever the check box's text.
    setFixedSize(std::min(width, tessera::bounds::kMaxPictureEdge), std::min(height, kMaxContentHeight) + 2);
    m_scrollArea->setFixedHeight(scrollHeight);
    moveWindow(m_parent);
}

void ModelDialogUI::updateBtn(bool okVisible, bool cancelVisible, bool applyVisible, bool customVisible,
                              const QString& applyText, const QString& okText, const QString& cancelText,
                              const QString& customText)
{
    const struct {
        PushButtonEx* button;
        bool visible;
        const QString& text;
    } buttons[] = {{m_okBtn, okVisible, okText},
                   {m_cancelBtn, cancelVisible, cancelText},
                   {m_applyBtn, applyVisible, applyText},
                   {m_customBtn, customVisible, customText}};
    for (const auto& entry : buttons) {
        entry.button->setVisible(entry.visible);
        if (!entry.visible)
            continue;
        // Sized first, so that PushButtonEx elides against the final width:
        // a text that fits shows whole, a longer one is cut and offered as
        // tool tip.
        const int textWidth = advanceUpTo(entry.button->fontMetrics(), entry.text, kMaxButtonWidth - m_btnTextPadding);
        const int buttonWidth = std::min(kMaxButtonWidth, std::max(m_btnMinWidth, textWidth + m_btnTextPadding));
        entry.button->setFixedSize(buttonWidth, m_btnHeight);
        entry.button->setText(entry.text);
    }
}

void ModelDialogUI::contentsResize(QLabel* label, int maxWidth)
{
    const int textWidth = advanceUpTo(label->fontMetrics(), label->text(), maxWidth - 5);
    label->setFixedWidth(std::min(textWidth + 5, maxWidth));
    // The height the word-wrapped text takes at that width. QLabel's size
    // hint gives the same, but it is cached and would go stale when the same
    // text is measured again against another width.
    // An empty label has no height for a width (-1): it takes none.
    label->setFixedHeight(std::max(0, label->heightForWidth(label->width())));
    // Its size is fixed now. Without the height-for-width flag the layouts
    // and the scroll area take that size as it stands instead of laying the
    // whole text out again for each of their queries (QLabel sets the flag
    // again with its next text, which comes back here).
    QSizePolicy policy = label->sizePolicy();
    policy.setHeightForWidth(false);
    label->setSizePolicy(policy);
}

void ModelDialogUI::moveWindow(const QWidget* parent)
{
    TesseraPrivate::centreOverParent(this, parent);
}

int ModelDialogUI::exec()
{
    return QDialog::exec();
}

void ModelDialogUI::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = true;
    m_dragOffset = event->globalPos() - pos();
    QWidget::mousePressEvent(event);
}

void ModelDialogUI::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QWidget::mouseReleaseEvent(event);
}

void ModelDialogUI::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}

void ModelDialogUI::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // While the check box still holds OK back, Return must not answer
        // for the user.
        if (!m_okBtn->isEnabled() && !m_checkBox->isHidden()) {
            event->accept();
            return;
        }
        // A host may delete the box from accepted() or finished().
        QPointer<ModelDialogUI> guard(this);
        accept();
        if (!guard)
            return;
    }
    QDialog::keyPressEvent(event);
}

void ModelDialogUI::slot_applyBtnClicked()
{
    // A host may delete the box from finished().
    QPointer<ModelDialogUI> guard(this);
    done(ModelDialogApply);
    if (guard && !m_keepOpenOnApply)
        close();
}

void ModelDialogUI::slot_okBtnClicked()
{
    done(ModelDialogOk);
}

void ModelDialogUI::slot_cancelBtnClicked()
{
    done(ModelDialogCancel);
}

void ModelDialogUI::slot_CustomFucBtnClicked()
{
    QPointer<ModelDialogUI> guard(this);
    done(ModelDialogCustom);
    if (guard)
        close();
}

namespace {

struct BoxSetup {
    QString iconName;
    bool keepOpenOnApply = false;
    bool ok = false;
    bool cancel = false;
    bool apply = false;
    bool custom = false;
    QString applyText;
    QString okText;
    QString cancelText;
    QString customText;
    QString checkText;
    bool withCheck = false;
};

ModelDialogUI* createBox(QWidget* parent, const QString& title, const QString& text, const BoxSetup& setup)
{
    auto* dialog = new ModelDialogUI(parent, true);
    if (setup.withCheck)
        dialog->initCheckBoxInfo(setup.checkText);
    dialog->setDialogInformation(title, text, setup.iconName, setup.keepOpenOnApply, setup.ok, setup.cancel,
                                 setup.apply, setup.custom, setup.apply ? setup.applyText : QString(),
                                 setup.ok ? setup.okText : QString(), setup.cancel ? setup.cancelText : QString(),
                                 setup.custom ? setup.customText : QString());
    dialog->raise();
    return dialog;
}

enumModelDialogReult runBox(QWidget* parent, const QString& title, const QString& text, const BoxSetup& setup)
{
    return static_cast<enumModelDialogReult>(createBox(parent, title, text, setup)->exec());
}

BoxSetup twoButtons(const char* iconName, const QString& okText, const QString& cancelText)
{
    BoxSetup setup;
    setup.iconName = QString::fromLatin1(iconName);
    setup.ok = true;
    setup.cancel = true;
    setup.okText = okText;
    setup.cancelText = cancelText;
    return setup;
}

BoxSetup okOnly(const char* iconName, const QString& okText)
{
    BoxSetup setup;
    setup.iconName = QString::fromLatin1(iconName);
    setup.ok = true;
    setup.okText = okText;
    return setup;
}

} // namespace

enumModelDialogReult ModelDialog::errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& buttonText, bool asCancel)
{
    BoxSetup setup;
    setup.iconName = QStringLiteral("ErrorDialog");
    setup.ok = !asCancel;
    setup.cancel = asCancel;
    setup.okText = buttonText;
    setup.cancelText = buttonText;
    return runBox(parent, title, text, setup);
}

enumModelDialogReult ModelDialog::errorMessageBox(QWidget* parent, QString title, QString text, QString okText,
                                                  QString cancelText)
{
    return runBox(parent, title, text, twoButtons("ErrorDialog", okText, cancelText));
}

enumModelDialogReult ModelDialog::errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const char* okText, const char* cancelText)
{
    return errorMessageBox(parent, title, text, QString::fromUtf8(okText), QString::fromUtf8(cancelText));
}

enumModelDialogReult ModelDialog::errorMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                  const QString& okText, const char* cancelText)
{
    return errorMessageBox(parent, QString(title), QString(text), QString(okText), QString::fromUtf8(cancelText));
}

enumModelDialogReult ModelDialog::informationMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                        const QString& okText)
{
    return runBox(parent, title, text, okOnly("InformationDialog", okText));
}

enumModelDialogReult ModelDialog::questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                     const QString& okText, const QString& cancelText)
{
    return runBox(parent, title, text, twoButtons("WarningDialog", okText, cancelText));
}

enumModelDialogReult ModelDialog::questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                     bool keepOpenOnApply, const QString& applyText,
                                                     const QString& okText, const QString& cancelText)
{
    BoxSetup setup = twoButtons("WarningDialog", okText, cancelText);
    setup.keepOpenOnApply = keepOpenOnApply;
    setup.apply = true;
    setup.applyText = applyText;
    return runBox(parent, title, text, setup);
}

enumModelDialogReult ModelDialog::questionMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                     bool withApply, bool withCustom, const QString& applyText,
                                                     const QString& okText, const QString& cancelText,
                                                     const QString& customText)
{
    BoxSetup setup = twoButtons("WarningDialog", okText, cancelText);
    setup.keepOpenOnApply = withApply;
    setup.apply = withApply;
    setup.custom = withCustom;
    setup.applyText = applyText;
    setup.customText = customText;
    return runBox(parent, title, text, setup);
}

enumModelDialogReult ModelDialog::questionMessageBoxWithCheck(QWidget* parent, const QString& title,
                                                              const QString& text, const QString& checkText,
                                                              const QString& okText, const QString& cancelText)
{
    BoxSetup setup = twoButtons("WarningDialog", okText, cancelText);
    setup.withCheck = true;
    setup.checkText = checkText;
    return runBox(parent, title, text, setup);
}

enumModelDialogReult ModelDialog::successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& okText, const QString& cancelText)
{
    return runBox(parent, title, text, twoButtons("SuccessDialog", okText, cancelText));
}

enumModelDialogReult ModelDialog::successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& okText, bool modal)
{
    ModelDialogUI* dialog = createBox(parent, title, text, okOnly("SuccessDialog", okText));
    if (modal)
        return static_cast<enumModelDialogReult>(dialog->exec());
    // Lives on until the user closes it; it deletes itself then.
    dialog->show();
    dialog->raise();
    return ModelDialogOk;
}

enumModelDialogReult ModelDialog::successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const char* okText, const char* cancelText)
{
    return successMessageBox(parent, title, text, QString::fromUtf8(okText), QString::fromUtf8(cancelText));
}

enumModelDialogReult ModelDialog::successMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& okText, const char* cancelText)
{
    return successMessageBox(parent, title, text, okText, QString::fromUtf8(cancelText));
}

enumModelDialogReult ModelDialog::warningMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& okText, const QString& cancelText)
{
    return runBox(parent, title, text, twoButtons("WarningDialog", okText, cancelText));
}

enumModelDialogReult ModelDialog::warningMessageBox(QWidget* parent, const QString& title, const QString& text,
                                                    const QString& okText)
{
    return runBox(parent, title, text, okOnly("WarningDialog", okText));
}
