#include <tessera/upgradeprogressbardialog.h>

#include <tessera/nstylebutton.h>
#include <tessera/widgets/progressbarex.h>

#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest text size the percentage is set in when its room is narrow.
constexpr int kMinPercentPixels = 6;

// The percentage label has a fixed room beside the bar; in a large window
// font "100%" would be cut at both ends. The label then takes the largest
// size, up to the inherited one, at which the widest value fits.
void fitPercentLabel(QLabel* label, int maximum)
{
    label->setFont(QFont()); // inherit the dialog's font again
    const QString widest = QStringLiteral("%1%").arg(qMax(100, maximum));
    QFont font = label->font();
    int pixels = QFontInfo(font).pixelSize();
    const auto fits = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        return metrics.horizontalAdvance(widest) <= label->width() && metrics.height() <= label->height();
    };
    if (fits(font))
        return;
    while (pixels > kMinPercentPixels) {
        --pixels;
        font.setPixelSize(pixels);
        if (fits(font))
            break;
    }
    // Only the size is the label's own; family and weight still follow the
    // dialog.
    QFont sized;
    sized.setPixelSize(pixels);
    label->setFont(sized);
}

} // namespace

UpgradeProgressBarDialog::UpgradeProgressBarDialog(QWidget* parent, bool acceptOnOk, bool withButtons)
    : VDialog(parent, acceptOnOk, withButtons, true)
{
    initUI();
    m_okBtn->hide();
    initStyleSheet();
    initConnect(acceptOnOk);
    moveWindow(parent);
}

UpgradeProgressBarDialog::~UpgradeProgressBarDialog() = default;

void UpgradeProgressBarDialog::initUI()
{
    m_progressTitleLabel = new QLabel(this);
    m_progressTitleLabel->setMinimumSize(38, 17);
    m_progressTitleLabel->setMaximumSize(450, 17);

    m_percentLabel = new QLabel(this);
    m_percentLabel->setFixedSize(38, 17);
    m_percentLabel->setLayoutDirection(Qt::LeftToRight);
    m_percentLabel->setAlignment(Qt::AlignCenter);
    m_percentLabel->setText(QStringLiteral("0%"));
    fitPercentLabel(m_percentLabel, 100);

    m_progressBar = new Tessera::ProgressBarEx(this);
    m_progressBar->setMinimumSize(370, 9);
    m_progressBar->setMaximumSize(370, 10);
    m_progressBar->setLayoutDirection(Qt::LeftToRight);
    m_progressBar->setValue(0);
    m_progressBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_progressBar->setTextVisible(false);
    m_progressBar->setOrientation(Qt::Horizontal);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(2);
    layout->setContentsMargins(33, 50, 34, 45);
    layout->addStretch();
    auto* captionRow = new QHBoxLayout;
    captionRow->setContentsMargins(0, 0, 0, 0);
    captionRow->addWidget(m_progressTitleLabel);
    layout->addLayout(captionRow);
    auto* barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(6);
    barRow->addWidget(m_progressBar);
    barRow->addWidget(m_percentLabel);
    layout->addLayout(barRow);
    layout->addStretch();
    setLayout(layout);
}

void UpgradeProgressBarDialog::initStyleSheet()
{
    m_progressTitleLabel->setObjectName(QStringLiteral("QLabel_14px_96_normal"));
    m_progressBar->setObjectName(QStringLiteral("ProgressBar"));
}

void UpgradeProgressBarDialog::initConnect(bool acceptOnOk)
{
    // The frame's own connection has closed, and so rejected, the dialog
    // before this one runs; rejecting it a second time would report
    // finished() and rejected() twice.
    connect(m_closeBtn, &QToolButton::clicked, this, [this] { cancelDownload(isVisible()); });
    connect(m_cancelBtn, &QPushButton::clicked, this, [this] { cancelDownload(true); });
    connect(m_okBtn, &QPushButton::clicked, this, [this, acceptOnOk] {
        // A host may delete the dialog from accepted() or finished().
        QPointer<UpgradeProgressBarDialog> guard(this);
        if (acceptOnOk)
            accept();
        if (guard)
            emit siganl_click_OkBtn();
    });
}

