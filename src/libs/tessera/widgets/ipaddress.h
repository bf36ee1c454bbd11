#pragma once

#include <tessera/tessera_global.h>

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;

// Which purpose IPAddress::isValidIp checks an address for. Values other than
// the three below are checked as a general host address.
enum IPValidateRuleType {
    IPValidateGeneral = 0,  // host address: not 0.x.x.x
    IPValidateVideoDst = 1, // video destination: a multicast address, 224 to 239
    IPValidateVideoSrc = 2  // video source: no multicast address; an empty editor passes
};

// Dotted-quad IPv4 editor: four octet edits ("txtIP1" to "txtIP4") between
// three dot labels, inside a frame ("frameIP") that is renamed "frameIPFocus"
// while one of the octets has the focus, so the sheet can draw the focused
// border. Each octet takes 0 to 255, drops leading zeros and hands the focus
// on after a complete octet or a typed dot; Backspace in an empty octet goes
// back. Leaving all four octets ends the editing with signal_editFinished().
// Ctrl+Z steps back through the changes made since the focus entered.
class TESSERA_EXPORT IPAddress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ text WRITE setText DESIGNABLE true SCRIPTABLE true STORED true)
public:
    explicit IPAddress(QWidget* parent = nullptr);
    ~IPAddress() override;

    // The address as shown: the four octet texts joined with "." (empty
    // octets give empty parts, so an emptied editor reads "...").
    QString text() const;
    // An empty text empties the octets; otherwise only a complete dotted quad
    // is taken, anything else is ignored.
    void setText(const QString& text);
    // setText, then signal_editFinished().
    void setTextFinished(const QString& text);
    // Empties the octets and puts the focus into the first one.
    void clear();
    bool isEmptyIP() const;
    // The editor or one of its octets has the focus.
    bool isFocus() const;
    void setFirstSectionFocus();

    void setBorderColor(const QString& color);
    // Background of the dots: first when enabled, second when disabled.
    void setDotBackgroundColor(const QPair<QString, QString>& colors);
    void setLineEditBgTransparent(bool transparent);
    // Stored only; applies with the next of the three setters above.
    void setBorderRadius(int radius);

    void setUndoEnable(bool enable);

    // Address checks by purpose.
    static bool isValidIp(const QString& ip, IPValidateRuleType type);
    static bool isValidSubnetMask(const QString& mask);
    // The gateway must be a general host address in the subnet of ip and mask.
    static bool isValidDefaultGateway(const QString& ip, const QString& mask, const QString& gateway);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void signal_editFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void textChanged(QLineEdit* txtIP, const QString& text);

private:
    // One state of the octets for the undo history.
    struct Snapshot {
        QMap<QString, QString> texts; // octet object name -> text
        QString focus;                // octet that had the focus, empty when none
    };

    static bool isValidGeneralIP(const QString& ip);
    static bool isValidVideoDstIP(const QString& ip);
    static bool isValidVideoSrcIP(const QString& ip);

    void applyStyleSheet();
    void setFrameFocused(bool focused);
    void focusOut();
    int octetIndex(const QObject* object) const;
    // Hands the focus on from the given octet, forwards or back.
    void moveFocusFrom(int octet, bool next);
    void updateIp();

    void takePhotos();
    void undoOperation();
    void setAllLineEditBlocksignals(bool block);

    QLabel* m_dotLabels[3] = {};
    QLineEdit* m_lineEdits[4] = {};
    QString m_ip;
    QString m_borderColor = QStringLiteral("transparent");
    bool m_lineEditBgTransparent = false;
    QPair<QString, QString> m_dotBackgroundColor{QStringLiteral("rgb(40, 40, 40)"),
                                                 QStringLiteral("rgba(57, 57, 63, 0.3)")};
    int m_borderRadius = 3;
    QFrame* m_frame = nullptr;
    bool m_undoEnable = true;
    QList<Snapshot> m_undoStack;
    bool m_isFirstFocus = true;
    // Set while setText fills the octets: the host's text never moves the focus.
    bool m_settingText = false;
};
