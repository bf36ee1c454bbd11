/*
 * Builds one icon and one text label in the constructor and reuses them for each result.
 * setShowResult switches the icon's state property, fits the label to the new text and starts the
 * countdown to hiding. Since the labels keep their state between calls, each branch there sets
 * both the size limits and the wrapping.
 */
#include <tessera/tipsdialog.h>

#include "promptwigets_p.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kResultShownMs = 2000;
// Room the text keeps to the frame's edges on one line.
constexpr int kTextInset = 16;
constexpr int kWrappedTextHeight = 40;
} // namespace

TipsDialog::TipsDialog(QWidget* parent)
    : BaseDialog(parent, true)
{
    setMinimumSize(m_contentWidth + 2 * m_margin, m_contentHeight + 2 * m_margin);
    initUI();
    buildUI();
}

TipsDialog::~TipsDialog() = default;

void TipsDialog::initUI()
{
    // The minimum height raises this to 168.
    resize(236 + 2 * m_margin, 147 + 2 * m_margin);
    setWindowModality(Qt::ApplicationModal);
}

void TipsDialog::buildUI()
{
    m_iconLabel = new QLabel(m_mainFrame);
    m_iconLabel->setFixedSize(50, 50);

    m_textLabel = new QLabel(m_mainFrame);
    m_textLabel->setObjectName(QStringLiteral("ModelDialogUITipLabel"));
    m_textLabel->setAlignment(Qt::AlignCenter);

    auto* layout = new QVBoxLayout;
    layout->setSpacing(18);
    layout->setContentsMargins(0, 0, 0, 0);
    // Equal stretches above and below keep the icon and text together in the middle of the height.
    layout->addStretch();
    layout->addWidget(m_iconLabel, 0, Qt::AlignHCenter);
    layout->addWidget(m_textLabel, 0, Qt::AlignHCenter);
    layout->addStretch();
    setMainLayout(layout);
}

void TipsDialog::setShowResult(bool ok, const QString& text)
{
    TesseraPrivate::setStateProperty(m_iconLabel, "LoadingDialogResult", ok);

    const int limit = m_contentWidth - kTextInset;
    if (m_textLabel->fontMetrics().horizontalAdvance(text) <= limit) {
        // Lifts the fixed size that an earlier wrapped text may have left on the label.
        m_textLabel->setMinimumSize(0, 0);
        m_textLabel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_textLabel->setWordWrap(false);
    } else {
        m_textLabel->setFixedSize(limit, kWrappedTextHeight);
        m_textLabel->setWordWrap(true);
    }

    m_textLabel->setText(text);
    // The time runs from this call, not from when the box appears. With the dialog as receiver,
    // the timeout does nothing once the dialog is destroyed.
    QTimer::singleShot(kResultShownMs, this, &QWidget::hide);
}
