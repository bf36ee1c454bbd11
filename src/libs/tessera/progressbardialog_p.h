/*
 * Builds the progress box as three rows stacked in centerFrame: title, caption with bar, and
 * button. setupUi() creates the tree from the outside in and lets retranslateUi() fill in the
 * texts last, when the labels and buttons exist. The dialog then works on the public pointers: it
 * moves centerFrame into a layout of its own, rebuilds the title row and renames several widgets.
 * Widgets belong to their parents, while the outermost layout belongs to the form object.
 */
#pragma once

// The progress box's form, laid out as the form designer would. Texts live
// in the translation context "ProgressBarDialog".

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

class Ui_ProgressBarDialog
{
public:
    // The pointers are null until setupUi() has run. Reach the widgets through them and not by
    // object name: the dialog renames some afterwards, and both separator lines end up with the
    // same name.
    QVBoxLayout* verticalLayout_5 = nullptr;
    QFrame* centerFrame = nullptr;
    QVBoxLayout* verticalLayout_6 = nullptr;
    QFrame* frame = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* titleLab = nullptr;
    // Null again once the dialog has put the title and the close button into a grid and deleted
    // this spacer.
    QSpacerItem* horizontalSpacer = nullptr;
    QToolButton* closeBtn = nullptr;
    QLabel* topSpiltLine = nullptr;
    QFrame* frame_2 = nullptr;
    QHBoxLayout* horizontalLayout_5 = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QSpacerItem* verticalSpacer = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QLabel* progressTitleLab = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QProgressBar* progressBar = nullptr;
    QSpacerItem* verticalSpacer_2 = nullptr;
    QFrame* frame_3 = nullptr;
    QHBoxLayout* horizontalLayout_6 = nullptr;
    QVBoxLayout* verticalLayout_3 = nullptr;
    QLabel* bottomSpiltLine = nullptr;
    QHBoxLayout* horizontalLayout_3 = nullptr;
    QSpacerItem* horizontalSpacer_3 = nullptr;
    QPushButton* cancelBtn = nullptr;

    // Runs from the dialog's destructor, while the child widgets still exist. Without a call of
    // setupUi() the pointer is null and the delete does nothing.
    ~Ui_ProgressBarDialog()
    {
        // The frameless dialog already has its own layout, so the form's top
        // layout is never installed on it and belongs to the form object.
        delete verticalLayout_5;
    }