void UpgradeProgressBarDialog::cancelDownload(bool rejectDialog)
{
    // A host may delete the dialog from rejected() or finished().
    QPointer<UpgradeProgressBarDialog> guard(this);
    if (rejectDialog)
        reject();
    if (!guard)
        return;
    m_cancel = true;
    emit signal_cancel_download();
}

void UpgradeProgressBarDialog::setTitle(const QString& title)
{
    VDialog::setWindowTitle(title);
}

void UpgradeProgressBarDialog::setProgressTitle(const QString& title)
{
    m_progressTitleLabel->setText(title);
}

void UpgradeProgressBarDialog::setProgressValue(int value)
{
    // QProgressBar ignores a value outside its range, which would leave the
    // label and the bar telling different stories.
    const int shown = qBound(m_progressBar->minimum(), value, m_progressBar->maximum());
    m_percentLabel->setText(QStringLiteral("%1%").arg(shown));
    m_progressBar->setValue(shown);
    m_progressBar->update();
}

int UpgradeProgressBarDialog::progressValue() const
{
    return m_progressBar->value();
}

void UpgradeProgressBarDialog::setProgressMaximum(int maximum)
{
    m_progressBar->setMaximum(maximum);
    fitPercentLabel(m_percentLabel, m_progressBar->maximum());
}

void UpgradeProgressBarDialog::setProgressVisible(bool b)
{
    m_cancelBtn->setVisible(b);
    m_closeBtn->setVisible(b);
    setButtonBoxVisible(b);
}

void UpgradeProgressBarDialog::updateCancelBtnState(bool done)
{
    m_closeBtn->setEnabled(done);
    m_cancelBtn->setVisible(!done);
    m_okBtn->setVisible(done);
    m_okBtn->setEnabled(done);
}

void UpgradeProgressBarDialog::setCancelBtnEnable(bool enable)
{
    m_cancelBtn->setEnabled(enable);
    m_closeBtn->setEnabled(enable);
}

void UpgradeProgressBarDialog::setCloseBtnVisible(bool visible)
{
    m_closeBtn->setVisible(visible);
}

void UpgradeProgressBarDialog::setCloseBtnDisable()
{
    m_closeBtn->setEnabled(false);
}

void UpgradeProgressBarDialog::setCancel(bool cancel)
{
    m_cancel = cancel;
}

bool UpgradeProgressBarDialog::isCancel() const
{
    return m_cancel;
}

void UpgradeProgressBarDialog::updateProgressBarStyle(bool success)
{
    if (success) {
        m_progressBar->setForegroundColor(QColor(QStringLiteral("#40873B")));
        m_progressBar->setBackgroundColor(QColor(QStringLiteral("#64646B")));
    } else {
        m_progressBar->setForegroundColor(QColor(QStringLiteral("#DF3535")));
        m_progressBar->setBackgroundColor(QColor(88, 37, 39));
    }
    update();
}

void UpgradeProgressBarDialog::updateLanguage()
{
    m_cancelBtn->setText(tr("取消"));
    m_okBtn->setText(tr("完成"));
}

void UpgradeProgressBarDialog::moveWindow(const QWidget*)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Before the first show the dialog has no size of its own yet; show()
    // will give it its size hint, so centre that.
    const QSize size = testAttribute(Qt::WA_Resized) || isVisible() ? this->size() : sizeHint();
    const QRect desk = screen->geometry();
    move(desk.x() + (desk.width() - size.width()) / 2, desk.y() + (desk.height() - size.height()) / 2);
}

void UpgradeProgressBarDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        updateLanguage();
    else if (event->type() == QEvent::FontChange)
        fitPercentLabel(m_percentLabel, m_progressBar->maximum());
    // Past VDialog on purpose: its own re-translation would put "OK" and
    // "Cancel" back over the texts set just now.
    QWidget::changeEvent(event);
}
