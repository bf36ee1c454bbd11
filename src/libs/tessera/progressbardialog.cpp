#include <tessera/progressbardialog.h>

#include "progressbardialog_p.h"

#include <QGridLayout>
#include <QVariant>

#include <cmath>
#include <limits>

ProgressBarDialog::ProgressBarDialog(QWidget* parent)
    : CustomMessageBox(QStringLiteral("ProgressBarDialog"), parent)
    , m_ui(new Ui::ProgressBarDialog)
{
    m_ui->setupUi(this);
    initConnect();
    initStyleSheet();

    // Busy until the caller switches to percentages.
    m_ui->progressBar->setRange(0, 0);

    // The dialog's own layout holds the frameless main frame; the form's
    // content goes onto that frame.
    m_ui->verticalLayout_5->removeWidget(m_ui->centerFrame);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_ui->centerFrame);
    setMainLayout(layout);

    moveWindow(parent);
}

ProgressBarDialog::~ProgressBarDialog()
{
    delete m_ui;
}

void ProgressBarDialog::initConnect()
{
    connect(m_ui->closeBtn, &QToolButton::clicked, this, &ProgressBarDialog::cancelRequested);
    connect(m_ui->cancelBtn, &QPushButton::clicked, this, &ProgressBarDialog::cancelRequested);
}

void ProgressBarDialog::initStyleSheet()
{
    m_ui->cancelBtn->setProperty("class", QStringLiteral("NoActive"));
    m_ui->closeBtn->setObjectName(QStringLiteral("ColseToolBtnWin"));
    m_ui->closeBtn->setFixedSize(20, 20);

    // The title row as a grid, so the title keeps to the left and the close
    // button to the right, both vertically centred.
    m_ui->horizontalLayout->removeWidget(m_ui->titleLab);
    m_ui->horizontalLayout->removeItem(m_ui->horizontalSpacer);
    delete m_ui->horizontalSpacer;
    m_ui->horizontalSpacer = nullptr;
    m_ui->horizontalLayout->removeWidget(m_ui->closeBtn);
    auto* grid = new QGridLayout;
    grid->addWidget(m_ui->titleLab, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(m_ui->closeBtn, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    m_ui->horizontalLayout->addLayout(grid);

    // The host's sheets key on these names.
    m_ui->topSpiltLine->setObjectName(QStringLiteral("Dialog_Line"));
    m_ui->bottomSpiltLine->setObjectName(QStringLiteral("Dialog_Line"));
    m_ui->titleLab->setObjectName(QStringLiteral("ProgressDialogTitleLab"));
    m_ui->progressTitleLab->setObjectName(QStringLiteral("ProgressDialogProgressTitleLab"));
    m_ui->progressBar->setObjectName(QStringLiteral("ProgressBar"));
}

void ProgressBarDialog::setTileName(const QString& name)
{
    m_ui->titleLab->setText(name);
}

void ProgressBarDialog::setProgressName(const QString& name)
{
    m_ui->progressTitleLab->setText(name);
}

void ProgressBarDialog::setCancelBtn(const QString& text)
{
    m_ui->cancelBtn->setText(text);
}

void ProgressBarDialog::resetProgress()
{
    m_ui->progressBar->reset();
    m_ui->progressBar->setRange(0, 100);
}

void ProgressBarDialog::setProgressValue(double value)
{
    // Converting NaN or a value beyond int to int is undefined.
    if (std::isnan(value))
        return;
    const double low = double(std::numeric_limits<int>::min());
    const double high = double(std::numeric_limits<int>::max());
    m_ui->progressBar->setValue(int(qBound(low, std::trunc(value), high)));
}

void ProgressBarDialog::setBlockMode()
{
    m_ui->closeBtn->show();
    m_ui->closeBtn->setEnabled(false);
    m_ui->bottomSpiltLine->show();
    m_ui->cancelBtn->show();
    m_ui->cancelBtn->setEnabled(false);
}

void ProgressBarDialog::setCancel(bool cancel)
{
    m_cancel = cancel;
}

bool ProgressBarDialog::isCancel() const
{
    return m_cancel;
}

void ProgressBarDialog::open()
{
    setModal(true);
    show();
}

void ProgressBarDialog::cancelRequested()
{
    // Hidden, not closed: the caller still owns the box and reads the flag.
    hide();
    m_cancel = true;
}