    void setupUi(QWidget* form)
    {
        // A name the dialog already carries is kept, so sheets that select on it still match.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ProgressBarDialog"));
        // Equal minimum and maximum fix the size. With 40 px for the title row and 48 px for the
        // button row, the middle row gets at most 238 - 40 - 48 = 150 px, less spacing and
        // margins.
        form->setMinimumSize(QSize(510, 238));
        form->setMaximumSize(QSize(510, 238));

        verticalLayout_5 = new QVBoxLayout;
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(0);
        // These margins do not show in the dialog, which takes centerFrame out and puts it into a
        // layout with zero margins.
        verticalLayout_5->setContentsMargins(10, 10, 10, 10);

        centerFrame = new QFrame(form);
        centerFrame->setObjectName(QStringLiteral("centerFrame"));
        centerFrame->setFrameShape(QFrame::NoFrame);
        centerFrame->setFrameShadow(QFrame::Plain);
        verticalLayout_6 = new QVBoxLayout(centerFrame);
        verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
        verticalLayout_6->setContentsMargins(0, 0, 0, 0);

        // 1. Title row.
        frame = new QFrame(centerFrame);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setMinimumSize(QSize(0, 40));
        // 16777215 is Qt's value for "no limit", so only the height is fixed here and in the
        // similar pairs below.
        frame->setMaximumSize(QSize(16777215, 40));
        verticalLayout_4 = new QVBoxLayout(frame);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        verticalLayout = new QVBoxLayout;
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        horizontalLayout = new QHBoxLayout;
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setContentsMargins(20, 8, 20, 14);
        // The row's layout is not attached to a widget yet and cannot give the label a parent, so
        // the constructor has to name one.
        titleLab = new QLabel(frame);
        titleLab->setObjectName(QStringLiteral("titleLab"));
        titleLab->setMinimumSize(QSize(0, 24));
        titleLab->setMaximumSize(QSize(16777215, 24));
        horizontalLayout->addWidget(titleLab);
        horizontalSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout->addItem(horizontalSpacer);
        closeBtn = new QToolButton(frame);
        closeBtn->setObjectName(QStringLiteral("closeBtn"));
        // The dialog later fixes the button at 20 x 20, which replaces both limits.
        closeBtn->setMinimumSize(QSize(30, 20));
        closeBtn->setMaximumSize(QSize(30, 20));
        horizontalLayout->addWidget(closeBtn);
        verticalLayout->addLayout(horizontalLayout);
        topSpiltLine = new QLabel(frame);
        topSpiltLine->setObjectName(QStringLiteral("topSpiltLine"));
        topSpiltLine->setMinimumSize(QSize(0, 1));
        topSpiltLine->setMaximumSize(QSize(16777215, 1));
        verticalLayout->addWidget(topSpiltLine);
        verticalLayout_4->addLayout(verticalLayout);
        verticalLayout_6->addWidget(frame);

        // 2. Caption and bar.
        frame_2 = new QFrame(centerFrame);
        frame_2->setObjectName(QStringLiteral("frame_2"));
        horizontalLayout_5 = new QHBoxLayout(frame_2);
        horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
        horizontalLayout_5->setSpacing(0);
        horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
        verticalLayout_2 = new QVBoxLayout;
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(2);
        // The insets leave the bar at most 510 - 32 - 24 = 454 px.
        verticalLayout_2->setContentsMargins(32, 0, 24, 0);
        // The policies come in the order horizontal, vertical: each of the two spacers keeps at
        // least 40 px of height and may grow. Being alike, they hold caption and bar in the middle
        // of the row.
        verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
        verticalLayout_2->addItem(verticalSpacer);
        horizontalLayout_2 = new QHBoxLayout;
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        progressTitleLab = new QLabel(frame_2);
        progressTitleLab->setObjectName(QStringLiteral("progressTitleLab"));
        progressTitleLab->setMinimumSize(QSize(0, 18));
        progressTitleLab->setMaximumSize(QSize(16777215, 18));
        horizontalLayout_2->addWidget(progressTitleLab);
        horizontalSpacer_2 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_2->addItem(horizontalSpacer_2);
        verticalLayout_2->addLayout(horizontalLayout_2);
        progressBar = new QProgressBar(frame_2);
        progressBar->setObjectName(QStringLiteral("progressBar"));
        progressBar->setMinimumSize(QSize(0, 12));
        progressBar->setMaximumSize(QSize(16777215, 12));
        // Not a starting progress: the dialog then sets the range 0..0, which 24 lies outside, and
        // so the bar is reset.
        progressBar->setValue(24);
        progressBar->setTextVisible(false);
        verticalLayout_2->addWidget(progressBar);
        verticalSpacer_2 = new QSpacerItem(20, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
        verticalLayout_2->addItem(verticalSpacer_2);
        horizontalLayout_5->addLayout(verticalLayout_2);
        verticalLayout_6->addWidget(frame_2);

        // 3. Button row.
        frame_3 = new QFrame(centerFrame);
        frame_3->setObjectName(QStringLiteral("frame_3"));
        frame_3->setMinimumSize(QSize(0, 48));
        frame_3->setMaximumSize(QSize(16777215, 48));
        horizontalLayout_6 = new QHBoxLayout(frame_3);
        horizontalLayout_6->setObjectName(QStringLiteral("horizontalLayout_6"));
        horizontalLayout_6->setSpacing(0);
        horizontalLayout_6->setContentsMargins(0, 0, 0, 0);
        verticalLayout_3 = new QVBoxLayout;
        verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
        verticalLayout_3->setSpacing(0);
        // -1 leaves a side at its default, which is 0 for a layout nested in another one. The
        // separator line therefore spans the whole row.
        verticalLayout_3->setContentsMargins(-1, -1, 0, -1);
        bottomSpiltLine = new QLabel(frame_3);
        bottomSpiltLine->setObjectName(QStringLiteral("bottomSpiltLine"));
        bottomSpiltLine->setMinimumSize(QSize(0, 1));
        bottomSpiltLine->setMaximumSize(QSize(16777215, 1));
        verticalLayout_3->addWidget(bottomSpiltLine);
        horizontalLayout_3 = new QHBoxLayout;
        horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
        horizontalLayout_3->setContentsMargins(-1, -1, 16, 0);
        // Placed before the button, the spacer takes the free width and pushes Cancel to the
        // right, 16 px from the edge. In the caption row it comes last, which keeps the text left.
        horizontalSpacer_3 = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        horizontalLayout_3->addItem(horizontalSpacer_3);
        cancelBtn = new QPushButton(frame_3);
        cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
        // The size does not follow the text, so a caption given through setCancelBtn() has to fit
        // into 74 px.
        cancelBtn->setMinimumSize(QSize(74, 30));
        cancelBtn->setMaximumSize(QSize(74, 30));
        horizontalLayout_3->addWidget(cancelBtn);
        verticalLayout_3->addLayout(horizontalLayout_3);
        horizontalLayout_6->addLayout(verticalLayout_3);
        verticalLayout_6->addWidget(frame_3);

        // A layout does not own its widgets, so deleting this one leaves centerFrame alone.
        verticalLayout_5->addWidget(centerFrame);

        retranslateUi(form);
        // No connection by name: the form's slots are connected in code, and
        // the message box's own "on_" slots match no child, so a lookup by
        // name would only warn about them.
    }

    // A repeated call, say after a language change, empties the title and the caption and restores
    // the default Cancel text. setTileName(), setProgressName() and setCancelBtn() then have to be
    // called again.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("ProgressBarDialog", "Frame"));
        titleLab->setText(QString());
        closeBtn->setText(QString());
        topSpiltLine->setText(QString());
        progressTitleLab->setText(QString());
        bottomSpiltLine->setText(QString());
        // The source text is also the lookup key and is shown when no translation is found, so
        // changing it detaches existing translations.
        cancelBtn->setText(QCoreApplication::translate("ProgressBarDialog", "取消"));
    }
};

namespace Ui {
// Defines the type that the dialog's header only declares, so users of that header do not need the
// form. The namespace keeps it apart from the dialog class of the same name.
class ProgressBarDialog : public Ui_ProgressBarDialog
{
};
} // namespace Ui
