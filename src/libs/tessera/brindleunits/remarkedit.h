#pragma once

#include <tessera/tessera_global.h>

#include <QLineEdit>
#include <QString>

// One-line remark field. It takes only characters that are safe in a file
// name, keeps the remark within a weighted length budget (an ideograph
// counts about twice a Latin letter), shows the full remark while it is being
// edited and a middle-elided form otherwise, and reports the trimmed remark
// each time editing ends.
class TESSERA_EXPORT ReMarkEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ReMarkEdit(QWidget* parent = nullptr);
    ~ReMarkEdit() override;

    // Shows remark elided in the middle, with the full remark as tool tip
    // when it does not fit.
    void setRemark(const QString& remark);
    QString remark() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Emitted on every focus loss, changed or not, with the trimmed remark.
    void signal_remarkChanged(QString& strRemark);

private slots:
    void slot_textChange(const QString& text);

private:
    QString m_remark;
};
