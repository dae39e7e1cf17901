#pragma once

#include <QWidget>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace primitiva {

// The "Internet-Optionen" page: proxy, handling fees, useful links and the banner.
class InternetPage : public QWidget {
    Q_OBJECT
public:
    explicit InternetPage(QWidget* parent = nullptr);

    QLineEdit* ProxyHostEdit;
    QLineEdit* ProxyPortEdit;
    QFormLayout* serverLayout; // proxy and server addresses
    QLineEdit* DrawServer;     // base address of the draw-data server
    QLineEdit* GatewayServer;  // base address of the submission gateway
    QLineEdit* Edit81;         // handling fee for one draw day
    QLineEdit* Edit82;         // handling fee for both draw days
    QCheckBox* CheckBox32;
    QList<QLabel*> linkLabels; // captions are web addresses
    QWidget* Panel8;           // banner
    QWidget* Panel9;
    QLabel* Label43;
    QLabel* Label44;

signals:
    void linkClicked(QLabel* label);
    void bannerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace primitiva
